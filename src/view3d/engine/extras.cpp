// Shadow, Mesh, ProgressiveMesh and Interpolator members.
#include "extras.h"

#include "frame.h"
#include "light.h"
#include "surface.h"

#include "platform/prompts.h"

// Runs mesh, progressive mesh and interpolator requests by passing `lp`, the object's engine
// handle, to the engine's d3d functions. Handles that come back from clone, create and get calls
// go through adoptHandle, so callers receive shared objects instead of raw numbers. The
// interpolator's mode, closed and vertex colour settings stay in the C++ object and reach the
// engine when Interpolate folds them into one options word. A progressive mesh is loaded first;
// its size, progress and readiness are then read through one shared status query.
std::shared_ptr<Shadow> Shadow::Clone() const { return adoptHandle<Shadow>(d3dClone(lp, RmClass::Shadow)); }

bool Mesh::size(float X, float Y, float Z)
{
    // size(2) scales by 2, 2, 2 and size(2, 0, 3) by 2, 2, 3. Only X can pass a 0 on to the engine
    // when another axis differs.
    return d3dScaleMS(lp, X, Y != 0 ? Y : X, Z != 0 ? Z : X) != 0;
}

bool Mesh::Translate(float X, float Y, float Z) { return d3dTranslateMS(lp, X, Y, Z) != 0; }
bool Mesh::GetBox(RmBox* lpD3DBox) const { return d3dGetBoxMS(lp, lpD3DBox) != 0; }
std::shared_ptr<Mesh> Mesh::Clone() const { return adoptHandle<Mesh>(d3dClone(lp, RmClass::Mesh)); }
void Mesh::setMaterial(int32_t g, const ::Material& mt) { d3dSetGroupMaterial(lp, g, mt.lp); }
std::shared_ptr<::Material> Mesh::Material(int32_t g) const { return adoptHandle<::Material>(d3dGetGroupMaterial(lp, g)); }
void Mesh::setTexture(int32_t g, const ::Texture& tx) { d3dSetGroupTexture(lp, g, tx.lp); }
std::shared_ptr<::Texture> Mesh::Texture(int32_t g) const { return adoptHandle<::Texture>(d3dGetGroupTexture(lp, g)); }
void Mesh::setColor(int32_t g, uint32_t colour) { d3dSetGroupColor(lp, g, colour); }
uint32_t Mesh::Color(int32_t g) const { return d3dGetGroupColor(lp, g); }
void Mesh::setQuality(int32_t g, int32_t q) { d3dSetGroupQuality(lp, g, q); }
int32_t Mesh::Quality(int32_t g) const { return d3dGetGroupQuality(lp, g); }
int32_t Mesh::GroupCount() const { return d3dGetGroupCount(lp); }
void Mesh::setMapping(int32_t g, int32_t m) { d3dSetGroupMapping(lp, g, m); }
int32_t Mesh::Mapping(int32_t g) const { return d3dGetGroupMapping(lp, g); }

int32_t Mesh::AddGroup(int32_t nVertex, int32_t nFace, int32_t nVPerFace, const uint32_t* lpFaceData, int32_t faceDataCount)
{
    return d3dAddGroup(lp, nVertex, nFace, nVPerFace, lpFaceData, faceDataCount);
}

int32_t Mesh::VertexCount(int32_t g) const
{
    // VertexCount, FaceCount and VertexPerFace make the same query and differ in which out pointer
    // is set. The null buffer asks for no face data, and `n` stays 0 if the engine writes nothing.
    int32_t n = 0, size = 0;
    d3dGetGroup(lp, g, &n, nullptr, nullptr, &size, nullptr);
    return n;
}

int32_t Mesh::FaceCount(int32_t g) const
{
    int32_t n = 0, size = 0;
    d3dGetGroup(lp, g, nullptr, &n, nullptr, &size, nullptr);
    return n;
}

int32_t Mesh::VertexPerFace(int32_t g) const
{
    int32_t n = 0, size = 0;
    d3dGetGroup(lp, g, nullptr, nullptr, &n, &size, nullptr);
    return n;
}

bool Mesh::SetVertices(int32_t g, int32_t start, int32_t count, const RmMeshVertex* v)
{
    return d3dSetVertices(lp, g, start, count, v) != 0;
}

bool Mesh::GetVertices(int32_t g, int32_t start, int32_t count, RmMeshVertex* v) const
{
    return d3dGetVertices(lp, g, start, count, v) != 0;
}

bool Mesh::GetGroupData(int32_t g, int32_t bufsize, uint32_t* lpbuf) const
{
    // `bufsize` is a by-value copy, so whatever the engine writes through its address is lost to
    // the caller. Take the size from GroupDataSize beforehand.
    return d3dGetGroup(lp, g, nullptr, nullptr, nullptr, &bufsize, lpbuf) != 0;
}

