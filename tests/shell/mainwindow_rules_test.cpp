// Rules of the main window that need no window: the design title, the zoom table, the
// wood colour, the navigation texts and the wheel's step.
#include "shell/mainviewstate.h"
#include "shell/navigationhelp.h"
#include "shell/wheelzoom.h"

#include <gtest/gtest.h>

// Only ".dtf" and ".DTF" are cut off; mixed case such as ".Dtf" stays part of the title. A title
// that is nothing but the extension becomes empty.
TEST(MainViewRules, DesignTitleLosesOnlyAnExactExtension)
{
    const struct {
        const char* title;
        const char* expected;
    } cases[] = {
        {"shelf.dtf", "shelf"}, {"shelf.DTF", "shelf"}, {"shelf.Dtf", "shelf.Dtf"},
        {"bkp.dtf", "bkp"},     {"shelf", "shelf"},     {".dtf", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleWithoutDesignExtension(QString::fromUtf8(c.title)), QString::fromUtf8(c.expected)) << c.title;
}

// Rounding a half to the even neighbour takes both 1.5 and 2.5 to 2, where rounding up would give
// 2 and 3. As 2 stands in the table twice, a position cannot be found back from its value alone.
TEST(MainViewRules, ZoomTableTakesTheHalfToTheEvenNeighbour)
{
    const std::array<int16_t, 11> expected{1, 2, 2, 3, 4, 6, 10, 15, 20, 30, 40};
    EXPECT_EQ(ZoomTable, expected);
}

// The division is done in float and only then widened to double, so green differs slightly from
// 194.0 / 255.0. The last check fails if the division moves to double. Red cannot show this, since
// 1.0 is exact in both.
TEST(MainViewRules, WoodColourFractionsAreTakenInSinglePrecision)
{
    const ColourFractions c = colourFractions(WoodSwatchColour);
    EXPECT_EQ(c.Red, 1.0);
    EXPECT_EQ(c.Green, static_cast<double>(194.0f / 255.0f));
    EXPECT_EQ(c.Blue, static_cast<double>(94.0f / 255.0f));
    EXPECT_NE(c.Green, 194.0 / 255.0);
}

// Topics run from 0 to 22. Topic 0 has a result with three empty texts, which is not the same as
// no result at all. Lines are parted by \r here; the window's label shows \n instead.
TEST(NavigationHelp, TopicsFillTheThreeTextsOfEachEdition)
{
    struct Case {
        int topic;
        bool japanese;
        const char* what;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {0, true, "", "", ""},
        {3, true, "前面から見た図です。\r[Shiftキ－]を押しながら[方向キー]を押すと、\r寸法指定で移動出来ます。",
         "図面を拡大します。", "図面を縮小します。"},
        {4, true, "真上から見た図です。\r[Shiftキ－]を押しながら[方向キー]を押すと、\r寸法指定で移動出来ます。",
         "図面を拡大します。", "図面を縮小します。"},
        {13, true, "選択中(赤色または青色)の木材を寸法指定でコピーします。", "", ""},
        {20, true, "初期メニューに戻ります。\r新規で作成する場合も一旦初期メニューに戻りましょう。", "", ""},
        {1, false, "Click  [Add] to specify a material to edit.", "", ""},
        {3, false,
         "Side view\rClick the arrow keys with pressing Shift key、\rMove the selected material to a certain distance",
         "Zoom in the image", "Zoom out the image"},
        {13, false, "Move specified materials collectively (in red or blue)to a certain distance.", "", ""},
        {14, false, "Zoom\rSlide to zoom in or out image.", "", ""},
        {22, false, "Check on overlapped materials.", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "topic " << c.topic << (c.japanese ? " JP" : " other"));
        const auto t = navigationTexts(c.topic, c.japanese);
        // Guards the dereferences below; a missing topic ends the test, and later cases are not
        // run.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->helptext0, QString::fromUtf8(c.what));
        EXPECT_EQ(t->Helptext1, QString::fromUtf8(c.left));
        EXPECT_EQ(t->helptext2, QString::fromUtf8(c.right));
    }
    // Topics 12 and 13 share their Japanese text but not their English one, so the two numbers
    // cannot be merged.
    EXPECT_EQ(navigationTexts(12, true)->helptext0, navigationTexts(13, true)->helptext0);
    EXPECT_NE(navigationTexts(12, false)->helptext0, navigationTexts(13, false)->helptext0);
    for (int outside : {-1, 23})
        EXPECT_FALSE(navigationTexts(outside, true)) << outside;
}

// An empty name means that the wheel moves no bar in that mode. Modes 1 and 2 share one bar.
TEST(WheelZoom, EditorModeNamesTheBar)
{
    const struct {
        int16_t mode;
        const char* bar;
    } cases[] = {{0, ""}, {1, "size"}, {2, "size"}, {3, "size3d"}, {4, ""}, {5, "sunpo_zoom"}, {6, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(wheelZoomBar(c.mode), QLatin1String(c.bar)) << c.mode;
}

// Only the sign of the delta counts: below zero adds one, anything else takes one away, and the
// result is kept between the bar's ends. So -960, eight notches of 120, moves 5 to 6 only.
TEST(WheelZoom, OneNotchIsOneStepWithinTheRange)
{
    const struct {
        const char* name;
        BarValues bar;
        int delta;
        int expected;
    } cases[] = {
        {"towards the user at the maximum stays", {10, 0, 10, 1}, -120, 10},
        {"away from the user at the maximum", {10, 0, 10, 1}, 120, 9},
        {"a large delta still moves one step", {5, 0, 10, 1}, -960, 6},
        {"delta zero counts as away", {5, 0, 10, 1}, 0, 4},
        {"at the minimum away stays", {2, 2, 40, 1}, 120, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(valueAfterWheel(c.bar, c.delta), c.expected) << c.name;
}
