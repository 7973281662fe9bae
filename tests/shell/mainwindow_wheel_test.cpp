// The mouse wheel in the main window: one notch steps the zoom bar of the view in use by
// one step, whatever control is under the pointer, and changes nothing else.
#include "mainview_support.h"
#include "testdesign.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <span>
#include <string>

namespace {

struct MainWindowWheel : MainViewFixture {
    // A notch sent straight to `over`, as the window hands it to a child.
    void wheel(QWidget* over, int delta)
    {
        QWheelEvent e(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &e);
    }
    // A notch towards the user at `at` in the window `top`, as the window system delivers
    // it: to the window, which gives it to the widget under that point; a widget that
    // ignores it hands it on to its parents.
    static void notchAt(QWidget* top, QPoint at)
    {
        QWheelEvent e(at, top->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e); // sendEvent would take it for the program's own
        qApp->notify(top->windowHandle(), &e);
    }
    // A design of 40 pieces of the first of 30 materials, opened at start-up: enough
    // lines that the piece list and the add panel's list can scroll.
    void openLongDesign()
    {
        session.StartMode = 2;
        services.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(false); };
        services.files.LoadDesign = [](MainView& w) {
            Design& d = w.document().design;
            d = *makeDesign();
            for (int16_t m = 2; m < 30; ++m)
                d.DesignMaterials[m] = {30, 30, 1820, 100, QStringLiteral("角材%1").arg(m), QStringLiteral("3")};
            d.DesignMaterialCount = 30;
            for (int k = 0; k < 40; ++k)
                ::addPiece(d, 100.0 * k, 0, 0, 600, 1);
            d.CurrentPiece = 1;
            return Status();
        };
        open().show();
    }
};

// What a user sees of a control's value: a box's choice, a list's current, selected and
// checked rows and its scroll position, a button's check, a bar's value.
std::string shownValue(QWidget* w)
{
    if (auto* box = qobject_cast<QComboBox*>(w))
        return (QString::number(box->currentIndex()) + ' ' + box->currentText()).toStdString();
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QString s = QString::number(list->currentRow()) + " at " + QString::number(list->verticalScrollBar()->value());
        for (int row = 0; row < list->count(); ++row)
            s += QString(" %1%2").arg(int(list->item(row)->checkState())).arg(list->item(row)->isSelected() ? "s" : "");
        return s.toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->isChecked() ? "checked" : "not checked";
    if (auto* bar = qobject_cast<QAbstractSlider*>(w))
        return std::to_string(bar->value());
    return {};
}

std::string piecesOf(const Design& d, int16_t gridSize)
{
    QString s = QStringLiteral("current %1 grid %2").arg(d.CurrentPiece).arg(gridSize);
    for (int n = 1; n <= d.PieceCount; ++n) {
        const PieceRecord& p = d.Pieces[static_cast<size_t>(n)];
        s += QStringLiteral("; %1 %2 %3,%4,%5 %6 %7 %8")
                 .arg(p.MaterialIndex)
                 .arg(p.Length)
                 .arg(p.X)
                 .arg(p.Y)
                 .arg(p.Z)
                 .arg(p.Orientation)
                 .arg(p.Shown)
                 .arg(p.Selected);
    }
    return s.toStdString();
}

} // namespace

