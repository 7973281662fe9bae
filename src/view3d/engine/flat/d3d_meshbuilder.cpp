// Mesh builder calls: vertices, normals, faces and their look, merging, normals from
// faces. Every index is checked against the builder's lists before it is used.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/builderdata.h"
#include "view3d/engine/core/frames.h"
#include "view3d/engine/core/meshdata.h"
#include "view3d/engine/core/rmmath.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace rmcore;

namespace {
int32_t newFaceObject(int32_t builder, int32_t index)
{
    // Builds a new FaceObj on each call, so asking twice for the same face gives two handles that
    // lead to one entry in the builder.
    auto face = std::make_unique<FaceObj>();
    face->builder = Ref(builder);
    // A position is kept instead of a pointer, because the builder's face vector may move its
    // elements when it grows.
    face->index = index;
    return registerObject(std::move(face));
}

// Appends `src` to `dst` with every index moved past what `dst` already held.
void append(MeshData& dst, const MeshData& src, const RmMatrix* place = nullptr)
{
    // Both bases are read before anything is pushed, since they must be the old list lengths. With
    // 4 vertices already in `dst`, a source face {0, 1, 2} ends up as {4, 5, 6}.
    const auto vBase = static_cast<int32_t>(dst.vertices.size());
    const auto nBase = static_cast<int32_t>(dst.normals.size());
    for (size_t i = 0; i < src.vertices.size(); ++i)
        addVertex(dst, place ? transformPoint(src.vertices[i], *place) : src.vertices[i], src.tu[i], src.tv[i],
                  src.vertexColours[i]);
    // Normals are turned as directions, so the move in `place` doesn't reach them, and are brought
    // back to unit length because `place` may scale. Without `place` they are copied untouched.
    for (const RmVector& n : src.normals)
        dst.normals.push_back(place ? normalised(transformDirection(n, *place)) : n);
    for (FaceData face : src.faces) {
        for (int32_t& v : face.vertices)
            v += vBase;
        // A negative index marks a corner without a normal and has to stay negative; adding the
        // base could turn it into a valid index of some other normal.
        for (int32_t& n : face.normals)
            n = n >= 0 ? n + nBase : n;
        dst.faces.push_back(std::move(face));
    }
}

// Turns a mesh into builder lists by way of its triangles. Corners aren't shared: two triangles
// give 6 vertices, 6 normals and 2 faces, even where they meet along an edge.
MeshData meshAsData(const MeshObj& mesh)
{
    MeshData out;
    std::vector<Corner> corners;
    triangulate(mesh, corners);
    // Corners come in threes, one triple per triangle. The bound `i + 2` keeps `corners[i + k]`
    // inside the list, also when the list is empty.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        FaceData face;
        for (size_t k = 0; k < 3; ++k) {
            const Corner& c = corners[i + k];
            face.vertices.push_back(addVertex(out, c.pos, c.u, c.v, c.colour));
            out.normals.push_back(c.normal);
            face.normals.push_back(static_cast<int32_t>(out.normals.size() - 1));
        }
        // The face takes its colour and texture from the first corner of the triple, while the
        // vertices keep the colours of their own corners.
        face.colour = corners[i].colour;
        face.texture = Ref(corners[i].texture);
        // A corner with a negative group has no group to take a material from, so the face keeps
        // its default one.
        if (corners[i].group >= 0)
            face.material = mesh.groups[corners[i].group].material;
        out.faces.push_back(std::move(face));
    }
    return out;
}

// Shared reader behind the vertex and normal getters; `normals` picks the list. An unknown
// builder, a null `v` or an index outside the list gives 0 and leaves `*v` unwritten.
int32_t vectorAt(int32_t builder, int32_t index, RmVector* v, bool normals)
{
    const BuilderObj* b = lookupAs<BuilderObj>(builder);
    const auto* list = b ? (normals ? &b->data.normals : &b->data.vertices) : nullptr;
    if (!list || !v || !validIndex(index, list->size()))
        return 0;
    *v = (*list)[index];
    return 1;
}

