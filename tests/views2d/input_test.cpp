// Clicks, hover and the measuring ruler on the views' background, and the keys.
#include "views2d_fixtures.h"
#include "scripted_prompts.h"
#include "views2d/views2d.h"

#include <gtest/gtest.h>

using namespace ViewInput;

using InputTest = ViewsTest;

// A click up to the limit, the limit itself included, becomes the zoom centre as it stands. Past
// it, 3100 falls back to 1000, the middle of the design's 0..2000. The check is one-sided: -500
// lies before the design and is still taken.
TEST_F(InputTest, ClickZoomCentresOnTheClickUnlessFarBeyondTheDesign)
{
    addPiece(*design, 0, 0, 0, 2000, 1); // X 0..2000: the limit is 3000
    design->Pieces[1].Z = 777;
    views.size_Change();
    struct Case {
        double x;
        double centreX;
    } cases[] = {{2900, 2900}, {3000, 3000}, {3100, 1000}, {-500, -500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        s.size.Change = nullptr; // look at the centre alone
        views.viewMouseDown(ViewId::Front, LeftButton, 0, c.x, 10);
        EXPECT_DOUBLE_EQ(s.ZoomCentre.X, c.centreX);
        EXPECT_DOUBLE_EQ(s.ZoomCentre.Y, 10);
        EXPECT_DOUBLE_EQ(s.ZoomCentre.Z, 777); // from the current piece
    }
}

// The click moves the zoom centre and the step together: left goes from step 3 to 4, right back to
// 3. In the top view the vertical axis is Z, so the click's second coordinate lands in
// ZoomCentre.Z.
TEST_F(InputTest, LeftClickZoomsInRightClickOutOthersNothing)
{
    addPiece(*design, 0, 0, 0, 2000, 1);
    views.size_Change();
    ASSERT_EQ(s.size.Value(), 3);
    views.viewMouseDown(ViewId::Top, LeftButton, 0, 100, 100);
    EXPECT_EQ(s.size.Value(), 4);
    EXPECT_DOUBLE_EQ(s.ViewScale, 4);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.Z, 100);
    views.viewMouseDown(ViewId::Top, RightButton, 0, 100, 100);
    EXPECT_EQ(s.size.Value(), 3);
    // Button and modifiers must match exactly, so left and right held together count as neither.
    // The clicks are at 500 while the centre stays at 100: a refused click leaves the centre alone
    // as well as the step.
    for (auto [button, shift] : {std::pair{RightButton, ShiftMask}, {MiddleButton, 0}, {LeftButton, CtrlMask},
                                 {LeftButton | RightButton, 0}}) {
        views.viewMouseDown(ViewId::Top, button, shift, 500, 500);
        EXPECT_EQ(s.size.Value(), 3);
        EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 100);
    }
    // At the end of the range the centre changes but the views do not.
    s.size.setValue(10);
    // Read after the step to 10, because that step itself rescales the view. The click that
    // follows has no step 11 to go to, so nothing recomputes the width.
    const float width = s.Front.Width;
    views.viewMouseDown(ViewId::Front, LeftButton, 0, 700, 20);
    EXPECT_EQ(s.size.Value(), 10);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 700);
    EXPECT_FLOAT_EQ(s.Front.Width, width);
}

