// The dimension lines over the front and top views: which records go where, the line
// 120 off the stored one, and the values.
#include "fixtures.h"

#include "dimensions/dimensionoverlays.h"

#include <QPainter>

namespace {

// A view 800 x 600 pixels showing model mm one to one from (-200, -200).
struct OverlayImage {
    QImage image{800, 600, QImage::Format_RGB32};
    QPainter painter;
    OverlayImage()
    {
        image.fill(Qt::white);
        painter.begin(&image);
        painter.setPen(Qt::black);
    }
    OverlayView view()
    {
        return {&painter, [](double h, double v) { return QPointF(h + 200, v + 200); }, 1};
    }
    QColor at(double h, double v) const { return image.pixelColor(int(h + 200), int(v + 200)); }
    bool blank()
    {
        painter.end();
        QImage white(image.size(), image.format());
        white.fill(Qt::white);
        return image == white;
    }
};

} // namespace

TEST(Overlays, FrontAndTopRecordsOnTheirViews)
{
    DimensionTable t;
    t.DimensionCount = 2;
    // Front: 400 across at v = 300; top: 250 up and down at h = 100.
    t.DimensionLines[1] = {3, {0, 300}, {400, 300}, {0, 350}, {400, 350}, 400, {200, 300}, "X", 1};
    t.DimensionLines[2] = {3, {100, 0}, {100, 250}, {150, 0}, {150, 250}, 250, {100, 125}, "Y", 2};
    OverlayImage front, top;
    DrawDimensionOverlays(t, front.view(), top.view());
    EXPECT_EQ(front.at(200, 180), OverlayColour); // the line 120 above the stored one
    EXPECT_EQ(front.at(0, 250), OverlayColour);   // extension line from the anchor
    EXPECT_EQ(front.at(200, 300), QColor(Qt::white));
    EXPECT_EQ(top.at(-20, 125), OverlayColour);   // 120 left of the stored line
    EXPECT_EQ(top.at(100, 125), QColor(Qt::white));
    // The value's text stands above the front line, centred on the label position.
    front.painter.end();
    bool ink = false;
    for (int x = 180; x < 220 && !ink; ++x)
        for (int y = 150; y < 180 && !ink; ++y)
            ink = front.image.pixelColor(x + 200, y + 200) == QColor(Qt::black);
    EXPECT_TRUE(ink);
    EXPECT_EQ(t.DimensionLines[1].LineStart.v, 300); // the record stays as it was
}

TEST(Overlays, SideRecordsNotesAndDeletedOnesAreLeftOut)
{
    DimensionTable t;
    t.DimensionCount = 3;
    t.DimensionLines[1] = {3, {0, 300}, {400, 300}, {0, 350}, {400, 350}, 400, {200, 300}, "X", 3};
    t.DimensionLines[2] = {3, {}, {}, {}, {}, 999, {10, 10}, "Paint", 0};
    t.DimensionLines[3] = {3, {0, 300}, {400, 300}, {0, 350}, {400, 350}, 0, {200, 300}, "X", 1};
    OverlayImage front, top;
    DrawDimensionOverlays(t, front.view(), top.view());
    EXPECT_TRUE(front.blank());
    EXPECT_TRUE(top.blank());
}
