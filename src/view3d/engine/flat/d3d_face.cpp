// Face calls: a face object names one face of a builder, whose lists every index is
// checked against.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/builderdata.h"
#include "view3d/engine/core/meshdata.h"

using namespace rmcore;

// Both indices are checked before either is pushed, so the face's two lists grow together and
// entry i of one belongs with entry i of the other. A bad vertex or normal index leaves both lists
// as they were.
int32_t d3dAddVertexAndNormal(int32_t face, int32_t vertex, int32_t normal)
{
    return changeFace(face, [&](FaceData& f, BuilderObj& b) {
        if (!validIndex(vertex, b.data.vertices.size()) || !validIndex(normal, b.data.normals.size()))
            return false;
        f.vertices.push_back(vertex);
        f.normals.push_back(normal);
        return true;
    });
}

// This is one normal for the whole face, worked out from the builder's data at each call. The
// normal kept at a corner comes from d3dGetVertexFC.
int32_t d3dGetNormalFC(int32_t face, RmVector* normal)
{
    BuilderObj* b = nullptr;
    const FaceData* f = faceData(face, &b);
    // A face that is found also sets b to its builder, so testing f is enough before b is used.
    if (!f || !normal)
        return 0;
    *normal = faceNormal(b->data, *f);
    return 1;
}

// The corner counts positions within the face, not builder vertices: in a face whose vertices are
// 7, 2 and 5, corner 1 reads builder vertex 2.
int32_t d3dGetVertexFC(int32_t face, int32_t corner, RmVector* vertex, RmVector* normal)
{
    BuilderObj* b = nullptr;
    const FaceData* f = faceData(face, &b);
    if (!f || !vertex || !normal || !validIndex(corner, f->vertices.size()))
        return 0;
    *vertex = b->data.vertices[f->vertices[corner]];
    // A face may hold fewer normals than vertices. The -1 then fails the index check below, and
    // the caller gets a zero vector instead of a failed call.
    const int32_t n = corner < static_cast<int32_t>(f->normals.size()) ? f->normals[corner] : -1;
    *normal = validIndex(n, b->data.normals.size()) ? b->data.normals[n] : RmVector{};
    return 1;
}

int32_t d3dGetVertexCountFC(int32_t face)
{
    const FaceData* f = faceData(face);
    return f ? static_cast<int32_t>(f->vertices.size()) : 0;
}

int32_t d3dSetColorFC(int32_t face, uint32_t colour)
{
    return changeFace(face, [&](FaceData& f, BuilderObj&) { f.colour = colour; });
}

// A missing face answers 0, which cannot be told apart from a stored colour of 0.
uint32_t d3dGetColorFC(int32_t face)
{
    const FaceData* f = faceData(face);
    return f ? f->colour : 0;
}

// A material of 0 is accepted and takes the material off the face. A non-zero handle must name a
// material, which is tested before the face is touched.
int32_t d3dSetMaterialFC(int32_t face, int32_t material)
{
    if (material && !lookupAs<MaterialObj>(material))
        return 0;
    return changeFace(face, [&](FaceData& f, BuilderObj&) { f.material = Ref(material); });
}

int32_t d3dGetMaterialFC(int32_t face)
{
    const FaceData* f = faceData(face);
    return f ? handBack(f->material.handle()) : 0;
}

int32_t d3dSetTextureFC(int32_t face, int32_t texture)
{
    if (texture && !lookupAs<TextureObj>(texture))
        return 0;
    return changeFace(face, [&](FaceData& f, BuilderObj&) { f.texture = Ref(texture); });
}

int32_t d3dGetTextureFC(int32_t face)
{
    const FaceData* f = faceData(face);
    return f ? handBack(f->texture.handle()) : 0;
}

// The new corner also gets a zero normal of its own, to keep the face's vertices and normals in
// step.
int32_t d3dAddVertexFC(int32_t face, float x, float y, float z)
{
    return changeFace(face, [&](FaceData& f, BuilderObj& b) {
        f.vertices.push_back(addVertex(b.data, {x, y, z}));
        b.data.normals.push_back({});
        // The index is taken after the push, so it names the normal just added: with 5 normals
        // before the call it is 5.
        f.normals.push_back(static_cast<int32_t>(b.data.normals.size() - 1));
    });
}

int32_t d3dGetVertexIndex(int32_t face, int32_t corner)
{
    const FaceData* f = faceData(face);
    return f && validIndex(corner, f->vertices.size()) ? f->vertices[corner] : 0;
}

// The coordinates are stored per builder vertex and not per corner, so other faces that use the
// same vertex see the change too.
int32_t d3dSetTextureCoordFC(int32_t face, int32_t corner, float u, float v)
{
    return changeFace(face, [&](FaceData& f, BuilderObj& b) {
        if (!validIndex(corner, f.vertices.size()))
            return false;
        b.data.tu[f.vertices[corner]] = u;
        b.data.tv[f.vertices[corner]] = v;
        return true;
    });
}

// The array must have room for two floats, u first and then v. It is left unwritten when the call
// fails.
int32_t d3dGetTextureCoordFC(int32_t face, int32_t corner, float* uv)
{
    BuilderObj* b = nullptr;
    const FaceData* f = faceData(face, &b);
    if (!f || !uv || !validIndex(corner, f->vertices.size()))
        return 0;
    uv[0] = b->data.tu[f->vertices[corner]];
    uv[1] = b->data.tv[f->vertices[corner]];
    return 1;
}

int32_t d3dSetTextureTopoFC(int32_t face, int32_t topology)
{
    if (topology != 0)
        return 0;
    return changeFace(face, [&](FaceData& f, BuilderObj&) { f.textureTopology = topology; });
}

int32_t d3dGetTextureTopoFC(int32_t face)
{
    const FaceData* f = faceData(face);
    return f ? f->textureTopology : 0;
}