int32_t Mesh::GroupDataSize(int32_t g) const
{
    // Starting from 0 with a null buffer makes this a pure size query, done before the caller has
    // memory to fill.
    int32_t size = 0;
    d3dGetGroup(lp, g, nullptr, nullptr, nullptr, &size, nullptr);
    return size;
}

ProgressiveMesh::~ProgressiveMesh()
{
    if (lp != 0) {
        // The abort needs a live handle, so it has to come before the release.
        d3dPMeshAbort(lp, 0);
        d3dRelease(lp);
    }
    // The D3drmObject part is destroyed after this body and still sees `lp`; a 0 keeps it from
    // finding a handle that is already released.
    lp = 0;
}

void ProgressiveMesh::Load(const QString& filename, bool bAsync)
{
    // 1024 asks for an asynchronous load. A result of 0 raises a warning but is not returned, so
    // callers follow the load through Renderable, LoadSize and TotalSize.
    if (d3dPMeshLoad(lp, toEngineText(filename), nullptr, bAsync ? 1024 : 0) == 0)
        layerWarning(ObjectLoadFailed, QStringLiteral("ProgressiveMesh.Load"));
}

void ProgressiveMesh::setDetail(float vDetail) { d3dPMeshSetDetail(lp, vDetail); }
float ProgressiveMesh::Detail() const { return d3dPMeshGetDetail(lp); }

RmPMeshLoadStatus ProgressiveMesh::status() const
{
    RmPMeshLoadStatus s;
    // The structure carries its own size, which must be set before the call, as is usual for
    // DirectX structures.
    s.size = 32;
    d3dPMeshGetLoadStatus(lp, &s);
    return s;
}

// Tests a single bit, so other status flags do not matter. Renderable, TotalSize and LoadSize each
// query anew, so during an asynchronous load their answers can come from different moments.
bool ProgressiveMesh::Renderable() const { return (status().flags & RmCode::PMeshRenderable) != 0; }
int32_t ProgressiveMesh::TotalSize() const { return status().totalSize; }
int32_t ProgressiveMesh::LoadSize() const { return status().bytesLoaded; }
bool ProgressiveMesh::Abort() { return d3dPMeshAbort(lp, 0) != 0; }
void ProgressiveMesh::setFaceDetail(int32_t n) { d3dPMeshSetFaceDetail(lp, n); }
int32_t ProgressiveMesh::FaceDetail() const { return d3dPMeshGetFaceDetail(lp); }
void ProgressiveMesh::setVertexDetail(int32_t n) { d3dPMeshSetVertexDetail(lp, n); }
int32_t ProgressiveMesh::VertexDetail() const { return d3dPMeshGetVertexDetail(lp); }
void ProgressiveMesh::setQuality(int32_t q) { d3dPMeshSetQuality(lp, q); }
int32_t ProgressiveMesh::Quality() const { return d3dPMeshGetQuality(lp); }
void ProgressiveMesh::setMinDetail(float d) { d3dPMeshSetMinDetail(lp, d); }

namespace {
// One end of a detail range, 0 when the engine has no range to give.
int32_t rangeEnd(int32_t (*range)(int32_t, int32_t*, int32_t*), int32_t handle, bool maximum)
{
    int32_t lo = 0, hi = 0;
    // A 0 from the four Min and Max members can therefore mean either a real limit or a failed
    // query.
    if (!range(handle, &lo, &hi))
        return 0;
    return maximum ? hi : lo;
}
} // namespace

int32_t ProgressiveMesh::MinFaceDetail() const { return rangeEnd(d3dPMeshGetFaceDetailRange, lp, false); }
int32_t ProgressiveMesh::MaxFaceDetail() const { return rangeEnd(d3dPMeshGetFaceDetailRange, lp, true); }
int32_t ProgressiveMesh::MinVertexDetail() const { return rangeEnd(d3dPMeshGetVertexDetailRange, lp, false); }
int32_t ProgressiveMesh::MaxVertexDetail() const { return rangeEnd(d3dPMeshGetVertexDetailRange, lp, true); }
int32_t ProgressiveMesh::GetBox(RmBox* box) const { return d3dPMeshGetBox(lp, box); }
std::shared_ptr<Mesh> ProgressiveMesh::CreateMesh() const { return adoptHandle<Mesh>(d3dPMeshCreateMesh(lp)); }
std::shared_ptr<ProgressiveMesh> ProgressiveMesh::Duplicate() const
{
    return adoptHandle<ProgressiveMesh>(d3dPMeshDuplicate(lp));
}
// Uses the general clone call with a class code, while Duplicate uses the engine's own progressive
// mesh call.
std::shared_ptr<ProgressiveMesh> ProgressiveMesh::Clone() const
{
    return adoptHandle<ProgressiveMesh>(d3dClone(lp, RmClass::ProgressiveMesh));
}

