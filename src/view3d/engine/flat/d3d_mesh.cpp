// Mesh (vertex groups) and progressive mesh calls. Progressive meshes load nothing here:
// their calls store and report state only.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/meshdata.h"

#include <algorithm>

using namespace rmcore;

namespace {
// Runs the callback only on a group that exists, which spares each setter its own bounds check. A
// bad group index returns false from the inner function, before anything has been changed.
template <typename F>
int32_t changeGroup(int32_t mesh, int32_t group, F&& f)
{
    return change<MeshObj>(mesh, [&](MeshObj& m) {
        if (!validIndex(group, m.groups.size()))
            return false;
        f(m.groups[group]);
        return true;
    });
}

// The type of the fallback sets the result type, which is why colours pass 0u and handles pass 0.
// A missing mesh and a bad group index both give the fallback.
template <typename R, typename F>
R readGroup(int32_t mesh, int32_t group, R fallback, F&& f)
{
    const MeshObj* m = lookupAs<MeshObj>(mesh);
    return m && validIndex(group, m->groups.size()) ? static_cast<R>(f(m->groups[group])) : fallback;
}
} // namespace

// Multiplies the stored positions in place, so repeated calls add up: scaling by 2 twice makes the
// mesh four times as large. Nothing else in a vertex is adjusted, and a factor of 0 flattens the
// mesh for good.
int32_t d3dScaleMS(int32_t mesh, float x, float y, float z)
{
    return change<MeshObj>(mesh, [&](MeshObj& m) {
        for (MeshGroup& g : m.groups)
            for (RmMeshVertex& v : g.vertices)
                v.position = {v.position.x * x, v.position.y * y, v.position.z * z};
    });
}

// Moves the vertices themselves and not a frame, so every frame that shows this mesh sees it
// shifted.
int32_t d3dTranslateMS(int32_t mesh, float x, float y, float z)
{
    return change<MeshObj>(mesh, [&](MeshObj& m) {
        for (MeshGroup& g : m.groups)
            for (RmMeshVertex& v : g.vertices)
                v.position = {v.position.x + x, v.position.y + y, v.position.z + z};
    });
}

int32_t d3dGetBoxMS(int32_t mesh, RmBox* box)
{
    const MeshObj* m = lookupAs<MeshObj>(mesh);
    // A missing mesh is turned into an empty result here, so the test below covers both that and a
    // mesh without bounds.
    const auto found = m ? bounds(*m) : std::nullopt;
    if (!found || !box)
        return 0;
    *box = *found;
    return 1;
}

// A material of 0 clears the group's material; any other handle must name a material.
// d3dSetGroupTexture follows the same rule for textures.
int32_t d3dSetGroupMaterial(int32_t mesh, int32_t group, int32_t material)
{
    if (material && !lookupAs<MaterialObj>(material))
        return 0;
    return changeGroup(mesh, group, [&](MeshGroup& g) { g.material = Ref(material); });
}
int32_t d3dGetGroupMaterial(int32_t mesh, int32_t group)
{
    return handBack(readGroup(mesh, group, 0, [](auto& g) { return g.material.handle(); }));
}
int32_t d3dSetGroupTexture(int32_t mesh, int32_t group, int32_t texture)
{
    if (texture && !lookupAs<TextureObj>(texture))
        return 0;
    return changeGroup(mesh, group, [&](MeshGroup& g) { g.texture = Ref(texture); });
}
int32_t d3dGetGroupTexture(int32_t mesh, int32_t group)
{
    return handBack(readGroup(mesh, group, 0, [](auto& g) { return g.texture.handle(); }));
}
int32_t d3dSetGroupColor(int32_t mesh, int32_t group, uint32_t c) { return changeGroup(mesh, group, [&](MeshGroup& g) { g.colour = c; }); }
uint32_t d3dGetGroupColor(int32_t mesh, int32_t group) { return readGroup(mesh, group, 0u, [](auto& g) { return g.colour; }); }
// The value is stored without a check, as is the mapping below.
int32_t d3dSetGroupQuality(int32_t mesh, int32_t group, int32_t q) { return changeGroup(mesh, group, [&](MeshGroup& g) { g.quality = q; }); }
int32_t d3dGetGroupQuality(int32_t mesh, int32_t group) { return readGroup(mesh, group, 0, [](auto& g) { return g.quality; }); }
int32_t d3dGetGroupCount(int32_t mesh) { return read<MeshObj>(mesh, 0, [](auto& m) { return m.groups.size(); }); }
int32_t d3dSetGroupMapping(int32_t mesh, int32_t group, int32_t v) { return changeGroup(mesh, group, [&](MeshGroup& g) { g.mapping = v; }); }
int32_t d3dGetGroupMapping(int32_t mesh, int32_t group) { return readGroup(mesh, group, 0, [](auto& g) { return g.mapping; }); }

