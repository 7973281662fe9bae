// The 3D scene's rules for one piece: centre, outlines, colour, texture and scale.
#include "scenerules.h"

#include "view3d/engine/core/rmmath.h"

#include <algorithm>

namespace {

// Pieces are numbered from 1, so the result is also the highest usable index. A count beyond the
// table is cut to its capacity and a negative one gives 0, which leaves no current piece to centre
// on.
int32_t clampedCount(const Design& design) { return std::clamp(design.PieceCount, 0, Capacity::Pieces); }

bool lyingPiece(int16_t o) { return o == 1 || o == 2 || o == 4 || o == 5; }

float alphaOf(const SceneInputs& in) { return static_cast<float>(in.MeshAlpha); }

// Without a PartColour callback the colour is 0, which is black. The alpha is joined on
// afterwards, so a part colour fades with the mesh like the others.
uint32_t partColourOf(const Design& design, int32_t piece, const SceneInputs& in)
{
    const uint32_t winColour = in.PartColour ? in.PartColour(design.Pieces[piece].PartsRow) : 0;
    return d3dVBColorA(static_cast<int32_t>(winColour), alphaOf(in));
}

// Rows of the texture coordinate table: upright, crosswise and lengthwise pieces.
constexpr std::array<std::array<float, 2>, 8> UprightCoordinates{
    {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}}};
// Against the upright rows, u is mirrored for vertices 0 to 3 and v for vertices 4 to 7.
constexpr std::array<std::array<float, 2>, 8> CrosswiseCoordinates{
    {{1, 0}, {1, 1}, {0, 0}, {0, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}}};
constexpr std::array<std::array<float, 2>, 8> LengthwiseCoordinates{
    {{0, 1}, {1, 1}, {1, 1}, {0, 1}, {1, 0}, {0, 0}, {0, 0}, {1, 0}}};

} // namespace

SceneCentre designBoxCentre(Design& design)
{
    const DesignBox b = measureDesignBox(design);
    return {b.CenterX, b.CenterY, b.CenterZ};
}

// The current piece is used only when its number lies in 1..count; 0 or a stale number falls back
// to the box.
SceneCentre sceneCentre(Design& design, bool onCurrent)
{
    const SceneCentre box = designBoxCentre(design);
    const int32_t cur = design.CurrentPiece;
    if (!onCurrent || cur < 1 || cur > clampedCount(design))
        return box;
    PieceGeometry g;
    GetPieceGeometry(design, cur, design.Pieces[cur].Orientation, g);
    const PieceRecord& p = design.Pieces[cur];
    return {p.X + g.TopWidth / 2, p.Y + g.Height / 2, p.Z + g.Depth / 2};
}

// Corners run (x0, z0), (x0, z1), (x1, z1), (x1, z0) in both outlines, so equal positions belong
// to the same upright edge. With X 100, width 40 and a centre at 120, x0 is -20 and x1 is 20.
PrismOutlines prismOutlines(const Design& design, int32_t piece, const PieceGeometry& g, const SceneCentre& c,
                            bool footprint)
{
    const PieceRecord& p = design.Pieces[piece];
    const double x0 = p.X - c.X, x1 = p.X + g.TopWidth - c.X;
    const double z0 = p.Z - c.Z, z1 = p.Z + g.Depth - c.Z;
    if (footprint || !lyingPiece(p.Orientation)) {
        std::vector<double> rect{x0, z0, x0, z1, x1, z1, x1, z0};
        return {rect, rect};
    }
    // Block 3 holds the insets along x and block 1 those along z; entries 1 to 4 shape the bottom
    // and 5 to 8 the top. The z entries run one ahead of the x entries and wrap, so the first
    // corner takes a[1] with b[2] and the last a[4] with b[1].
    const auto& a = g.CornerBlocks[3];
    const auto& b = g.CornerBlocks[1];
    return {{x0 + a[1], z0 + b[2], x0 + a[2], z1 - b[3], x1 - a[3], z1 - b[4], x1 - a[4], z0 + b[1]},
            {x0 + a[5], z0 + b[6], x0 + a[6], z1 - b[7], x1 - a[7], z1 - b[8], x1 - a[8], z0 + b[5]}};
}

uint32_t woodColour(const SceneInputs& in)
{
    return D3DRMCreateColorRGBA(static_cast<float>(in.PieceColour.Red), static_cast<float>(in.PieceColour.Green),
                                static_cast<float>(in.PieceColour.Blue), alphaOf(in));
}
uint32_t redColour(const SceneInputs& in) { return D3DRMCreateColorRGBA(1, 0, 0, alphaOf(in)); }
uint32_t blueColour(const SceneInputs& in) { return D3DRMCreateColorRGBA(0, 0, 1, alphaOf(in)); }

uint32_t pieceMeshColour(const Design& design, int32_t piece, const SceneInputs& in, bool provisional)
{
    const bool byPart = in.ColourByPart && !provisional;
    // The current piece is settled before the selection is looked at, so it never turns blue. It
    // is red unless the photo panel is shown on a mesh that is not provisional; then it takes its
    // part or wood colour.
    if (piece == design.CurrentPiece) {
        if (provisional || !in.PhotoPanelShown)
            return redColour(in);
        return byPart ? partColourOf(design, piece, in) : woodColour(in);
    }
    if (isSelected(design.Pieces[piece]))
        return blueColour(in);
    return byPart ? partColourOf(design, piece, in) : woodColour(in);
}

TextureChoice textureChoice(int16_t orientation, const SceneInputs& in)
{
    const bool crosswise = orientation == 2 || orientation == 5;
    // Tested before transparency, so an orientation outside 1..6 leaves both textures alone even
    // when the mesh is transparent.
    if (orientation < 1 || orientation > 6)
        return {};
    if (in.MeshAlpha != 1.0 || in.ColourByPart)
        return {SceneTexture::Plain, SceneTexture::None};
    return crosswise ? TextureChoice{SceneTexture::Grain2, SceneTexture::Overlap2}
                     : TextureChoice{SceneTexture::Grain1, SceneTexture::Overlap1};
}

const std::array<std::array<float, 2>, 8>* textureCoordinates(int16_t orientation)
{
    switch (orientation) {
    case 3:
    case 6: return &UprightCoordinates;
    case 2:
    case 5: return &CrosswiseCoordinates;
    case 1:
    case 4: return &LengthwiseCoordinates;
    default: return nullptr;
    }
}

// The conversion to double comes first because integer division would drop the fraction: size 10
// gives 10 / 4 / 120, about 0.0208, and size 60 gives 0.125.
float meshScale(int size3d) { return static_cast<float>(static_cast<double>(size3d) / 4.0 / 120.0); }
