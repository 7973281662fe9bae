// The dimension mode in the real main window: the window hands the mode its controls, the
// toolbar's button lays the canvas over the views with a marker at the design's corners,
// the wheel steps its zoom, a resize keeps the canvas whole, opening another design
// forgets the old markers.
#include "mainview_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

struct MainWindowDimensions : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        open();
        window->show();
        // A piece of 910 added as a user adds it; the toolbar is enabled by that.
        addPiece(0, QStringLiteral("910"));
        ASSERT_EQ(design().PieceCount, 1);
        c<QAbstractButton>("Command2(8)")->click();
    }
    QWidget* canvas() { return c("sunpo_box6"); }
    QLabel* marker(int k) { return window->findChild<QLabel*>(QStringLiteral("sunpo_x_pic(%1)").arg(k)); }
};

} // namespace

TEST_F(MainWindowDimensions, EveryControlIsTheWindowsOwnOfItsName)
{
    const DimensionMode::Controls c = dimensionControls(window->controls());
    expectHandedByName({
        {c.sunpo_box6, "sunpo_box6"}, {c.Picture3, "Picture3"},     {c.Picture9, "Picture9"},
        {c.SunpoBarX, "SunpoBarX"},   {c.SunpoBarY, "SunpoBarY"},   {c.sunpo_zoom, "sunpo_zoom"},
        {c.Command36, "Command36"},   {c.Command37, "Command37"},   {c.Command35, "Command35"},
        {c.Command8, "Command8"},     {c.Command16, "Command16"},   {c.Check2, "Check2"},
        {c.Option1[0], "Option1(0)"}, {c.Option1[1], "Option1(1)"}, {c.Check3, "Check3"},
        {c.Picture1, "Picture1"},     {c.Picture5, "Picture5"},     {c.Picture6, "Picture6"},
        {c.Frame8, "Frame8"},         {c.DispSC, "DispSC"},         {c.DispSCY, "DispSCY"},
        {c.Grid_Check, "Grid_Check"}, {c.Label15, "Label15"},       {c.Command9, "Command9"},
        {c.xy, "xy"},                 {c.Label14, "Label14"},       {c.List1, "List1"},
        {c.Command38_0, "Command38(0)"},
    });
}

TEST_F(MainWindowDimensions, TheToolbarButtonLaysTheCanvasOverTheViews)
{
    EXPECT_EQ(window->state().EditorMode, 5);
    EXPECT_TRUE(canvas()->isVisible());
    EXPECT_TRUE(c("Picture9")->isVisible());
    EXPECT_FALSE(c("List1")->isEnabled());
    // Over the front view, the top view and the 3D view.
    const QRect covered(canvas()->mapTo(window.get(), QPoint()), canvas()->size());
    EXPECT_TRUE(covered.contains(QRect(c("Picture6")->mapTo(window.get(), QPoint()), c("Picture6")->size()).center()));
    EXPECT_TRUE(covered.contains(QRect(c("Picture1")->mapTo(window.get(), QPoint()), c("Picture1")->size()).center()));
    ASSERT_NE(marker(1), nullptr);
    EXPECT_TRUE(marker(1)->isVisible());

    c<QAbstractButton>("Command36")->click();
    EXPECT_FALSE(canvas()->isVisible());
    EXPECT_TRUE(c("List1")->isEnabled());
    EXPECT_EQ(window->state().EditorMode, 0);
}

TEST_F(MainWindowDimensions, TheWheelStepsTheCanvasZoom)
{
    auto* zoom = c<QScrollBar>("sunpo_zoom");
    const int before = zoom->value();
    const QPointF at(100, 100);
    QWheelEvent wheel(at, canvas()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas(), &wheel);
    EXPECT_EQ(std::abs(zoom->value() - before), 1);
}

TEST_F(MainWindowDimensions, AResizeKeepsTheCanvasOverTheViews)
{
    const QSize before = canvas()->size();
    window->resize(window->width() + 150, window->height() + 90);
    window->layOut();
    EXPECT_GT(canvas()->width(), before.width());
    EXPECT_EQ(canvas()->size(), c("Picture3")->size() - QSize(0, 1));
}

TEST_F(MainWindowDimensions, OpeningAnotherDesignForgetsTheOldMarkers)
{
    window->services().dimensions.ClearDimensionControls(*window);
    EXPECT_EQ(marker(1), nullptr);
    EXPECT_EQ(document->dimensions.DimensionCount, 0);
}
