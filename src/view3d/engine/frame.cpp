// Frame members: one engine call each, apart from the dispatch by class in AddObject and
// DeleteObject, the two-call members and the messages of the load members.
#include "frame.h"

#include "light.h"
#include "mesh.h"
#include "meshbuilder.h"
#include "texture.h"

#include "platform/prompts.h"

namespace {
// Decides by the C++ class of the wrapper, not by asking the engine. Frame is missing on purpose
// from the list, as adding and deleting each treat it in their own way; a new visual class must be
// entered here or AddObject will reject it.
bool isVisualClass(const D3drmObject& o)
{
    return dynamic_cast<const Mesh*>(&o) || dynamic_cast<const MeshBuilder*>(&o) || dynamic_cast<const Shadow*>(&o) ||
           dynamic_cast<const Texture*>(&o) || dynamic_cast<const ProgressiveMesh*>(&o);
}

// One text shared by the three load members; the member name passed along tells them apart.
const QString LoadFailed = QStringLiteral("フレームを読み込めません。");
} // namespace

bool Frame::AddObject(const D3drmObject& object)
{
    // Each branch hands the same two handles to a different engine call, and a result other than 0
    // becomes true.
    if (isVisualClass(object))
        return d3dAddVisual(lp, object.lp) != 0;
    // The leading `::` is needed because inside Frame the plain name Light means the member
    // function.
    if (dynamic_cast<const ::Light*>(&object))
        return d3dAddLight(lp, object.lp) != 0;
    if (const auto* frame = dynamic_cast<const Frame*>(&object)) {
        // A frame may be used as a visual when it holds at least one visual itself. An empty one
        // gets a message and false, and the engine isn't called.
        if (frame->VisualCount() != 0)
            return d3dAddVisual(lp, object.lp) != 0;
        prompts().message(QStringLiteral("オブジェクトを含まないフレームは指定できません。"), QStringLiteral("Frame.AddObject"));
        return false;
    }
    // Reached by classes that are neither visual, light nor frame; the type name goes into the
    // warning to show what was passed.
    layerWarning(QStringLiteral("Frame.AddObject(") + object.typeName() + QStringLiteral(")\r\nオブジェクトの種類が不正です。"));
    return false;
}

bool Frame::DeleteObject(const D3drmObject& object)
{
    // Frames go with the visuals here without the count check of AddObject, so a frame that has
    // lost its own visuals since it was added can still be taken out.
    if (isVisualClass(object) || dynamic_cast<const Frame*>(&object))
        return d3dDeleteVisual(lp, object.lp) != 0;
    if (dynamic_cast<const ::Light*>(&object))
        return d3dDeleteLight(lp, object.lp) != 0;
    // Unlike AddObject, an unsuitable class is turned down without a message.
    return false;
}

// Makes `child` part of the frame hierarchy. Passing a frame to AddObject is something else: there
// it is added as a visual.
bool Frame::AddChild(const Frame& child) { return d3dAddChild(lp, child.lp) != 0; }
bool Frame::DeleteChild(const Frame& child) { return d3dDeleteChild(lp, child.lp) != 0; }
bool Frame::Move(float vDelta) { return d3dMove(lp, vDelta) != 0; }
// The property setters return nothing, so a failure reported by the engine is dropped here, while
// the Set... members hand it back as a bool.
void Frame::setMaterialMode(int32_t mode) { d3dSetMaterialMode(lp, mode); }
int32_t Frame::MaterialMode() const { return d3dGetMaterialMode(lp); }
void Frame::setSortMode(int32_t mode) { d3dSetSortMode(lp, mode); }
int32_t Frame::SortMode() const { return d3dGetSortMode(lp); }
void Frame::setZBufferMode(int32_t mode) { d3dSetZBufferMode(lp, mode); }
int32_t Frame::ZBufferMode() const { return d3dGetZBufferMode(lp); }

bool Frame::SetOrientation(float dx, float dy, float dz, float ux, float uy, float uz, const D3drmObject* frameRef)
{
    // The members take the reference frame last, but the engine call expects it second, right
    // after the frame's own handle. The same swap applies to the position, rotation and velocity
    // members.
    return d3dSetOrientation(lp, lpOf(frameRef), dx, dy, dz, ux, uy, uz) != 0;
}

bool Frame::GetOrientation(RmVector* lpDir, RmVector* lpUp, const D3drmObject* frameRef) const
{
    return d3dGetOrientation(lp, lpOf(frameRef), lpDir, lpUp) != 0;
}