// Makes the group with its vertices still blank; d3dSetVertices fills them in later but cannot
// change how many there are. The face count is checked for sign and not stored, because
// d3dGetGroup works it out from the face data.
int32_t d3dAddGroup(int32_t mesh, int32_t vertexCount, int32_t faceCount, int32_t verticesPerFace,
                    const uint32_t* faceData, int32_t faceDataCount)
{
    MeshObj* m = lookupAs<MeshObj>(mesh);
    // A null face list is accepted only together with a count of 0. The sign checks come before
    // resize and the pointer sum, where a negative count would turn into a huge size or a backward
    // range.
    if (!m || vertexCount < 0 || faceCount < 0 || verticesPerFace < 0 || faceDataCount < 0 ||
        (faceDataCount > 0 && !faceData))
        return 0;
    MeshGroup g;
    g.vertices.resize(vertexCount);
    g.verticesPerFace = verticesPerFace;
    g.faceData.assign(faceData, faceData + faceDataCount);
    m->groups.push_back(std::move(g));
    // This function has to return an index, so it works on the mesh directly instead of going
    // through change, and calls touch itself.
    m->touch();
    // New groups go at the end, so the index is the number of groups there were before: the third
    // group gets 2.
    return static_cast<int32_t>(m->groups.size() - 1);
}

// Each output pointer may be null and is then skipped. To read the face data, call once without a
// buffer to learn the size, then again with a buffer and its capacity in dataSize.
int32_t d3dGetGroup(int32_t mesh, int32_t group, int32_t* vertexCount, int32_t* faceCount, int32_t* verticesPerFace,
                    int32_t* dataSize, uint32_t* data)
{
    const MeshObj* m = lookupAs<MeshObj>(mesh);
    if (!m || !validIndex(group, m->groups.size()))
        return 0;
    const MeshGroup& g = m->groups[group];
    if (vertexCount)
        *vertexCount = static_cast<int32_t>(g.vertices.size());
    if (faceCount) {
        *faceCount = 0;
        // With a fixed size the count is a division: 12 entries at 3 per face make 4 faces.
        // Otherwise each face starts with its own vertex count, so 3, 0, 1, 2, 4, 0, 1, 2, 3 is
        // read at positions 0 and 4 and makes 2 faces. A count of 0 ends the walk.
        if (g.verticesPerFace > 0)
            *faceCount = static_cast<int32_t>(g.faceData.size() / g.verticesPerFace);
        else
            for (size_t i = 0; i < g.faceData.size() && g.faceData[i] != 0; i += 1 + g.faceData[i])
                ++*faceCount;
    }
    if (verticesPerFace)
        *verticesPerFace = g.verticesPerFace;
    // The size is in 32-bit entries, not in bytes.
    const auto size = static_cast<int32_t>(g.faceData.size());
    if (data && dataSize) {
        // On input dataSize is the buffer's capacity. If that is too small the call fails without
        // copying and leaves dataSize alone, though the counts above have already been written.
        if (*dataSize < size)
            return 0;
        std::copy(g.faceData.begin(), g.faceData.end(), data);
    }
    if (dataSize)
        *dataSize = size;
    return 1;
}

int32_t d3dSetVertices(int32_t mesh, int32_t group, int32_t start, int32_t count, const RmMeshVertex* vertices)
{
    return change<MeshObj>(mesh, [&](MeshObj& m) {
        // The sum is made in size_t, so a large start and count cannot overflow a 32-bit integer
        // and slip past the test. In a group of 8 vertices, start 6 with count 2 passes and count
        // 3 is refused.
        if (!vertices || !validIndex(group, m.groups.size()) || start < 0 || count < 0 ||
            static_cast<size_t>(start) + count > m.groups[group].vertices.size())
            return false;
        std::copy(vertices, vertices + count, m.groups[group].vertices.begin() + start);
        return true;
    });
}