int32_t setVectorAt(int32_t builder, int32_t index, RmVector v, bool normals)
{
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        // Bound by reference, so the assignment below reaches the builder's own list and not a
        // copy.
        auto& list = normals ? b.data.normals : b.data.vertices;
        // Returning false from the callback reports the bad index as a failure; nothing has been
        // written by then.
        if (!validIndex(index, list.size()))
            return false;
        list[index] = v;
        return true;
    });
}
} // namespace

int32_t d3dAddVertexMB(int32_t builder, float x, float y, float z)
{
    BuilderObj* b = lookupAs<BuilderObj>(builder);
    if (!b)
        return 0;
    // An addition goes straight to the data without `change`, so the builder has to be marked as
    // altered here.
    b->touch();
    return addVertex(b->data, {x, y, z});
}

int32_t d3dAddNormalMB(int32_t builder, float x, float y, float z)
{
    BuilderObj* b = lookupAs<BuilderObj>(builder);
    if (!b)
        return 0;
    b->touch();
    // The vector is stored as given, without scaling it to unit length. The result is its position
    // in the normal list, which is separate from the vertex numbering.
    b->data.normals.push_back({x, y, z});
    return static_cast<int32_t>(b->data.normals.size() - 1);
}

int32_t d3dCreateFaceMB(int32_t builder)
{
    BuilderObj* b = lookupAs<BuilderObj>(builder);
    if (!b)
        return 0;
    // The empty face goes in first, because the handle made below refers to the last position in
    // the list. Its corners and look are filled in later through that handle.
    b->data.faces.emplace_back();
    b->touch();
    return newFaceObject(builder, static_cast<int32_t>(b->data.faces.size() - 1));
}

int32_t d3dGetFace(int32_t builder, int32_t index)
{
    const BuilderObj* b = lookupAs<BuilderObj>(builder);
    // Position and builder are checked before a face object is made, so a failed call registers
    // nothing.
    return b && validIndex(index, b->data.faces.size()) ? newFaceObject(builder, index) : 0;
}

int32_t d3dGetBoxMB(int32_t builder, RmBox* box)
{
    const BuilderObj* b = lookupAs<BuilderObj>(builder);
    // The optional is empty for an unknown builder and also when `bounds` finds no box. In both
    // cases `*box` keeps its old content.
    const auto found = b ? bounds(b->data) : std::nullopt;
    if (!found || !box)
        return 0;
    *box = *found;
    return 1;
}

int32_t d3dGenerateNormals(int32_t builder)
{
    return change<BuilderObj>(builder, [](BuilderObj& b) { generateVertexNormals(b.data); });
}

int32_t d3dGenerateNormals2(int32_t builder, float crease, int32_t flags)
{
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        // The crease angle is passed on regardless of the flag; the boolean tells the generator
        // whether to use it. Other bits in `flags` have no effect here.
        generateCreaseNormals(b.data, crease, (flags & RmCode::NormalsUseCreaseAngle) != 0);
    });
}

// The second argument of `read` is the answer for a handle that isn't a builder, so 0 may mean an
// empty list or a wrong handle.
int32_t d3dGetNormalCountMB(int32_t b) { return read<BuilderObj>(b, 0, [](auto& o) { return o.data.normals.size(); }); }
int32_t d3dGetVertexCountMB(int32_t b) { return read<BuilderObj>(b, 0, [](auto& o) { return o.data.vertices.size(); }); }
int32_t d3dGetFaceCount(int32_t b) { return read<BuilderObj>(b, 0, [](auto& o) { return o.data.faces.size(); }); }
// The last argument picks the list in the shared helpers: true for normals, false for vertices.
// Swapping it would compile and quietly edit the other list.
int32_t d3dSetNormalMB(int32_t b, int32_t i, float x, float y, float z) { return setVectorAt(b, i, {x, y, z}, true); }
int32_t d3dGetNormalMB(int32_t b, int32_t i, RmVector* v) { return vectorAt(b, i, v, true); }
int32_t d3dSetVertexMB(int32_t b, int32_t i, float x, float y, float z) { return setVectorAt(b, i, {x, y, z}, false); }
int32_t d3dGetVertexMB(int32_t b, int32_t i, RmVector* v) { return vectorAt(b, i, v, false); }

