// The three-view drawing: scale and layout, snap markers, label places, the segments of
// one dimension line, and the painted outlines on an image.
#include "fixtures.h"

#include <QPainter>

namespace {

// A 2x4 of 1820 lying flat at the origin: 1820 across, 39 high, 89 deep.
struct FlatPiece : ::testing::Test {
    std::unique_ptr<Design> design = makeDesign();
    DimensionTable table;
    DimensionLayout layout;
    SnapMarkerTable markers;
    DimensionExtents extents;

    void SetUp() override
    {
        // The extents are measured once, for this one piece. A test that changes the pieces and
        // relies on the scale has to measure again.
        addPiece(*design, 0, 0, 0, 1820, 1);
        extents = measurePieceExtents(*design);
    }
    // Lays out whatever the design and table hold at the time of the call. It fills the fixture's
    // layout and markers and returns the frame with the scale and the labels.
    DimensionFrame lay(int zoomValue = 40, QSize pixels = {1000, 600})
    {
        DrawingOptions o;
        o.zoomValue = zoomValue;
        return layOutDimensionDrawing(*design, table, extents, o, pixels, layout, markers);
    }
};

} // namespace

TEST_F(FlatPiece, LayoutOfTheThreeViews)
{
    lay();
    // The origins are negative because a canvas point is the view's own coordinate less its
    // origin: front-view (1820, 39) becomes 1820 + 600 = 2420 and 39 + 1289 = 1328.
    EXPECT_DOUBLE_EQ(layout.OriginH, -600);
    EXPECT_DOUBLE_EQ(layout.TopOriginV, -480);
    EXPECT_DOUBLE_EQ(layout.FrontOriginV, -1289);
    // The side view's origin across. It lies 3020 to the right, 600 beyond the front view's right
    // edge at 2420, and shares the front view's height: (89, 39) becomes 3109, 1328.
    EXPECT_DOUBLE_EQ(layout.SideBase - (layout.Width + 4 * layout.DrawingUnit), -3020);
    EXPECT_EQ(canvasPoint(layout, 1, 1820, 39), QPointF(2420, 1328));
    EXPECT_EQ(canvasPoint(layout, 2, 1820, 89), QPointF(2420, 569));
    EXPECT_EQ(canvasPoint(layout, 3, 89, 39), QPointF(3109, 1328));
}

TEST_F(FlatPiece, ScaleFollowsTheZoomAndTheCentre)
{
    // E = W + D = 1909 (W x 1.4 > H); a = 600 / 1000, so F = 3181.67 -> 3182.
    struct {
        const char* name;
        int zoomValue;
        QPointF centre;
        double height, width, top, left;
    } cases[] = {
        {"largest zoom", 40, {}, (1909 * 1.2 + 1200) / 10, (3182 * 1.2 + 1200) / 10, 0, 0},
        {"factor 10", 31, {}, 1909 * 1.2 + 1200, 3182 * 1.2 + 1200, 0, 0},
        {"centred", 31, {3000, 2000}, 1909 * 1.2 + 1200, 3182 * 1.2 + 1200, 2000 - (1909 * 1.2 + 1200) / 2,
         3000 - (3182 * 1.2 + 1200) / 2},
        {"centre near the corner", 31, {100, 100}, 1909 * 1.2 + 1200, 3182 * 1.2 + 1200, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CanvasScale s =
            dimensionCanvasScale(extents, {1000, 600}, dimensionZoomFactor(c.zoomValue, 40), c.centre);
        EXPECT_NEAR(s.Height, c.height, 1e-3);
        EXPECT_NEAR(s.Width, c.width, 1e-3);
        EXPECT_NEAR(s.Top, c.top, 1e-3);
        EXPECT_NEAR(s.Left, c.left, 1e-3);
    }
}

TEST_F(FlatPiece, EightOfTwelveCornersGetMarkers)
{
    lay();
    // Top-view (1820, 0) and (0, 0) and side-view (0, 0) and (0, 39) repeat front pairs.
    ASSERT_EQ(markers.count, 8);
    const struct {
        double h, v;
        int view;
    } expected[] = {{0, 0, 1},     {0, 39, 1}, {1820, 0, 1}, {1820, 39, 1},
                    {0, 89, 2},    {1820, 89, 2}, {89, 0, 3}, {89, 39, 3}};
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // Markers are numbered from 1, the expected list from 0.
        EXPECT_EQ(markers.H[k], expected[k - 1].h);
        EXPECT_EQ(markers.V[k], expected[k - 1].v);
        EXPECT_EQ(markers.ViewCode[k], expected[k - 1].view);
    }
}

