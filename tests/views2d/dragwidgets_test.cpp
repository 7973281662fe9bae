// Dragging pieces with the mouse on the view widgets, as a user does: the zone cursors,
// a move onto the grid, a stretch, a stretch caught on another piece's corner, a move
// snapped onto a corner, each taken back by undo. With KURVAST_VIEW_PNG_DIR set the views are painted there before,
// during and after the drags.
#include "views2d_fixtures.h"
#include "model/undo.h"
#include "views2d/dragcursors.h"
#include "views2d/viewwidgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DragWidgetsTest : ::testing::Test {
    std::unique_ptr<Design> design = makeDesign();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    Views2D views{*design, *history};
    QWidget window;
    ViewControls controls;
    GrainPictures grain;
    int refreshes = 0;

    void SetUp() override
    {
        addPiece(*design, 100, 800, 200, 1820, 1); // lying along X
        addPiece(*design, 1000, 300, 300, 500, 6); // upright
        views.hooks().RefreshPieceList = [this] { ++refreshes; };
        grain = loadGrainPictures(QStringLiteral(KURVAST_GRAIN_DIR));
        controls = layOutViewWidgets(views, window, grain);
        views.state().ZoomCentre = {1000, 600, 400};
        views.size_Change();
        StartUndoHistory(*design, *history);
    }

    void send(OrthoView* view, QEvent::Type type, double x, double y, Qt::MouseButton button,
              Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF px = view->transform().toPixels(x, y);
        QMouseEvent e(type, px, view->mapToGlobal(px), button, buttons, mods);
        QApplication::sendEvent(view, &e);
    }
    // Hover to (x0, y0), press, move through the points, release at the last one (mm).
    void drag(OrthoView* view, double x0, double y0, std::initializer_list<QPointF> path,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        send(view, QEvent::MouseMove, x0, y0, Qt::NoButton, Qt::NoButton, mods);
        send(view, QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton, mods);
        QPointF last(x0, y0);
        for (const QPointF& p : path) {
            send(view, QEvent::MouseMove, p.x(), p.y(), Qt::NoButton, Qt::LeftButton, mods);
            last = p;
        }
        send(view, QEvent::MouseButtonRelease, last.x(), last.y(), Qt::LeftButton, Qt::NoButton, mods);
    }

    // Both views, one above the other, saved when a folder for pictures is named.
    void snapshot(const char* name)
    {
        const QByteArray dir = qgetenv("KURVAST_VIEW_PNG_DIR");
        if (dir.isEmpty())
            return;
        QImage img(500, 668, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        paintFrontView(p, views, controls.Front->transform(), grain);
        p.translate(0, 340);
        paintTopView(p, views, controls.Top->transform(), grain);
        p.end();
        img.save(QString::fromLocal8Bit(dir) + QStringLiteral("/drag_%1.png").arg(QLatin1String(name)));
    }

    const PieceRecord& piece(int n) const { return design->Pieces[static_cast<size_t>(n)]; }
};

} // namespace

