// The dimension mode in the real main window: the toolbar's button lays the canvas over
// the views with a marker at the design's corners, the wheel steps its zoom, a resize
// keeps the canvas whole, opening another design forgets the old markers.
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
