// The zoom recomputation, the scroll bars, the grid-step box and the centre button.
#include "views2d_fixtures.h"
#include "views2d/views2d.h"

#include <gtest/gtest.h>

namespace {

struct ZoomTest : ViewsTest {
    void SetUp() override
    {
        ViewsTest::SetUp();
        // 1 stands for a loaded window, in which scrolling repaints. A zoom with a grid step below
        // 10 mm sets it to 0, which several tests check.
        s.LoadComplete = 1;
    }
    // Zoom to step `step` without going through the bar's Change event.
    void zoom(int step)
    {
        // Without the handler the bar's own event cannot recompute, and the direct call below does
        // it exactly once. That call also covers a step equal to the current one, for which
        // setValue raises no event. The handler stays off for the rest of the test.
        s.size.Change = nullptr;
        s.size.setValue(step);
        views.size_Change();
    }
};

} // namespace

TEST_F(ZoomTest, ZoomStepsGiveTheTableScaleAndVisibleWidth)
{
    const double scales[] = {1, 2, 2, 3, 4, 6, 10, 15, 20, 30, 40};
    // Each width is 7500 divided by the scale, so scale 40 leaves 187.5 mm; the heights follow
    // from 4920 in the same way. Steps 1 and 2 share scale 2.
    const float widths[] = {7500, 3750, 3750, 2500, 1875, 1250, 750, 500, 375, 250, 187.5f};
    for (int step = 0; step <= 10; ++step) {
        SCOPED_TRACE(step);
        zoom(step);
        EXPECT_DOUBLE_EQ(s.ViewScale, scales[step]);
        EXPECT_FLOAT_EQ(s.Front.Width, widths[step]);
        EXPECT_FLOAT_EQ(s.Top.Height, 4920.0f / float(scales[step]));
    }
    EXPECT_EQ(s.LoadComplete, 1);
    EXPECT_EQ(rebuilds, 11);
    EXPECT_EQ(renders, 11);
}

