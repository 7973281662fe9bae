// The edit commands on the design: placement of added and copied pieces, the limits,
// delete's closing up, turning, length steps, material changes and the list lines.
#include "model/dimensionextents.h"
#include "model/editcommands.h"
#include "model/selection.h"

#include <gtest/gtest.h>
#include <cfloat>
#include <memory>

namespace {

// Drives the edit commands on a design with two materials and checks the piece records, counts and
// current piece they leave behind. Pieces are numbered from 1, and slot 0 holds a template that
// gives the first added piece its starting place. Adding makes the new piece current and selected
// and deselects the previous current one, so many tests reset the flags before the command under
// test. The later tests feed the same design to the extents and to the mesh marks that carry picks
// into the selection.
struct EditFixture : ::testing::Test {
    std::unique_ptr<Design> design = std::make_unique<Design>();

    void SetUp() override
    {
        Design& d = *design;
        // The first piece is placed 50 left of and 50 above this point, at 750, 750, and keeps its
        // Z of 800.
        d.Pieces[0].X = d.Pieces[0].Y = d.Pieces[0].Z = 800;
        d.DesignMaterials[0] = {89, 38, 1820, 300, QStringLiteral("2x4"), QStringLiteral("2")};
        d.DesignMaterials[1] = {89, 19, 1820, 200, QStringLiteral("1x4"), QStringLiteral("1")};
        d.DesignMaterialCount = 2;
    }
    int add(int16_t material, float length) { return addPiece(*design, material, length); }
    PieceRecord& piece(int n) { return design->Pieces[n]; }
};

} // namespace

