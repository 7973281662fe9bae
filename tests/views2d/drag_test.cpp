// Dragging a piece image through the views' controller: zones, the drag's start, move
// and stretch steps with what they show, and the drops with their undo levels.
#include "scripted_prompts.h"
#include "views2d_fixtures.h"
#include "model/undo.h"

#include <gtest/gtest.h>

using namespace ViewInput;

namespace {

constexpr uint32_t Yellow = rgbColour(255, 255, 0);
constexpr uint32_t Green = rgbColour(100, 255, 0);
constexpr uint32_t Snapped = rgbColour(255, 192, 192);
constexpr uint32_t Free = rgbColour(221, 243, 163);

struct DragTest : ViewsTest {
    int refreshes = 0;

    void SetUp() override
    {
        ViewsTest::SetUp();
        views.hooks().RefreshPieceList = [this] { ++refreshes; };
    }

    // Lays the views out at ViewScale 3 and takes the first undo level.
    void start()
    {
        views.size_Change();
        ASSERT_DOUBLE_EQ(s.ViewScale, 3);
        StartUndoHistory(*design, *history);
    }

    // Pointer events at (x, y) mm from the image's top-left corner.
    void down(ViewId v, int piece, double x, double y, int button = LeftButton)
    {
        views.imageMouseDown(v, piece, button, 0, x * s.ViewScale, y * s.ViewScale);
    }
    void move(ViewId v, int piece, double x, double y, int buttons = LeftButton, int shift = 0)
    {
        views.imageMouseMove(v, piece, buttons, shift, x * s.ViewScale, y * s.ViewScale);
    }
    void up(ViewId v, int piece, int button = LeftButton)
    {
        views.imageMouseUp(v, piece, button, 0, 0, 0);
    }

