// The drag steps as plain functions: tolerance, end zones, grid rounding, the move step
// with corner snap and axis hold, the stretch step with its limits, and the labels.
#include "views2d/dragsteps.h"
#include "views2d/viewstate.h"

#include <gtest/gtest.h>
#include <vector>

TEST(DragSteps, ToleranceIsAboutEightyFourScreenUnitsAtEveryZoom)
{
    // One tolerance in mm for each zoom step, in the order of ZoomTable. The loop runs over the
    // table, so this list needs an entry for each of its steps. A scale of 3 gives 84 / 3 = 28,
    // the tolerance candidateAt uses.
    const int expected[] = {84, 42, 42, 28, 21, 14, 8, 6, 4, 3, 2};
    for (size_t i = 0; i < ZoomTable.size(); ++i) {
        SCOPED_TRACE(ZoomTable[i]);
        EXPECT_EQ(snapTolerance(ZoomTable[i]), expected[i]);
    }
}

TEST(DragSteps, GridRounding)
{
    // With the grid on, a value goes down to a multiple of the step, toward minus infinity: -10
    // lies in the cell from -50 to 0 and becomes -50. With it off, the value is rounded to whole
    // mm with halves going up, so -12.5 becomes -12 but -12.6 becomes -13. A step of 0 cannot
    // divide anything and falls back to the second rule.
    struct Case {
        const char* name;
        GridRule rule;
        double v, expected;
    } cases[] = {
        {"on: below a line", {true, 50}, 149.9, 100}, {"on: on a line", {true, 50}, 150, 150},
        {"on: negative goes down", {true, 50}, -10, -50}, {"off: half up", {false, 50}, 12.5, 13},
        {"off: below half", {false, 50}, 12.49, 12}, {"off: negative half up", {false, 50}, -12.5, -12},
        {"off: negative", {false, 50}, -12.6, -13}, {"on with step 0 rounds as off", {true, 0}, 12.5, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.rule(c.v), c.expected);
    }
}

