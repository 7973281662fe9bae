// Piece geometry by orientation and the overlap marks.
#include "design.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

// Works out how far a piece reaches along X, Y and Z, the box around the pieces not deleted, and
// which pieces stand in one place. GetPieceGeometry is the base: it takes the length from the
// piece and the width and thickness from its material, and measureDesignBox adds these extents to
// each position. Measuring also changes the design, setting a negative length to 0, and a later
// FindOverlaps then marks that piece as having no length.
void Design::setPieceCount(int32_t count)
{
    PieceCount = std::clamp(count, 0, Capacity::Pieces);
    if (CurrentPiece > PieceCount || CurrentPiece < 0)
        CurrentPiece = PieceCount;
}

const MaterialRecord& materialOrEmpty(const Design& design, int index)
{
    // Stands in for a material number outside 0..201, so that such a piece can still be measured.
    static const MaterialRecord none;
    if (index < 0 || index >= Capacity::MaterialSlots)
        return none;
    return design.DesignMaterials[index];
}

namespace {

// InOrder copies corner k to element k; Turned goes through TurnedOrder, so element 1 takes corner
// 5 and element 2 takes corner 1.
enum class CornerCopy { None, InOrder, Turned };

// Which corner blocks (1..4) take the piece's corners, by orientation 1..6.
constexpr CornerCopy CornerTable[6][4] = {
    {CornerCopy::None, CornerCopy::None, CornerCopy::InOrder, CornerCopy::Turned},
    {CornerCopy::InOrder, CornerCopy::None, CornerCopy::None, CornerCopy::None},
    {CornerCopy::None, CornerCopy::Turned, CornerCopy::None, CornerCopy::None},
    {CornerCopy::None, CornerCopy::None, CornerCopy::Turned, CornerCopy::InOrder},
    {CornerCopy::Turned, CornerCopy::None, CornerCopy::None, CornerCopy::None},
    {CornerCopy::None, CornerCopy::InOrder, CornerCopy::None, CornerCopy::None},
};

// Element k of a turned block takes Corners(TurnedOrder[k]).
constexpr int TurnedOrder[9] = {0, 5, 1, 4, 8, 6, 2, 3, 7};

} // namespace

int16_t GetPieceGeometry(Design& design, int32_t piece, int16_t orientation, PieceGeometry& g)
{
    // Entry 0, the template, can be measured too; for a number outside 0..500 g stays as it came.
    if (piece < 0 || piece > Capacity::Pieces)
        return 0;
    PieceRecord& p = design.Pieces[piece];
    if (p.Length < 0)
        p.Length = 0;
    // Cleared before the orientation is tested, so an orientation outside 1..6 leaves no old
    // corners behind, while the extents keep what g held.
    for (int b = 1; b <= 4; ++b)
        std::fill(g.CornerBlocks[b].begin() + 1, g.CornerBlocks[b].end(), 0.0);
    if (orientation < 1 || orientation > 6)
        return 0;

    const double L = p.Length;
    const MaterialRecord& m = materialOrEmpty(design, p.MaterialIndex);
    const double W = m.Width, T = m.Thickness;
    // Extents along X, Y and Z by orientation.
    const double ext[6][3] = {{L, T, W}, {W, T, L}, {T, L, W}, {L, W, T}, {T, W, L}, {W, L, T}};
    // A length of 1000 with width 89 and thickness 38 measures 1000 x 38 x 89 in orientation 1 and
    // 38 x 1000 x 89 in orientation 3.
    const double* e = ext[orientation - 1];
    g.TopWidth = g.FrontWidth = e[0];
    g.Height = g.SideHeight = e[1];
    g.Depth = g.SideWidth = e[2];

    for (int b = 1; b <= 4; ++b) {
        const CornerCopy how = CornerTable[orientation - 1][b - 1];
        if (how == CornerCopy::None)
            continue;
        for (int k = 1; k <= 8; ++k)
            g.CornerBlocks[b][k] = p.Corners[how == CornerCopy::InOrder ? k : TurnedOrder[k]];
    }
    return 0;
}

DesignBox measureDesignBox(Design& design)
{
    DesignBox b;
    const int32_t n = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    for (int32_t i = 1; i <= n; ++i) {
        const PieceRecord& p = design.Pieces[i];
        if (p.Deleted != 0)
            continue;
        PieceGeometry g;
        GetPieceGeometry(design, i, p.Orientation, g);
        // The position is the low corner. The box value must stay the first argument: std::max and
        // std::min return it when the other is NaN, so such a coordinate leaves the box unchanged.
        b.MaxX = std::max(b.MaxX, p.X + g.TopWidth);
        b.MaxY = std::max(b.MaxY, p.Y + g.Height);
        b.MaxZ = std::max(b.MaxZ, p.Z + g.Depth);
        b.MinX = std::min(b.MinX, p.X);
        b.MinY = std::min(b.MinY, p.Y);
        b.MinZ = std::min(b.MinZ, p.Z);
    }
    b.CenterX = b.MaxX - (b.MaxX - b.MinX) / 2;
    b.CenterY = b.MaxY - (b.MaxY - b.MinY) / 2;
    b.CenterZ = b.MaxZ - (b.MaxZ - b.MinZ) / 2;
    return b;
}

int16_t FindOverlaps(Design& design)
{
    const int32_t n = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    // Pieces in order of place and orientation, so that pieces in one place stand side
    // by side: every rebuild of the 3D view runs this, and comparing every pair would
    // grow with the square of the pieces. A coordinate that is not a number equals
    // nothing, so such a piece never overlaps.
    const auto key = [&](int32_t i) {
        const PieceRecord& p = design.Pieces[i];
        return std::tie(p.X, p.Y, p.Z, p.Orientation);
    };
    std::vector<int32_t> order;
    order.reserve(static_cast<size_t>(n));
    for (int32_t i = 1; i <= n; ++i) {
        const PieceRecord& p = design.Pieces[i];
        // A NaN would also break the consistent order that std::sort relies on.
        if (!std::isnan(p.X) && !std::isnan(p.Y) && !std::isnan(p.Z))
            order.push_back(i);
    }
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
    std::vector<bool> coincides(static_cast<size_t>(n) + 1);
    // Equal keys are neighbours after the sort, so one pass finds groups of any size: of three
    // pieces in one place all three are marked.
    for (size_t k = 1; k < order.size(); ++k)
        if (key(order[k - 1]) == key(order[k]))
            coincides[static_cast<size_t>(order[k - 1])] = coincides[static_cast<size_t>(order[k])] = true;
    int16_t result = 0;
    for (int32_t i = 1; i <= n; ++i) {
        PieceRecord& a = design.Pieces[i];
        a.OverlapMark = 0;
        if (coincides[static_cast<size_t>(i)]) {
            a.OverlapMark = 1;
            result = 1;
        }
        // Tested last, so on a piece that also coincides with another the 2 replaces the 1.
        if (a.Length == 0) {
            a.OverlapMark = 2;
            result = 2;
        }
    }
    return result;
}