    // Boxes (markers, the selected piece's outline) of one colour on a view's surface.
    size_t figuresOf(ViewId v, uint32_t colour) const
    {
        size_t n = 0;
        for (const SurfaceFigure& f : views.scene(v).Surface.Figures)
            n += f.Colour == colour && f.kind == SurfaceFigure::Kind::Box ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(DragTest, HoverChoosesTheZoneAndAPressTakesItAgain)
{
    addPiece(*design, 100, 800, 200, 1820, 1); // front 1820 x 39, top 1820 x 89
    start();
    int topic = -1;
    views.hooks().ShowHelpTopic = [&](int16_t t) { topic = t; };
    move(ViewId::Front, 1, 1733, 20, 0);
    EXPECT_EQ(s.DragMode, 1);
    EXPECT_EQ(topic, 2);
    EXPECT_EQ(s.EditorMode, 1);
    move(ViewId::Top, 1, 50, 40, 0);
    EXPECT_EQ(s.DragMode, 2);
    EXPECT_EQ(s.EditorMode, 2);

    // An edit command resets the mode; a press with no hover still pulls the end under
    // the pointer instead of collapsing the piece to 30 mm.
    s.DragMode = 0;
    down(ViewId::Front, 1, 1800, 20);
    EXPECT_EQ(s.DragMode, 1);
    move(ViewId::Front, 1, 1500, 20);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1520);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 100);
}

TEST_F(DragTest, FrontMoveShowsTheGhostAndTheDropCommitsItAsOneUndoLevel)
{
    addPiece(*design, 1000, 300, 300, 500, 6); // upright, front 89 x 500
    addPiece(*design, 100, 800, 200, 1820, 1);
    start();
    down(ViewId::Front, 2, 900, 20);
    ASSERT_EQ(s.DragMode, 5);
    EXPECT_EQ(design->Pieces[2].Selected, FlagTrue);
    EXPECT_EQ(design->Pieces[1].Selected, FlagFalse);

    move(ViewId::Front, 2, 1200, 220); // 300 right, 200 down: nothing in reach
    const ViewScene& f = views.scene(ViewId::Front);
    EXPECT_TRUE(f.Ghost.Visible);
    EXPECT_DOUBLE_EQ(f.Ghost.Left, 400);
    EXPECT_DOUBLE_EQ(f.Ghost.Top, 1000);
    EXPECT_DOUBLE_EQ(f.Ghost.Width, 1820);
    EXPECT_DOUBLE_EQ(f.Ghost.Height, 39);
    EXPECT_EQ(f.Ghost.Colour, Free);
    EXPECT_EQ(f.Ghost.Border, rgbColour(0, 0, 128));
    EXPECT_EQ(f.Drag.Distance.Caption, QStringLiteral("横= 300  縦=200"));
    EXPECT_DOUBLE_EQ(f.Drag.Distance.Left, 400 + 56);
    EXPECT_DOUBLE_EQ(f.Drag.Distance.Top, 1000 - 56);
    EXPECT_TRUE(f.Drag.LineX.Visible);
    EXPECT_DOUBLE_EQ(f.Drag.LineX.Y1, 800); // through the piece's place at the press
    EXPECT_DOUBLE_EQ(f.Drag.LineY.X1, 100);
    EXPECT_DOUBLE_EQ(design->Pieces[2].X, 100); // the piece waits for the drop
    EXPECT_EQ(figuresOf(ViewId::Front, Yellow), 4u);
    EXPECT_GE(figuresOf(ViewId::Front, rgbColour(255, 255, 255)), 1u); // the dragged piece boxed in white

    up(ViewId::Front, 2);
    EXPECT_DOUBLE_EQ(design->Pieces[2].X, 400);
    EXPECT_DOUBLE_EQ(design->Pieces[2].Y, 1000);
    EXPECT_DOUBLE_EQ(design->Pieces[2].Z, 200);
    EXPECT_FALSE(f.Ghost.Visible);
    EXPECT_FALSE(f.Drag.LineX.Visible);
    EXPECT_FALSE(f.Drag.Distance.Visible);
    EXPECT_EQ(figuresOf(ViewId::Front, Yellow), 0u); // the redraw cleared the markers
    EXPECT_EQ(refreshes, 1);
    EXPECT_GE(rebuilds, 1);
    EXPECT_GE(renders, 1);
    EXPECT_EQ(s.DragMode, 5); // the next hover chooses again

    // One undo takes the whole move back.
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_DOUBLE_EQ(design->Pieces[2].X, 100);
    EXPECT_DOUBLE_EQ(design->Pieces[2].Y, 800);
}

TEST_F(DragTest, ADropPastTheDesignRangeIsToldAndMovesNothing)
{
    addPiece(*design, 999000, 800, 200, 1820, 1);
    start();
    down(ViewId::Front, 1, 900, 20);
    ASSERT_EQ(s.DragMode, 5);
    move(ViewId::Front, 1, 2200, 20); // 1300 right: past 1,000,000
    ScriptedPrompts p;
    p.answerMessage(Answer::Ok);
    up(ViewId::Front, 1);
    EXPECT_EQ(p.lastText(), views.texts().RangeRefusal);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 999000);
    down(ViewId::Front, 1, 900, 20);
    move(ViewId::Front, 1, 1900, 20); // 1000 right: at the edge, no message
    up(ViewId::Front, 1);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 1000000);
}