TEST(DragSteps, EndZonesByOrientationViewAndZoom)
{
    // The expected widths fit length * 5 / (100 + zoom): 9100 / 101 = 90.1, 9100 / 103 = 88.3 and
    // 9100 / 140 = 65. For 10.3 at zoom 3 this is 51.5 / 103 = 0.5, which banker's rounding takes
    // to 0.
    EXPECT_EQ(endZoneWidth(1820, 1), 90);
    EXPECT_EQ(endZoneWidth(1820, 3), 88);
    EXPECT_EQ(endZoneWidth(1820, 40), 65);
    EXPECT_EQ(endZoneWidth(10.3, 3), 0); // exactly a half: to the even 0

    // Modes 1 and 2 pull the right and left ends, 3 and 4 the bottom (or front) and top (or back)
    // ends, 5 moves the piece and 0 does nothing. The zone's edge belongs to the move zone: at
    // width 88, x = 1732 is exactly 1820 - 88 and still moves, 1733 pulls the end, and on the left
    // 87 pulls while 88 moves.
    struct Case {
        const char* name;
        bool front;
        int16_t orientation;
        float x, y;
        double width, height;
        int16_t mode;
    } cases[] = {
        {"front, along X: right end", true, 1, 1733, 20, 1820, 39, 1},
        {"front, along X: just inside the move zone", true, 1, 1732, 20, 1820, 39, 5},
        {"front, along X: left end", true, 4, 87, 20, 1820, 89, 2},
        {"front, along X: left edge of the move zone", true, 1, 88, 20, 1820, 39, 5},
        {"front, upright: bottom end", true, 3, 20, 1733, 39, 1820, 3},
        {"front, upright: top end", true, 6, 20, 87, 89, 1820, 4},
        {"front, upright: middle", true, 3, 20, 900, 39, 1820, 5},
        {"front, end-on: always moves", true, 2, 2, 2, 89, 39, 5},
        {"front, tiny piece has no end zones", true, 1, 10, 5, 10.3, 39, 5},
        {"top, along X: right end", false, 1, 1733, 20, 1820, 89, 1},
        {"top, along Z: front end", false, 2, 20, 1733, 89, 1820, 3},
        {"top, along Z: back end", false, 5, 20, 3, 39, 1820, 4},
        {"top, upright: always moves", false, 6, 1, 1, 89, 39, 5},
        {"no orientation: no zone", true, 0, 1, 1, 100, 100, 0},
        {"no orientation in the top view", false, 7, 1, 1, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int16_t mode = c.front ? frontViewZone(c.orientation, c.x, c.y, c.width, c.height, 3)
                                     : topViewZone(c.orientation, c.x, c.y, c.width, c.height, 3);
        EXPECT_EQ(mode, c.mode);
    }
}

namespace {

// A move whose candidate top-left corner is (left, top): the image at the origin, no grab
// offset, and the start far away so that no axis is held.
MoveInput candidateAt(float left, float top, CatchBounds bounds, GridRule grid = {})
{
    MoveInput in;
    in.X = left;
    in.Y = top;
    in.Start.X0 = -5000;
    in.Start.V0 = -5000;
    // The corner cases count on this size: a ghost at left 880 has its right edge at 980, within
    // 28 of a corner at 1000, and snapping that edge puts its left at 900.
    in.Width = 100;
    in.Height = 50;
    in.Tolerance = 28;
    in.Bounds = bounds;
    in.Grid = grid;
    return in;
}

} // namespace

TEST(DragSteps, MoveSnapsTheGhostOntoTheFirstCornerInReach)
{
    // A 400 mm square with its top-left corner at (1000, 500).
    const std::vector<PieceBox> other{{1000, 500, 400, 400}};
    // Any ghost corner may catch. The reach is open on the left and closed on the right: -28
    // misses, -27.5 and +28 catch, +28.5 misses. Below a corner, the bounds decide:
    // FrontMoveBounds refuses exactly 28 under the top-left corner but accepts it under the
    // bottom-left one. A miss is only rounded, so 1028.5 becomes 1029. A catch is reported as -1,
    // not 1.
    struct Case {
        const char* name;
        float left, top;
        CatchBounds bounds;
        int16_t snapped;
        float ghostLeft, ghostTop;
    } cases[] = {
        {"near the corner", 1020, 510, FrontMoveBounds, -1, 1000, 500},
        {"t to the right still catches", 1028, 510, FrontMoveBounds, -1, 1000, 500},
        {"t below misses in the front view", 1000, 528, FrontMoveBounds, 0, 1000, 528},
        {"t below catches in the top view", 1000, 528, TopMoveBounds, -1, 1000, 500},
        {"t below the bottom-left corner catches", 1000, 928, FrontMoveBounds, -1, 1000, 900},
        {"t to the left misses", 972, 500, TopMoveBounds, 0, 972, 500},
        {"just inside on the left", 972.5f, 500, TopMoveBounds, -1, 1000, 500},
        {"just beyond on the right", 1028.5f, 500, TopMoveBounds, 0, 1029, 500},
        {"the ghost's top-right corner catches", 880, 505, FrontMoveBounds, -1, 900, 500},
        {"the ghost's bottom-right corner catches", 905, 455, FrontMoveBounds, -1, 900, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MoveResult r = moveStep(candidateAt(c.left, c.top, c.bounds), other);
        EXPECT_EQ(r.Ghost.snapped, c.snapped);
        EXPECT_FLOAT_EQ(r.Ghost.left, c.ghostLeft);
        EXPECT_FLOAT_EQ(r.Ghost.top, c.ghostTop);
        EXPECT_FLOAT_EQ(r.Ghost.width, 100);
        EXPECT_FLOAT_EQ(r.Ghost.height, 50);
    }
}

TEST(DragSteps, MoveScanOrderAndGridRounding)
{
    // Both pieces are in reach: the lower number wins and later pieces are not scanned.
    const std::vector<PieceBox> two{{1010, 510, 300, 300}, {1000, 500, 300, 300}};
    // The candidate is 5 mm from both corners on each axis, so distance cannot decide; the scan
    // stops at the first piece that catches, and Scanned reports how many pieces were looked at.
    MoveResult r = moveStep(candidateAt(1005, 505, FrontMoveBounds), two);
    EXPECT_FLOAT_EQ(r.Ghost.left, 1010);
    EXPECT_FLOAT_EQ(r.Ghost.top, 510);
    EXPECT_EQ(r.Scanned, 1u);
    r = moveStep(candidateAt(3000, 3000, FrontMoveBounds), two);
    EXPECT_EQ(r.Scanned, 2u);

    // With the grid on every placement is rounded down to it, the snap included.
    const std::vector<PieceBox> odd{{1005, 503, 300, 300}};
    // The catch first gives (1005, 503), then the grid takes it down to (1000, 500), so with the
    // grid on the ghost need not touch the corner it caught.
    r = moveStep(candidateAt(1010, 510, FrontMoveBounds, {true, 50}), odd);
    EXPECT_FLOAT_EQ(r.Ghost.left, 1000);
    EXPECT_FLOAT_EQ(r.Ghost.top, 500);
    MoveInput shallow = candidateAt(3000, 3000, TopMoveBounds, {true, 50});
    // The ghost's height passes through the same rule: 39 is less than one step of 50 and becomes
    // 0.
    shallow.Height = 39;
    EXPECT_FLOAT_EQ(moveStep(shallow, odd).Ghost.height, 0);
}

TEST(DragSteps, MoveHoldsTheStartRowAndColumnUnlessShiftAlone)
{
    // Piece at (800, 500), grabbed 100 mm in; t = 28; nothing else in the design.
    struct Case {
        const char* name;
        float dx, dy;
        bool hold;
        int16_t snapped;
        float left, top;
        double labelDx, labelDv;
    } cases[] = {
        {"20 right, 100 down: column held", 20, 100, true, -1, 800, 600, 0, 100},
        {"27 sideways: held", 27, 0, true, -1, 800, 500, 0, 0},
        {"28 sideways: follows, row still held", 28, 0, true, -1, 828, 500, 28, 0},
        {"shift alone: free", 20, 100, false, 0, 820, 600, 20, 100},
        {"far in both: free", 300, -250, true, 0, 1100, 250, 300, -250},
        {"a free step shows the unrounded travel", 300.4f, -250.6f, true, 0, 1100, 249, 300.4, -250.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The candidate corner is the image's corner plus the pointer minus the grab offset: 800 +
        // 120 - 100 = 820 in the first case. An axis is held when the candidate is less than 28
        // from the start, so 27 returns to 800 and 28 stays at 828. Holding either axis counts as
        // snapped.
        MoveInput in;
        in.ImageLeft = 800;
        in.ImageTop = 500;
        in.Start = {100, 10, 800, 500, 1820};
        in.X = 100 + c.dx;
        in.Y = 10 + c.dy;
        in.Width = 1820;
        in.Height = 39;
        in.AxisHold = c.hold;
        // With no other pieces to catch, a snapped value of -1 can come only from the axis hold.
        const MoveResult r = moveStep(in, {});
        EXPECT_EQ(r.Ghost.snapped, c.snapped);
        EXPECT_FLOAT_EQ(r.Ghost.left, c.left);
        EXPECT_FLOAT_EQ(r.Ghost.top, c.top);
        EXPECT_FLOAT_EQ(r.Ghost.width, 1820); // the dragged piece's own size from the first step
        EXPECT_FLOAT_EQ(r.Ghost.height, 39);
        // Once snapped, the label shows the travel of the placed ghost, hence 0 for the 20 mm that
        // were held. A free step shows the raw travel: the ghost goes to 1100 and 249 while the
        // label keeps 300.4 and -250.6.
        EXPECT_NEAR(r.Dx, c.labelDx, 1e-3);
        EXPECT_NEAR(r.Dv, c.labelDv, 1e-3);
    }
}

namespace {

// A piece lying along X at (800, 500), 900 long and 39 high, of a 1820 mm material;
// the image shows it where it stood at the mouse-down.
StretchInput stretchOf(int16_t mode, int16_t x0, float x, float y = 20)
{
    StretchInput in;
    in.Mode = mode;
    in.X = x;
    in.Y = y;
    // The first two values are where inside the image the piece was grabbed, then come its place
    // and length at the press. An x0 of 890 is 10 mm short of the right end and 10 is 10 mm in
    // from the left; that gap is kept during the pull, so moving from 890 to 990 adds exactly 100.
    in.Start = {x0, 20, 800, 500, 900};
    in.ImageLeft = 800;
    in.ImageTop = 500;
    in.ImageWidth = 900;
    in.ImageHeight = 39;
    in.StockLength = 1820;
    return in;
}

} // namespace

TEST(DragSteps, StretchKeepsTheLengthBetweenThirtyAndTheStock)
{
    // Pulling the right end fixes the left edge and limits only the length. Pulling the left end
    // lets the edge follow the pointer even when the length is limited: x = -2000 gives 800 - 2010
    // = -1210, and with 1820 mm the right end lands at 610 instead of 1700. Within the limits the
    // right end stays: edge 700 leaves 1700 - 700 = 1000.
    struct Case {
        const char* name;
        StretchInput in;
        double edge;
        float length;
    } cases[] = {
        {"right end pulled 100 further", stretchOf(1, 890, 990), 800, 1000},
        {"right end past the left edge: 30 mm, left edge stays", stretchOf(1, 890, -200), 800, 30},
        {"right end beyond the stock", stretchOf(1, 890, 3000), 800, 1820},
        {"left end past the right end: 30 mm following the pointer", stretchOf(2, 10, 1500), 2290, 30},
        {"left end beyond the stock: the far end moves along", stretchOf(2, 10, -2000), -1210, 1820},
        {"left end pulled 100 out", stretchOf(2, 10, -90), 700, 1000},
        {"the pointer is rounded to whole mm, half up", stretchOf(1, 890, 100.5f), 800, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StretchResult r = stretchStep(c.in, {});
        EXPECT_DOUBLE_EQ(r.Edge, c.edge);
        EXPECT_FLOAT_EQ(r.Length, c.length);
        EXPECT_FALSE(r.Caught);
        EXPECT_EQ(r.Scanned, 0u);
        EXPECT_DOUBLE_EQ(r.GhostLeft, c.edge);
        EXPECT_FLOAT_EQ(static_cast<float>(r.GhostWidth), c.length);
        EXPECT_DOUBLE_EQ(r.GhostTop, 500);
        EXPECT_FLOAT_EQ(static_cast<float>(r.GhostHeight), 39);
    }

    StretchInput shortStock = stretchOf(1, 890, 990);
    // A stock shorter than the minimum shows which limit wins: 1000 is cut to 20, then raised to
    // 30, so the minimum has the last word.
    shortStock.StockLength = 20;
    EXPECT_FLOAT_EQ(stretchStep(shortStock, {}).Length, 30);

    StretchInput gridded = stretchOf(1, 890, 990);
    // X0 is the piece's left edge at the press, not the pointer: 813 goes down to the grid line at
    // 800.
    gridded.Start.X0 = 813;
    gridded.Grid = {true, 50};
    EXPECT_DOUBLE_EQ(stretchStep(gridded, {}).Edge, 800); // the fixed edge goes through the grid too

    // Upright, pulled by its ends: the top edge is Y (front) or Z (top).
    StretchInput bottom = stretchOf(3, 0, 20, 1200);
    // Grabbed 10 mm above the bottom end of a 1000 mm piece, so the pointer at 1200 gives 1000 +
    // 1200 - 990 = 1210. Edge is now a vertical coordinate, and the ghost takes its left and width
    // from the image.
    bottom.Start = {10, 990, 800, 300, 1000};
    bottom.ImageTop = 300;
    bottom.ImageWidth = 39;
    bottom.ImageHeight = 1000;
    StretchResult r = stretchStep(bottom, {});
    EXPECT_DOUBLE_EQ(r.Edge, 300);
    EXPECT_FLOAT_EQ(r.Length, 1210);
    EXPECT_DOUBLE_EQ(r.GhostLeft, 800);
    EXPECT_DOUBLE_EQ(r.GhostWidth, 39);
    EXPECT_DOUBLE_EQ(r.GhostTop, 300);
    EXPECT_DOUBLE_EQ(r.GhostHeight, 1210);
}

TEST(DragSteps, StretchCatchesAnotherPiecesCorner)
{
    // Another piece with corners at x 1500 and 1600, y 480 and 580.
    const std::vector<PieceBox> other{{1500, 480, 100, 100}};
    // The pointer itself is tested against the corners, not the piece's end. On a catch the end
    // goes exactly to the corner and the grab offset drops out: x = 710 gives 1500 - 800 = 700,
    // where a plain pull would give 900 + 710 - 890 = 720. For the left end the right end at 1700
    // stays, leaving 200.
    struct Case {
        const char* name;
        StretchInput in;
        bool caught;
        double edge;
        float length;
    } cases[] = {
        // The pointer in the view is (800 + x, 500 + y).
        {"right end onto the top-left corner", stretchOf(1, 890, 710, -20), true, 800, 700},
        {"t right of the corner catches", stretchOf(1, 890, 728, -20), true, 800, 700},
        {"t left of the corner misses", stretchOf(1, 890, 672, -20), false, 800, 682},
        {"t below a left-hand corner catches", stretchOf(1, 890, 700, 8), true, 800, 700},
        {"t below a right-hand corner misses", stretchOf(1, 890, 800, 8), false, 800, 810},
        {"left end onto a corner", stretchOf(2, 10, 700, -20), true, 1500, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StretchResult r = stretchStep(c.in, other);
        EXPECT_EQ(r.Caught, c.caught);
        EXPECT_DOUBLE_EQ(r.Edge, c.edge);
        EXPECT_FLOAT_EQ(r.Length, c.length);
        EXPECT_EQ(r.Scanned, 1u);
    }

    // The top end of an upright piece onto a corner above it.
    StretchInput top = stretchOf(4, 0, 5, -110);
    top.Start = {10, 10, 1490, 600, 1000};
    top.ImageLeft = 1490;
    top.ImageTop = 600;
    const StretchResult r = stretchStep(top, other);
    EXPECT_TRUE(r.Caught);
    EXPECT_DOUBLE_EQ(r.Edge, 480);
    EXPECT_FLOAT_EQ(r.Length, 1120);
}

TEST(DragSteps, LabelTexts)
{
    EXPECT_EQ(distanceText(false, 150, -50), QStringLiteral("横= 150  手前=-50"));
    EXPECT_EQ(distanceText(true, 0, 0.4), QStringLiteral("横= 0  縦=0"));
    // Halves go away from zero here, unlike in GridRule: -20.5 shows as -21, where rounding half
    // up would give -20.
    EXPECT_EQ(distanceText(true, -20.5, 99.5), QStringLiteral("横= -21  縦=100"));
    EXPECT_EQ(lengthText(QStringLiteral("長さ"), 1820), QStringLiteral("  長さ 1820 mm"));
    // A zero length prints no digit, leaving the two spaces around it, while the distance label
    // does print 0.
    EXPECT_EQ(lengthText(QStringLiteral("Length"), 0), QStringLiteral("  Length  mm"));
}
