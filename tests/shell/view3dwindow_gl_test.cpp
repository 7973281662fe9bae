// The 3D view in the main window as a user meets it: it shows the design and follows
// its edits, a click selects a piece in the piece list and the views, the options and
// rotate buttons change the view, and auto-rotation runs on the window's timer.
#include "mainview_support.h"

#include "view3d/engine/frame.h"
#include "view3d/engine/interpolator.h"
#include "view3d/engine/light.h"
#include "view3d/engine/meshbuilder.h"
#include "view3d/scene3d.h"
#include "shell/view3dwindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "no_skip.h"
#include "event_wait.h"
#include <optional>

namespace {

// The main window of a new design with the program's 3D view.
struct View3DWindow : MainViewFixture {
    void SetUp() override
    {
        if (!engineHasOpenGL())
            SKIP_UNLESS_REQUIRED("no OpenGL context can be made here (run under Xvfb)");
        MainViewFixture::SetUp();
        services.view3d = view3DServices();
        session.TextureCheck = 1;
        open().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), EventWaitMs));
        scene = sceneOf(window.get());
        ASSERT_NE(scene, nullptr);
        view = window->findChild<QWidget*>(QStringLiteral("View3D"));
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override
    {
        if (engineHasOpenGL())
            MainViewFixture::TearDown();
    }

    // Three pieces added with the add panel, then laid one above the other in the
    // front view, and the view reset so that it shows them from the front.
    void addThreePieces()
    {
        for (int i = 0; i < 3; ++i)
            addPiece(0, QStringLiteral("900"));
        ASSERT_EQ(design().PieceCount, 3);
        for (int i = 1; i <= 3; ++i) {
            design().Pieces[i].X = 0;
            design().Pieces[i].Y = 250.0 * i;
        }
        c<QAbstractButton>("Command7")->click();
    }

    // A point of the 3D view where piece `piece` is the nearest thing under the pointer.
    std::optional<QPoint> pointOn(int piece)
    {
        const auto mesh = scene->pieceMesh(piece);
        if (!mesh)
            return std::nullopt;
        for (int y = 1; y < view->height(); y += 2)
            for (int x = 1; x < view->width(); x += 4) {
                const auto pick = Engine3D().Pick(x, y);
                if (pick && pick->PickedCount() > 0 && pick->PickedObject(0) && pick->PickedObject(0)->lp == mesh->lp)
                    return QPoint(x, y);
            }
        return std::nullopt;
    }

    int nonWhitePixels()
    {
        const QImage image = Engine3D().Image();
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                n += image.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }

    RmVector facing()
    {
        RmVector dir, up;
        scene->objectFrame()->GetOrientation(&dir, &up);
        return dir;
    }

    Scene3D* scene = nullptr;
    QWidget* view = nullptr;
};

bool sameDirection(RmVector a, RmVector b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) < 1e-4f; }

} // namespace

TEST_F(View3DWindow, ShowsTheDesignAndFollowsDeleteAndUndo)
{
    EXPECT_EQ(nonWhitePixels(), 0);
    addThreePieces();
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 3);
    EXPECT_GT(nonWhitePixels(), 50);

    // A plain click on piece 3 makes it current in the piece list; delete takes it away.
    const auto on3 = pointOn(3);
    ASSERT_TRUE(on3);
    design().CurrentPiece = 1;
    QTest::mouseClick(view, Qt::LeftButton, {}, *on3);
    EXPECT_EQ(design().CurrentPiece, 3);
    EXPECT_EQ(c<QListWidget>("List1")->currentRow(), 2);
    EXPECT_EQ(scene->pieceMesh(3)->Face(0)->Color(), redColour(scene->inputs()));
    c<QAbstractButton>("Command2(2)")->click();
    ASSERT_EQ(design().PieceCount, 2);
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 2);
    EXPECT_FALSE(pointOn(3));

    c<QAbstractButton>("Command2(4)")->click();
    ASSERT_EQ(design().PieceCount, 3);
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 3);
    EXPECT_TRUE(pointOn(3));
}

TEST_F(View3DWindow, ShiftClicksCollectPiecesInBlue)
{
    addThreePieces();
    for (int piece : {1, 2}) {
        const auto on = pointOn(piece);
        ASSERT_TRUE(on) << piece;
        QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, *on);
    }
    const Design& d = design();
    EXPECT_EQ(d.Pieces[1].Selected, FlagTrue);
    EXPECT_EQ(d.Pieces[2].Selected, FlagTrue);
    EXPECT_EQ(d.Pieces[3].Selected, 0);
    EXPECT_EQ(d.CurrentPiece, 2);
    EXPECT_EQ(c<QListWidget>("List1")->currentRow(), 1);
    for (int piece : {1, 2})
        EXPECT_EQ(scene->pieceMesh(piece)->Face(0)->Color(), blueColour(scene->inputs())) << piece;
}