TEST_F(DragTest, MoveSnapsToTheFirstPieceInReachAndMarksCornersOnce)
{
    addPiece(*design, 100, 800, 200, 1820, 1); // dragged
    addPiece(*design, 2500, 300, 300, 500, 6); // front corners (2500, 300) .. (2589, 800)
    addPiece(*design, 3000, 300, 300, 500, 6);
    start();
    design->CurrentPiece = 1;
    down(ViewId::Front, 1, 900, 20);
    // The ghost's top-left corner comes to (2510, 310): it snaps onto piece 2's corner
    // and piece 3 is not scanned.
    move(ViewId::Front, 1, 900 + 2410, 20 - 490);
    const ViewScene& f = views.scene(ViewId::Front);
    EXPECT_DOUBLE_EQ(f.Ghost.Left, 2500);
    EXPECT_DOUBLE_EQ(f.Ghost.Top, 300);
    EXPECT_EQ(f.Ghost.Colour, Snapped);
    EXPECT_EQ(views.drag().FrontGhost.snapped, -1);
    EXPECT_EQ(figuresOf(ViewId::Front, Yellow), 4u);
    // Steps that scan every piece mark piece 3 as well, once however many steps follow.
    move(ViewId::Front, 1, 900 + 2000, 20 - 2000);
    move(ViewId::Front, 1, 900 + 2001, 20 - 2000);
    EXPECT_EQ(figuresOf(ViewId::Front, Yellow), 8u);
    // Nor does the dragged piece's outline pile up step after step.
    const size_t frontFigures = f.Surface.Figures.size();
    const size_t topFigures = views.scene(ViewId::Top).Surface.Figures.size();
    for (int i = 0; i < 10; ++i)
        move(ViewId::Front, 1, 900 + 2000 + i, 20 - 2000);
    EXPECT_EQ(f.Surface.Figures.size(), frontFigures);
    EXPECT_EQ(views.scene(ViewId::Top).Surface.Figures.size(), topFigures);
    // With Shift alone the column and row are not held.
    move(ViewId::Front, 1, 910, 30, LeftButton, ShiftMask);
    EXPECT_DOUBLE_EQ(f.Ghost.Left, 110);
    EXPECT_EQ(f.Ghost.Colour, Free);
    move(ViewId::Front, 1, 910, 30, LeftButton, ShiftMask | CtrlMask);
    EXPECT_DOUBLE_EQ(f.Ghost.Left, 100);
    EXPECT_EQ(f.Ghost.Colour, Snapped);
    up(ViewId::Front, 1);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 100);
    EXPECT_DOUBLE_EQ(design->Pieces[1].Y, 800);
}

TEST_F(DragTest, TheReachOfTheSnapFollowsTheZoom)
{
    addPiece(*design, 3000, 300, 300, 500, 6); // front corner (3000, 300)
    addPiece(*design, 100, 800, 200, 1820, 1);
    start();
    struct Case {
        int zoomStep;
        double distance;
        bool snaps;
    } cases[] = {{3, 27, true}, {3, 29, false}, {0, 80, true}, {0, -85, false}, {10, 2, true}, {10, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoomStep << ", " << c.distance << " mm");
        s.size.setValue(c.zoomStep);
        down(ViewId::Front, 2, 900, 20);
        // The ghost's top-left corner to (3000 + distance, 301).
        move(ViewId::Front, 2, 900 + 2900 + c.distance, 20 - 499);
        EXPECT_DOUBLE_EQ(views.scene(ViewId::Front).Ghost.Left, c.snaps ? 3000 : 3000 + c.distance);
        EXPECT_DOUBLE_EQ(views.scene(ViewId::Front).Ghost.Top, c.snaps ? 300 : 301);
        up(ViewId::Front, 2, RightButton); // ends nothing: the next press starts afresh
    }
}

TEST_F(DragTest, StretchDropsAndTheirUndoLevelsInEachView)
{
    addPiece(*design, 100, 800, 200, 1000, 1);
    start();

    // Front view: the drop records the stretched piece, so the first undo changes
    // nothing and the second goes back past the drag.
    down(ViewId::Front, 1, 990, 20);
    move(ViewId::Front, 1, 1500, 20);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1510);
    const ViewScene& f = views.scene(ViewId::Front);
    EXPECT_FALSE(f.Images[1].Visible);
    EXPECT_EQ(f.Drag.Length.Caption, QStringLiteral("  長さ 1510 mm"));
    EXPECT_DOUBLE_EQ(f.Drag.Length.Left, 100 + 1500 + 50 / 3.0); // 50 screen units off the pointer
    EXPECT_DOUBLE_EQ(f.Ghost.Width, 1510);
    move(ViewId::Front, 1, 5000, 20);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1820); // the stock length
    up(ViewId::Front, 1);
    EXPECT_TRUE(f.Images[1].Visible);
    EXPECT_FALSE(f.Drag.Length.Visible);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1820);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1000);

    // Top view: the level of the press is the only one; the label trails by a step.
    views.RedrawViews();
    StartUndoHistory(*design, *history);
    down(ViewId::Top, 1, 10, 40);
    ASSERT_EQ(s.DragMode, 2);
    move(ViewId::Top, 1, -190, 40);
    const ViewScene& t = views.scene(ViewId::Top);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1200);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, -100);
    EXPECT_EQ(t.Drag.Length.Caption, QStringLiteral("  長さ 1000 mm"));
    EXPECT_TRUE(t.Images[1].Visible);
    move(ViewId::Top, 1, 2000, 40); // past the right end: 30 mm following the pointer
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 30);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 2090);
    EXPECT_EQ(t.Drag.Length.Caption, QStringLiteral("  長さ 1200 mm"));
    up(ViewId::Top, 1);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 30);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1000);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 100);
}

