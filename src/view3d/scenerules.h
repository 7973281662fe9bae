// The rules the 3D scene builds every piece by, without an engine: the design's box and
// the scene centre, the outlines of a piece's prism, its colour, its texture and texture
// coordinates, and the scale from the size bar.
#pragma once

#include "model/design.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The half turn every prism gets about the x axis.
constexpr double Pi = 3.14159265358979;

struct WoodColour {
    double Red = 1.0, Green = 194.0 / 255.0, Blue = 94.0 / 255.0;
};

// What a build reads besides the design: the window's flags, the 3D options and the
// colours. The window fills it before every operation; tests set it directly.
struct SceneInputs {
    bool FormActive = false;
    bool DesignReady = true;
    bool TextureMode = false;     // textured device and wood textures
    double MeshAlpha = 1.0;       // 0.6 while transparent; only exactly 1.0 gives the grain
    WoodColour PieceColour;       // a piece that is neither current nor selected
    bool ViewCheck = false;       // "注視点": centre on the current piece
    bool ColourByPart = false;    // "色分け"
    bool Wireframe = false;       // "ﾜｲﾔｰ"
    bool PhotoPanelShown = false; // the photo panel pict_up
    int Size3D = 10;              // the size bar size3d, 1..60
    // The fill colour of a parts-list row (red in the low byte), read within the table.
    std::function<uint32_t(int row)> PartColour;
};

struct SceneCentre {
    double X = 0, Y = 0, Z = 0;
};

// The centre of the box of all pieces 1..PieceCount, shown or not. The maxima start at 0
// and the minima at 9999999, so a design lying wholly below 0 on an axis keeps the
// maximum 0 there.
SceneCentre designBoxCentre(Design& design);
// The centre of the current piece when `onCurrent` (and there is one), else the box's.
SceneCentre sceneCentre(Design& design, bool onCurrent);

struct PrismOutlines {
    std::vector<double> Bottom, Top; // four corners each, pairs x, z
};
// The bottom and top outlines of piece `piece` relative to `c`. Lying pieces
// (orientations 1, 2, 4, 5) are inset by their stored corner values unless `footprint`
// asks for the plain rectangle; upright pieces always take the rectangle.
PrismOutlines prismOutlines(const Design& design, int32_t piece, const PieceGeometry& g, const SceneCentre& c,
                            bool footprint);

// The packed colour of piece `piece`. A provisional mesh (the first build after an
// engine start) knows no colouring by part and no photo panel.
uint32_t pieceMeshColour(const Design& design, int32_t piece, const SceneInputs& in, bool provisional = false);
uint32_t woodColour(const SceneInputs& in);
uint32_t redColour(const SceneInputs& in);
uint32_t blueColour(const SceneInputs& in);

enum class SceneTexture { None, Grain1, Grain2, Overlap1, Overlap2, Plain };
struct TextureChoice {
    SceneTexture Piece = SceneTexture::None;   // None: leave PieceTexture as it is
    SceneTexture Overlap = SceneTexture::None; // None: leave PieceOverlapTexture as it is
};
// Plain white while transparent or coloured by part; otherwise the grain running along
// the piece, with the matching hatch for overlapping pieces.
TextureChoice textureChoice(int16_t orientation, const SceneInputs& in);

// Texture coordinates (u, v) of the prism's vertices 0..7 for an orientation, or null for
// an orientation outside 1..6.
const std::array<std::array<float, 2>, 8>* textureCoordinates(int16_t orientation);

// The uniform scale of every piece mesh for the size bar's value.
float meshScale(int size3d);
