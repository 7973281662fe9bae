// Helpers shared by the builder and face calls.
#pragma once

#include "access.h"
#include "objects.h"

#include <type_traits>

namespace rmcore {

// Appends a vertex with its texture coordinates and colour; gives its index.
inline int32_t addVertex(MeshData& m, RmVector p, float u = 0, float v = 0, uint32_t colour = 0xFFFFFFFF)
{
    m.vertices.push_back(p);
    m.tu.push_back(u);
    m.tv.push_back(v);
    m.vertexColours.push_back(colour);
    return static_cast<int32_t>(m.vertices.size() - 1);
}

// The face a face object names, with its builder; null when either is gone.
inline FaceData* faceData(int32_t face, BuilderObj** owner = nullptr)
{
    const FaceObj* f = lookupAs<FaceObj>(face);
    BuilderObj* b = f ? lookupAs<BuilderObj>(f->builder.handle()) : nullptr;
    if (!b || !validIndex(f->index, b->data.faces.size()))
        return nullptr;
    if (owner)
        *owner = b;
    return &b->data.faces[f->index];
}

// Runs `f` on a face and its builder and marks the builder changed; 1 on success.
template <typename F>
int32_t changeFace(int32_t face, F&& f)
{
    BuilderObj* b = nullptr;
    FaceData* d = faceData(face, &b);
    if (!d)
        return 0;
    if constexpr (std::is_same_v<decltype(f(*d, *b)), bool>) {
        if (!f(*d, *b))
            return 0;
    } else {
        f(*d, *b);
    }
    b->touch();
    return 1;
}

} // namespace rmcore
