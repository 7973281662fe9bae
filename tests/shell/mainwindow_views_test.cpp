// The front and top views inside the main window: one set of view values, the views'
// widgets and bars in the window's places, edits of the toolbar shown in both views, and
// drags through the views' widgets.
#include "editing_support.h"

#include "mainview_support.h"
#include "views2d/viewwidgets.h"

#include "platform/twips.h"
#include "shell/common/language.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct MainViewViewsTest : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        open();
    }
    void open()
    {
        window.reset();
        MainViewFixture::open().show();
        window->layOut();
    }
    Views2D& views() { return window->views(); }
    const ViewScene& front() { return views().scene(ViewId::Front); }
    const ViewScene& top() { return views().scene(ViewId::Top); }
    void click(const char* name) { c<QAbstractButton>(name)->click(); }
    void addPiece(const char* length) { MainViewFixture::addPiece(0, QString::fromUtf8(length)); }
    void pointerOver(QWidget* w, QPointF at)
    {
        QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A mouse event at the view's point (x, y) in mm.
    void mouse(OrthoView* view, QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF px = view->transform().toPixels(x, y);
        QMouseEvent e(type, px, view->mapToGlobal(px), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    }
    int shownImages(const ViewScene& s)
    {
        int n = 0;
        for (int i = 1; i <= design().PieceCount; ++i)
            n += s.Images[static_cast<size_t>(i)].Visible ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(MainViewViewsTest, TheWindowAndItsViewsShareOneSetOfViewValues)
{
    EXPECT_EQ(&views().state(), static_cast<ViewState*>(&window->state()));
    for (const char* name : {"Picture6", "Picture5"})
        EXPECT_NE(qobject_cast<OrthoView*>(c(name)), nullptr) << name;
    EXPECT_EQ(c("size")->parentWidget(), c("Frame10"));
    // The views' sizes as laid out, in twips, are what the zoom divides.
    const MainViewState& s = window->state();
    EXPECT_NEAR(s.ViewExtents.FrontViewWidth, pixelsToTwips(c("Picture6")->width()), TwipsPerPixel);
    EXPECT_NEAR(s.ViewExtents.TopViewHeight, pixelsToTwips(c("Picture5")->height()), TwipsPerPixel);
    EXPECT_EQ(s.ViewScale, ZoomTable[3]);
    EXPECT_FLOAT_EQ(s.Front.Width, s.ViewExtents.FrontViewWidth / 3.0f);

    // The grid box and the zoom bar change the one state the views draw from.
    c<QComboBox>("Combo3")->setEditText(QStringLiteral("100mm"));
    EXPECT_EQ(s.GridSize, 100);
    ASSERT_TRUE(front().Surface.Grid.has_value());
    EXPECT_EQ(front().Surface.Grid->Step, 100);
    c<QScrollBar>("size")->setValue(6);
    EXPECT_EQ(s.size.Value(), 6);
    EXPECT_EQ(s.ViewScale, 10);
    EXPECT_FLOAT_EQ(s.Front.Width, s.ViewExtents.FrontViewWidth / 10.0f);
}

TEST_F(MainViewViewsTest, ToolbarEditsShowInBothViewsAndThePieceList)
{
    addPiece("910");
    Design& d = design();
    ASSERT_EQ(d.PieceCount, 1);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 1);
    EXPECT_TRUE(front().Images[1].Visible);
    EXPECT_TRUE(top().Images[1].Visible);
    EXPECT_DOUBLE_EQ(front().Images[1].Left, d.Pieces[1].X);
    EXPECT_DOUBLE_EQ(front().Images[1].Width, 910);
    EXPECT_TRUE(front().Marks[0].Label.Visible); // the overall width
    EXPECT_EQ(c<QLineEdit>("Text2")->text(), QStringLiteral("910"));

    click("Command2(1)"); // copy
    ASSERT_EQ(d.PieceCount, 2);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 2);
    EXPECT_EQ(shownImages(front()), 1); // only the current piece's images
    EXPECT_TRUE(front().Images[2].Visible);
    const size_t outlinesOfTwo = front().Surface.Figures.size();
    EXPECT_GE(outlinesOfTwo, 2u);

    click("Command2(3)"); // turn: the copy now runs away from the viewer
    EXPECT_EQ(d.Pieces[2].Orientation, 2);
    EXPECT_DOUBLE_EQ(top().Images[2].Height, 910);
    EXPECT_LT(front().Images[2].Width, 910);
    EXPECT_DOUBLE_EQ(top().Images[2].Width, front().Images[2].Width);

    click("Command2(2)"); // delete
    EXPECT_EQ(d.PieceCount, 1);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 1);
    EXPECT_FALSE(front().Images[2].Visible);
    EXPECT_LT(front().Surface.Figures.size(), outlinesOfTwo);
    EXPECT_FALSE(rebuilds.empty());
}

