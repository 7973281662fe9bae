// Classes the layer offers without a caller in the program: Shadow, ProgressiveMesh,
// Mesh (vertex groups) and Interpolator.
#pragma once

#include "rmobject.h"

// Gives C++ classes to four kinds of engine object, all built on the handle they inherit from
// D3drmObject. Mesh edits geometry group by group, ProgressiveMesh loads a file and then adjusts
// its detail, and Interpolator collects attached objects and settings before it is run at an
// index. Clone returns a new wrapper of the same class. Forward declarations are enough here
// because the other classes appear only as references and in shared pointers.
class Frame;
class Light;
class Material;
class Texture;

// Has no settings of its own; the visual, light and plane values are given to
// Direct3DRM::CreateShadow.
class Shadow : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Shadow"); }
    std::shared_ptr<Shadow> Clone() const;
};

// Scaling, moving and the box concern the whole mesh, while material, texture, colour, quality and
// mapping belong to one group, chosen by `iGroup`.
class Mesh : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Mesh"); }

    // A Y or Z of 0 (or none) takes the value of X.
    bool size(float X, float Y = 0, float Z = 0);
    bool Translate(float X, float Y, float Z);
    bool GetBox(RmBox* lpD3DBox) const;
    std::shared_ptr<Mesh> Clone() const;
    void setMaterial(int32_t iGroup, const ::Material& mt);
    // The leading `::` is needed: inside this class the plain name Material means this member
    // function, which hides the class. Texture is written the same way.
    std::shared_ptr<::Material> Material(int32_t iGroup) const;
    void setTexture(int32_t iGroup, const ::Texture& tx);
    std::shared_ptr<::Texture> Texture(int32_t iGroup) const;
    void setColor(int32_t iGroup, uint32_t colour);
    uint32_t Color(int32_t iGroup) const;
    void setQuality(int32_t iGroup, int32_t cQuality);
    int32_t Quality(int32_t iGroup) const;
    int32_t GroupCount() const;
    void setMapping(int32_t iGroup, int32_t cMapping);
    int32_t Mapping(int32_t iGroup) const;
    // Takes counts and face data but no positions; those are supplied afterwards with SetVertices.
    int32_t AddGroup(int32_t nVertex, int32_t nFace, int32_t nVPerFace, const uint32_t* lpFaceData, int32_t faceDataCount);
    int32_t VertexCount(int32_t iGroup) const;
    int32_t FaceCount(int32_t iGroup) const;
    int32_t VertexPerFace(int32_t iGroup) const;
    bool SetVertices(int32_t iGroup, int32_t iStart, int32_t nCount, const RmMeshVertex* lpVertices);
    bool GetVertices(int32_t iGroup, int32_t iStart, int32_t nCount, RmMeshVertex* lpVertices) const;
    // `bufsize` words of face data into `lpbuf`.
    bool GetGroupData(int32_t iGroup, int32_t bufsize, uint32_t* lpbuf) const;
    int32_t GroupDataSize(int32_t iGroup) const;
};

// Detail can be set as a float, a face count or a vertex count. The face and vertex ranges come
// from the engine through the Min and Max members.
class ProgressiveMesh : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("ProgressiveMesh"); }
    // A load in progress is stopped before the handle is given back.
    ~ProgressiveMesh() override;

    void Load(const QString& filename, bool bAsync = false);
    void setDetail(float vDetail);
    float Detail() const;
    bool Renderable() const;
    int32_t TotalSize() const;
    int32_t LoadSize() const;
    // Stops the load but keeps the handle, which the destructor releases later.
    bool Abort();
    void setFaceDetail(int32_t nFace);
    int32_t FaceDetail() const;
    void setVertexDetail(int32_t nVertex);
    int32_t VertexDetail() const;
    void setQuality(int32_t cQuality);
    int32_t Quality() const;
    void setMinDetail(float vDetail);
    int32_t MinFaceDetail() const;
    int32_t MaxFaceDetail() const;
    int32_t MinVertexDetail() const;
    int32_t MaxVertexDetail() const;
    int32_t GetBox(RmBox* lpD3DBox) const;
    std::shared_ptr<Mesh> CreateMesh() const;
    std::shared_ptr<ProgressiveMesh> Duplicate() const;
    std::shared_ptr<ProgressiveMesh> Clone() const;

private:
    RmPMeshLoadStatus status() const;
};

// The kind is chosen in Direct3DRM::CreateInterpolator, and the getter used for the result has to
// match it.
class Interpolator : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Interpolator"); }

    // Extra option bits, merged unchanged into the word that Interpolate sends.
    int32_t Flags = 0;

    void setVertexColor(bool bEnable) { vertexColor_ = bEnable; }
    bool VertexColor() const { return vertexColor_; }
    void setClosed(bool bClosed) { closed_ = bClosed; }
    bool Closed() const { return closed_; }
    // Linear 0, spline 1, nearest 2; kept in 16 bits, so a wider value is refused.
    bool setMode(int32_t InterpolationMode);
    int16_t mode() const { return mode_; }
    // This and the next four getters show a message box when the engine returns no object.
    std::shared_ptr<::Mesh> Mesh() const;
    std::shared_ptr<::Material> Material() const;
    std::shared_ptr<::Texture> Texture() const;
    std::shared_ptr<::Light> Light() const;
    std::shared_ptr<::Frame> Frame() const;
    void setIndex(float NewIndex);
    float Index() const;
    bool Attach(const D3drmObject& D3drmObj);
    bool Attach(int32_t handle);
    bool Detach(const D3drmObject& D3drmObj);
    bool Detach(int32_t handle);
    int32_t AttachedCount() const;
    std::shared_ptr<D3drmObject> AttachedObject(int32_t iAttach) const;
    void Interpolate(float NewIndex, const D3drmObject* D3drmObj = nullptr);
    // The options that Interpolate passes: open or closed, the mode, vertex colours, Flags.
    int32_t interpolationOptions() const;
    std::shared_ptr<Interpolator> Clone() const;
    void ErrorBox(const QString& Method) const;
    void setBackColor(uint32_t colour);
    void setFogColor(uint32_t colour);
    bool SetFogParams(float vStart, float vEnd, float vDensity);
    void setFront(float zPos);
    void setBack(float zPos);
    void setField(float vHeight);
    bool SetPlane(float xMin, float xMax, float yMin, float yMax);

private:
    bool vertexColor_ = false;
    // On by default, so a new interpolator sends 2 and not 1 as its open or closed bit.
    bool closed_ = true;
    int16_t mode_ = 0;
};