// Min lies 100 before the near side but not below 0, and for positive X Max is the far side plus
// the near side's coordinate: 800..1700 gives 700 and 1700 + 800 = 2500, 50..950 gives 0 and 1000.
// At negative X Max falls below Min; the value then lies between -600 and 0, so the last check
// leaves just 0.
TEST_F(ZoomTest, ScrollRangesReachAsFarBeyondTheDesignAsItsNearSideLiesFromZero)
{
    struct Case {
        const char* name;
        double x;
        float length;
        int16_t min, max;
    } cases[] = {
        {"design 800..1700", 800, 900, 700, 2500},
        {"near side at 50 keeps Min at 0", 50, 900, 0, 1000},
        {"design at negative X", -600, 400, 0, -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design->PieceCount = 0;
        addPiece(*design, c.x, 800, 800, c.length, 1);
        zoom(3);
        EXPECT_EQ(s.DispSC.Min(), c.min);
        EXPECT_EQ(s.DispSC.Max(), c.max);
        EXPECT_GE(s.DispSC.Value(), 0);
    }
}

TEST_F(ZoomTest, DesignBeyondSixteenBitsKeepsTheOldMax)
{
    addPiece(*design, 800, 800, 800, 900, 1);
    zoom(3);
    ASSERT_EQ(s.DispSC.Max(), 2500);
    addPiece(*design, 32000, 800, 800, 900, 1);
    zoom(3);
    EXPECT_EQ(s.DispSC.Max(), 2500); // 32900 + 800 does not fit
    EXPECT_EQ(s.DispSC.Min(), 700);
}

TEST_F(ZoomTest, CentringOnAPointInsideBelowAndBeyondTheRange)
{
    // Design from Y 800 to 1900, so DispSCY runs 700..2700; the front view is 1640 mm high.
    addPiece(*design, 800, 800, 800, 1100, 3);
    struct Case {
        const char* name;
        double centreY;
        float top;
        int16_t value;
    } cases[] = {
        {"below Min", 1500, 700, 700},
        {"inside", 2000, 1180, 1180},
        {"beyond Max ends centred on the far side", 4000, 1080, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The top edge is the centre less half the view's height, 820: 2000 gives 1180. 1500 gives
        // 680, which is raised to Min 700. 4000 gives 3180, beyond Max 2700, and is not cut to
        // Max: the view centres on the design's far side instead, 1900 - 820 = 1080.
        s.ZoomCentre.Y = c.centreY;
        zoom(3);
        EXPECT_EQ(s.DispSCY.Min(), 700);
        EXPECT_EQ(s.DispSCY.Max(), 2700);
        EXPECT_FLOAT_EQ(s.Front.Height, 1640);
        EXPECT_FLOAT_EQ(s.Front.Top, c.top);
        EXPECT_EQ(s.DispSCY.Value(), c.value);
    }
}

TEST_F(ZoomTest, WithoutACentreTheViewsOpenAtTheScrollMinima)
{
    addPiece(*design, 800, 900, 1000, 900, 1);
    zoom(3);
    EXPECT_FLOAT_EQ(s.Top.Left, 700);
    EXPECT_FLOAT_EQ(s.Front.Left, 700);
    EXPECT_FLOAT_EQ(s.Front.Top, 800);
    EXPECT_FLOAT_EQ(s.Top.Top, 900);
}

TEST_F(ZoomTest, PiecesAtNegativeCoordinatesNeverScrollBelowZero)
{
    addPiece(*design, -900, -700, -500, 400, 1);
    s.ZoomCentre = {-2000, -2000, -2000};
    zoom(3);
    for (const ScrollValue* bar : {&s.DispSC, &s.DispSCY, &s.DispSCZ}) {
        EXPECT_EQ(bar->Min(), 0);
        EXPECT_EQ(bar->Value(), 0);
    }
    EXPECT_FLOAT_EQ(s.Front.Left, 0);
    EXPECT_FLOAT_EQ(s.Top.Top, 0);
}

TEST_F(ZoomTest, EmptyDesignOpensAtZero)
{
    s.DispSC.setValue(300);
    zoom(3);
    // With no piece to narrow them the bounds keep their starting values, whose middle this is:
    // half of 9999999. The views must open at 0 and not there.
    EXPECT_DOUBLE_EQ(s.DesignBounds.X.Centre, 4999999.5);
    EXPECT_FLOAT_EQ(s.Top.Left, 0);
    EXPECT_FLOAT_EQ(s.Front.Top, 0);
    EXPECT_EQ(s.DispSC.Value(), 0);
    EXPECT_EQ(s.LoadComplete, 1);
}

TEST_F(ZoomTest, CentreButtonAlternatesNearAndFarCorner)
{
    addPiece(*design, 0, 0, 0, 100, 1);
    addPiece(*design, 2000, 1500, 1200, 900, 1); // current: X 2000..2900, Y 1500..1539, Z 1200..1289
    zoom(3);
    views.centreOnCurrentPiece();
    EXPECT_EQ(s.LastCentreMode, 3);
    // The request is back at 0 once the views are centred, while LastCentreMode keeps the choice,
    // 3 for the near corner and 4 for the far one. The next press takes the other corner from it.
    EXPECT_EQ(s.CentreOnPieceMode, 0);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 2000);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.Y, 1500);
    EXPECT_FLOAT_EQ(s.Top.Left, 2000 - 1250);
    EXPECT_FLOAT_EQ(s.Front.Left, 2000 - 1250);
    EXPECT_FLOAT_EQ(s.Front.Top, 1500 - 820);
    EXPECT_FLOAT_EQ(s.Top.Top, 1200 - 820);

    views.centreOnCurrentPiece();
    EXPECT_EQ(s.LastCentreMode, 4);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 2900);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.Y, 1539);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.Z, 1289);
    EXPECT_FLOAT_EQ(s.Top.Left, 2900 - 1250);

    // A later recomputation (a resize, a zoom step) keeps the far corner.
    zoom(3);
    EXPECT_FLOAT_EQ(s.Top.Left, 2900 - 1250);
    views.centreOnCurrentPiece();
    EXPECT_EQ(s.LastCentreMode, 3);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 2000);

    // A pick in the 3D view applies the last choice to the newly current piece.
    design->CurrentPiece = 1;
    // This call repeats the last choice without switching it: mode 3 takes the near corner of
    // piece 1, at X 0.
    views.zoomWithLastCentre();
    EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 0);
    EXPECT_EQ(s.CentreOnPieceMode, 0);
    EXPECT_EQ(s.LastCentreMode, 3);
}

// A current piece exists, yet with no earlier choice of corner there is nothing to apply, so the
// centre set by hand stays.
TEST_F(ZoomTest, PickBeforeTheCentreButtonKeepsTheZoomCentre)
{
    addPiece(*design, 2000, 1500, 1200, 900, 1);
    s.ZoomCentre = {123, 456, 789};
    views.zoomWithLastCentre();
    EXPECT_DOUBLE_EQ(s.ZoomCentre.X, 123);
    EXPECT_DOUBLE_EQ(s.ZoomCentre.Z, 789);
}