TEST_F(MainWindowWheel, WheelStepsTheZoomBarThatEditorModeNamesByOneStep)
{
    struct Case {
        const char* name;
        int16_t mode;
        int delta;
        const char* bar;
        int before, after;
    };
    const Case cases[] = {
        {"front view, towards the user", 1, -120, "size", 3, 4},
        {"top view, away from the user", 2, 240, "size", 3, 2},
        {"2D zoom at its maximum stays", 1, -120, "size", 10, 10},
        {"3D view", 3, -120, "size3d", 10, 11},
        {"dimension drawing", 5, 120, "sunpo_zoom", 30, 29},
        {"no view after leaving the dimension mode", 0, -120, "size", 3, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open();
        window->state().EditorMode = k.mode;
        auto* bar = c<QScrollBar>(k.bar);
        bar->setValue(k.before);
        int changes = 0;
        QObject::connect(bar, &QScrollBar::valueChanged, window.get(), [&changes] { ++changes; });
        wheel(c("Picture1"), k.delta); // ignored by the view, handed on to the window
        EXPECT_EQ(bar->value(), k.after);
        EXPECT_EQ(changes, k.before == k.after ? 0 : 1);
    }
}

TEST_F(MainWindowWheel, OneNotchOverAnyBarStepsOnlyTheZoomBarInUse)
{
    struct Case {
        const char* name;
        int16_t mode;
        const char* over;
        const char* stepped; // "" when no bar is in use
        bool atRightEnd = false; // over a box's arrow rather than its middle
        bool neverShown = false; // laid out in the window but never shown
    };
    const Case mainWindow[] = {
        {"2D zoom bar", 1, "size", "size"},
        {"3D zoom bar", 3, "size3d", "size3d"},
        {"front view", 1, "Picture6", "size"},
        {"3D zoom bar with the front view in use", 1, "size3d", "size"},
        {"a view's own bar with the 3D view in use", 3, "DispSCY", "size3d"},
        {"2D zoom bar with no view in use", 0, "size", ""},
        {"material box", 1, "Combo1", "size"},
        {"material box's arrow with the 3D view in use", 3, "Combo1", "size3d", true},
        {"grid-step box's line edit", 1, "Combo3", "size"},
        {"grid-step box's arrow", 2, "Combo3", "size", true},
        {"piece list", 1, "List1", "size"},
        {"grid check box", 1, "Grid_Check", "size"},
        {"3D option button", 3, "Check1", "size3d"},
    };
    const Case addPanel[] = {{"add panel's material list", 1, "List3", "size"}};
    const Case dimensionMode[] = {
        {"dimension zoom bar", 5, "sunpo_zoom", "sunpo_zoom"},
        {"vertical line option", 5, "Option1(0)", "sunpo_zoom"},
        {"horizontal line option", 5, "Option1(1)", "sunpo_zoom"},
        {"auxiliary lines check box", 5, "Check2", "sunpo_zoom"},
        {"canvas's horizontal bar", 5, "SunpoBarX", "sunpo_zoom", false, true},
        {"canvas's vertical bar", 5, "SunpoBarY", "sunpo_zoom", false, true},
        {"canvas", 5, "sunpo_box6", "sunpo_zoom"},
    };
    const auto rollOverEach = [this](std::span<const Case> cases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(k.name);
            window->state().EditorMode = k.mode;
            QWidget* over = c(k.over);
            const QPoint local = k.atRightEnd ? QPoint(over->width() - 4, over->height() / 2) : over->rect().center();
            const QPoint at = over->mapTo(window.get(), local);
            if (k.neverShown) {
                ASSERT_FALSE(over->isVisible()); // the notch lands on whatever lies where it is laid
            } else {
                const QWidget* under = window->childAt(at);
                ASSERT_TRUE(under && (under == over || over->isAncestorOf(under))) << "the control is covered";
            }
            if (auto* bar = qobject_cast<QScrollBar*>(over))
                bar->setValue((bar->minimum() + bar->maximum()) / 2);
            auto* stepped = *k.stepped ? c<QScrollBar>(k.stepped) : nullptr;
            if (stepped && stepped != over)
                stepped->setValue(stepped->minimum() + 3);
            const int steppedBefore = stepped ? stepped->value() : 0;
            const std::string shownBefore = shownValue(over);
            const std::string piecesBefore = piecesOf(design(), window->state().GridSize);
            const QWidget* focusBefore = window->focusWidget();
            int zooms = 0;
            QMetaObject::Connection counting;
            if (stepped)
                counting = QObject::connect(stepped, &QScrollBar::valueChanged, window.get(), [&zooms] { ++zooms; });
            notchAt(window.get(), at);
            QObject::disconnect(counting);
            if (stepped) {
                EXPECT_EQ(stepped->value(), steppedBefore + 1);
                EXPECT_EQ(zooms, 1);
            }
            if (over != stepped) {
                EXPECT_EQ(shownValue(over), shownBefore) << "the control under the pointer took the notch";
            }
            EXPECT_EQ(piecesOf(design(), window->state().GridSize), piecesBefore);
            EXPECT_EQ(window->focusWidget(), focusBefore);
        }
    };
    openLongDesign();
    ASSERT_TRUE(c("Combo1")->isEnabled());
    ASSERT_EQ(c<QComboBox>("Combo1")->currentText(), QStringLiteral("2x4"));
    // The notch in the middle of the grid-step box lands in its line edit.
    QWidget* steps = c("Combo3");
    ASSERT_TRUE(qobject_cast<QLineEdit*>(window->childAt(steps->mapTo(window.get(), steps->rect().center()))));
    ASSERT_GT(c<QListWidget>("List1")->verticalScrollBar()->maximum(), 0);
    rollOverEach(mainWindow);

    c<QAbstractButton>("Command26")->click();
    ASSERT_GT(c<QListWidget>("List3")->verticalScrollBar()->maximum(), 0);
    rollOverEach(addPanel);
    c<QAbstractButton>("cancel_btn")->click();

    c<QAbstractButton>("Command2(8)")->click();
    ASSERT_EQ(window->state().EditorMode, 5);
    rollOverEach(dimensionMode);
}

