// Drawing the views: the grid, one piece with its images and outline, the full
// repaint and the overall-size marks.
#include "views2d_fixtures.h"
#include "views2d/views2d.h"

#include <gtest/gtest.h>

namespace {

// Checks the scenes Views2D leaves behind, as plain data and without painting. Each test places
// pieces in the design, sets the shared view state, calls DrawViewGrid, DrawCurrentPiece or
// RedrawViews, then reads the grid, images, figures and size marks from the two scenes. Values are
// in millimetres: the front scene shows X across and Y down, the top scene X across and Z down.
// The scene references bind to the base fixture's views, which is built before them. A changed
// design or state shows up in the scenes only after the next draw call.
struct DrawingTest : ViewsTest {
    ViewScene& front = views.scene(ViewId::Front);
    ViewScene& top = views.scene(ViewId::Top);
    std::array<uint32_t, Capacity::Colours + 1> colours{};

    void SetUp() override
    {
        // The base SetUp has to run as well, since this override replaces it: it sets the view
        // extents and installs the hooks that count 3D rebuilds and renders.
        ViewsTest::SetUp();
        // Each colour equals its own index, so an expected colour in a test names the table entry
        // that was picked. Entry 0 stays 0 and is never expected.
        for (int i = 1; i <= Capacity::Colours; ++i)
            colours[static_cast<size_t>(i)] = static_cast<uint32_t>(i);
        // The table is handed over by address; as a fixture member it outlives SetUp and is still
        // there while the test body draws.
        views.setFillColours(&colours);
        // The mark distances and the label position expected further down are worked out for this
        // scale.
        s.ViewScale = 3;
    }
};

} // namespace

TEST_F(DrawingTest, GridRunsFromZeroToTheVisibleExtentCutToTheStep)
{
    // Extents are left plus width and top plus height, cut down to a multiple of 50. In the first
    // case 1234 becomes 1200. In the second the larger left, 100, plus the top view's width 1000
    // gives 1100, and its height 620 gives 600. In the third -500 + 1234 = 734 becomes 700. In the
    // last the front view alone counts: 100 + 1234 = 1334 becomes 1300.
    struct Case {
        const char* name;
        int16_t layout;
        ViewRect front, top;
        float h, v;
    } cases[] = {
        {"both views 0..1234", 0, {0, 0, 1234, 800}, {0, 0, 1234, 800}, 1200, 800},
        {"larger left origin of the two with the top view's width", 0, {100, 0, 1234, 800}, {-500, 0, 1000, 620}, 1100, 600},
        {"panned left of 0 leaves only lines at 0 and beyond", 0, {-500, -300, 1234, 800}, {-500, -300, 1234, 800}, 700, 500},
        {"enlarged front view follows the front view alone", 2, {100, 0, 1234, 800}, {-500, 0, 1000, 620}, 1300, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.LayoutState = c.layout;
        s.Front = c.front;
        s.Top = c.top;
        views.DrawViewGrid();
        // Grid is tested before the lines below dereference it; a failed ASSERT leaves the whole
        // test, so the remaining cases are not run.
        ASSERT_TRUE(front.Surface.Grid && top.Surface.Grid);
        EXPECT_EQ(front.Surface.Grid->Step, 50);
        EXPECT_FLOAT_EQ(front.Surface.Grid->HorizontalExtent, c.h);
        EXPECT_FLOAT_EQ(front.Surface.Grid->VerticalExtent, c.v);
        EXPECT_FLOAT_EQ(top.Surface.Grid->HorizontalExtent, c.h);
        // Each view's lines run to its own visible right and bottom edges.
        EXPECT_DOUBLE_EQ(front.Surface.Grid->RightEdge, c.front.Left + c.front.Width);
        EXPECT_DOUBLE_EQ(top.Surface.Grid->BottomEdge, c.top.Top + c.top.Height);
    }
}

TEST_F(DrawingTest, DesignNotReadyDrawsAndFloorsNothing)
{
    addPiece(*design, 12.7, -0.5, 3.2, 899.9f, 1);
    s.DesignReady = false;
    views.DrawCurrentPiece(1);
    EXPECT_FALSE(front.Surface.Grid);
    EXPECT_TRUE(front.Surface.Figures.empty());
    // The fraction survives because flooring is part of a draw, and a draw before the design is
    // ready must leave the stored pieces as they are.
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 12.7);
}