bool Frame::SetAxes(float dx, float dy, float dz, float ux, float uy, float uz)
{
    // The result is kept from this call because the next one would otherwise decide what is
    // returned.
    const int32_t result = d3dSetAxes(lp, dx, dy, dz, ux, uy, uz);
    // Setting axes also ends inheriting them, and does so even when the call above failed.
    d3dSetInheritAxes(lp, 0);
    return result != 0;
}

bool Frame::GetAxes(RmVector* lpDir, RmVector* lpUp) const { return d3dGetAxes(lp, lpDir, lpUp) != 0; }
bool Frame::InheritAxes() const { return d3dGetInheritAxes(lp) != 0; }
// To set axes and still inherit, call this after SetAxes, which switches inheritance off each
// time.
void Frame::setInheritAxes(bool inherit) { d3dSetInheritAxes(lp, inherit ? 1 : 0); }

bool Frame::SetPosition(float x, float y, float z, const D3drmObject* frameRef)
{
    return d3dSetPosition(lp, lpOf(frameRef), x, y, z) != 0;
}

bool Frame::GetPosition(RmVector* lpVPos, const D3drmObject* frameRef) const
{
    return d3dGetPosition(lp, lpOf(frameRef), lpVPos) != 0;
}

bool Frame::SetRotation(float x, float y, float z, float vTheta, const D3drmObject* frameRef)
{
    return d3dSetRotation(lp, lpOf(frameRef), x, y, z, vTheta) != 0;
}

bool Frame::GetRotation(RmVector* lpD3DVector, float* vTheta, const D3drmObject* frameRef) const
{
    return d3dGetRotation(lp, lpOf(frameRef), lpD3DVector, vTheta) != 0;
}

bool Frame::SetVelocity(float x, float y, float z, bool fRotVel, const D3drmObject* frameRef)
{
    // The flag goes to the engine as 1 or 0, in the last place after the vector.
    return d3dSetVelocity(lp, lpOf(frameRef), x, y, z, fRotVel ? 1 : 0) != 0;
}

bool Frame::GetVelocity(RmVector* lpD3DVector, bool fRotVel, const D3drmObject* frameRef) const
{
    return d3dGetVelocity(lp, lpOf(frameRef), lpD3DVector, fRotVel ? 1 : 0) != 0;
}

void Frame::setColor(uint32_t colour) { d3dSetColorFM(lp, colour); }
uint32_t Frame::Color() const { return d3dGetColorFM(lp); }
// adoptHandle wraps the handle the engine returns in a new Frame object, so two calls give
// separate wrappers for what may be the same engine frame.
std::shared_ptr<Frame> Frame::Parent() const { return adoptHandle<Frame>(d3dGetParent(lp)); }
std::shared_ptr<Frame> Frame::Scene() const { return adoptHandle<Frame>(d3dGetScene(lp)); }
std::shared_ptr<Frame> Frame::Child(int32_t index) const { return adoptHandle<Frame>(d3dGetChild(lp, index)); }
int32_t Frame::ChildCount() const { return d3dGetChildCount(lp); }

// `cCombine` is passed through unchecked, as in AddScale, AddTranslation and AddTransform.
bool Frame::AddRotation(int32_t cCombine, float x, float y, float z, float vTheta)
{
    return d3dAddRotation(lp, cCombine, x, y, z, vTheta) != 0;
}

bool Frame::AddScale(int32_t cCombine, float x, float y, float z) { return d3dAddScale(lp, cCombine, x, y, z) != 0; }

bool Frame::AddTranslation(int32_t cCombine, float x, float y, float z)
{
    return d3dAddTranslation(lp, cCombine, x, y, z) != 0;
}

// The class code sends d3dClone to its frame branch, which copies the child frames as well. The
// clone has no parent until it is added somewhere.
std::shared_ptr<Frame> Frame::Clone() const { return adoptHandle<Frame>(d3dClone(lp, RmClass::Frame)); }
int32_t Frame::LightCount() const { return d3dGetLightCount(lp); }
std::shared_ptr<::Light> Frame::Light(int32_t index) const { return adoptHandle<::Light>(d3dGetLight(lp, index)); }
int32_t Frame::VisualCount() const { return d3dGetVisualCount(lp); }
// A visual may be of several classes, so the wrapper is chosen from the handle by
// ObjectFromHandle. The members above know their class and use adoptHandle directly.
std::shared_ptr<D3drmObject> Frame::Visual(int32_t index) const { return ObjectFromHandle(d3dGetVisual(lp, index)); }
bool Frame::AddTransform(int32_t cCombine, const RmMatrix* lpMatrix) { return d3dAddTransform(lp, cCombine, lpMatrix) != 0; }
bool Frame::GetTransform(RmMatrix* lpMatrix) const { return d3dGetTransform(lp, lpMatrix) != 0; }
// The vector is converted in place: the one pointer is both input and result, so a caller who
// still needs the original must copy it first.
bool Frame::FrameToScene(RmVector* lpVector) const { return d3dFrameToScene(lp, lpVector) != 0; }
bool Frame::SceneToFrame(RmVector* lpVector) const { return d3dSceneToFrame(lp, lpVector) != 0; }