TEST_F(MainWindowWheel, ANotchInAWindowOfItsOwnStaysThere)
{
    open().show();
    window->state().EditorMode = 1;
    auto* zoom = c<QScrollBar>("size");
    const int zoomBefore = zoom->value();
    // A dialog of the window, made as the program makes its dialogs.
    QDialog dialog(window.get());
    auto* box = new QComboBox(&dialog);
    box->addItems({QStringLiteral("a"), QStringLiteral("b")});
    dialog.show();
    notchAt(&dialog, box->geometry().center());
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(zoom->value(), zoomBefore);
}

TEST_F(MainWindowWheel, WheelFromInsideTheZoomHandlerStepsNothingMore)
{
    open();
    window->state().EditorMode = 1;
    auto* bar = c<QScrollBar>("size");
    bar->setValue(3);
    // The zoom's redraw lets pending events run; a wheel notch arriving then is passed on.
    QObject::connect(bar, &QScrollBar::valueChanged, window.get(), [this] { wheel(c("Picture6"), -120); });
    wheel(c("Picture6"), -120);
    EXPECT_EQ(bar->value(), 4);
}

TEST_F(MainWindowWheel, OneWheelNotchIsOneStepOverEveryScrollingChild)
{
    MainView& w = open();
    w.show();
    const QList<QAbstractScrollArea*> areas = w.findChildren<QAbstractScrollArea*>();
    ASSERT_FALSE(areas.isEmpty());
    for (QAbstractScrollArea* area : areas) {
        if (!area->isVisible())
            continue; // a closed combo box's list
        SCOPED_TRACE(area->objectName().toStdString());
        for (int16_t mode : {1, 3}) {
            window->state().EditorMode = mode;
            auto* bar = c<QScrollBar>(mode == 1 ? "size" : "size3d");
            bar->setValue(5);
            // Enough lines that the list can scroll and hands the wheel to its own bar.
            if (auto* list = qobject_cast<QListWidget*>(area); list && list->count() < 50)
                for (int i = 0; i < 50; ++i)
                    list->addItem(QStringLiteral("line %1").arg(i));
            wheel(area->viewport(), -120);
            EXPECT_EQ(bar->value(), 6) << "mode " << mode;
        }
    }
}
