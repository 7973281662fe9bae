// The view widgets as a user meets them: found by name, clicked, scrolled, hovered and
// typed at; and a design painted into an image.
#include "views2d_fixtures.h"
#include "views2d/viewwidgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace ViewInput;

namespace {

struct WidgetsTest : ::testing::Test {
    std::unique_ptr<Design> design = makeDesign();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    Views2D views{*design, *history};
    QWidget window;
    ViewControls controls;
    GrainPictures grain;

    void SetUp() override
    {
        addPiece(*design, 100, 800, 200, 1820, 1);  // a batten lying along X
        addPiece(*design, 300, 839, 400, 900, 2);   // one along Z
        addPiece(*design, 1000, 300, 300, 500, 6);  // an upright
        design->Pieces[3].Selected = FlagTrue;
        grain = loadGrainPictures(QStringLiteral(KURVAST_GRAIN_DIR));
        controls = layOutViewWidgets(views, window, grain);
    }

    template <typename W>
    W* find(const char* name)
    {
        return window.findChild<W*>(QString::fromLatin1(name));
    }

    // Sends a press (or a move) at the pixel showing model point (x, y).
    void mouse(OrthoView* view, QEvent::Type type, double x, double y, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF px = view->transform().toPixels(x, y);
        QMouseEvent e(type, px, view->mapToGlobal(px), button, buttons, mods);
        QApplication::sendEvent(view, &e);
    }

    QImage paint(ViewId v)
    {
        QImage img(500, 328, QImage::Format_RGB32);
        QPainter p(&img);
        const ViewTransform t = viewTransform(views.state(), v, img.size());
        v == ViewId::Front ? paintFrontView(p, views, t, grain) : paintTopView(p, views, t, grain);
        return img;
    }
};

} // namespace

TEST_F(WidgetsTest, ControlsCarryTheirNames)
{
    for (const char* name : {"Picture6", "Picture5"})
        EXPECT_NE(find<OrthoView>(name), nullptr) << name;
    for (const char* name : {"DispSC", "DispSCY", "DispSCZ", "size"})
        EXPECT_NE(find<QScrollBar>(name), nullptr) << name;
    EXPECT_EQ(find<QScrollBar>("size")->maximum(), 10);
    EXPECT_EQ(find<QScrollBar>("size")->value(), 3);
}

TEST_F(WidgetsTest, ClicksOnTheBackgroundZoomAndTheBarFollows)
{
    auto* front = find<OrthoView>("Picture6");
    mouse(front, QEvent::MouseButtonPress, 1500, 100, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(views.state().size.Value(), 4);
    EXPECT_EQ(find<QScrollBar>("size")->value(), 4);
    EXPECT_DOUBLE_EQ(views.state().ViewScale, 4);
    mouse(front, QEvent::MouseButtonPress, 1500, 100, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(views.state().size.Value(), 3);
    // The zoom bar itself: a value set on it zooms like the wheel would.
    find<QScrollBar>("size")->setValue(6);
    EXPECT_DOUBLE_EQ(views.state().ViewScale, 10);
}

TEST_F(WidgetsTest, ScrollBarsPanTheViewsWithinTheirValueModel)
{
    auto* bar = find<QScrollBar>("DispSCY");
    ViewState& s = views.state();
    bar->setValue(bar->minimum() + 40); // as a drag of the thumb would
    EXPECT_FLOAT_EQ(s.Front.Top, bar->minimum() + 40);
    EXPECT_EQ(s.DispSCY.Value(), bar->value());
    // Min above Max: the bar offers the values between them.
    s.DispSCY.setMax(2000);
    s.DispSCY.setMin(3000);
    views.RedrawViews();
    EXPECT_EQ(bar->minimum(), 2000);
    EXPECT_EQ(bar->maximum(), 3000);
    EXPECT_EQ(bar->value(), s.DispSCY.Value());

    // A bar made elsewhere, bound to the same model, follows it as well.
    QScrollBar own(Qt::Vertical, &window);
    bindScrollBar(own, s.DispSCZ, views);
    own.setValue(own.minimum() + 25);
    EXPECT_FLOAT_EQ(s.Top.Top, own.minimum() + 25);
    EXPECT_EQ(find<QScrollBar>("DispSCZ")->value(), own.value());
}

TEST_F(WidgetsTest, HoverTakesTheFocusAndArrowKeysMoveTheSelection)
{
    window.show();
    QApplication::setActiveWindow(&window);
    auto* top = find<OrthoView>("Picture5");
    mouse(top, QEvent::MouseMove, 1500, 1500, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(views.state().EditorMode, 2);
    EXPECT_EQ(QApplication::focusWidget(), top);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(top, &right);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(top, &down);
    EXPECT_DOUBLE_EQ(design->Pieces[3].X, 1001);
    EXPECT_DOUBLE_EQ(design->Pieces[3].Z, 301);
    EXPECT_DOUBLE_EQ(design->Pieces[3].Y, 300);
    EXPECT_EQ(design->CurrentPiece, 3);
}

TEST_F(WidgetsTest, PressOnThePieceImageGoesToTheImageHandler)
{
    auto* front = find<OrthoView>("Picture6");
    int piece = 0;
    double imageX = -1;
    front->ImageMouseDown = [&](int n, int button, int, double x, double) {
        piece = n;
        imageX = x;
        EXPECT_EQ(button, LeftButton);
    };
    // Piece 3 is current: upright, 89 wide, X 1000..1089, Y 300..1300.
    mouse(front, QEvent::MouseButtonPress, 1010, 500, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(piece, 3);
    EXPECT_NEAR(imageX, 10 * views.state().ViewScale, 15); // twips from the image's left edge
    EXPECT_EQ(views.state().size.Value(), 3);              // no click zoom
}

TEST_F(WidgetsTest, PaintingShowsGridOutlinesAndTheCurrentPiecesGrain)
{
    views.centreOnCurrentPiece();
    const QImage front = paint(ViewId::Front);
    const QImage top = paint(ViewId::Top);
    if (const QByteArray dir = qgetenv("KURVAST_VIEW_PNG_DIR"); !dir.isEmpty()) {
        front.save(QString::fromLocal8Bit(dir) + QStringLiteral("/front.png"));
        top.save(QString::fromLocal8Bit(dir) + QStringLiteral("/top.png"));
    }
    const ViewTransform t = viewTransform(views.state(), ViewId::Front, front.size());
    // Inside the current (upright) piece's front image: wood, not the grey background.
    const QPoint inside = t.toPixels(1044, 550).toPoint();
    const QColor wood = front.pixelColor(inside);
    EXPECT_GT(wood.red(), wood.blue() + 60);
    // Far from every piece and every grid line: the background.
    const QPoint empty = t.toPixels(1510, 1125).toPoint();
    EXPECT_EQ(front.pixelColor(empty), QColor(128, 128, 128));
    // A grid line at x = 1500.
    EXPECT_EQ(front.pixelColor(t.toPixels(1500, 1125).toPoint()), QColor(155, 155, 155));
    // The first piece's outline (white, not selected) along its top edge in the top view.
    const ViewTransform tt = viewTransform(views.state(), ViewId::Top, top.size());
    EXPECT_EQ(top.pixelColor(tt.toPixels(900, 200).toPoint()), QColor(255, 255, 255));
}