TEST_F(FlatPiece, SharedCornersGetOneMarker)
{
    addPiece(*design, 1820, 0, 0, 1820, 1); // touches the first at x = 1820 in every view
    // All four side-view corners of the second piece repeat the first one's, since height and
    // depth are the same. That leaves 8 + 3.
    lay();
    // The second piece's own corners: front (3640, 0), (3640, 39); top (3640, 89).
    EXPECT_EQ(markers.count, 11);
}

TEST_F(FlatPiece, MarkersStopAtTheTableButTheRestIsDrawn)
{
    // Drops the piece from SetUp, so the new pieces start again at number 1.
    design->PieceCount = 0;
    for (int i = 0; i < 100; ++i) // 100 upright pieces sharing no corner: 12 markers each
        addPiece(*design, i * 100.0, i * 7.0, i * 13.0, 500, 3);
    extents = measurePieceExtents(*design);
    table.DimensionCount = 1;
    // A dimension line to be laid out along with the full marker table: its label shows that the
    // layout went on.
    table.DimensionLines[1] = {3, {0, 0}, {500, 0}, {0, 0}, {500, 0}, 500, {250, 0}, "X", 1};
    const DimensionFrame f = lay();
    // 100 x 12 = 1200 corners ask for a marker; the table takes the first 1000 and the rest go
    // without.
    EXPECT_EQ(markers.count, 1000);
    EXPECT_TRUE(f.labels[1].shown);
}

TEST_F(FlatPiece, LabelsByAxisAndZoom)
{
    table.DimensionCount = 4;
    // The last number is the view, the text before it the axis or the words of a note. 1820.7 is
    // chosen to show that the label drops its decimals: rounding would give 1821.
    table.DimensionLines[1] = {3, {0, 0}, {1820, 0}, {0, 0}, {1820, 0}, 1820.7, {910, -300}, "X", 1};
    table.DimensionLines[2] = {3, {-200, 0}, {-200, 39}, {0, 0}, {0, 39}, 39, {-200, 19.5}, "Y", 3};
    table.DimensionLines[3] = {3, {}, {}, {}, {}, 999, {40, 50}, "Paint it", 0};
    // A length of 0 and no place for the label: the record is expected to show none.
    table.DimensionLines[4] = {3, {0, 0}, {0, 89}, {0, 0}, {0, 89}, 0, {}, "Y", 2};
    for (const auto& [zoom, points] : {std::pair{24, 6.0}, {25, 9.0}, {40, 14.625}}) {
        SCOPED_TRACE(zoom);
        const DimensionFrame f = lay(zoom);
        // The label's height in drawing units. The font is measured in pixels, so it has to be
        // multiplied by the units per pixel, which change with the zoom.
        const double height = QFontMetricsF(dimensionLabelFont(points)).height() * f.scale.unitsPerPixelV();
        EXPECT_EQ(f.labels[1].points, points);
        EXPECT_EQ(f.labels[1].text, QStringLiteral("1820"));
        EXPECT_NEAR(f.labels[1].left, 910 + 600, 1e-9);
        // An X label stands above its line, so its own height and a gap of 120 come off. A Y label
        // stands to the left: there the 120 comes off across, and its top is just the middle of
        // the line.
        EXPECT_NEAR(f.labels[1].top, -300 + 1289 - 120 - height, 1e-9);
        EXPECT_NEAR(f.labels[2].left, -200 + 3020 - 120, 1e-9); // side view
        EXPECT_NEAR(f.labels[2].top, 19.5 + 1289, 1e-9);
        EXPECT_EQ(f.labels[3].text, QStringLiteral("Paint it"));
        EXPECT_EQ(QPointF(f.labels[3].left, f.labels[3].top), QPointF(40, 50)); // no origin
        EXPECT_FALSE(f.labels[4].shown);
    }
    // A note keeps the origin of the record before it: the side view's.
    EXPECT_DOUBLE_EQ(layout.RecordOriginH, -3020);
}