TEST_F(DragTest, TopStretchHidesTheImageFromItsFirstCatch)
{
    addPiece(*design, 1500, 300, 100, 400, 6); // top corners (1500, 100) .. (1589, 139)
    addPiece(*design, 100, 800, 200, 1000, 2);  // along Z: top 89 x 1000, Z 200..1200
    start();
    down(ViewId::Top, 2, 40, 990);
    ASSERT_EQ(s.DragMode, 3);
    const ViewScene& t = views.scene(ViewId::Top);
    move(ViewId::Top, 2, 40, 1100);
    EXPECT_TRUE(t.Images[2].Visible);
    EXPECT_EQ(t.Ghost.Colour, Free);
    EXPECT_EQ(t.Ghost.Border, rgbColour(0, 0, 0));
    EXPECT_EQ(figuresOf(ViewId::Top, Green), 4u);
    // The pointer at (1500, 140) in the view: within reach of the bottom-left corner.
    move(ViewId::Top, 2, 1400, -60);
    EXPECT_FALSE(t.Images[2].Visible);
    EXPECT_EQ(t.Ghost.Colour, Snapped);
    EXPECT_FLOAT_EQ(design->Pieces[2].Length, 30); // the corner lies behind the back end
    move(ViewId::Top, 2, 40, 1100);
    EXPECT_FALSE(t.Images[2].Visible); // until the drop
    EXPECT_FLOAT_EQ(design->Pieces[2].Length, 1110);
    EXPECT_DOUBLE_EQ(design->Pieces[2].Z, 200);
    up(ViewId::Top, 2);
    EXPECT_TRUE(t.Images[2].Visible);
}

TEST_F(DragTest, AClickOnTheMoveZoneDropsOntoTheGrid)
{
    for (bool grid : {true, false}) {
        SCOPED_TRACE(grid);
        design->PieceCount = 0;
        addPiece(*design, 123, 800, 77, 900, 1);
        s.GridSnap = grid;
        start();
        down(ViewId::Top, 1, 450, 40);
        up(ViewId::Top, 1);
        EXPECT_DOUBLE_EQ(design->Pieces[1].X, grid ? 100 : 123);
        EXPECT_DOUBLE_EQ(design->Pieces[1].Z, grid ? 50 : 77);
        EXPECT_DOUBLE_EQ(design->Pieces[1].Y, 800);
    }
}

TEST_F(DragTest, OtherButtonsStartNoDrag)
{
    addPiece(*design, 100, 800, 200, 1000, 1);
    start();
    design->Pieces[1].Selected = FlagTrue; // differs from the stored level
    down(ViewId::Front, 1, 500, 20, RightButton);
    EXPECT_EQ(history->UndoLevel, 1);
    down(ViewId::Top, 1, 500, 40, RightButton);
    EXPECT_EQ(history->UndoLevel, 2); // the top view records for every button
    move(ViewId::Top, 1, 800, 300, RightButton);
    EXPECT_FALSE(views.scene(ViewId::Top).Ghost.Visible);
    const int before = rebuilds;
    up(ViewId::Top, 1, RightButton);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 100);
    EXPECT_DOUBLE_EQ(design->Pieces[1].Z, 200);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(rebuilds, before + 1);
    EXPECT_TRUE(views.scene(ViewId::Top).Images[1].Visible);

    // A piece without an orientation has no zone: a left drag does nothing to it.
    design->Pieces[1].Orientation = 0;
    down(ViewId::Front, 1, 500, 20);
    EXPECT_EQ(s.DragMode, 0);
    move(ViewId::Front, 1, 900, 300);
    EXPECT_FALSE(views.scene(ViewId::Front).Ghost.Visible);
    up(ViewId::Front, 1);
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 100);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 1000);
}