// The length is compared with the stock before it is rounded: 1820.5 is too long for 1820 although
// it would round to 1820. Halves go to the even number, so 1819.5 gives 1820 and 2.5 gives 2. An
// infinite length is capped, while NaN gives 0 and does not count as too long.
TEST(LengthCheck, RoundsAndCapsAtStockLength)
{
    MaterialRecord m;
    m.StockLength = 1820;
    const struct {
        const char* name;
        float length;
        int32_t expected;
        bool tooLong;
    } cases[] = {
        {"well below", 600, 600, false},
        {"over the stock length", 2000, 1820, true},
        {"half above", 1820.5f, 1820, true},
        {"half below rounds to even", 1819.5f, 1820, false},
        {"half to even downwards", 2.5f, 2, false},
        {"zero", 0, 0, false},
        {"infinite", INFINITY, 1820, true},
        {"not a number", NAN, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LengthCheck r = Ita_length_check(c.length, m);
        EXPECT_EQ(r.length, c.expected);
        EXPECT_EQ(r.tooLong, c.tooLong);
    }
    MaterialRecord odd;
    odd.StockLength = 1821;
    EXPECT_EQ(Ita_length_check(1820.5f, odd).length, 1820); // below an odd stock length: to even
    MaterialRecord huge;
    huge.StockLength = 1e30;
    // The cap of 1e30 is itself beyond 32 bits, so limiting to the stock length is not enough and
    // the conversion has to saturate.
    EXPECT_EQ(Ita_length_check(FLT_MAX, huge).length, INT32_MAX); // saturates
}

TEST_F(EditFixture, AddPlacesEachPieceLeftOfAndAboveTheLastOne)
{
    EXPECT_EQ(add(0, 1820), 1);
    EXPECT_EQ(piece(1).X, 750);
    EXPECT_EQ(piece(1).Y, 750);
    EXPECT_EQ(piece(1).Z, 800);
    EXPECT_EQ(piece(1).Orientation, 1);
    EXPECT_EQ(piece(1).Shown, FlagTrue);
    EXPECT_EQ(piece(1).Selected, FlagTrue);
    // A mark that the later pieces must inherit, which shows that a new piece starts from an
    // existing record and not from a blank one.
    piece(1).Corners[3] = 7;
    design->CurrentPiece = 1;
    EXPECT_EQ(add(1, 600), 2);
    design->CurrentPiece = 1; // the place follows the last piece, not the current one
    piece(1).Selected = FlagTrue;
    EXPECT_EQ(add(0, 300), 3);
    // Counted from piece 2 at 700. From the current piece 1 at 750 it would be 700.
    EXPECT_EQ(piece(3).X, 650);
    EXPECT_EQ(piece(3).Y, 650);
    EXPECT_EQ(piece(3).Corners[3], 7);
    EXPECT_EQ(piece(1).Selected, FlagFalse); // the previous current piece only
    EXPECT_EQ(piece(2).Selected, FlagTrue);
    EXPECT_EQ(design->CurrentPiece, 3);
}

TEST_F(EditFixture, AddAndCopyRefuseThe501stPieceAndAnEmptyMaterialList)
{
    // One free slot is left, so both commands are still allowed; at full capacity both are
    // refused.
    design->PieceCount = Capacity::Pieces - 1;
    design->CurrentPiece = 1;
    EXPECT_EQ(checkAddPiece(*design), EditRefusal::None);
    EXPECT_EQ(checkCopyPiece(*design), EditRefusal::None);
    design->PieceCount = Capacity::Pieces;
    EXPECT_EQ(checkAddPiece(*design), EditRefusal::PieceTableFull);
    EXPECT_EQ(checkCopyPiece(*design), EditRefusal::PieceTableFull);

    // The piece count goes back to 0 so that the full table cannot be the reason for the refusal.
    design->PieceCount = 0;
    design->CurrentPiece = 0;
    design->DesignMaterialCount = 0;
    EXPECT_EQ(checkAddPiece(*design), EditRefusal::NoMaterials);
}

TEST_F(EditFixture, CopyAndTurnNeedALiveCurrentPiece)
{
    add(0, 900);
    // With one piece in the design, 0 is the template, 2 lies past the count and -1 is below the
    // table.
    for (int current : {0, 2, -1}) {
        SCOPED_TRACE(current);
        design->CurrentPiece = current;
        EXPECT_EQ(checkCopyPiece(*design), EditRefusal::NoCurrentPiece);
        EXPECT_FALSE(cycleOrientation(*design));
    }
    // The refused turn with current piece 0 must not have turned the template.
    EXPECT_EQ(piece(0).Orientation, 0);
}

TEST_F(EditFixture, CopyLiesOnItsSourceAndTakesTheSelection)
{
    add(1, 900);
    piece(1).Orientation = 4;
    piece(1).Corners[8] = 3;
    EXPECT_EQ(copyPiece(*design), 2);
    EXPECT_EQ(design->CurrentPiece, 2);
    EXPECT_EQ(piece(2).X, piece(1).X);
    EXPECT_EQ(piece(2).Orientation, 4);
    EXPECT_EQ(piece(2).MaterialIndex, 1);
    EXPECT_EQ(piece(2).Corners[8], 3);
    EXPECT_EQ(piece(1).Selected, FlagFalse);
    EXPECT_EQ(piece(2).Selected, FlagTrue);
    // A copy lies exactly on its source, so the pair is reported as one overlap until one of them
    // is moved.
    EXPECT_EQ(FindOverlaps(*design), 1);
}

TEST_F(EditFixture, DeleteClosesUpAndMakesTheLastPieceCurrent)
{
    for (int i = 1; i <= 5; ++i) {
        add(0, static_cast<float>(100 * i));
        // Adding selects the new piece, so the flag is cleared to leave the selection to the lines
        // below.
        piece(i).Selected = FlagFalse;
    }
    // Hidden so that the test can see whether the flag travels with piece 4 when it moves to slot
    // 2.
    piece(4).Shown = FlagFalse;
    piece(1).Selected = piece(3).Selected = piece(5).Selected = FlagTrue;
    EXPECT_EQ(deleteSelectedPieces(*design), 2);
    EXPECT_EQ(design->PieceCount, 2);
    // Pieces 1, 3 and 5 go. Old piece 2 with length 200 moves to slot 1 and old piece 4 with
    // length 400 to slot 2, so numbers held from before a delete no longer fit.
    EXPECT_EQ(piece(1).Length, 200);
    EXPECT_EQ(piece(2).Length, 400);
    EXPECT_EQ(piece(2).Shown, FlagFalse);
    EXPECT_EQ(design->CurrentPiece, 2);
    EXPECT_EQ(piece(2).Selected, FlagTrue);

    piece(2).Selected = FlagFalse;
    EXPECT_EQ(deleteSelectedPieces(*design), 2); // nothing selected: all stay
    EXPECT_EQ(design->CurrentPiece, 2);

    selectAllPieces(*design);
    EXPECT_EQ(deleteSelectedPieces(*design), 0);
    // With no piece left the current number falls back to 0, and the last-piece selection must not
    // be applied to that slot.
    EXPECT_EQ(design->CurrentPiece, 0);
    EXPECT_EQ(piece(0).Selected, 0); // the template stays untouched
}

TEST_F(EditFixture, TurnGoesThroughAllSixOrientations)
{
    add(0, 900);
    for (int expected : {2, 3, 4, 5, 6, 1}) {
        ASSERT_TRUE(cycleOrientation(*design));
        EXPECT_EQ(piece(1).Orientation, expected);
    }
    // Turning changes the orientation code only; the piece keeps its position.
    EXPECT_EQ(piece(1).X, 750);
}

TEST_F(EditFixture, LengthStepsKeepPiecesAboveZero)
{
    add(0, 1);
    add(0, 10);
    add(0, 500);
    add(0, 700);
    selectAllPieces(*design);
    piece(4).Selected = FlagFalse;
    stepSelectedLengths(*design, -1);
    // A step that would reach 0 is skipped for that piece alone: 1 - 1 is refused while 10 - 1
    // gives 9.
    EXPECT_EQ(piece(1).Length, 1);
    EXPECT_EQ(piece(2).Length, 9);
    EXPECT_EQ(piece(3).Length, 499);
    EXPECT_EQ(piece(4).Length, 700);
    stepSelectedLengths(*design, -10);
    // 9 - 10 would be -1, so the length stays whole and is not cut to a smaller step.
    EXPECT_EQ(piece(2).Length, 9);
    EXPECT_EQ(piece(3).Length, 489);
    // Setting a length directly has no such guard and accepts 0.
    setSelectedLengths(*design, 0);
    EXPECT_EQ(piece(1).Length, 0);
    EXPECT_EQ(piece(4).Length, 700);
}

TEST_F(EditFixture, MaterialGoesToTheSelectionAndTheCurrentPiece)
{
    add(0, 100);
    add(0, 100);
    add(0, 100);
    piece(1).Selected = FlagTrue;
    // The current piece is deselected on purpose, to show that it gets the material even without
    // the flag.
    piece(3).Selected = FlagFalse;
    design->CurrentPiece = 3;
    giveMaterialToSelection(*design, 1);
    EXPECT_EQ(piece(1).MaterialIndex, 1);
    EXPECT_EQ(piece(2).MaterialIndex, 0);
    EXPECT_EQ(piece(3).MaterialIndex, 1);

    EXPECT_TRUE(setCurrentMaterialSize(*design, MaterialSize::Width, 140));
    // The size is written to the shared material record, so it changes for all pieces with
    // material 1, not just the current one.
    EXPECT_EQ(design->DesignMaterials[1].Width, 140);
    EXPECT_TRUE(setCurrentMaterialSize(*design, MaterialSize::Thickness, 24));
    EXPECT_EQ(design->DesignMaterials[1].Thickness, 24);
    design->CurrentPiece = 0;
    EXPECT_FALSE(setCurrentMaterialSize(*design, MaterialSize::Width, 1));
}

TEST_F(EditFixture, PieceListLines)
{
    for (int i = 0; i < 12; ++i)
        add(0, 1820);
    piece(7).Length = 0;
    piece(8).Length = 455.5f;
    piece(9).MaterialIndex = 300; // never read past the material table
    // The two styles differ by the blank after "L=".
    EXPECT_EQ(pieceListLine(*design, 3, ListLengthStyle::Spaced), QStringLiteral("3{ 2x4 } L= 1820"));
    EXPECT_EQ(pieceListLine(*design, 3, ListLengthStyle::Tight), QStringLiteral("3{ 2x4 } L=1820"));
    EXPECT_EQ(pieceListLine(*design, 12, ListLengthStyle::Spaced), QStringLiteral("12{ 2x4 } L= 1820"));
    EXPECT_EQ(pieceListLine(*design, 7, ListLengthStyle::Spaced), QStringLiteral("7{ 2x4 } L= 0"));
    EXPECT_EQ(pieceListLine(*design, 8, ListLengthStyle::Spaced), QStringLiteral("8{ 2x4 } L= 456"));
    EXPECT_EQ(pieceListLine(*design, 9, ListLengthStyle::Tight), QStringLiteral("9{  } L=1820"));
}

TEST(DimensionZoom, EntryZoomFromTheLowestPoint)
{
    const struct {
        double ymax;
        int zoom;
    } cases[] = {{0, 32}, {800, 30}, {1500, 28}, {2500, 28}, {5200, 22}, {15000, 2}, {15499, 2},
                 {15500, 2}, {40000, 2}, {1e300, 2}};
    // The expected values fit 32 less 2 for each thousand, with halves rounded to even and a floor
    // of 2. So 1500 and 2500 both count as 2 thousands and give 28, and 15500 would give 0 but
    // stays at 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ymax);
        EXPECT_EQ(dimensionEntryZoom(c.ymax), c.zoom);
    }
}