TEST_F(FlatPiece, NoPiecesDrawNothing)
{
    design->PieceCount = 0;
    EXPECT_FALSE(lay().drawn);
}

TEST(DimensionLine, ArrowheadsBySpan)
{
    // From the barb's open end to its tip, measured across. A positive value means the head lies
    // inside the span, a negative one outside.
    const auto tip = [](const std::vector<DimensionSegment>& s, size_t i) { return s[i].from.h - s[i].to.h; };
    struct {
        const char* name;
        double span;
        size_t segments;
        double firstBarb; // h of the first barb's open end less its tip
    } cases[] = {
        {"narrow: outside, line extended", 15, 8, -10}, {"16: a third", 16, 7, 5}, {"18", 18, 7, 6},
        {"20", 20, 7, 7}, {"21: full length", 21, 7, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DimensionLineGeometry g{{0, 50}, {c.span, 80}, {0, 10}, {c.span, 10}};
        const auto s = dimensionLineSegments(g, QStringLiteral("X"));
        ASSERT_EQ(s.size(), c.segments);
        // Segment 0 is the dimension line and 1 and 2 are the extensions. A narrow span puts its
        // longer line at 3, which moves the first barb from 3 to 4.
        const size_t barb = c.segments == 8 ? 4 : 3;
        EXPECT_EQ(tip(s, barb), c.firstBarb);
        if (c.segments == 8) {
            // The longer line runs 20 past both ends, so at span 15 it goes from -20 to 35 and
            // carries the outside heads.
            EXPECT_EQ(s[3].from.h, -20);
            EXPECT_EQ(s[3].to.h, c.span + 20);
        }
    }
}

TEST(DimensionLine, EndsSortedAnchorsKeptInOrder)
{
    // Picked right to left: the left end's extension starts at the first anchor's height.
    const DimensionLineGeometry g{{100, 70}, {0, 30}, {100, 10}, {0, 10}};
    const auto s = dimensionLineSegments(g, QStringLiteral("X"));
    ASSERT_GE(s.size(), 3u);
    EXPECT_EQ(s[0].from.h, 0);
    EXPECT_EQ(s[0].to.h, 100);
    EXPECT_TRUE(s[1].extension);
    EXPECT_EQ(s[1].from.h, 0);
    EXPECT_EQ(s[1].from.v, 70);
    EXPECT_EQ(s[2].from.h, 100);
    EXPECT_EQ(s[2].from.v, 30);
    // "Y" has its extensions across; a note draws nothing.
    const auto y = dimensionLineSegments({{50, 0}, {80, 100}, {10, 0}, {10, 100}}, QStringLiteral("Y"));
    EXPECT_EQ(y[1].from.h, 50);
    EXPECT_EQ(y[2].from.h, 80);
    EXPECT_TRUE(dimensionLineSegments(g, QStringLiteral("note")).empty());
}

TEST_F(FlatPiece, PaintsOutlinesWherePlacedAndInPartColours)
{
    design->Pieces[1].PartsRow = 3;
    DrawingOptions o;
    o.zoomValue = 31; // the whole drawing on the image
    o.hideAuxiliaryLines = true;
    o.colourByPart = true;
    // Row 3 alone is green, so an outline drawn with another row number would turn out red.
    o.partColour = [](int16_t row) { return row == 3 ? QColor(0, 160, 0) : QColor(Qt::red); };
    const QSize size(800, 480);
    const DimensionFrame f = layOutDimensionDrawing(*design, table, extents, o, size, layout, markers);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintDimensionDrawing(p, *design, table, extents, layout, f, o);
    // Ends the painting before any pixel of the image is read.
    p.end();
    // The front outline's top-left corner (600, 1289) and its middle left edge.
    const QPoint corner = f.scale.toPixels(600, 1289 + 20).toPoint();
    EXPECT_EQ(image.pixelColor(corner), QColor(0, 160, 0));
    // The same height but well inside the outline: white shows that the pieces are outlined and
    // not filled.
    const QPoint inside = f.scale.toPixels(1500, 1289 + 20).toPoint();
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
}
