// Repeated copy and group move of the selection: distances, mirror images on both
// sides of the origin, the piece limit and undo.
#include "model/groupedit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using Fields = std::array<QString, DistanceFieldCount>;

// Material 0 is 100 wide and 50 thick; pieces lie flat along X (orientation 1), so a
// piece of length L spans L along X, 50 along Y and 100 along Z.
struct GroupEditFixture : ::testing::Test {
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();

    void SetUp() override
    {
        design->DesignMaterials[0] = {100, 50, 1820, 0, QStringLiteral("2x4"), QStringLiteral("1")};
        design->DesignMaterialCount = 1;
    }
    // Raises the count before using it, so the first piece is number 1, and makes the new piece
    // the current one.
    int addPiece(double x, bool selected, float length = 100, double y = 0, double z = 0)
    {
        const int n = ++design->PieceCount;
        PieceRecord& p = design->Pieces[n];
        // Tests lower PieceCount and use the slots again, so whatever an earlier piece left there
        // has to go.
        p = {};
        p.X = x;
        p.Y = y;
        p.Z = z;
        p.Length = length;
        p.Orientation = 1;
        p.Shown = FlagTrue;
        p.Selected = selected ? FlagTrue : FlagFalse;
        design->CurrentPiece = n;
        return n;
    }
    // Called with the old count plus one it gives just the copies, in the order they were made,
    // and nothing if there are none.
    std::vector<double> xsFrom(int first) const
    {
        std::vector<double> xs;
        for (int n = first; n <= design->PieceCount; ++n)
            xs.push_back(design->Pieces[n].X);
        return xs;
    }
};

// The values go into the array in the order of the parameters, the order distancesFromFields
// reads. QString::number keeps six significant digits, enough for the distances used here.
Fields fields(double up, double down, double left, double right, double back = 0, double front = 0)
{
    Fields f;
    const double v[] = {up, down, left, right, back, front};
    for (int i = 0; i < DistanceFieldCount; ++i)
        f[i] = QString::number(v[i]);
    return f;
}

} // namespace

TEST(GroupEditFields, DistancesAreRightMinusLeftDownMinusUpFrontMinusBack)
{
    // The order is up, down, left, right, back, front. Y is -5 - 20 = -25. For X, "abc" counts as
    // 0, and " 1 820mm" gives 1820 because blanks are skipped and the unit is ignored.
    const Fields f{QStringLiteral("20"), QStringLiteral("-5"), QStringLiteral("abc"), QStringLiteral(" 1 820mm"),
                   QStringLiteral("1e999"), QString()};
    const GroupDistances d = distancesFromFields(f);
    EXPECT_EQ(d.dX, 1820);    // a text without a number is 0
    EXPECT_EQ(d.dY, -25);     // a sign typed by hand is kept
    EXPECT_EQ(d.dZ, 0);       // too large to be a number counts as 0
}