int32_t d3dLoadMB(int32_t, const QByteArray&, const void*, int32_t)
{
    // This engine reads no mesh files.
    return 0;
}

int32_t d3dSaveMB(int32_t, const QByteArray&, int32_t, int32_t)
{
    // Nor does it write them.
    return 0;
}

int32_t d3dScaleMB(int32_t builder, float x, float y, float z)
{
    // Positions are scaled about the builder's origin and the normals stay as they are. A vertex
    // (2, 4, 6) scaled by (0.5, 1, 2) becomes (1, 4, 12).
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        for (RmVector& v : b.data.vertices)
            v = {v.x * x, v.y * y, v.z * z};
    });
}

int32_t d3dTranslateMB(int32_t builder, float x, float y, float z)
{
    // Moving the positions leaves directions as they were, so the normals need no update.
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        for (RmVector& v : b.data.vertices)
            v = v + RmVector{x, y, z};
    });
}

int32_t d3dSetColorSource(int32_t b, int32_t s) { return change<BuilderObj>(b, [&](BuilderObj& o) { o.colourSource = s; }); }
int32_t d3dGetColorSource(int32_t b) { return read<BuilderObj>(b, 0, [](auto& o) { return o.colourSource; }); }

int32_t d3dSetMaterialMB(int32_t builder, int32_t material)
{
    // Handle 0 is let through and clears the material; another value must belong to a material, or
    // no face is changed.
    if (material && !lookupAs<MaterialObj>(material))
        return 0;
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        // The look is stored per face, so this covers the faces present now. Faces created
        // afterwards start with their own defaults.
        for (FaceData& f : b.data.faces)
            f.material = Ref(material);
    });
}

int32_t d3dSetTextureMB(int32_t builder, int32_t texture)
{
    // As with materials, 0 takes the texture off and a handle of another class is refused before
    // the builder is touched.
    if (texture && !lookupAs<TextureObj>(texture))
        return 0;
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        for (FaceData& f : b.data.faces)
            f.texture = Ref(texture);
    });
}

int32_t d3dSetTextureCoordMB(int32_t builder, int32_t index, float u, float v)
{
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        // One check against the vertex count covers `tu` and `tv` as well, because these lists run
        // parallel to the vertices. Code that adds a vertex must lengthen them together, as
        // `addVertex` is used for.
        if (!validIndex(index, b.data.vertices.size()))
            return false;
        b.data.tu[index] = u;
        b.data.tv[index] = v;
        return true;
    });
}

int32_t d3dGetTextureCoordMB(int32_t builder, int32_t index, float* uv)
{
    const BuilderObj* b = lookupAs<BuilderObj>(builder);
    // `uv` must have room for two floats, u first and then v; nothing is written when a check
    // fails.
    if (!b || !uv || !validIndex(index, b->data.vertices.size()))
        return 0;
    uv[0] = b->data.tu[index];
    uv[1] = b->data.tv[index];
    return 1;
}

int32_t d3dSetTextureTopoMB(int32_t b, int32_t t)
{
    // Topology 0 is the one value accepted. Another value gives 0 before the builder is even
    // looked up.
    return t == 0 ? change<BuilderObj>(b, [&](BuilderObj& o) { o.textureTopology = t; }) : 0;
}

int32_t d3dSetColorMB(int32_t builder, uint32_t colour)
{
    BuilderObj* b = lookupAs<BuilderObj>(builder);
    if (!b)
        return 0;
    // The colour a builder already has changes nothing, so its upload stays.
    const auto same = [&](uint32_t c) { return c == colour; };
    // Both lists are compared, since d3dSetVertexColor can change a vertex while the face colours
    // stay. A builder without faces and vertices passes both tests and returns 1 unchanged.
    if (std::all_of(b->data.faces.begin(), b->data.faces.end(), [&](const FaceData& f) { return same(f.colour); }) &&
        std::all_of(b->data.vertexColours.begin(), b->data.vertexColours.end(), same))
        return 1;
    // Faces and vertices are coloured together; updating one list alone would leave the comparison
    // above failing on the next identical call.
    for (FaceData& f : b->data.faces)
        f.colour = colour;
    for (uint32_t& c : b->data.vertexColours)
        c = colour;
    b->touch();
    return 1;
}

