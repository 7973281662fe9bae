// Mesh (vertices in groups, each group with its own look) and ProgressiveMesh (a mesh
// loaded from a file at a chosen detail). The program itself draws neither.
#pragma once

#include "rmobject.h"

class Material;
class Texture;

class Mesh : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Mesh"); }

    // A Y or Z of 0 (or none) takes the value of X.
    bool size(float X, float Y = 0, float Z = 0);
    bool Translate(float X, float Y, float Z);
    bool GetBox(RmBox* lpD3DBox) const;
    std::shared_ptr<Mesh> Clone() const;
    void setMaterial(int32_t iGroup, const ::Material& mt);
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