// Hovering sets EditorMode and the help topic for the view under the pointer, 1 and 3 for the
// front, 2 and 4 for the top. The return value tells whether the view should take the keyboard
// focus, and only that needs a current piece.
TEST_F(InputTest, HoverTargetsTheWheelLeavesTheEnlarged3DViewAndTakesFocus)
{
    int topic = -1, leaves = 0;
    double listWidth = 0;
    views.hooks().ShowHelpTopic = [&](int16_t t) { topic = t; };
    views.hooks().LeaveEnlarged3D = [&] { ++leaves; };
    views.hooks().SetPieceListWidth = [&](double w) { listWidth = w; };
    s.LayoutState = 1;
    EXPECT_FALSE(views.viewMouseMove(ViewId::Front, 0, 0, 10, 10)); // no current piece: no focus
    EXPECT_EQ(s.EditorMode, 1);
    EXPECT_EQ(s.LayoutState, 0);
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(topic, 3);
    EXPECT_DOUBLE_EQ(listWidth, 1875);
    addPiece(*design, 0, 0, 0, 500, 1);
    EXPECT_TRUE(views.viewMouseMove(ViewId::Top, 0, 0, 10, 10));
    EXPECT_EQ(s.EditorMode, 2);
    EXPECT_EQ(topic, 4);
    // Still 1: the first hover put LayoutState back to 0, so the second had no enlarged view to
    // leave.
    EXPECT_EQ(leaves, 1);
}

TEST_F(InputTest, RulerMeasuresFromTheCornerLaidByTheShiftKey)
{
    addPiece(*design, 800, 300, 800, 500, 1);
    views.size_Change();
    const RulerLines& r = views.scene(ViewId::Top).Ruler;
    views.viewKeyDown(ViewId::Top, KeyShift, ShiftMask);
    EXPECT_DOUBLE_EQ(r.FirstHorizontal.Y1, 800);
    EXPECT_DOUBLE_EQ(r.FirstHorizontal.X2, 2500);
    EXPECT_DOUBLE_EQ(r.FirstVertical.X1, 800);
    EXPECT_DOUBLE_EQ(r.FirstVertical.Y2, s.Top.Height);
    EXPECT_FALSE(r.FirstVertical.Visible); // the key lays the lines; the ruler shows them

    // Only the left button with exactly Shift + Ctrl runs the ruler.
    views.viewMouseMove(ViewId::Top, LeftButton, ShiftMask, 1000, 1000);
    EXPECT_FALSE(r.Label.Visible);
    s.GridSnap = true;
    views.viewMouseMove(ViewId::Top, LeftButton, ShiftMask | CtrlMask, 1123.4, 950.6);
    EXPECT_TRUE(r.FirstVertical.Visible && r.SecondVertical.Visible && r.Label.Visible);
    // Snapping takes the lines down to the 50 mm grid: 1123.4 gives 1100 and 950.6 gives 950. The
    // label sits 10 beyond the pointer on both axes, counted from the unsnapped position.
    EXPECT_DOUBLE_EQ(r.SecondVertical.X1, 1100);
    EXPECT_DOUBLE_EQ(r.SecondHorizontal.Y1, 950);
    EXPECT_DOUBLE_EQ(r.SecondHorizontal.X2, s.Top.Width);
    EXPECT_DOUBLE_EQ(r.Label.Left, 1133.4);
    EXPECT_DOUBLE_EQ(r.Label.Top, 960.6);
    // The caption measures to the pointer, not to the snapped lines: 1123.4 - 800 = 323.4 shows
    // 323 and 950.6 - 800 = 150.6 shows 151, where the lines would give 300 and 150.
    EXPECT_EQ(r.Label.Caption, QStringLiteral("X= 323  Y=151"));
    s.GridSnap = false;
    views.viewMouseMove(ViewId::Top, LeftButton, ShiftMask | CtrlMask, 800.2, 1123.4);
    EXPECT_DOUBLE_EQ(r.SecondVertical.X1, 800);
    EXPECT_DOUBLE_EQ(r.SecondHorizontal.Y1, 1123);
    EXPECT_EQ(r.Label.Caption, QStringLiteral("X=   Y=323")); // no digit for 0

    // In the front view LineY is the vertical line through the corner, LineZ_y the
    // horizontal one, so the label measures from the corner there too.
    const RulerLines& f = views.scene(ViewId::Front).Ruler;
    views.viewKeyDown(ViewId::Front, KeyShift, ShiftMask);
    views.viewMouseMove(ViewId::Front, LeftButton, ShiftMask | CtrlMask, 900, 350);
    EXPECT_DOUBLE_EQ(f.FirstVertical.X1, 800);
    EXPECT_DOUBLE_EQ(f.FirstHorizontal.Y1, 300);
    EXPECT_EQ(f.Label.Caption, QStringLiteral("X= 100  Y=50"));
}