TEST_F(DragWidgetsTest, ZoneCursorsFollowThePointerOverTheImage)
{
    OrthoView* front = window.findChild<OrthoView*>(QStringLiteral("Picture6"));
    // Piece 2 is current: its front image is X 1000..1089, Y 300..800.
    send(front, QEvent::MouseMove, 1044, 550, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(views.state().DragMode, 5);
    EXPECT_EQ(front->cursor().shape(), Qt::SizeAllCursor);
    send(front, QEvent::MouseMove, 1044, 790, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(views.state().DragMode, 3);
    // The icon beside the program when the build put it there, a size cursor otherwise.
    const bool icon = QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/shitac.ico"));
    EXPECT_EQ(front->cursor().shape(), icon ? Qt::BitmapCursor : Qt::SizeVerCursor);
    send(front, QEvent::MouseMove, 1500, 1200, Qt::NoButton, Qt::NoButton); // off the image
    EXPECT_FALSE(front->testAttribute(Qt::WA_SetCursor));

    // Missing files fall back to Qt's size cursors; present ones are used.
    QTemporaryDir empty;
    const DragCursorSet none = loadDragCursors(empty.path());
    EXPECT_EQ(none.ByMode[1].shape(), Qt::SizeHorCursor);
    EXPECT_EQ(none.ByMode[4].shape(), Qt::SizeVerCursor);
    EXPECT_FALSE(none.FromFile[3]);
    const DragCursorSet ours = loadDragCursors(QStringLiteral(KURVAST_GRAIN_DIR));
    for (size_t mode = 1; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(ours.FromFile[mode]);
        EXPECT_EQ(ours.ByMode[mode].shape(), Qt::BitmapCursor);
    }
    EXPECT_EQ(ours.ByMode[5].shape(), Qt::SizeAllCursor);
}

TEST_F(DragWidgetsTest, MoveStretchAndSnapWithTheMouseThenUndoEachStep)
{
    OrthoView* front = window.findChild<OrthoView*>(QStringLiteral("Picture6"));
    OrthoView* top = window.findChild<OrthoView*>(QStringLiteral("Picture5"));
    views.state().GridSnap = true;
    snapshot("0_before");

    // Front view: move the upright 212 right and 113 down; the grid takes it to 1200, 400.
    send(front, QEvent::MouseMove, 1044, 550, Qt::NoButton, Qt::NoButton);
    send(front, QEvent::MouseButtonPress, 1044, 550, Qt::LeftButton, Qt::LeftButton);
    send(front, QEvent::MouseMove, 1256, 663, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(views.scene(ViewId::Front).Ghost.Visible);
    snapshot("1_moving");
    send(front, QEvent::MouseButtonRelease, 1256, 663, Qt::LeftButton, Qt::NoButton);
    EXPECT_DOUBLE_EQ(piece(2).X, 1200);
    EXPECT_DOUBLE_EQ(piece(2).Y, 400);
    EXPECT_EQ(refreshes, 1);
    snapshot("2_moved");

    // Pull its bottom end down 300 mm, through a point outside the view: the view keeps
    // the mouse while the button is held.
    views.state().GridSnap = false;
    drag(front, 1244, 890, {QPointF(1244, -900), QPointF(1244, 1190)});
    EXPECT_FLOAT_EQ(piece(2).Length, 800);
    EXPECT_DOUBLE_EQ(piece(2).Y, 400);

    // Top view: the batten's right end onto the upright's corner at (1200, 300).
    design->CurrentPiece = 1;
    views.RedrawViews();
    send(top, QEvent::MouseMove, 1900, 240, Qt::NoButton, Qt::NoButton);
    send(top, QEvent::MouseButtonPress, 1900, 240, Qt::LeftButton, Qt::LeftButton);
    send(top, QEvent::MouseMove, 1500, 260, Qt::NoButton, Qt::LeftButton);
    send(top, QEvent::MouseMove, 1210, 310, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(views.scene(ViewId::Top).Ghost.Colour, rgbColour(255, 192, 192));
    snapshot("3_stretching");
    send(top, QEvent::MouseButtonRelease, 1210, 310, Qt::LeftButton, Qt::NoButton);
    EXPECT_FLOAT_EQ(piece(1).Length, 1100);
    EXPECT_DOUBLE_EQ(piece(1).X, 100);
    snapshot("4_stretched");

    // Top view: the upright's top-left corner near the batten's bottom-right corner
    // (1200, 289): the ghost snaps onto it.
    design->CurrentPiece = 2;
    views.RedrawViews();
    drag(top, 1244, 319, {QPointF(1254, 309)});
    EXPECT_DOUBLE_EQ(piece(2).X, 1200);
    EXPECT_DOUBLE_EQ(piece(2).Z, 289);
    EXPECT_EQ(views.scene(ViewId::Top).Drag.Distance.Caption, QStringLiteral("横= 0  手前=-11"));
    snapshot("5_snapped");

    // Undo goes back step by step. The front view's stretch recorded its result at the
    // drop, so the undo after the move's restores that and takes back the top view's
    // stretch.
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_DOUBLE_EQ(piece(2).Z, 300);
    EXPECT_FLOAT_EQ(piece(1).Length, 1100);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_FLOAT_EQ(piece(1).Length, 1820);
    EXPECT_FLOAT_EQ(piece(2).Length, 800);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_FLOAT_EQ(piece(2).Length, 500);
    EXPECT_DOUBLE_EQ(piece(2).X, 1200);
    ASSERT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_DOUBLE_EQ(piece(2).X, 1000);
    EXPECT_DOUBLE_EQ(piece(2).Y, 300);
    views.RedrawViews();
    snapshot("6_undone");
}