// Uses the same range rule as d3dSetVertices. A count of 0 succeeds and copies nothing, and the
// caller's array must have room for count vertices.
int32_t d3dGetVertices(int32_t mesh, int32_t group, int32_t start, int32_t count, RmMeshVertex* vertices)
{
    const MeshObj* m = lookupAs<MeshObj>(mesh);
    if (!m || !vertices || !validIndex(group, m->groups.size()) || start < 0 || count < 0 ||
        static_cast<size_t>(start) + count > m->groups[group].vertices.size())
        return 0;
    const auto& v = m->groups[group].vertices;
    std::copy(v.begin() + start, v.begin() + start + count, vertices);
    return 1;
}

int32_t d3dPMeshLoad(int32_t, const QByteArray&, const void*, int32_t)
{
    // This engine reads no progressive mesh files.
    return 0;
}

// Detail is held between 0 and 1, so 1.5 is stored as 1. The minimum detail, set further down, is
// stored without such a limit.
int32_t d3dPMeshSetDetail(int32_t p, float d) { return change<PMeshObj>(p, [&](PMeshObj& o) { o.detail = std::clamp(d, 0.0f, 1.0f); }); }
float d3dPMeshGetDetail(int32_t p) { return read<PMeshObj>(p, 0.0f, [](auto& o) { return o.detail; }); }

int32_t d3dPMeshGetLoadStatus(int32_t p, RmPMeshLoadStatus* status)
{
    // The caller must fill in the size field before the call; a record of any other size is
    // refused and left unwritten.
    if (!lookupAs<PMeshObj>(p) || !status || status->size != static_cast<int32_t>(sizeof(RmPMeshLoadStatus)))
        return 0;
    *status = RmPMeshLoadStatus{}; // nothing loaded, not renderable
    return 1;
}

// No load is ever under way, so stopping one succeeds for any progressive mesh that exists.
int32_t d3dPMeshAbort(int32_t p, int32_t) { return lookupAs<PMeshObj>(p) ? 1 : 0; }
// The number is stored and given back as it is. It is not tied to the detail fraction or to the
// vertex detail, so setting one leaves the others unchanged.
int32_t d3dPMeshSetFaceDetail(int32_t p, int32_t n) { return change<PMeshObj>(p, [&](PMeshObj& o) { o.faceDetail = n; }); }
int32_t d3dPMeshGetFaceDetail(int32_t p) { return read<PMeshObj>(p, 0, [](auto& o) { return o.faceDetail; }); }
int32_t d3dPMeshSetVertexDetail(int32_t p, int32_t n) { return change<PMeshObj>(p, [&](PMeshObj& o) { o.vertexDetail = n; }); }
int32_t d3dPMeshGetVertexDetail(int32_t p) { return read<PMeshObj>(p, 0, [](auto& o) { return o.vertexDetail; }); }
int32_t d3dPMeshSetQuality(int32_t p, int32_t q) { return change<PMeshObj>(p, [&](PMeshObj& o) { o.quality = q; }); }
int32_t d3dPMeshGetQuality(int32_t p) { return read<PMeshObj>(p, 0, [](auto& o) { return o.quality; }); }
int32_t d3dPMeshSetMinDetail(int32_t p, float d) { return change<PMeshObj>(p, [&](PMeshObj& o) { o.minDetail = d; }); }
// Nothing is loaded, so there is no range of detail to report.
int32_t d3dPMeshGetFaceDetailRange(int32_t, int32_t*, int32_t*) { return 0; }
int32_t d3dPMeshGetVertexDetailRange(int32_t, int32_t*, int32_t*) { return 0; }
// Like the two range calls above, this leaves the caller's output unwritten.
int32_t d3dPMeshGetBox(int32_t, RmBox*) { return 0; }
// The progressive mesh is only checked for existence. The mesh handed back is a new one that takes
// nothing from it.
int32_t d3dPMeshCreateMesh(int32_t p) { return lookupAs<PMeshObj>(p) ? d3dCreateMesh(nullptr) : 0; }
int32_t d3dPMeshDuplicate(int32_t p) { return d3dClone(p, RmClass::ProgressiveMesh); }