int32_t d3dSetQuality(int32_t b, int32_t q) { return change<BuilderObj>(b, [&](BuilderObj& o) { o.quality = q; }); }
int32_t d3dGetQuality(int32_t b) { return read<BuilderObj>(b, 0, [](auto& o) { return o.quality; }); }
// Any value other than 0 is stored as true, so the getter won't hand back the caller's original
// number.
int32_t d3dSetPerspective(int32_t b, int32_t on) { return change<BuilderObj>(b, [&](BuilderObj& o) { o.perspective = on != 0; }); }
int32_t d3dGetPerspective(int32_t b) { return read<BuilderObj>(b, 0, [](auto& o) { return o.perspective; }); }

int32_t d3dCreateMeshMB(int32_t builder)
{
    const BuilderObj* b = lookupAs<BuilderObj>(builder);
    if (!b)
        return 0;
    // One group per look (colour, material, texture); every corner its own vertex.
    std::map<std::tuple<uint32_t, int32_t, int32_t>, size_t> groupOf;
    auto mesh = std::make_unique<MeshObj>();
    std::vector<Corner> corners;
    // The mesh is built from a snapshot of the triangles. Later edits to the builder don't reach
    // it.
    triangulate(*b, corners);
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const FaceData& face = b->data.faces[corners[i].face];
        // Material and texture are compared by handle, so two materials with equal settings still
        // give two groups. The colour is that of the triangle's first corner.
        const auto key = std::make_tuple(corners[i].colour, face.material.handle(), face.texture.handle());
        auto it = groupOf.find(key);
        if (it == groupOf.end()) {
            // The group count before the push is the position the new group will take. The map
            // holds this number because pushing more groups may move them in memory.
            it = groupOf.emplace(key, mesh->groups.size()).first;
            MeshGroup g;
            g.colour = corners[i].colour;
            g.material = face.material;
            g.texture = face.texture;
            g.quality = b->quality;
            mesh->groups.push_back(std::move(g));
        }
        // Taken after any push above, since growth of the vector would leave an earlier reference
        // dangling.
        MeshGroup& g = mesh->groups[it->second];
        for (size_t k = 0; k < 3; ++k) {
            const Corner& c = corners[i + k];
            // The index is read before its vertex is pushed, so it names the vertex added on the
            // next line. The first triangle of a group gets 0, 1, 2 and the second 3, 4, 5.
            g.faceData.push_back(static_cast<uint32_t>(g.vertices.size()));
            g.vertices.push_back({c.pos, c.normal, c.u, c.v, c.colour});
        }
    }
    return registerObject(std::move(mesh));
}

int32_t d3dAddMesh(int32_t builder, int32_t mesh)
{
    const MeshObj* m = lookupAs<MeshObj>(mesh);
    if (!m)
        return 0;
    // The conversion is finished before the builder is changed, and the vertices go in without any
    // placement.
    const MeshData data = meshAsData(*m);
    return change<BuilderObj>(builder, [&](BuilderObj& b) { append(b.data, data); });
}

int32_t d3dAddMeshBuilder(int32_t builder, int32_t other)
{
    const BuilderObj* o = lookupAs<BuilderObj>(other);
    if (!o)
        return 0;
    const MeshData copy = o->data; // the two may be one builder
    // Appending a builder to itself straight from its live lists would read vectors while they
    // grow. With the copy, a builder of 8 vertices cleanly becomes one of 16.
    return change<BuilderObj>(builder, [&](BuilderObj& b) { append(b.data, copy); });
}

