// The main window's layout arithmetic: the four LayoutStates at the built window size,
// a narrow window, the first arrangement and the enlarge buttons' toggling.
#include "shell/layout.h"
#include "shell/mainviewcontrols.h"

#include <gtest/gtest.h>

namespace {

// The built window: outer 15015 x 10860 twips, client without the frame 14895 x 10410.
const WindowMeasures Built{14895, 10410, 15015, 10860};

// Expected twips for one layout state. topW and topH belong to Picture5, frontW and frontH to
// Picture6, view3dW to Picture1. At most one restores flag is set: none in state 0, Command15's in
// 1, Command30's in 2, Command31's in 3.
struct StateCase {
    const char* name;
    int16_t state;
    float topW, topH, frontW, frontH, view3dW;
    bool restores15, restores30, restores31;
};

} // namespace

// Sizes come out as whole pixels of 15 twips, rounded down: half of 12615 is 6307.5 and becomes
// 6300, 0.75 * 15015 is 11261.25 and becomes 11250. The 3D column takes what is left, in state 0
// 14895 - 1980 - 6300 - 300 = 6315. In each row the two view heights add up to 9480, one pixel
// less than the free height.
TEST(MainLayout, ViewsAndThe3DColumnFollowTheLayoutState)
{
    // Free width 14895 - 1980 - 300 = 12615, free height 10410 - 255 - 660 = 9495.
    const StateCase cases[] = {
        {"normal: halves of the free area", 0, 6300, 4740, 6300, 4740, 6315, false, false, false},
        {"3D enlarged: narrow views, tall front view", 1, 1890, 1890, 1890, 7590, 10725, true, false, false},
        {"front enlarged: three quarters of the outer width", 2, 11250, 1410, 11250, 8070, 1365, false, true, false},
        {"top enlarged", 3, 11250, 8070, 11250, 1410, 1365, false, false, true},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // layOutMainView writes into the geometry it is given, so each case starts from the built
        // one and inherits nothing from the state before.
        ControlGeometry g = builtGeometry();
        const LayoutOutcome out = layOutMainView(g, Built, c.state);
        EXPECT_EQ(g["Picture5"].Width, c.topW);
        EXPECT_EQ(g["Picture5"].Height, c.topH);
        EXPECT_EQ(g["Picture6"].Width, c.frontW);
        EXPECT_EQ(g["Picture6"].Height, c.frontH);
        EXPECT_EQ(g["Picture1"].Width, c.view3dW);
        EXPECT_EQ(out.Command15Restores, c.restores15);
        EXPECT_EQ(out.Command30Restores, c.restores30);
        EXPECT_EQ(out.Command31Restores, c.restores31);
        // The 3D view ends less than a pixel short of the client area's right edge.
        const float right = g["Picture1"].Left + g["Picture1"].Width;
        EXPECT_LE(right, Built.ClientWidth);
        // Strict on this side: an edge at 14880, a full pixel short, fails. In state 0 the edge is
        // 8580 + 6315 = 14895, the client width itself.
        EXPECT_GT(right, Built.ClientWidth - 15);
        EXPECT_EQ(out.ViewExtents.TopViewWidth, c.topW);
        EXPECT_EQ(out.ViewExtents.FrontViewHeight, static_cast<int32_t>(c.frontH));
    }
}

// The numbers form chains, so a changed size moves its neighbours too. Across: 1980 + 6300 = 8280
// for DispSCY, + 300 = 8580 for the 3D column. Down: 660 + 4740 = 5400 for DispSC, + 255 = 5655
// for Picture5. The enlarge buttons end at the lower or upper edge of their view, and Command38(0)
// ends where Command30 begins.
TEST(MainLayout, NormalStatePlacesScrollBarsButtonsAndPanels)
{
    ControlGeometry g = builtGeometry();
    layOutMainView(g, Built, 0);
    struct Expect {
        const char* control;
        float left, top, width, height;
    };
    const Expect expected[] = {
        {"Picture6", 1980, 660, 6300, 4740},
        {"DispSC", 1980, 5400, 6300, 255},
        {"Picture5", 1980, 5655, 6300, 4740},
        {"DispSCY", 8280, 660, 300, 4740},
        {"DispSCZ", 8280, 5655, 300, 4740},
        {"Picture1", 8580, 645, 6315, 4740},
        {"Command15", 8580, 5145, 975, 255},
        {"Command30", 7305, 5145, 975, 255},
        {"Command31", 7305, 5655, 975, 255},
        {"Command38(0)", 5700, 5145, 1605, 255},
        {"Frame9", 8580, 5385, 6315, 1050},
        {"Frame3", 8580, 6435, 6315, 1005},
        {"HELP_Frame", 8580, 7440, 6315, 2175},
        {"pict_up", 675, 2377.5f, 7905, 3465},
        {"Picture3", 10, 670, 14595, 9490},
        {"sunpo_box6", 10, 660, 14595, 9480},
        {"Picture9", 10, 0, 14625, 645},
        {"SunpoBarX", 10, 10160, 16575, 255},
        {"SunpoBarY", 14605, 670, 30, 9490},
        // The heading's height is added: the list reaches 55 twips below the client area.
        {"List1", 45, 5700, 1875, 4765},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.control);
        const TwipRect& r = g[e.control];
        EXPECT_EQ(r.Left, e.left);
        EXPECT_EQ(r.Top, e.top);
        EXPECT_EQ(r.Width, e.width);
        EXPECT_EQ(r.Height, e.height);
    }
    // The last panel of the column follows HELP_Frame: 7440 + 2175 = 9615. Only its top and width
    // are checked.
    EXPECT_EQ(g["kokoku"].Top, 9615);
    EXPECT_EQ(g["kokoku"].Width, 6315);
}

