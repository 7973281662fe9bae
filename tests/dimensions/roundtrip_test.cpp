// The dimension lines of a chair made through the canvas, saved with the design and
// read back: the same lines, renumbered without the deleted one, on a fresh canvas.
#include "mode_fixture.h"

#include "files/designfile.h"

TEST(DimensionRoundTrip, TheLinesComeBackFromTheDesignFile)
{
    DimensionWindow w;
    ScriptedPrompts prompts;
    buildChair(*w.design);
    w.enter();
    const auto dimension = [&](QPointF first, QPointF second, QPointF labelAt) {
        w.clickMarker(first.x(), first.y());
        w.clickMarker(second.x(), second.y());
        w.clickCanvas(labelAt);
    };
    dimension({0, 700}, {450, 700}, {1400, 2500});  // width, front
    dimension({400, 0}, {400, 700}, {3000, 1900});  // height, side
    dimension({450, 0}, {450, 289}, {500, 900});    // the seat's height, deleted below
    w.control("Command37")->click();
    dimension({0, 0}, {0, 400}, {450, 700});        // depth, top
    sendMouse(w.label(1), {2, 2}, Qt::LeftButton);  // the width's label moved lower
    w.clickCanvas({1400, 2600});
    ASSERT_EQ(w.table.DimensionCount, 4);

    const Result<QByteArray> bytes = designFileBytes(*w.design, w.table);
    ASSERT_TRUE(bytes) << bytes.error().toStdString();
    const Result<LoadedDesign> loaded = parseDesignFile(bytes.value(), QStringLiteral("chair.dtf"));
    ASSERT_TRUE(loaded) << loaded.error().toStdString();
    DimensionWindow again;
    applyLoadedDesign(loaded.value(), *again.design, again.table);
    ASSERT_EQ(again.table.DimensionCount, 3);
    const int kept[] = {1, 2, 4};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const DimensionLine& a = w.record(kept[n - 1]);
        const DimensionLine& b = again.record(n);
        EXPECT_EQ(b.Axis, a.Axis);
        EXPECT_EQ(b.Value, a.Value);
        EXPECT_EQ(b.ViewCode, a.ViewCode);
        EXPECT_NEAR(b.LabelPos.h, a.LabelPos.h, 1e-6);
        EXPECT_NEAR(b.LabelPos.v, a.LabelPos.v, 1e-6);
        EXPECT_NEAR(b.LineStart.v, a.LineStart.v, 1e-6);
        EXPECT_EQ(b.AnchorEnd.h, a.AnchorEnd.h);
    }
    again.enter();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(again.label(n)->text(), w.label(kept[n - 1])->text());
        EXPECT_EQ(again.label(n)->pos(), w.label(kept[n - 1])->pos());
    }
}