int32_t d3dAddFace(int32_t builder, int32_t face)
{
    BuilderObj* owner = nullptr;
    // The face handle leads to data inside its owner, and `owner` is needed as well because the
    // face holds just indices into the owner's lists.
    const FaceData* src = faceData(face, &owner);
    if (!src || !lookupAs<BuilderObj>(builder))
        return 0;
    // The face is rebuilt as a small mesh of its own before the target is touched. A bad vertex
    // index can then return 0 with the target unchanged, and source and target may be the same
    // builder.
    MeshData one;
    FaceData copy = *src;
    for (size_t k = 0; k < copy.vertices.size(); ++k) {
        const int32_t v = copy.vertices[k];
        if (!validIndex(v, owner->data.vertices.size()))
            return 0;
        // Corners are renumbered from 0: a face on vertices {7, 2, 9} becomes {0, 1, 2} here, and
        // `append` then moves these past the target's vertices.
        copy.vertices[k] = addVertex(one, owner->data.vertices[v], owner->data.tu[v], owner->data.tv[v],
                                     owner->data.vertexColours[v]);
        // A corner without a normal index gets -1, which fails the range check and yields a
        // default vector, so `one` still receives one normal per corner.
        const int32_t n = k < copy.normals.size() ? copy.normals[k] : -1;
        one.normals.push_back(validIndex(n, owner->data.normals.size()) ? owner->data.normals[n] : RmVector{});
        if (k < copy.normals.size())
            copy.normals[k] = static_cast<int32_t>(one.normals.size() - 1);
    }
    // Normals were pushed in corner order, so corner k uses normal k. Resizing first gives corners
    // that had no normal index a slot too.
    copy.normals.resize(copy.vertices.size());
    for (size_t k = 0; k < copy.normals.size(); ++k)
        copy.normals[k] = static_cast<int32_t>(k);
    one.faces.push_back(std::move(copy));
    return change<BuilderObj>(builder, [&](BuilderObj& b) { append(b.data, one); });
}

int32_t d3dAddFrame(int32_t builder, int32_t frame)
{
    if (!lookupAs<FrameObj>(frame) || !lookupAs<BuilderObj>(builder))
        return 0;
    std::vector<VisualInstance> visuals;
    std::vector<LightInstance> lights;
    // Visuals are what gets merged; the lights come from the same call and aren't used.
    collectScene(frame, visuals, lights);
    // Takes world positions into the space of `frame`, so the merged shape is relative to that
    // frame wherever it stands.
    const RmMatrix toFrame = inverseAffine(worldMatrix(frame));
    MeshData all;
    for (const VisualInstance& v : visuals) {
        // The visual's own world placement applies first, then the way back into `frame`. With
        // both unrotated and unscaled, the frame at x = 10 and a visual at x = 12, the vertices
        // move by 2.
        const RmMatrix place = v.world * toFrame;
        // The target builder is skipped if it hangs in the frame itself. Visuals that are neither
        // builder nor mesh add nothing.
        if (const auto* b = lookupAs<BuilderObj>(v.visual); b && b->handle != builder)
            append(all, b->data, &place);
        else if (const auto* m = lookupAs<MeshObj>(v.visual))
            append(all, meshAsData(*m), &place);
    }
    // The pieces were gathered in `all` first, so the target changes in a single step at the end.
    return change<BuilderObj>(builder, [&](BuilderObj& b) { append(b.data, all); });
}

int32_t d3dSetVertexColor(int32_t builder, int32_t index, uint32_t colour)
{
    return change<BuilderObj>(builder, [&](BuilderObj& b) {
        // Checked against the colour list itself, which has one entry per vertex. The face colours
        // aren't altered here.
        if (!validIndex(index, b.data.vertexColours.size()))
            return false;
        b.data.vertexColours[index] = colour;
        return true;
    });
}

uint32_t d3dGetVertexColor(int32_t builder, int32_t index)
{
    const BuilderObj* b = lookupAs<BuilderObj>(builder);
    // The fallback 0 is also a possible colour, so a caller who must tell them apart has to check
    // the index beforehand.
    return b && validIndex(index, b->data.vertexColours.size()) ? b->data.vertexColours[index] : 0;
}