// At an outer width of 11100 the room is 11100 - 8325 - 2580 = 195 and the column collapses to 1,
// although the client area would leave 375. At 11160 the room is 210 and the column gets its real
// rest, 11040 - 1980 - 8370 - 300 = 390. The limit thus lies above 195 and at most at 210.
TEST(MainLayout, NarrowWindowShrinksThe3DColumnToOneTwip)
{
    struct NarrowCase {
        const char* name;
        int16_t state;
        float outerWidth;
        float expected3dWidth;
    };
    // In states 2 and 3: room = OW - F15(0.75 OW) - 1980 - 600.
    const NarrowCase cases[] = {
        {"front enlarged, room of 195 twips", 2, 11100, 1},
        {"top enlarged, room of 195 twips", 3, 11100, 1},
        {"front enlarged, room of 210 twips", 2, 11160, 390},
        {"normal state in a tiny window", 0, 2500, 1},
    };
    for (const NarrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ControlGeometry g = builtGeometry();
        // Keeps the frame of Built: 120 twips across and 450 down between the outer and the client
        // size.
        const WindowMeasures m{c.outerWidth - 120, 6000, c.outerWidth, 6450};
        layOutMainView(g, m, c.state);
        EXPECT_EQ(g["Picture1"].Width, c.expected3dWidth);
        // The panels under the 3D view share its width, so they have to collapse together with it.
        for (const char* column : {"Frame9", "Frame3", "HELP_Frame", "kokoku"})
            EXPECT_EQ(g[column].Width, c.expected3dWidth) << column;
    }
}

TEST(MainLayout, FirstArrangementStacksTheViewsAndGivesHalfTheOuterSizeAsScale)
{
    ControlGeometry g = builtGeometry();
    g["Picture5"].Width = 4000;
    g["Picture5"].Height = 3000;
    const ViewScaleRecord scale = firstArrangement(g, Built);
    EXPECT_EQ(g["Picture6"].Width, 4000);
    EXPECT_EQ(g["Picture6"].Height, 3000);
    EXPECT_EQ(g["Picture5"].Top, 660 + 3000 + 255);
    EXPECT_EQ(g["DispSCY"].Left, 1980 + 4000);
    EXPECT_EQ(g["Picture1"].Left, 1980 + 4000 + 300);
    EXPECT_EQ(g["Frame3"].Top, 645 + 3000 + 1050);
    EXPECT_EQ(g["List1"].Height, 3000);
    // The button's lower edge meets that of Picture5, at 3915 + 3000 = 6915, whatever the button's
    // own height.
    EXPECT_EQ(g["Rireki_btn"].Top, g["Picture5"].Top + 3000 - g["Rireki_btn"].Height);
    EXPECT_FLOAT_EQ(scale.ScaleWidth, 0.5f * 15015);
    EXPECT_FLOAT_EQ(scale.ScaleHeight, 0.4f * 10860);
}

// Each button owns one state: Command15 state 1, Command30 state 2, Command31 state 3. A click in
// the button's own state returns to 0; a click in another enlarged state goes straight to the new
// one without passing through 0.
TEST(MainLayout, EnlargeButtonsToggleTheirOwnStateAndSwitchBetweenStates)
{
    struct Click {
        int16_t from;
        const char* button;
        int16_t to;
    };
    const Click clicks[] = {
        {0, "Command15", 1}, {1, "Command15", 0}, {0, "Command30", 2}, {2, "Command30", 0},
        {0, "Command31", 3}, {3, "Command31", 0}, {1, "Command30", 2}, {2, "Command31", 3},
        {3, "Command15", 1},
    };
    for (const Click& c : clicks)
        EXPECT_EQ(layoutStateAfterClick(QString::fromLatin1(c.button), c.from), c.to) << c.button << " from " << c.from;
}
