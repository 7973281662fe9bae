// Piece extents and corner blocks by orientation, and the overlap marks.
#include "model/design.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds small designs in memory, calls the geometry functions on them and compares the results
// exactly. The piece is number 1 and its material is entry 0, as pieces count from 1 and materials
// from 0. The GetPieceGeometry tests start from this design and vary orientation, length, corners
// or material index, while the overlap and piece count tests fill designs of their own. The
// functions also write to the design, repairing a length or setting overlap marks, so some tests
// read the piece again after the call.
std::unique_ptr<Design> designWithOnePiece(int16_t orientation, float length)
{
    auto d = std::make_unique<Design>();
    d->DesignMaterials[0] = {89, 39, 1820, 0, QStringLiteral("2x4"), QStringLiteral("1")};
    d->DesignMaterialCount = 1;
    d->PieceCount = 1;
    d->Pieces[1].Orientation = orientation;
    d->Pieces[1].Length = length;
    return d;
}

} // namespace

TEST(GetPieceGeometry, ExtentsForEveryOrientation)
{
    // X, Y, Z extents of a 1820 mm 2x4 (89 wide, 39 thick).
    struct Case { int16_t orientation; double x, y, z; };
    // The length lies along X for orientations 1 and 4, along Z for 2 and 5 and along Y for 3 and
    // 6. Within each pair, width and thickness change places. The three sizes all differ, so two
    // swapped axes cannot go unnoticed.
    const Case cases[] = {{1, 1820, 39, 89}, {2, 89, 39, 1820}, {3, 39, 1820, 89},
                          {4, 1820, 89, 39}, {5, 39, 89, 1820}, {6, 89, 1820, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto d = designWithOnePiece(c.orientation, 1820);
        PieceGeometry g;
        EXPECT_EQ(GetPieceGeometry(*d, 1, c.orientation, g), 0);
        // The views share their extents: top and front both use X, front and side both use Y, top
        // and side both use Z.
        EXPECT_EQ(g.TopWidth, c.x);
        EXPECT_EQ(g.FrontWidth, c.x);
        EXPECT_EQ(g.Height, c.y);
        EXPECT_EQ(g.SideHeight, c.y);
        EXPECT_EQ(g.Depth, c.z);
        EXPECT_EQ(g.SideWidth, c.z);
    }
}

TEST(GetPieceGeometry, CornerBlocksForEveryOrientation)
{
    // Each corner holds its own number, so a result tells where its value came from. Index 0 is
    // not used.
    const std::array<double, 9> inOrder{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The order seen from the turned side: place 1 takes corner 5, place 2 corner 1, place 3
    // corner 4, and so on.
    const std::array<double, 9> turned{0, 5, 1, 4, 8, 6, 2, 3, 7};
    const std::array<double, 9> zero{};
    struct Case { int16_t orientation; std::array<const std::array<double, 9>*, 4> blocks; };
    // Orientations 1 and 4 fill blocks 3 and 4, with the two orders exchanged. The others fill a
    // single block, and the rest must be zero.
    const Case cases[] = {
        {1, {&zero, &zero, &inOrder, &turned}}, {2, {&inOrder, &zero, &zero, &zero}},
        {3, {&zero, &turned, &zero, &zero}},    {4, {&zero, &zero, &turned, &inOrder}},
        {5, {&turned, &zero, &zero, &zero}},    {6, {&zero, &inOrder, &zero, &zero}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto d = designWithOnePiece(c.orientation, 1000);
        d->Pieces[1].Corners = inOrder;
        PieceGeometry g;
        for (auto& b : g.CornerBlocks)
            b.fill(99); // leftovers from an earlier call must be cleared
        GetPieceGeometry(*d, 1, c.orientation, g);
        for (int b = 1; b <= 4; ++b) {
            SCOPED_TRACE(b);
            for (int k = 1; k <= 8; ++k)
                EXPECT_EQ(g.CornerBlocks[b][k], (*c.blocks[b - 1])[k]);
        }
    }
}

TEST(GetPieceGeometry, NegativeLengthIsRepairedToZero)
{
    auto d = designWithOnePiece(1, -5);
    PieceGeometry g;
    GetPieceGeometry(*d, 1, 1, g);
    EXPECT_EQ(g.TopWidth, 0);
    // The repair is written back to the piece, not just used for the extents.
    EXPECT_EQ(d->Pieces[1].Length, 0);
}

TEST(GetPieceGeometry, UnknownOrientationLeavesExtentsAndClearsCorners)
{
    // 7 is outside the orientations 1 to 6.
    auto d = designWithOnePiece(7, 1000);
    d->Pieces[1].Corners.fill(3);
    PieceGeometry g;
    g.TopWidth = 42;
    g.CornerBlocks[3][2] = 9;
    GetPieceGeometry(*d, 1, 7, g);
    // The extents keep what the caller had in them, so a geometry object used again still holds
    // those of the piece before. The corner blocks are cleared in any case.
    EXPECT_EQ(g.TopWidth, 42);
    EXPECT_EQ(g.CornerBlocks[3][2], 0);
}

TEST(GetPieceGeometry, MaterialOutsideTheTableIsAZeroSection)
{
    for (int16_t index : {int16_t(-1), int16_t(202), int16_t(32767)}) {
        SCOPED_TRACE(index);
        auto d = designWithOnePiece(1, 1000);
        d->Pieces[1].MaterialIndex = index;
        PieceGeometry g;
        GetPieceGeometry(*d, 1, 1, g);
        // The length comes from the piece and survives. Only thickness and width, here along Y and
        // Z, come from the material and become 0.
        EXPECT_EQ(g.TopWidth, 1000);
        EXPECT_EQ(g.Height, 0);
        EXPECT_EQ(g.Depth, 0);
    }
}

TEST(FindOverlaps, Marks)
{
    struct P { double x; int16_t orientation; float length; int16_t material; };
    struct Case { const char* name; std::vector<P> pieces; std::vector<int16_t> marks; int16_t result; };
    // Mark 1 means the same position and orientation as another piece, mark 2 a length of zero,
    // which takes precedence. The result is the mark of the highest numbered marked piece, not the
    // largest mark: marks {2, 1} give 1 and {1, 1, 2} give 2. Positions must be equal without any
    // tolerance, so 10 and 10.4 do not coincide.
    const Case cases[] = {
        {"empty design", {}, {}, 0},
        {"only piece has zero length", {{0, 1, 0, 0}}, {2}, 2},
        {"same place, other material and length", {{10, 1, 900, 0}, {10, 1, 1200, 1}}, {1, 1}, 1},
        {"same place, other orientation", {{10, 1, 900, 0}, {10, 2, 900, 0}}, {0, 0}, 0},
        {"0.4 mm apart", {{10, 1, 900, 0}, {10.4, 1, 900, 0}}, {0, 0}, 0},
        {"zero length wins over coinciding", {{10, 1, 0, 0}, {10, 1, 900, 0}}, {2, 1}, 1},
        {"highest marked piece gives the result", {{10, 1, 900, 0}, {10, 1, 900, 0}, {50, 1, 0, 0}}, {1, 1, 2}, 2},
        {"three in one place among others",
         {{10, 1, 900, 0}, {20, 1, 900, 0}, {10, 1, 900, 0}, {5, 1, 900, 0}, {10, 1, 900, 0}}, {1, 0, 1, 0, 1}, 1},
        {"minus zero is zero", {{-0.0, 1, 900, 0}, {0.0, 1, 900, 0}}, {1, 1}, 1},
        {"not a number equals nothing", {{std::nan(""), 1, 900, 0}, {std::nan(""), 1, 900, 0}}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = std::make_unique<Design>();
        d->PieceCount = static_cast<int32_t>(c.pieces.size());
        d->Pieces[1].OverlapMark = 7; // stale marks are rewritten
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            PieceRecord& p = d->Pieces[i + 1];
            p.X = c.pieces[i].x;
            p.Orientation = c.pieces[i].orientation;
            p.Length = c.pieces[i].length;
            p.MaterialIndex = c.pieces[i].material;
        }
        EXPECT_EQ(FindOverlaps(*d), c.result);
        for (size_t i = 0; i < c.marks.size(); ++i) {
            EXPECT_EQ(d->Pieces[i + 1].OverlapMark, c.marks[i]) << "piece " << i + 1;
        }
        if (c.pieces.empty()) {
            // With no pieces no record is touched, so the stale mark stays.
            EXPECT_EQ(d->Pieces[1].OverlapMark, 7);
        }
    }
}

TEST(Design, LoweringTheCountKeepsTheCurrentPieceValid)
{
    auto d = std::make_unique<Design>();
    // Set directly, without setPieceCount, to get a known state first.
    d->PieceCount = 5;
    d->CurrentPiece = 5;
    d->setPieceCount(3);
    EXPECT_EQ(d->CurrentPiece, 3);
    // A count above the limit is cut to 500, not refused.
    d->setPieceCount(900);
    EXPECT_EQ(d->PieceCount, 500);
}
