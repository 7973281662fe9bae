// Frame: a node of the scene that holds visuals, lights and child frames, placed and
// turned relative to a reference frame (its parent when none is given).
#pragma once

#include "rmobject.h"

// Declares the scene node through which callers build the hierarchy, place its members and ask
// what lies under a ray. Content goes in through AddObject and AddChild, and is read back by count
// and index. Placement is set and read either against an optional reference frame or, with
// AddTransform and its relatives, by combining a new transform with the existing one as cCombine
// selects. Getters for vectors, boxes and matrices write through the caller's pointer and return a
// bool.
class Light;
class Material;
class Pick;
class Texture;

// The class adds no data members, so two Frame objects on one engine frame hold no diverging
// copies of its settings.
class Frame : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Frame"); }

    // A mesh builder, mesh, shadow, texture, progressive mesh, light or a frame that
    // holds visuals; anything else is refused with a message.
    bool AddObject(const D3drmObject& object);
    bool DeleteObject(const D3drmObject& object);
    // Takes a Frame by type, whereas AddObject takes the base class and has to sort out the kind
    // at run time.
    bool AddChild(const Frame& child);
    bool DeleteChild(const Frame& child);
    bool Move(float vDelta);
    void setMaterialMode(int32_t mode);
    int32_t MaterialMode() const;
    void setSortMode(int32_t mode);
    int32_t SortMode() const;
    void setZBufferMode(int32_t mode);
    int32_t ZBufferMode() const;
    bool SetOrientation(float dx, float dy, float dz, float ux, float uy, float uz, const D3drmObject* frameRef = nullptr);
    bool GetOrientation(RmVector* lpDir, RmVector* lpUp, const D3drmObject* frameRef = nullptr) const;
    bool SetAxes(float dx, float dy, float dz, float ux, float uy, float uz);
    bool GetAxes(RmVector* lpDir, RmVector* lpUp) const;
    bool InheritAxes() const;
    void setInheritAxes(bool inherit);
    bool SetPosition(float x, float y, float z, const D3drmObject* frameRef = nullptr);
    bool GetPosition(RmVector* lpVPos, const D3drmObject* frameRef = nullptr) const;
    bool SetRotation(float x, float y, float z, float vTheta, const D3drmObject* frameRef = nullptr);
    bool GetRotation(RmVector* lpD3DVector, float* vTheta, const D3drmObject* frameRef = nullptr) const;
    // fRotVel stands before frameRef, so a call naming a reference must state the flag too. A
    // frame pointer given as the fourth argument would convert to true and leave frameRef null.
    bool SetVelocity(float x, float y, float z, bool fRotVel = false, const D3drmObject* frameRef = nullptr);
    bool GetVelocity(RmVector* lpD3DVector, bool fRotVel = false, const D3drmObject* frameRef = nullptr) const;
    void setColor(uint32_t colour);
    uint32_t Color() const;
    std::shared_ptr<Frame> Parent() const;
    std::shared_ptr<Frame> Scene() const;
    std::shared_ptr<Frame> Child(int32_t index) const;
    int32_t ChildCount() const;
    bool AddRotation(int32_t cCombine, float x, float y, float z, float vTheta);
    bool AddScale(int32_t cCombine, float x, float y, float z);
    bool AddTranslation(int32_t cCombine, float x, float y, float z);
    std::shared_ptr<Frame> Clone() const;
    int32_t LightCount() const;
    // The leading colons are needed because the member function Light hides the class of that name
    // inside Frame.
    std::shared_ptr<::Light> Light(int32_t index) const;
    int32_t VisualCount() const;
    std::shared_ptr<D3drmObject> Visual(int32_t index) const;
    bool AddTransform(int32_t cCombine, const RmMatrix* lpMatrix);
    bool GetTransform(RmMatrix* lpMatrix) const;
    // One pointer serves as input and output, so a caller that still needs the original vector
    // keeps a copy.
    bool FrameToScene(RmVector* lpVector) const;
    bool SceneToFrame(RmVector* lpVector) const;
    bool LookAt(const Frame& target, int32_t cConstrain, const D3drmObject* frameRef = nullptr);
    void setTexture(const ::Texture& tx);
    std::shared_ptr<::Texture> Texture() const;
    void setMaterial(const ::Material& mt);
    std::shared_ptr<::Material> Material() const;
    void setTextureTopology(int32_t topology);
    int32_t TextureTopology() const;
    void Load(const QString& filename);
    void LoadByName(const QString& filename, const QString& objectName);
    void LoadByIndex(const QString& filename, int32_t objectIndex);
    // Pick selects its engine calls by IsRayPick, which starts as false; the result of a ray pick
    // has to be read with it true.
    std::shared_ptr<::Pick> RayPick(const RmRay* lpD3DRay, int32_t dwFlags = 0, const D3drmObject* frameRef = nullptr) const;
    bool BoxEnable() const;
    void setBoxEnable(bool enable);
    bool SetBox(const RmBox* lpD3DBox);
    bool GetBox(RmBox* lpD3DBox) const;
    bool GetHierarchyBox(RmBox* lpD3DBox) const;
    // A second object on the same engine frame, with a reference of its own.
    std::shared_ptr<Frame> Own() const;
};