TEST_F(InputTest, ArrowKeysMoveTheSelectedPiecesByOneMillimetre)
{
    for (int i = 0; i < 5; ++i)
        addPiece(*design, 100 * i, 100, 200, 50, 1);
    design->Pieces[2].Selected = FlagTrue;
    design->Pieces[5].Selected = FlagTrue;
    design->CurrentPiece = 1;
    struct Case {
        const char* name;
        ViewId view;
        int key, shift;
        double dx, dy, dz;
    } cases[] = {
        {"right in the front view", ViewId::Front, KeyRight, 0, 1, 0, 0},
        {"left in the top view", ViewId::Top, KeyLeft, 0, -1, 0, 0},
        {"down in the front view raises Y", ViewId::Front, KeyDown, 0, 0, 1, 0},
        {"down in the top view raises Z", ViewId::Top, KeyDown, 0, 0, 0, 1},
        {"up in the top view lowers Z", ViewId::Top, KeyUp, 0, 0, 0, -1},
        {"Ctrl+Right moves nothing", ViewId::Front, KeyRight, CtrlMask, 0, 0, 0},
        {"Alt+Right moves nothing", ViewId::Top, KeyRight, AltMask, 0, 0, 0},
        {"Shift+Ctrl+Right moves nothing", ViewId::Top, KeyRight, ShiftMask | CtrlMask, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies, taken afresh for each key because the moves add up over the table. Piece 3 is
        // not selected and stands for the pieces that must stay put.
        const PieceRecord before2 = design->Pieces[2], before3 = design->Pieces[3], before5 = design->Pieces[5];
        views.viewKeyDown(c.view, c.key, c.shift);
        EXPECT_DOUBLE_EQ(design->Pieces[2].X, before2.X + c.dx);
        EXPECT_DOUBLE_EQ(design->Pieces[5].X, before5.X + c.dx);
        EXPECT_DOUBLE_EQ(design->Pieces[5].Y, before5.Y + c.dy);
        EXPECT_DOUBLE_EQ(design->Pieces[2].Y, before2.Y + c.dy);
        EXPECT_DOUBLE_EQ(design->Pieces[2].Z, before2.Z + c.dz);
        EXPECT_DOUBLE_EQ(design->Pieces[3].X, before3.X);
    }
    EXPECT_EQ(design->CurrentPiece, 5); // the last selected piece moved
    EXPECT_EQ(rebuilds, 0);             // a plain arrow key leaves the 3D scene alone
    // The moved pieces were drawn at their new place over what the view held.
    EXPECT_TRUE(views.scene(ViewId::Top).Images[5].Visible);
    EXPECT_FALSE(views.scene(ViewId::Top).Images[2].Visible);
}

// The typed number must be above 0 before rounding, and the rounded distance has to fit 16 bits.
// So 0.4 passes as a move by 0 with a rebuild, while 0 and -5 do nothing, and 32767.4 passes as
// 32767, the largest value that fits.
TEST_F(InputTest, ShiftArrowMovesByTheTypedDistance)
{
    addPiece(*design, 100, 100, 100, 50, 1);
    design->Pieces[1].Selected = FlagTrue;
    struct Case {
        double result;
        double dx;
        int rebuilt;
    } cases[] = {
        {0, 0, 0},     // cancelled or not above 0: nothing
        {-5, 0, 0},
        {0.4, 0, 1},   // d = 0: redrawn in place, rebuilt
        {2.5, 2, 1},   // halves to even
        {3.5, 4, 1},
        {32767.4, 32767, 1},
        {40000, 0, 0}, // beyond the 16-bit distance: refused
    };
    QString askedTitle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        views.hooks().AskDistance = [&](const QString& title, const QString&) {
            askedTitle = title;
            return c.result;
        };
        // Read for each case, since the moves add up: 100, 102, 106, then 32873. Only the distance
        // is held to 16 bits; the coordinate may go past them.
        const double x = design->Pieces[1].X;
        rebuilds = renders = 0;
        views.viewKeyDown(ViewId::Top, KeyRight, ShiftMask);
        EXPECT_EQ(askedTitle, QStringLiteral("移動"));
        EXPECT_DOUBLE_EQ(design->Pieces[1].X, x + c.dx);
        EXPECT_EQ(rebuilds, c.rebuilt);
        EXPECT_EQ(renders, c.rebuilt);
    }
}

