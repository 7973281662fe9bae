// Geometry work on a builder's lists: face normals, normal generation, bounds, and the
// triangle stream that both the renderer and the pick read.
#pragma once

#include "objects.h"

#include <optional>
#include <vector>

namespace rmcore {

// Newell's normal of a face, unit length; zero for a degenerate face.
RmVector faceNormal(const MeshData& mesh, const FaceData& face);

// One normal per vertex, the mean of the faces that use it; face corners take the
// normal of their own vertex.
void generateVertexNormals(MeshData& mesh);
// Normals from the faces. With `useCrease`, faces meeting at more than `crease` radians
// keep separate normals. Vertices are never merged or renumbered.
void generateCreaseNormals(MeshData& mesh, float crease, bool useCrease);

std::optional<RmBox> bounds(const MeshData& mesh);
std::optional<RmBox> bounds(const MeshObj& mesh);
// Grows `box` by `other`; an empty `box` becomes `other`.
void unite(std::optional<RmBox>& box, const RmBox& other);
// The box of the eight corners of `box` mapped by `m`.
RmBox transformBox(const RmBox& box, const RmMatrix& m);

// One corner of a drawn triangle, in the visual's own coordinates.
struct Corner {
    RmVector pos, normal, faceNormal;
    float u = 0, v = 0;
    uint32_t colour = 0xFFFFFFFF;
    uint32_t emissive = 0;
    uint32_t specular = 0;
    float power = 0;
    int32_t face = 0, group = -1;
    int32_t texture = 0;
};

// Fans every face of three or more valid corners into triangles (three corners each).
void triangulate(const BuilderObj& builder, std::vector<Corner>& out);
void triangulate(const MeshObj& mesh, std::vector<Corner>& out);

// Texture coordinates of a point for a flat, cylinder or sphere wrap.
void wrapCoordinates(const WrapObj& wrap, RmVector point, float& u, float& v);

} // namespace rmcore