bool Interpolator::setMode(int32_t InterpolationMode)
{
    // Checked before the cast because narrowing would change the value: 70000 would become 4464. A
    // refused value leaves the old mode in place.
    if (InterpolationMode < INT16_MIN || InterpolationMode > INT16_MAX)
        return false;
    mode_ = static_cast<int16_t>(InterpolationMode);
    return true;
}

namespace {
template <typename T>
std::shared_ptr<T> interpolated(const Interpolator& i, int32_t handle, const char* className)
{
    auto object = adoptHandle<T>(handle);
    // A handle of 0 is taken as asking for the wrong kind of result. The message names the getter,
    // such as "Interpolator.Mesh", and the function then still returns what adoptHandle gave.
    if (handle == 0)
        i.ErrorBox(QString::fromLatin1(className));
    return object;
}
} // namespace

std::shared_ptr<::Mesh> Interpolator::Mesh() const { return interpolated<::Mesh>(*this, d3dInterpolatorGetMesh(lp), "Mesh"); }
std::shared_ptr<::Material> Interpolator::Material() const
{
    return interpolated<::Material>(*this, d3dInterpolatorGetMaterial(lp), "Material");
}
std::shared_ptr<::Texture> Interpolator::Texture() const
{
    return interpolated<::Texture>(*this, d3dInterpolatorGetTexture(lp), "Texture");
}
std::shared_ptr<::Light> Interpolator::Light() const { return interpolated<::Light>(*this, d3dInterpolatorGetLight(lp), "Light"); }
std::shared_ptr<::Frame> Interpolator::Frame() const { return interpolated<::Frame>(*this, d3dInterpolatorGetFrame(lp), "Frame"); }
void Interpolator::setIndex(float NewIndex) { d3dSetIndex(lp, NewIndex); }
float Interpolator::Index() const { return d3dGetIndex(lp); }
bool Interpolator::Attach(const D3drmObject& o) { return Attach(o.lp); }
bool Interpolator::Attach(int32_t handle) { return d3dAttachObject(lp, handle) != 0; }
bool Interpolator::Detach(const D3drmObject& o) { return Detach(o.lp); }
bool Interpolator::Detach(int32_t handle) { return d3dDetachObject(lp, handle) != 0; }
int32_t Interpolator::AttachedCount() const { return d3dGetAttachedCount(lp); }
// Attach accepts any D3drmObject, so the class is not known here and the result has the base type.
std::shared_ptr<D3drmObject> Interpolator::AttachedObject(int32_t i) const { return ObjectFromHandle(d3dGetAttachedObject(lp, i)); }

int32_t Interpolator::interpolationOptions() const
{
    // Closed 2 or open 1; linear 4, spline 8, nearest 256; vertex colours 64.
    int32_t options = closed_ ? 2 : 1;
    // A new interpolator gives 2 | 4 = 6; an open spline with vertex colours gives 1 | 8 | 64 =
    // 73. A mode outside 0 to 2 adds no bit.
    options |= mode_ == 0 ? 4 : mode_ == 1 ? 8 : mode_ == 2 ? 256 : 0;
    if (vertexColor_)
        options |= 64;
    // Flags can add bits but cannot clear those chosen above.
    return options | Flags;
}

void Interpolator::Interpolate(float NewIndex, const D3drmObject* D3drmObj)
{
    // The options are built anew for each call, so a changed mode or switch takes effect at the
    // next Interpolate; setIndex does not pass them.
    d3dInterpolate(lp, NewIndex, lpOf(D3drmObj), interpolationOptions());
}

std::shared_ptr<Interpolator> Interpolator::Clone() const
{
    return adoptHandle<Interpolator>(d3dClone(lp, RmClass::Interpolator));
}

void Interpolator::ErrorBox(const QString& Method) const
{
    // The Japanese text says that the interpolator kinds do not match; the second argument tells
    // which getter was called.
    prompts().message(QStringLiteral("Interpolaterの種類が一致しません。"), QStringLiteral("Interpolator.") + Method);
}

// These setters share their names with the device settings of Direct3DRM but act on this
// interpolator's handle, not on the device.
void Interpolator::setBackColor(uint32_t c) { d3dInterpolatorSetBackColor(lp, c); }
void Interpolator::setFogColor(uint32_t c) { d3dInterpolatorSetFogColor(lp, c); }
bool Interpolator::SetFogParams(float s, float e, float d) { return d3dInterpolatorSetFogParams(lp, s, e, d) != 0; }
void Interpolator::setFront(float z) { d3dInterpolatorSetFront(lp, z); }
void Interpolator::setBack(float z) { d3dInterpolatorSetBack(lp, z); }
void Interpolator::setField(float h) { d3dInterpolatorSetField(lp, h); }
bool Interpolator::SetPlane(float a, float b, float c, float d) { return d3dInterpolatorSetPlane(lp, a, b, c, d) != 0; }