TEST_F(EditFixture, ExtentsOverThePieces)
{
    const DimensionExtents empty = measurePieceExtents(*design);
    // The template at 800 is not measured; with no pieces the maximum stays at its start value of
    // 0 and the minimum at 9999999.
    EXPECT_EQ(empty.MaxY, 0);
    EXPECT_EQ(empty.MinX, 9999999);

    add(0, 1000); // 750, 750, 800; lying flat: 1000 x 38 x 89
    add(0, 500);  // 700, 700, 800
    piece(2).Orientation = 3; // upright: 38 x 500 x 89
    const DimensionExtents e = measurePieceExtents(*design);
    EXPECT_EQ(e.MaxX, 1750);
    // Piece 2 decides this: 700 + 500 = 1200, against 750 + 38 = 788 for piece 1.
    EXPECT_EQ(e.MaxY, 1200);
    EXPECT_EQ(e.MaxZ, 889);
    EXPECT_EQ(e.MinX, 700);
    EXPECT_EQ(e.MinY, 700);
    EXPECT_EQ(e.MinZ, 800);
}

TEST(DimensionExtentsLabels, RecordOriginsByView)
{
    DimensionLine records[4];
    records[1].ViewCode = 1;
    records[1].LabelPos.h = 10;
    records[2].ViewCode = 3;
    records[2].LabelPos.h = 5;
    records[3].ViewCode = 0; // a note keeps the side view's origin
    records[3].LabelPos.h = 1;
    DimensionExtents e;
    e.MaxX = 300;
    e.MinX = 100;
    DimensionLayout o;
    o.OriginH = 50;
    o.SideBase = 2000;
    o.DrawingUnit = 120;
    // Side origin: 2000 - (200 + 480) = 1320.
    EXPECT_DOUBLE_EQ(measureLabelExtents(records, 3, e, o), 1325);
    // The result 1325 is 1320 + 5 from record 2. The note reaches only 1321, so its origin shows
    // here and not in the result.
    EXPECT_DOUBLE_EQ(o.RecordOriginH, 1320);
    DimensionLayout none;
    EXPECT_DOUBLE_EQ(measureLabelExtents(records, 0, e, none), 0);
}