TEST_F(ZoomTest, GridStepBelowTenStopsTheZoomAndTheScrollRepaints)
{
    addPiece(*design, 800, 800, 800, 900, 1);
    zoom(3);
    const ViewRect before = s.Front;
    s.DispSC.setValue(900);
    views.gridComboChange(QStringLiteral("5"));
    EXPECT_EQ(s.GridSize, 5);
    EXPECT_EQ(views.scene(ViewId::Front).Surface.Grid->Step, 50); // not repainted

    zoom(5);
    EXPECT_DOUBLE_EQ(s.ViewScale, 6);
    // The scale already reads 6 although the zoom stopped: the width stays 2500 where step 5 would
    // give 1250. The 0 left in LoadComplete is what keeps the scroll below from repainting.
    EXPECT_EQ(s.LoadComplete, 0);
    EXPECT_FLOAT_EQ(s.Front.Width, before.Width); // not rescaled
    const size_t figures = views.scene(ViewId::Top).Surface.Figures.size();
    views.scene(ViewId::Top).Surface.Figures.clear();
    s.DispSC.setValue(1000);
    EXPECT_FLOAT_EQ(s.Top.Left, 1000); // the edge moves ...
    EXPECT_TRUE(views.scene(ViewId::Top).Surface.Figures.empty()); // ... without a repaint
    EXPECT_GT(figures, 0u);

    views.gridComboClick(QStringLiteral("100mm"));
    EXPECT_EQ(s.GridSize, 100);
    EXPECT_EQ(views.scene(ViewId::Front).Surface.Grid->Step, 100);
}

TEST_F(ZoomTest, GridStepsBelowOneOrBeyondSixteenBitsAreRefused)
{
    for (const char* text : {"0", "", "abc", "-50", "0.4", "40000"}) {
        SCOPED_TRACE(text);
        s.GridSize = 50;
        views.gridComboChange(QString::fromUtf8(text));
        EXPECT_EQ(s.GridSize, 50);
    }
    // The zoom reads the box's text too: it keeps the step but stops, as for any step
    // below 10 mm, and goes on once the box holds a usable step again.
    s.GridText = QStringLiteral("0");
    zoom(3);
    EXPECT_EQ(s.GridSize, 50);
    EXPECT_EQ(s.LoadComplete, 0);
    // The stop looks at the number in the box, not at the step in use: 0 is below 10 and stops the
    // zoom, 40000 is not, so the zoom runs through with the kept step of 50.
    s.GridText = QStringLiteral("40000");
    zoom(3);
    EXPECT_EQ(s.GridSize, 50);
    EXPECT_EQ(s.LoadComplete, 1);
    s.GridSnap = true;
    s.GridSize = 1;
    EXPECT_DOUBLE_EQ(views.grid_hosei(12.5), 12);
}

TEST_F(ZoomTest, EachScrollBarPansItsOwnView)
{
    addPiece(*design, 800, 800, 800, 900, 1);
    zoom(3);
    s.DispSC.setMax(5000);
    s.DispSCY.setMax(5000);
    s.DispSCZ.setMax(5000);
    const ViewRect front = s.Front, top = s.Top;
    s.DispSCY.setValue(1234);
    EXPECT_FLOAT_EQ(s.Front.Top, 1234);
    EXPECT_FLOAT_EQ(s.Top.Top, top.Top);
    s.DispSCZ.setValue(1500);
    EXPECT_FLOAT_EQ(s.Top.Top, 1500);
    EXPECT_FLOAT_EQ(s.Front.Top, 1234);
    s.DispSC.setValue(2000);
    EXPECT_FLOAT_EQ(s.Front.Left, 2000);
    EXPECT_FLOAT_EQ(s.Top.Left, 2000);
    EXPECT_NE(front.Left, 2000);
    // With the window loaded every step repaints: the grid follows the new edge.
    EXPECT_DOUBLE_EQ(views.scene(ViewId::Top).Surface.Grid->RightEdge, 2000 + 2500);
}

// Snapping goes to the grid multiple at or below the value, also for negative ones: with step 50,
// 149.9 gives 100 and -10 gives -50. Without it the value is rounded to whole millimetres with
// halves going up, so 12.5 gives 13 and -12.5 gives -12.
TEST_F(ZoomTest, GridRoundingWithAndWithoutSnapping)
{
    struct Case {
        bool snap;
        double v, expected;
    } cases[] = {
        {true, 149.9, 100}, {true, 150, 150}, {true, -10, -50},
        {false, 12.5, 13},  {false, 12.49, 12}, {false, -12.5, -12}, {false, -12.6, -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        s.GridSnap = c.snap;
        EXPECT_DOUBLE_EQ(views.grid_hosei(c.v), c.expected);
    }
}