TEST_F(DrawingTest, EveryDrawFloorsEveryPieceToWholeMillimetres)
{
    // Piece 1 is not the current one when the draw comes, which shows that flooring reaches beyond
    // the piece being drawn.
    addPiece(*design, 12.7, -0.5, 3.2, 899.9f, 1);
    addPiece(*design, 100, 100, 100, -5, 1);
    float shownLength = -1;
    views.hooks().ShowCurrentLength = [&](float l) { shownLength = l; };
    views.DrawCurrentPiece(0); // piece 2 current
    EXPECT_DOUBLE_EQ(design->Pieces[1].X, 12);
    // Rounding goes down, not towards zero: -0.5 becomes -1.
    EXPECT_DOUBLE_EQ(design->Pieces[1].Y, -1);
    EXPECT_DOUBLE_EQ(design->Pieces[1].Z, 3);
    EXPECT_FLOAT_EQ(design->Pieces[1].Length, 899);
    EXPECT_FLOAT_EQ(design->Pieces[2].Length, 0); // the current piece's negative length is repaired
    EXPECT_FLOAT_EQ(shownLength, 0);
}

TEST_F(DrawingTest, ImagesTakeTheGrainAndExtentsOfTheOrientation)
{
    // The batten is 1000 long, 89 wide and 39 thick. Orientations 1 and 4 lay the length along X,
    // 2 and 5 along Z, 3 and 6 along Y; within each pair width and thickness change places. The
    // grain follows the length as seen in that view: X when it runs across the image, Y when it
    // runs down it, Z when it points at the viewer.
    struct Case {
        int16_t orientation;
        Grain top, front;
        double topW, topH, frontW, frontH;
    } cases[] = {
        {1, Grain::X, Grain::X, 1000, 89, 1000, 39},
        {2, Grain::Y, Grain::Z, 89, 1000, 89, 39},
        {3, Grain::Z, Grain::Y, 39, 89, 39, 1000},
        {4, Grain::X, Grain::X, 1000, 39, 1000, 89},
        {5, Grain::Y, Grain::Z, 39, 1000, 39, 89},
        {6, Grain::Z, Grain::Y, 89, 39, 89, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        // Emptying the design makes addPiece hand out number 1 again, so each case is drawn as the
        // only piece.
        design->PieceCount = 0;
        const int n = addPiece(*design, 10, 20, 30, 1000, c.orientation);
        views.DrawCurrentPiece(0);
        const PieceImage& ti = top.Images[static_cast<size_t>(n)];
        const PieceImage& fi = front.Images[static_cast<size_t>(n)];
        EXPECT_TRUE(ti.Visible && fi.Visible);
        EXPECT_EQ(ti.Picture, c.top);
        EXPECT_EQ(fi.Picture, c.front);
        EXPECT_DOUBLE_EQ(ti.Left, 10);
        EXPECT_DOUBLE_EQ(ti.Top, 30);
        EXPECT_DOUBLE_EQ(fi.Top, 20);
        EXPECT_DOUBLE_EQ(ti.Width, c.topW);
        EXPECT_DOUBLE_EQ(ti.Height, c.topH);
        EXPECT_DOUBLE_EQ(fi.Width, c.frontW);
        EXPECT_DOUBLE_EQ(fi.Height, c.frontH);
    }
}

TEST_F(DrawingTest, OutlineColourFollowsSelectionDragAndPartColours)
{
    const int n = addPiece(*design, 0, 0, 0, 500, 1);
    PieceRecord& p = design->Pieces[static_cast<size_t>(n)];
    // A selected piece gives a Box, an unselected one an Outline. Colouring by part replaces the
    // usual colour, but a drag in mode 1 on the selected piece still turns it white. Rows beyond
    // the 200 colours wrap as (row - 1) % 200 + 1, so 201 gives 1 and 400 gives 200, never the
    // unused entry 0.
    struct Case {
        const char* name;
        int16_t selected;
        int16_t dragMode;
        bool byPart;
        int16_t row;
        SurfaceFigure::Kind kind;
        uint32_t colour;
    } cases[] = {
        {"selected", FlagTrue, 0, false, 3, SurfaceFigure::Kind::Box, rgbColour(200, 200, 155)},
        {"selected while the pointer rests on it", FlagTrue, 5, false, 3, SurfaceFigure::Kind::Box, rgbColour(255, 255, 255)},
        {"selected, coloured by part", FlagTrue, 0, true, 3, SurfaceFigure::Kind::Box, 3},
        {"selected, dragging wins over the part colour", FlagTrue, 1, true, 3, SurfaceFigure::Kind::Box, rgbColour(255, 255, 255)},
        {"not selected", FlagFalse, 5, false, 3, SurfaceFigure::Kind::Outline, rgbColour(255, 255, 255)},
        {"not selected, coloured by part", FlagFalse, 0, true, 7, SurfaceFigure::Kind::Outline, 7},
        {"row past the colour table wraps to 1", FlagFalse, 0, true, 201, SurfaceFigure::Kind::Outline, 1},
        {"row 400 takes colour 200", FlagFalse, 0, true, 400, SurfaceFigure::Kind::Outline, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.Selected = c.selected;
        p.PartsRow = c.row;
        s.DragMode = c.dragMode;
        s.ColourByPart = c.byPart;
        views.DrawCurrentPiece(1);
        ASSERT_FALSE(top.Surface.Figures.empty());
        // The last figure is the one the latest draw added, so this holds whether or not figures
        // of earlier cases are still in the list.
        EXPECT_EQ(top.Surface.Figures.back().kind, c.kind);
        EXPECT_EQ(top.Surface.Figures.back().Colour, c.colour);
        EXPECT_EQ(front.Surface.Figures.back().Colour, c.colour);
    }
}

TEST_F(DrawingTest, CornerValuesMoveTheOutlineInwards)
{
    const int n = addPiece(*design, 100, 200, 300, 1000, 1);
    PieceRecord& p = design->Pieces[static_cast<size_t>(n)];
    for (int k = 1; k <= 8; ++k)
        p.Corners[static_cast<size_t>(k)] = k; // orientation 1: block 3 in order, block 4 turned
    views.DrawCurrentPiece(1);
    ASSERT_EQ(top.Surface.Figures.size(), 2u);
    // Top view, first outline: (X + b3(1), Z + b1(2)) .. with block 1 all 0.
    const auto& t = top.Surface.Figures[0].Points;
    // Corner values shorten the piece from both ends: they are added at the left end, X 100, and
    // subtracted at the right end, X 1100. So 1 gives 101 and 4 gives 1096, while Z keeps its
    // plain 300 and 389.
    EXPECT_EQ(t[0], QPointF(101, 300));
    EXPECT_EQ(t[1], QPointF(1100 - 4, 300));
    EXPECT_EQ(t[2], QPointF(1100 - 3, 389));
    EXPECT_EQ(t[3], QPointF(102, 389));
    // Front view, second outline from block 4 = c5, c1, c4, c8, c6, c2, c3, c7.
    const auto& f = front.Surface.Figures[1].Points;
    EXPECT_EQ(f[0], QPointF(100 + 6, 200));  // b4(5) = c6
    EXPECT_EQ(f[1], QPointF(1100 - 7, 200)); // b4(8) = c7
    EXPECT_EQ(f[2], QPointF(1100 - 3, 239)); // b4(7) = c3
    EXPECT_EQ(f[3], QPointF(100 + 2, 239));  // b4(6) = c2
}

TEST_F(DrawingTest, HiddenCurrentPieceKeepsItsOutlineButNoImages)
{
    const int n = addPiece(*design, 0, 0, 0, 500, 1);
    // Shown governs the images alone; the two outlines of an unselected piece are still expected,
    // so the current piece can be seen while hidden.
    design->Pieces[static_cast<size_t>(n)].Shown = FlagFalse;
    views.DrawCurrentPiece(1);
    EXPECT_FALSE(top.Images[1].Visible);
    EXPECT_FALSE(front.Images[1].Visible);
    EXPECT_EQ(front.Surface.Figures.size(), 2u);
}

TEST_F(DrawingTest, RedrawShowsOnlyTheCurrentPiecesImagesAndDrawsItLast)
{
    addPiece(*design, 0, 0, 0, 500, 1);
    addPiece(*design, 600, 0, 0, 500, 2);
    addPiece(*design, 1200, 0, 0, 500, 3);
    design->CurrentPiece = 2;
    design->Pieces[2].Selected = FlagTrue;
    // The maximum is raised first so that 321 lies within the range when it is set.
    s.DispSC.setMax(5000);
    s.DispSC.setValue(321);
    views.RedrawViews();
    // The redraw goes through all the pieces, yet the current number must be the same afterwards.
    EXPECT_EQ(design->CurrentPiece, 2);
    EXPECT_FALSE(top.Images[1].Visible);
    EXPECT_TRUE(top.Images[2].Visible);
    EXPECT_FALSE(front.Images[3].Visible);
    // Hidden images were placed all the same.
    EXPECT_DOUBLE_EQ(top.Images[3].Left, 1200);
    // Two outlines for each unselected piece, a box for the selected one, and the
    // current piece once more on top.
    ASSERT_EQ(top.Surface.Figures.size(), 2u + 1u + 2u + 1u);
    EXPECT_EQ(top.Surface.Figures.back().kind, SurfaceFigure::Kind::Box);
    EXPECT_DOUBLE_EQ(top.Surface.Figures.back().Points[0].x(), 600);
    EXPECT_DOUBLE_EQ(front.TitleLeft, 321);

    design->CurrentPiece = 0;
    views.RedrawViews();
    // With no current piece the title goes back to 0, although DispSC still holds 321.
    EXPECT_DOUBLE_EQ(front.TitleLeft, 0);
    EXPECT_FALSE(top.Images[2].Visible);
}

TEST_F(DrawingTest, EmptyDesignLeavesOnlyTheGridAndHidesTheMarks)
{
    addPiece(*design, 0, 0, 0, 500, 1);
    views.RedrawViews();
    // Without this first redraw the marks might never have been visible, and the checks for hidden
    // marks below would prove nothing.
    EXPECT_TRUE(front.Marks[0].Label.Visible);
    const double centre = s.DesignBounds.X.Centre;
    design->PieceCount = 0;
    design->CurrentPiece = 0;
    views.RedrawViews();
    EXPECT_TRUE(front.Surface.Grid);
    EXPECT_TRUE(front.Surface.Figures.empty());
    EXPECT_FALSE(top.Images[1].Visible);
    for (const SizeMark* m : {&front.Marks[0], &front.Marks[1], &top.Marks[0]}) {
        EXPECT_FALSE(m->Label.Visible);
        for (const MarkLine& l : m->Lines)
            EXPECT_FALSE(l.Visible);
    }
    // An empty design has no extent to measure, so the bounds of the last drawn design are kept.
    EXPECT_DOUBLE_EQ(s.DesignBounds.X.Centre, centre);
}

TEST_F(DrawingTest, SizeMarksOfOneBatten)
{
    addPiece(*design, 100, 800, 800, 1820, 1);
    views.RedrawViews();
    const SizeMark& w = front.Marks[0];
    EXPECT_DOUBLE_EQ(w.Lines[1].X1, 100);
    EXPECT_DOUBLE_EQ(w.Lines[1].X2, 1920);
    // The piece ends at Y 800 + 39 = 839. The distances below it shrink with the scale: 200 / 3 =
    // 66.667 for the measuring line, 40 / 3 = 13.333 and 360 / 3 = 120 for the ends of the line
    // beside it.
    EXPECT_NEAR(w.Lines[1].Y1, 839 + 66.667, 0.001);
    EXPECT_NEAR(w.Lines[0].Y1, 839 + 13.333, 0.001);
    EXPECT_NEAR(w.Lines[0].Y2, 839 + 120, 0.001);
    EXPECT_EQ(w.Label.Caption, QStringLiteral("横幅最大=1820mm"));
    EXPECT_EQ(front.Marks[1].Label.Caption, QStringLiteral("高さ最大=39mm"));
    EXPECT_EQ(top.Marks[0].Label.Caption, QStringLiteral("奥行最大89mm"));
    EXPECT_DOUBLE_EQ(top.Marks[0].Label.Top, 800 + 44.5);
    // The width label is placed by its width divided by the scale twice.
    EXPECT_NEAR(w.Label.Left, 1010 - (1455.0 / 3 / 2) / 3, 1e-9);

    // Doubling the scale halves the marks' distance from the design in mm.
    s.ViewScale = 6;
    // The reference w still names the same mark, but its numbers change only when the views are
    // redrawn: 200 / 6 = 33.333.
    views.RedrawViews();
    EXPECT_NEAR(w.Lines[1].Y1, 839 + 33.333, 0.001);
}

TEST_F(DrawingTest, SizeMarksOfADesignAtNegativeXOrHalfMillimetres)
{
    addPiece(*design, -500, 0, 0, 400, 1);
    views.RedrawViews();
    EXPECT_DOUBLE_EQ(front.Marks[0].Lines[1].X1, -500);
    EXPECT_DOUBLE_EQ(front.Marks[0].Lines[1].X2, 0); // the maximum never drops below 0
    // The piece covers -500..-100 and is 400 long, but the maximum stays at 0, so the caption
    // reads 500.
    EXPECT_EQ(front.Marks[0].Label.Caption, QStringLiteral("横幅最大=500mm"));

    design->PieceCount = 0;
    addPiece(*design, 0, 0, 0, 1000, 1, 1); // 89.5 wide along Z
    views.texts().DepthPrefix = QStringLiteral("Depth max ");
    views.RedrawViews();
    // Flooring applies to position and length, not to the material's width, so the half millimetre
    // reaches the caption.
    EXPECT_EQ(top.Marks[0].Label.Caption, QStringLiteral("Depth max 89.5mm"));
}

TEST_F(DrawingTest, NoCurrentPieceDrawsNoTemplatePiece)
{
    addPiece(*design, 0, 0, 0, 500, 1);
    // Slot 0 gets a complete, drawable piece at another X, so a draw that took number 0 for a real
    // piece would leave figures and an image to be found.
    design->Pieces[0] = design->Pieces[1]; // the template of the next added piece
    design->Pieces[0].X = 800;
    // addPiece made piece 1 current, so the number has to be cleared by hand; 0 stands for no
    // current piece.
    design->CurrentPiece = 0;
    int lengthsShown = 0;
    views.hooks().ShowCurrentLength = [&](float) { ++lengthsShown; };
    views.DrawCurrentPiece(1);
    EXPECT_TRUE(top.Surface.Figures.empty());
    EXPECT_FALSE(top.Images[0].Visible);
    views.RedrawViews();
    EXPECT_EQ(top.Surface.Figures.size(), 2u); // piece 1 only
    EXPECT_FALSE(top.Images[0].Visible);
    EXPECT_FALSE(top.Images[1].Visible);
    // Neither the single draw nor the full redraw may report a length, as there is no current
    // piece to take it from.
    EXPECT_EQ(lengthsShown, 0);
}