// The range runs from -1000000 to 1000000 and both ends belong to it. A step to 1000001 or
// -1000001 is refused with one message, and the piece keeps its place.
TEST_F(InputTest, ArrowKeysStopAtTheDesignRangeWithAMessage)
{
    addPiece(*design, 1000000, 100, -1000000, 50, 1);
    design->Pieces[1].Selected = FlagTrue;
    ScriptedPrompts p;
    p.answerMessage(Answer::Ok);
    views.viewKeyDown(ViewId::Front, KeyRight, 0);
    p.answerMessage(Answer::Ok);
    views.viewKeyDown(ViewId::Top, KeyUp, 0);
    EXPECT_EQ(p.asked().size(), 2u);
    EXPECT_EQ(p.lastText(), views.texts().RangeRefusal);
    EXPECT_EQ(design->Pieces[1].X, 1000000);
    EXPECT_EQ(design->Pieces[1].Z, -1000000);
    views.viewKeyDown(ViewId::Front, KeyLeft, 0); // back into the range: no message
    EXPECT_EQ(design->Pieces[1].X, 999999);
}

// The piece is current but not selected, so the 25 typed moves nothing. The rebuild follows from
// the accepted distance, not from a piece having moved.
TEST_F(InputTest, ShiftArrowWithNothingSelectedStillAsksAndRebuilds)
{
    addPiece(*design, 100, 100, 100, 50, 1);
    ScriptedPrompts prompts; // without the calculator the question goes to an input box
    prompts.answerInput(QStringLiteral("25"));
    views.viewKeyDown(ViewId::Front, KeyUp, ShiftMask);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("移動"));
    EXPECT_DOUBLE_EQ(design->Pieces[1].Y, 100);
    EXPECT_EQ(rebuilds, 1);
}

// Space adds 1 to the orientation and starts again at 1 after 6, so 6 becomes 1 and then 2. Only
// the record changes: the scene keeps the picture drawn for orientation 6 until something redraws
// it.
TEST_F(InputTest, SpaceTurnsTheCurrentPieceWithoutRedrawing)
{
    addPiece(*design, 0, 0, 0, 500, 6);
    views.RedrawViews();
    const size_t figures = views.scene(ViewId::Top).Surface.Figures.size();
    views.viewKeyDown(ViewId::Top, KeySpace, 0);
    EXPECT_EQ(design->Pieces[1].Orientation, 1);
    views.viewKeyDown(ViewId::Front, KeySpace, ShiftMask); // any modifier
    EXPECT_EQ(design->Pieces[1].Orientation, 2);
    EXPECT_EQ(views.scene(ViewId::Top).Surface.Figures.size(), figures);
    EXPECT_EQ(views.scene(ViewId::Top).Images[1].Picture, Grain::Z); // still the old picture
    design->CurrentPiece = 0;
    views.viewKeyDown(ViewId::Top, KeySpace, 0); // turns the template entry, shown nowhere
    EXPECT_EQ(design->Pieces[0].Orientation, 1);
    EXPECT_EQ(rebuilds, 0);
}