TEST_F(MainViewViewsTest, CentreButtonAndScrollBarsMoveBothViews)
{
    addPiece("1800");
    MainViewState& s = window->state();
    // Zoomed in so far that half the view is less than the 100 mm the bars reach
    // before the design: the near corner can lie in the middle of the view.
    c<QScrollBar>("size")->setValue(10);
    ASSERT_LT(s.Front.Width / 2, 100);
    click("Command38(0)");
    EXPECT_EQ(s.LastCentreMode, 3);
    const PieceRecord& p = design().Pieces[1];
    EXPECT_FLOAT_EQ(s.Front.Left, static_cast<float>(std::floor(p.X - s.Front.Width / 2)));
    EXPECT_FLOAT_EQ(s.Top.Top, static_cast<float>(std::floor(p.Z - s.Top.Height / 2)));
    EXPECT_EQ(c<QScrollBar>("DispSC")->value(), s.DispSC.Value());

    auto* across = c<QScrollBar>("DispSC");
    across->setValue(across->value() + across->singleStep());
    EXPECT_FLOAT_EQ(s.Front.Left, s.DispSC.Value());
    EXPECT_FLOAT_EQ(s.Top.Left, s.DispSC.Value());
    auto* down = c<QScrollBar>("DispSCZ");
    down->setValue(down->maximum());
    EXPECT_FLOAT_EQ(s.Top.Top, down->maximum());
}

TEST_F(MainViewViewsTest, PointerOverAViewReachesTheWindow)
{
    MainViewState& s = window->state();
    click("Command15"); // the 3D view enlarged
    ASSERT_EQ(s.LayoutState, 1);
    pointerOver(c("Picture6"), QPointF(5, 5));
    EXPECT_EQ(s.LayoutState, 0);
    EXPECT_EQ(c<QAbstractButton>("Command15")->text(), QStringLiteral("拡大表示"));
    EXPECT_EQ(c<QLabel>("helptext0")->text().left(10), QStringLiteral("前面から見た図です。"));
    EXPECT_EQ(s.EditorMode, 1);
    EXPECT_EQ(c("List1")->width(), twipsToPixels(PieceListNarrowWidth));

    // The wheel then steps the zoom bar that the view named.
    QWheelEvent wheel(QPointF(5, 5), c("Picture6")->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(c("Picture6"), &wheel);
    EXPECT_EQ(s.size.Value(), 4);
    EXPECT_EQ(c<QScrollBar>("size")->value(), 4);
    EXPECT_EQ(s.ViewScale, ZoomTable[4]);
}

TEST_F(MainViewViewsTest, AskedDistanceComesFromTheCalculator)
{
    addPiece("600");
    const double x = design().Pieces[1].X;
    QString asked;
    setCalcRunner([&asked](const QString& title, const QString&) {
        asked = title;
        return 250.0f;
    });
    c("Picture6")->setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
    QApplication::sendEvent(c("Picture6"), &key);
    EXPECT_EQ(asked, QStringLiteral("移動"));
    EXPECT_DOUBLE_EQ(design().Pieces[1].X, x + 250);
}

TEST_F(MainViewViewsTest, ASecondShowingStartsFromTheBuiltBarsWithItsOwnViews)
{
    c<QScrollBar>("size")->setValue(9);
    open(); // the first window and its views are gone; the values stay with the window object
    MainViewState& s = window->state();
    EXPECT_EQ(s.size.Value(), 3);
    c<QScrollBar>("size")->setValue(5);
    EXPECT_EQ(s.ViewScale, ZoomTable[5]);
    EXPECT_TRUE(front().Surface.Grid.has_value());
}

TEST_F(MainViewViewsTest, TheGridBoxTakesWhatIsTyped)
{
    auto* box = c<QComboBox>("Combo3");
    // Selects the box's text and types over it; nothing typed is a Backspace.
    auto type = [this, box](const QString& keys) {
        QApplication::setActiveWindow(window.get());
        box->setFocus();
        box->lineEdit()->selectAll();
        if (keys.isEmpty()) {
            QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box->lineEdit(), &erase);
        }
        for (QChar k : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(k));
            QApplication::sendEvent(box->lineEdit(), &press);
        }
    };
    const MainViewState& s = window->state();
    type(QStringLiteral("15"));
    EXPECT_EQ(box->currentText(), QStringLiteral("15")) << "nothing is completed from the list";
    EXPECT_EQ(s.GridSize, 15);
    EXPECT_EQ(front().Surface.Grid->Step, 15);

    // A step below 10 mm, and an empty or "0" box on the way to it, leave the views as
    // they are, and a zoom stops before it rescales them.
    c<QScrollBar>("size")->setValue(5);
    const float width = s.Front.Width;
    for (const char* typed : {"5", "0", ""}) {
        SCOPED_TRACE(typed);
        type(QString::fromUtf8(typed));
        EXPECT_EQ(front().Surface.Grid->Step, 15);
        auto* zoom = c<QScrollBar>("size");
        zoom->setValue(zoom->value() == 5 ? 6 : 5);
        EXPECT_FLOAT_EQ(s.Front.Width, width);
        EXPECT_GE(s.GridSize, 1) << "no step of 0 to divide by";
    }
}

