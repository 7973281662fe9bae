// What decides a piece's mesh in the 3D scene. A rebuild keeps the mesh of a piece whose
// key has not changed since the mesh was made and makes new ones only for the rest.
#pragma once

#include "scenerules.h"

#include <array>
#include <cstdint>

struct PieceMeshKey {
    double X = 0, Y = 0, Z = 0;
    float Length = 0;
    std::array<double, 9> Corners{};
    double MaterialWidth = 0, MaterialThickness = 0;
    int16_t Orientation = 0;
    bool Shown = false;
    uint32_t Colour = 0;     // as resolved from the selection, the part colours and the alpha
    bool TextureMode = false;
    int32_t Texture = 0;     // the engine texture the prism gets, 0 for none
    double MeshAlpha = 1.0;
    bool Wireframe = false;
    double CentreX = 0, CentreY = 0, CentreZ = 0;
    int Size3D = 0;
    bool operator==(const PieceMeshKey&) const = default;
};

// The key of piece `piece` built around `c` with colour `colour` and texture `texture`.
PieceMeshKey pieceMeshKey(const Design& design, int32_t piece, const SceneCentre& c, const SceneInputs& in,
                          uint32_t colour, int32_t texture);