TEST_F(EditFixture, SelectionThroughTheMeshMarks)
{
    for (int i = 0; i < 4; ++i)
        add(0, 100);
    // Hidden yet selected, to check that picks made in the view leave such a piece alone.
    piece(3).Shown = FlagFalse;
    piece(3).Selected = FlagTrue;
    MeshMarkTable marks;

    // A plain pick of piece 2: it alone is selected and current.
    marks.setMark(2, 1);
    EXPECT_EQ(takePickedPiece(*design, marks), 2);
    EXPECT_EQ(design->CurrentPiece, 2);
    EXPECT_EQ(piece(2).Selected, FlagTrue);
    EXPECT_EQ(piece(4).Selected, FlagFalse);
    // Picking the current piece again leaves none selected.
    EXPECT_EQ(takePickedPiece(*design, marks), std::nullopt);
    EXPECT_EQ(piece(2).Selected, FlagFalse);

    // Shift picks: marked shown pieces are selected, the last marked becomes current;
    // the hidden piece keeps its flag.
    piece(3).Selected = FlagTrue;
    marks.setMark(1, 1);
    marks.setMark(4, 1);
    // The mark from the first pick is still set and would otherwise count as part of this
    // selection.
    marks.setMark(2, 0);
    EXPECT_EQ(takeMarkedSelection(*design, marks), 4);
    EXPECT_EQ(design->CurrentPiece, 4);
    EXPECT_EQ(piece(1).Selected, FlagTrue);
    EXPECT_EQ(piece(2).Selected, FlagFalse);
    EXPECT_EQ(piece(3).Selected, FlagTrue);
    EXPECT_EQ(marks.tint(1), MeshTint::Selected);
    EXPECT_EQ(marks.tint(2), MeshTint::Wood);

    // The current piece toggles its mark and turns red; the others are cleared.
    EXPECT_TRUE(markCurrentPiece(*design, marks));
    // Piece 4 was marked by the pick above, so toggling clears its mark.
    EXPECT_EQ(marks.mark(4), 0);
    EXPECT_EQ(marks.tint(4), MeshTint::Current);
    EXPECT_EQ(marks.mark(1), 0);
    EXPECT_EQ(marks.tint(1), MeshTint::Wood);

    // Cleared first, so that a wrongly selected hidden piece would show.
    piece(3).Selected = FlagFalse;
    markAllPieces(*design, marks);
    EXPECT_EQ(piece(1).Selected, FlagTrue);
    EXPECT_EQ(piece(3).Selected, FlagFalse);
    EXPECT_EQ(marks.mark(3), 0);
    EXPECT_EQ(marks.tint(2), MeshTint::Selected);
}