bool Frame::LookAt(const Frame& target, int32_t cConstrain, const D3drmObject* frameRef)
{
    // The engine call wants the target before the reference frame and the constraint last, unlike
    // the order of this member.
    return d3dLookAt(lp, target.lp, lpOf(frameRef), cConstrain) != 0;
}

// Texture and Material are also member names of Frame, so the classes need the leading `::` here
// and in the getters.
void Frame::setTexture(const ::Texture& tx) { d3dSetTextureFM(lp, tx.lp); }
std::shared_ptr<::Texture> Frame::Texture() const { return adoptHandle<::Texture>(d3dGetTextureFM(lp)); }
void Frame::setMaterial(const ::Material& mt) { d3dSetMaterialFM(lp, mt.lp); }
std::shared_ptr<::Material> Frame::Material() const { return adoptHandle<::Material>(d3dGetMaterialFM(lp)); }
void Frame::setTextureTopology(int32_t topology) { d3dSetTextureTopoFM(lp, topology); }
int32_t Frame::TextureTopology() const { return d3dGetTextureTopoFM(lp); }

void Frame::Load(const QString& filename)
{
    // No name or index goes along: the flag asks for the first entry, so the selector pointer is
    // null.
    loadOrWarn(d3dLoadFM, lp, filename, nullptr, LoadFlags::First, LoadFailed, "Frame.Load");
}

void Frame::LoadByName(const QString& filename, const QString& objectName)
{
    // Kept in a local variable because `constData` points into it, and the bytes must live until
    // the load call has returned.
    const QByteArray name = toEngineText(objectName);
    loadOrWarn(d3dLoadFM, lp, filename, name.constData(), LoadFlags::ByName, LoadFailed, "Frame.LoadByName");
}

void Frame::LoadByIndex(const QString& filename, int32_t objectIndex)
{
    // The selector is an untyped pointer, so the flag has to match what it points to: the address
    // of an integer here, text in LoadByName. The address is good just for the length of this
    // call.
    loadOrWarn(d3dLoadFM, lp, filename, &objectIndex, LoadFlags::ByPosition, LoadFailed, "Frame.LoadByIndex");
}

std::shared_ptr<::Pick> Frame::RayPick(const RmRay* lpD3DRay, int32_t dwFlags, const D3drmObject* frameRef) const
{
    auto pick = adoptHandle<::Pick>(d3dRayPick(lp, lpOf(frameRef), lpD3DRay, dwFlags));
    pick->IsRayPick = true;
    return pick;
}

bool Frame::BoxEnable() const { return d3dGetBoxEnable(lp) != 0; }
void Frame::setBoxEnable(bool enable) { d3dSetBoxEnable(lp, enable ? 1 : 0); }

bool Frame::SetBox(const RmBox* lpD3DBox)
{
    // Reports whether the box itself was accepted; the outcome of the enabling call isn't looked
    // at.
    const int32_t result = d3dSetBox(lp, lpD3DBox);
    // A box set here takes effect without a separate call. To store one switched off, call
    // setBoxEnable(false) after SetBox, not before.
    d3dSetBoxEnable(lp, 1);
    return result != 0;
}

bool Frame::GetBox(RmBox* lpD3DBox) const { return d3dGetBox(lp, lpD3DBox) != 0; }
bool Frame::GetHierarchyBox(RmBox* lpD3DBox) const { return d3dGetHierarchyBox(lp, lpD3DBox) != 0; }

std::shared_ptr<Frame> Frame::Own() const
{
    // adoptHandle takes over a reference without adding one, so one is added first. Without it,
    // this wrapper and the new one would share a single reference, and the engine object could go
    // while one of them still used it.
    d3dAddRef(lp);
    return adoptHandle<Frame>(lp);
}