TEST_F(View3DWindow, AutoRotationRunsOnTheTimerUntilUnticked)
{
    addThreePieces();
    auto* timer = window->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    const RmVector front = facing();
    auto* rotate = c<QAbstractButton>("Anime_Check");
    QTest::mouseClick(rotate, Qt::LeftButton);
    ASSERT_TRUE(rotate->isChecked());
    EXPECT_TRUE(timer->isActive());
    // The timer's ticks turn the view, however late a busy machine delivers them.
    int ticks = 0;
    QObject::connect(timer, &QTimer::timeout, window.get(), [&ticks] { ++ticks; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 2 && !sameDirection(facing(), front); }, EventWaitMs));
    // The restart left a turn about the vertical axis.
    const RmVector turned = facing();
    EXPECT_NEAR(turned.y, front.y, 1e-4);
    QTest::mouseClick(rotate, Qt::LeftButton);
    ASSERT_FALSE(rotate->isChecked());
    EXPECT_FALSE(timer->isActive());
    // Unticked, the view stays as it is: nothing else turns it once the events are run.
    const RmVector stopped = facing();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sameDirection(facing(), stopped));
    // The reset and the centring on the current piece show the design from the front again.
    c<QAbstractButton>("Command7")->click();
    EXPECT_TRUE(sameDirection(facing(), front));
    QTest::mouseClick(c<QAbstractButton>("Command5"), Qt::LeftButton);
    EXPECT_FALSE(sameDirection(facing(), front));
    c<QAbstractButton>("View_Check")->setChecked(true);
    EXPECT_TRUE(sameDirection(facing(), front));
}

TEST_F(View3DWindow, RotateButtonsTurnOnceAtTheirPressExceptRight)
{
    addThreePieces();
    const struct {
        const char* name;
        bool turns;
        RmVector axis;
    } cases[] = {
        {"Command6", false, {0, -1, 0}},
        {"Command5", true, {0, 1, 0}},
        {"Command33", true, {1, 0, 0}},
        {"Command34", true, {-1, 0, 0}},
    };
    for (const auto& b : cases) {
        SCOPED_TRACE(b.name);
        const RmVector before = facing();
        QTest::mouseClick(c<QAbstractButton>(b.name), Qt::LeftButton);
        EXPECT_EQ(!sameDirection(facing(), before), b.turns);
        RmVector axis;
        float theta = 0;
        scene->objectFrame()->GetRotation(&axis, &theta);
        EXPECT_FLOAT_EQ(theta, 0.1f);
        EXPECT_TRUE(sameDirection(axis, b.axis));
        EXPECT_FALSE(window->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    }
}

TEST_F(View3DWindow, TransparencyWireframeAndSize)
{
    addThreePieces();
    c<QAbstractButton>("Check1")->setChecked(true);
    EXPECT_EQ(window->state().MeshAlpha, 0.6);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color() >> 24, 0x99u);
    c<QAbstractButton>("Check1")->setChecked(false);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color() >> 24, 0xFFu);

    c<QAbstractButton>("wireframe")->setChecked(true);
    EXPECT_EQ(Engine3D().Quality(), 64);
    c<QAbstractButton>("wireframe")->setChecked(false);
    EXPECT_EQ(Engine3D().Quality(), 137);

    RmBox before, after;
    scene->pieceMesh(1)->GetBox(&before);
    c<QScrollBar>("size3d")->setValue(20);
    scene->pieceMesh(1)->GetBox(&after);
    EXPECT_NEAR((after.max.x - after.min.x) / (before.max.x - before.min.x), 2.0, 1e-4);

    // Dragging the bar's thumb rebuilds once, when the thumb is let go.
    auto* bar = c<QScrollBar>("size3d");
    const int32_t built = scene->pieceMesh(1)->lp;
    bar->setSliderDown(true);
    bar->setValue(30);
    bar->setValue(40);
    EXPECT_EQ(scene->pieceMesh(1)->lp, built);
    bar->setSliderDown(false);
    scene->pieceMesh(1)->GetBox(&after);
    EXPECT_NEAR((after.max.x - after.min.x) / (before.max.x - before.min.x), 4.0, 1e-4);
}

TEST_F(View3DWindow, PointerOverTheViewMakesTheWheelStepTheSize)
{
    addThreePieces();
    // The move goes straight to the view: QTest::mouseMove moves the X pointer, whose
    // event arrives some time later and sometimes after the checks.
    const QPointF at(30, 30);
    QMouseEvent hover(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &hover);
    EXPECT_EQ(window->state().EditorMode, 3);
    EXPECT_TRUE(c<QLabel>("Helptext1")->text().startsWith(QStringLiteral("編集したい木を選択します。")));
    RmBox before, after;
    scene->pieceMesh(1)->GetBox(&before);
    QWheelEvent towardsUser(at, view->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &towardsUser);
    EXPECT_EQ(c<QScrollBar>("size3d")->value(), 11);
    scene->pieceMesh(1)->GetBox(&after);
    EXPECT_NEAR((after.max.x - after.min.x) / (before.max.x - before.min.x), 1.1, 1e-4);
}

TEST_F(View3DWindow, EnlargingTheViewDrawsItAtItsNewSize)
{
    addThreePieces();
    const QSize normal = Engine3D().Image().size();
    c<QAbstractButton>("Command15")->click();
    const QWidget* picture = c("Picture1");
    EXPECT_EQ(Engine3D().Image().size(), picture->contentsRect().size());
    EXPECT_GT(Engine3D().Image().width(), normal.width());
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 3);
    EXPECT_TRUE(pointOn(2));
}