TEST(GroupEditFields, RepeatCountText)
{
    // Fractions are cut off, not rounded, and negative counts become 0. A number at the start is
    // enough, so "4 times" is 4.
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"1", 1}, {"20", 20}, {"2.5", 2}, {"0", 0}, {"-3", 0}, {"x", 0}, {"", 0}, {"4 times", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(repetitionsFromText(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST_F(GroupEditFixture, CopiesAlongXAsTyped)
{
    // Plain copy k lies at x + k * d. A mirrored copy lies at 2 * edge + d - x - length, where the
    // edge is the selection's minimum for a positive distance and its maximum for a negative one.
    // For the pair at 0 and 300 that is 0 + 1000 - 300 - 100 = 600 to the right and 2 * 400 - 1000
    // - 300 - 100 = -600 to the left. The repetition number does not enter into a mirrored
    // position, so two repetitions land in one place.
    const struct {
        const char* name;
        std::vector<std::pair<double, bool>> pieces; // X and selected
        Fields f;
        double repetitions;
        bool mirror;
        std::vector<double> expectedX;
    } cases[] = {
        {"three to the right", {{0, true}}, fields(0, 0, 0, 500), 3, false, {500, 1000, 1500}},
        {"left only goes left", {{0, true}}, fields(0, 0, 300, 0), 1, false, {-300}},
        {"unselected pieces stay", {{0, true}, {50, false}}, fields(0, 0, 0, 500), 1, false, {500}},
        {"mirror right", {{0, true}}, fields(0, 0, 0, 500), 1, true, {400}},
        {"mirror left", {{0, true}}, fields(0, 0, 500, 0), 1, true, {-400}},
        {"mirror pair right", {{0, true}, {300, true}}, fields(0, 0, 0, 1000), 1, true, {900, 600}},
        {"mirror pair left", {{0, true}, {300, true}}, fields(0, 0, 1000, 0), 1, true, {-300, -600}},
        {"mirror twice lands once", {{0, true}}, fields(0, 0, 0, 500), 2, true, {400, 400}},
        // A selection spanning -1000..-600 mirrored 1000 to the left spans -1600..-1200:
        // the box's maximum is -600, not 0.
        {"negative selection mirror left", {{-1000, true}, {-700, true}}, fields(0, 0, 1000, 0), 1, true, {-1300, -1600}},
        {"negative selection mirror right", {{-1000, true}, {-700, true}}, fields(0, 0, 0, 1000), 1, true, {-100, -400}},
        {"no selection adds nothing", {{0, false}}, fields(0, 0, 0, 500), 20, false, {}},
        {"zero repetitions add nothing", {{0, true}}, fields(0, 0, 0, 500), 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the numbering again for each case; addPiece clears the slots it takes over.
        design->PieceCount = 0;
        for (const auto& [x, selected] : c.pieces)
            addPiece(x, selected);
        const int before = design->PieceCount;
        // Adding nothing is a success too: no selection or zero repetitions also give Done.
        EXPECT_EQ(RepeatCopy(*design, *history, distancesFromFields(c.f), c.repetitions, c.mirror), GroupEditOutcome::Done);
        EXPECT_EQ(xsFrom(before + 1), c.expectedX);
    }
}

TEST_F(GroupEditFixture, MirrorOnOtherAxesAndAxesWithoutDistance)
{
    addPiece(10, true, 100, 20, 30);
    // Down 200 and up 200 cancel (Y stays); front 500 mirrors Z: 2*30 + 500 - 30 - 100.
    ASSERT_EQ(RepeatCopy(*design, *history, distancesFromFields(fields(200, 200, 0, 0, 0, 500)), 1, true),
              GroupEditOutcome::Done);
    const PieceRecord& c = design->Pieces[2];
    // An axis with distance 0 is not mirrored even when the mirror is on, so X and Y stay where
    // they were.
    EXPECT_EQ(c.X, 10);
    EXPECT_EQ(c.Y, 20);
    EXPECT_EQ(c.Z, 430);
    // Down 200 without the mirror: Y + 200; with it: 2*20 + 200 - 20 - 50 (the height).
    RepeatCopy(*design, *history, distancesFromFields(fields(0, 200, 0, 0)), 1, false);
    // Copies are not selected, so piece 1 is still the sole source here. The two calls add pieces
    // 3 and 4, both measured from it.
    RepeatCopy(*design, *history, distancesFromFields(fields(0, 200, 0, 0)), 1, true);
    EXPECT_EQ(design->Pieces[3].Y, 220);
    EXPECT_EQ(design->Pieces[4].Y, 170);
}

TEST_F(GroupEditFixture, CopiesAreNumberedByRepetitionAndTakeOnlyShapeAndMaterial)
{
    design->DesignMaterials[1] = {89, 39, 1820, 0, QStringLiteral("1x4"), QStringLiteral("1")};
    addPiece(0, true, 300);
    addPiece(1000, false);
    addPiece(2000, true, 700);
    // Piece 3 gets values unlike the defaults, to show which of them a copy takes over.
    design->Pieces[3].MaterialIndex = 1;
    design->Pieces[3].Orientation = 5;
    design->Pieces[3].Corners[1] = 7;
    design->Pieces[4].Corners[1] = 99; // a leftover of an earlier piece
    // Slot 4 lies past the count and will receive the first copy, which must not come out selected
    // because of this leftover.
    design->Pieces[4].Selected = FlagTrue;
    design->CurrentPiece = 1;

    ASSERT_EQ(RepeatCopy(*design, *history, distancesFromFields(fields(0, 0, 0, 10)), 2, false), GroupEditOutcome::Done);
    ASSERT_EQ(design->PieceCount, 7);
    // One repetition is finished before the next begins: pieces 4 and 5 are the first copies of 1
    // and 3, pieces 6 and 7 the second.
    EXPECT_EQ(xsFrom(4), (std::vector<double>{10, 2010, 20, 2020}));
    const PieceRecord& c = design->Pieces[5];
    EXPECT_EQ(c.Length, 700);
    EXPECT_EQ(c.Orientation, 5);
    EXPECT_EQ(c.MaterialIndex, 1);
    // Piece 5 is a copy of piece 3, whose corner value 7 is not taken over. Slot 4 keeps its 99,
    // so a copy does not touch the corners of the record it fills.
    EXPECT_EQ(c.Corners[1], 0);
    EXPECT_EQ(design->Pieces[4].Corners[1], 99);
    for (int n = 4; n <= 7; ++n) {
        EXPECT_EQ(design->Pieces[n].Selected, FlagFalse) << n;
        EXPECT_EQ(design->Pieces[n].Shown, FlagTrue) << n;
    }
    // The originals stay selected and the current piece stays the same, so a further copy starts
    // from the same pieces.
    EXPECT_EQ(design->Pieces[1].Selected, FlagTrue);
    EXPECT_EQ(design->Pieces[3].Selected, FlagTrue);
    EXPECT_EQ(design->CurrentPiece, 1);
}

TEST_F(GroupEditFixture, SelectionBoxIsTheTrueBoxOfTheSelection)
{
    // All coordinates of the selection are negative, so a maximum that started at 0 would be found
    // out. The unselected piece at 5000 must not widen the box.
    addPiece(-1000, true, 100, -500, -300);
    addPiece(5000, false);
    addPiece(-700, true, 100, -400, -200);
    SelectionBox box;
    // With zero repetitions nothing is copied, but the box is still handed back.
    RepeatCopy(*design, *history, {}, 0, false, &box);
    EXPECT_FALSE(box.empty);
    EXPECT_EQ(box.minX, -1000);
    // The far edges include the piece's size: -700 + 100 along X, -400 + 50 along Y and -200 + 100
    // along Z.
    EXPECT_EQ(box.maxX, -600);
    EXPECT_EQ(box.minY, -500);
    EXPECT_EQ(box.maxY, -350);
    EXPECT_EQ(box.minZ, -300);
    EXPECT_EQ(box.maxZ, -100);
    EXPECT_TRUE(selectionBoxOf(*std::make_unique<Design>()).empty);
}

TEST_F(GroupEditFixture, PieceLimitRefusesTheWholeCopy)
{
    for (int i = 0; i < 490; ++i)
        addPiece(i, i < 2);
    const GroupDistances right{100, 0, 0};
    ASSERT_EQ(RepeatCopy(*design, *history, right, 5, false), GroupEditOutcome::Done); // 490 + 10 = 500
    EXPECT_EQ(design->PieceCount, 500);
    const int level = history->UndoLevel;

    // One place is left and a single repetition needs two. The copy is refused whole instead of
    // making one piece.
    design->setPieceCount(499);
    // 1e300 and infinity fit no integer type, so the count has to be compared with the limit
    // before it is converted.
    for (double repetitions : {1.0, 1e9, 1e300, HUGE_VAL}) {
        SCOPED_TRACE(repetitions);
        EXPECT_EQ(RepeatCopy(*design, *history, right, repetitions, false), GroupEditOutcome::PieceLimit);
        EXPECT_EQ(design->PieceCount, 499);
        // A refused copy leaves no step in the undo history.
        EXPECT_EQ(history->UndoLevel, level);
    }
}

TEST_F(GroupEditFixture, PositionsThatOverflowAreRefused)
{
    addPiece(0, true);
    // One distance is still a finite double, but twice 1.7e308 is beyond the largest, about
    // 1.8e308, and becomes infinite.
    const GroupDistances huge{1.7e308, 0, 0};
    EXPECT_EQ(RepeatCopy(*design, *history, huge, 2, false), GroupEditOutcome::OutOfRange);
    EXPECT_EQ(design->PieceCount, 1);
    design->Pieces[1].X = 1e308;
    EXPECT_EQ(MoveSelection(*design, *history, huge), GroupEditOutcome::OutOfRange);
    // The refused move has not changed the piece.
    EXPECT_EQ(design->Pieces[1].X, 1e308);
}

TEST_F(GroupEditFixture, PositionsPastTheDesignRangeAreRefused)
{
    // The piece starts 1000 from the edge on X and Y. The range runs to 1000000 in both directions
    // with the edge included, so -1000 on X is accepted and -1001 is not.
    addPiece(-999000, true, 100, 999000, 0);
    const struct {
        const char* name;
        GroupDistances d;
        GroupEditOutcome expected;
    } cases[] = {
        {"to the edge", {-1000, 1000, 1000000}, GroupEditOutcome::Done},
        {"one past on x", {-1001, 0, 0}, GroupEditOutcome::OutOfRange},
        {"one past on y", {0, 1000.5, 0}, GroupEditOutcome::OutOfRange},
        {"one past on z", {0, 0, -1000001}, GroupEditOutcome::OutOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PieceRecord before = design->Pieces[1];
        EXPECT_EQ(MoveSelection(*design, *history, c.d), c.expected);
        if (c.expected != GroupEditOutcome::Done) {
            EXPECT_EQ(design->Pieces[1].X, before.X);
        }
        // A move that succeeded has shifted the piece, and both the copy below and the next case
        // count from the starting position.
        design->Pieces[1] = before;
        EXPECT_EQ(RepeatCopy(*design, *history, c.d, 1, false), c.expected);
        // Drops the copy again, so that piece 1 is the only one in the next round.
        design->PieceCount = 1;
    }
    // The second copy of three would be the first past the range: none is made.
    EXPECT_EQ(RepeatCopy(*design, *history, {0, 0, 400000}, 3, false), GroupEditOutcome::OutOfRange);
    // Z would be 400000, 800000 and 1200000. The first two fit, but all positions have to be good
    // before any piece is added.
    EXPECT_EQ(design->PieceCount, 1);
}

TEST_F(GroupEditFixture, MoveShiftsOnlyTheSelection)
{
    addPiece(0, true, 100, 10, 20);
    addPiece(500, false, 100, 10, 20);
    addPiece(900, true, 100, 10, 20);
    // Down 200 gives +200 on Y, and back 30 gives 0 - 30 on Z, which takes 20 to -10.
    ASSERT_EQ(MoveSelection(*design, *history, distancesFromFields(fields(0, 200, 0, 0, 30, 0))), GroupEditOutcome::Done);
    EXPECT_EQ(xsFrom(1), (std::vector<double>{0, 500, 900}));
    EXPECT_EQ(design->Pieces[1].Y, 210);
    EXPECT_EQ(design->Pieces[1].Z, -10);
    EXPECT_EQ(design->Pieces[2].Y, 10);
    EXPECT_EQ(design->Pieces[3].Y, 210);
    // Down then back up: where it started.
    MoveSelection(*design, *history, distancesFromFields(fields(200, 0, 0, 0, 0, 30)));
    EXPECT_EQ(design->Pieces[1].Y, 10);
    EXPECT_EQ(design->Pieces[1].Z, 20);
}

TEST_F(GroupEditFixture, UndoTakesBackACopyAndAMove)
{
    addPiece(0, true);
    // addPiece writes to the design without the history, so the starting state is recorded here
    // for the undo to return to. The test records nothing after this; the edits do that
    // themselves.
    PushUndoSnapshot(*design, *history);
    RepeatCopy(*design, *history, {100, 0, 0}, 3, false);
    EXPECT_EQ(design->PieceCount, 4);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_EQ(design->PieceCount, 1);

    // Piece 1 has to be still selected after the undo, or this move would shift nothing.
    MoveSelection(*design, *history, {0, 0, 70});
    EXPECT_EQ(design->Pieces[1].Z, 70);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_EQ(design->Pieces[1].Z, 0);
}