TEST_F(MainViewViewsTest, GridCheckBoxSnapsADragInTheWindow)
{
    addPiece("600");
    c<QComboBox>("Combo3")->setEditText(QStringLiteral("100mm"));
    auto* view = qobject_cast<OrthoView*>(c("Picture6"));
    for (bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        if (c<QCheckBox>("Grid_Check")->isChecked() != ticked)
            click("Grid_Check");
        const PieceRecord before = design().Pieces[1];
        // Into the middle of the piece, then 37 mm to the right.
        const double x = before.X + 300, y = before.Y + 1;
        mouse(view, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
        mouse(view, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, x + 37, y, Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, x + 37, y, Qt::LeftButton, Qt::NoButton);
        const double moved = design().Pieces[1].X;
        if (ticked)
            EXPECT_EQ(std::fmod(moved, 100.0), 0) << moved;
        else
            EXPECT_DOUBLE_EQ(moved, before.X + 37);
    }
}

TEST_F(MainViewViewsTest, EnglishLengthLabelWhileAnEndIsDraggedInEachView)
{
    application.texts = LanguageTexts{};
    application.texts.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
    open();
    addPiece("600");
    // The front view's label shows the length this move made, the top view's the length
    // before it.
    struct Case {
        const char* view;
        ViewId id;
        const char* caption;
    } cases[] = {{"Picture6", ViewId::Front, "  Length 800 mm"}, {"Picture5", ViewId::Top, "  Length 600 mm"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.view);
        design().Pieces[1].Length = 600;
        views().RedrawViews();
        auto* view = qobject_cast<OrthoView*>(c(k.view));
        const PieceImage& im = views().scene(k.id).Images[1];
        // The pointer on the right end of the piece, which then goes 200 mm further right.
        const double x = im.Left + im.Width - 2, y = im.Top + im.Height / 2;
        mouse(view, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
        mouse(view, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, x + 200, y, Qt::NoButton, Qt::LeftButton);
        const MarkLabel& label = views().scene(k.id).Drag.Length;
        EXPECT_TRUE(label.Visible);
        EXPECT_EQ(label.Caption, QString::fromUtf8(k.caption));
        mouse(view, QEvent::MouseButtonRelease, x + 200, y, Qt::LeftButton, Qt::NoButton);
        EXPECT_FLOAT_EQ(design().Pieces[1].Length, 800);
    }
}

TEST_F(MainViewViewsTest, RepeatedCopyLeavesTheSelectionsBoxForTheNextClick)
{
    addPiece("600");
    addPiece("600");
    design().Pieces[2].X += 4000; // far to the right; the zoom measures the design again
    views().size_Change();
    c<QListWidget>("List1")->setCurrentRow(0); // the first piece alone selected
    const PieceRecord original = design().Pieces[1];
    ASSERT_GT(window->state().DesignBounds.X.Max, original.X + 4000);
    // The copy 5000 mm to the right, typed into the dialog once its modal loop runs.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            auto* form = QApplication::activeModalWidget();
            if (!form || form->objectName() != QLatin1String("Copy_form"))
                return;
            form->findChild<QLineEdit*>(QStringLiteral("Text1(3)"))->setText(QStringLiteral("5000"));
            form->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        },
        Qt::QueuedConnection);
    click("Command2(5)");
    ASSERT_EQ(design().PieceCount, 3);
    const DesignBoundsRecord& bounds = window->state().DesignBounds;
    EXPECT_DOUBLE_EQ(bounds.X.Min, original.X);
    EXPECT_DOUBLE_EQ(bounds.X.Max, original.X + original.Length) << "the selection's box, not the design's";

    // A click right of the selection's box by more than half its width, though well
    // inside the design, zooms about the centre the views measured last.
    const double centre = bounds.X.Centre;
    auto* view = qobject_cast<OrthoView*>(c("Picture6"));
    const double x = original.X + 1.5 * original.Length + 200;
    const QPointF px = view->transform().toPixels(x, original.Y - 100);
    QMouseEvent press(QEvent::MouseButtonPress, px, view->mapToGlobal(px), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    EXPECT_DOUBLE_EQ(window->state().ZoomCentre.X, centre);
}
