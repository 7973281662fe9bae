// Mesh and ProgressiveMesh members, one engine call each, apart from the defaults of
// size, the detail ranges and the load's message.
#include "mesh.h"

#include "texture.h"

// Wraps two kinds of engine mesh: one edited group by group, the other loaded from a file and
// shown at an adjustable detail. Group facts all come from d3dGetGroup, which is asked for one
// output at a time with null for the rest. For a progressive mesh, Load starts the work, the
// status readers follow it, and Abort or the destructor stops it. Scaling by size fills in a Y or
// Z of 0 from X, so size(2, 0, 3) scales by 2, 2 and 3, and an axis cannot be flattened by passing
// 0 for it alone.
bool Mesh::size(float X, float Y, float Z)
{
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
    // With size at 0 and no buffer, the call returns no face data. n starts at 0, which is the
    // answer if the engine writes nothing.
    int32_t n = 0, size = 0;
    d3dGetGroup(lp, g, &n, nullptr, nullptr, &size, nullptr);
    return n;
}

int32_t Mesh::FaceCount(int32_t g) const
{
    int32_t n = 0, size = 0;
    // Same query as VertexCount, with the face count's slot filled instead; the position of the
    // pointer decides what comes back.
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
    // bufsize is a local copy, so a size the engine writes back through its address does not reach
    // the caller. Ask GroupDataSize first and allocate that many words.
    return d3dGetGroup(lp, g, nullptr, nullptr, nullptr, &bufsize, lpbuf) != 0;
}

int32_t Mesh::GroupDataSize(int32_t g) const
{
    int32_t size = 0;
    // A null buffer turns the call into a size query, and the answer arrives in size.
    d3dGetGroup(lp, g, nullptr, nullptr, nullptr, &size, nullptr);
    return size;
}

ProgressiveMesh::~ProgressiveMesh()
{
    // A wrapper without an engine object has nothing to stop or release. Otherwise the abort must
    // come first, while the handle is still valid.
    if (lp != 0) {
        d3dPMeshAbort(lp, 0);
        d3dRelease(lp);
    }
    // The base destructor runs after this one and finds no handle left, so it has none to release
    // a second time.
    lp = 0;
}

void ProgressiveMesh::Load(const QString& filename, bool bAsync)
{
    // The warning rests on this call's own result. With bAsync the data may still be arriving when
    // it returns, so progress is read through Renderable, LoadSize and TotalSize.
    if (d3dPMeshLoad(lp, toEngineText(filename), nullptr, bAsync ? 1024 : 0) == 0)
        layerWarning(ObjectLoadFailed, QStringLiteral("ProgressiveMesh.Load"));
}

void ProgressiveMesh::setDetail(float vDetail) { d3dPMeshSetDetail(lp, vDetail); }
float ProgressiveMesh::Detail() const { return d3dPMeshGetDetail(lp); }

RmPMeshLoadStatus ProgressiveMesh::status() const
{
    RmPMeshLoadStatus s;
    // The structure carries its own byte count, as is usual in DirectX, and it has to be filled in
    // before the engine is given the pointer.
    s.size = 32;
    d3dPMeshGetLoadStatus(lp, &s);
    return s;
}

// The flags word can hold several bits at once, so the one of interest is masked out and not
// compared for equality.
bool ProgressiveMesh::Renderable() const { return (status().flags & RmCode::PMeshRenderable) != 0; }
int32_t ProgressiveMesh::TotalSize() const { return status().totalSize; }
// Takes a fresh snapshot, as TotalSize does; a percentage built from both mixes two moments of a
// running load.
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
    // The engine hands over both ends together, so both need a variable although one is used. For
    // a range of 10 to 200, the minimum getters return 10 and the maximum getters 200.
    int32_t lo = 0, hi = 0;
    if (!range(handle, &lo, &hi))
        return 0;
    return maximum ? hi : lo;
}
} // namespace

int32_t ProgressiveMesh::MinFaceDetail() const { return rangeEnd(d3dPMeshGetFaceDetailRange, lp, false); }
int32_t ProgressiveMesh::MaxFaceDetail() const { return rangeEnd(d3dPMeshGetFaceDetailRange, lp, true); }
int32_t ProgressiveMesh::MinVertexDetail() const { return rangeEnd(d3dPMeshGetVertexDetailRange, lp, false); }
int32_t ProgressiveMesh::MaxVertexDetail() const { return rangeEnd(d3dPMeshGetVertexDetailRange, lp, true); }
// Returns the engine's number as it is, where Mesh::GetBox turns it into a bool.
int32_t ProgressiveMesh::GetBox(RmBox* box) const { return d3dPMeshGetBox(lp, box); }
std::shared_ptr<Mesh> ProgressiveMesh::CreateMesh() const { return adoptHandle<Mesh>(d3dPMeshCreateMesh(lp)); }
std::shared_ptr<ProgressiveMesh> ProgressiveMesh::Duplicate() const
{
    return adoptHandle<ProgressiveMesh>(d3dPMeshDuplicate(lp));
}
std::shared_ptr<ProgressiveMesh> ProgressiveMesh::Clone() const
{
    return adoptHandle<ProgressiveMesh>(d3dClone(lp, RmClass::ProgressiveMesh));
}
