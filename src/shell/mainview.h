// The main window: one design at a time, with the front and top views, the 3D view, the
// edit toolbar and panels, the piece list and the navigation panel. It works on the run's
// document and session and reaches the 3D view and the design files through the services
// it is given.
#pragma once

#include "document.h"
#include "layout.h"
#include "mainviewcontrols.h"
#include "services.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

struct AppSession;
struct ColourTable;
class DimensionMode;
class EditorController;
class MainViewFiles;
struct NavigationTexts;
class PieceTree;
class QAbstractButton;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class View3DConnection;
class Views2D;

// The subsystems' parts of a main window. Each is made once, when the window is built, by
// the subsystem's attach, as a child of the window, which deletes it with itself; the
// attach hands it to the window here. A part stays empty where a test's services leave
// its subsystem out, and empties itself when the window's children are deleted.
struct MainViewParts {
    QPointer<EditorController> editor;  // editing: toolbar, add and edit panels, piece list
    QPointer<View3DConnection> view3d;  // the 3D view in Picture1 with its options
    QPointer<MainViewFiles> files;      // the design files: save, open, unload, backup
    QPointer<DimensionMode> dimensions; // the dimension mode over the 2D views
    QPointer<PieceTree> pieceTree;      // the piece tree's clicks and drops
};

class MainView : public QWidget {
    Q_OBJECT
public:
    // Builds the controls as built, hidden, at the window's built size, and connects
    // editing, the 3D view, the design files and the web pages to them before the load.
    // `document`, `windowState`, `session`, `colours` and `services` outlive the window;
    // the values of the document and the window state are those the previous showing
    // left. The window's colour button edits `colours`.
    MainView(Document& document, MainViewState& windowState, AppSession& session, ColourTable& colours,
             const Services& services, QWidget* parent = nullptr);
    ~MainView() override;

    // The load: prepares texts, tables and views, then opens the requested design or
    // starts an empty one. Runs before the window is first shown.
    void load();

    Document& document() { return document_; }
    // The run's requests between the start window and this one, with the design's names.
    AppSession& appSession() { return session_; }
    MainViewState& state() { return state_; }
    const Services& services() const { return services_; }
    // The front and top views over the design, sharing the window's view values.
    Views2D& views() { return *views_; }
    // Hides the drag ghosts of both views.
    void hideGhosts();
    ControlGeometry& geometry() { return geometry_; }
    // The controls the window's code works with, mapped once when the window was built.
    const MainViewControls& controls() const { return controls_; }
    MainViewParts& parts() { return parts_; }

    // The control named `name`, found as a test or a screen reader finds it; the window's
    // own code uses controls().
    template <typename T = QWidget>
    T* control(const QString& name) const;

    // Navigation help topic 0..22; any other topic changes nothing.
    void msg_set(int16_t topic);
    // Shows `texts` in the navigation panel as a topic's texts are shown.
    void showNavigationTexts(const NavigationTexts& texts);
    // Gives the normal layout back when the 3D view is enlarged.
    void LeaveEnlarged3D();
    // The layout for the window's size and LayoutState; skipped while minimised.
    void layOut();
    // The window's client and outer size in twips; without a frame from the window system
    // (before showing, offscreen, or no window manager) the built window's frame is taken.
    WindowMeasures measures() const;
    // Places one control from its geometry in twips.
    void applyGeometry(const QString& name);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    BuiltControls buildWindow();
    std::map<QString, QWidget*> createViews();
    void connectViews();
    void prepareViews();
    void activate();
    void prepareTextureCanvases();
    void clearListsAndBoxes();
    void fillGridSteps();
    // Spaces the grid steps' letters for the pixel ratio the box is drawn at, when that
    // ratio is not the one they were spaced for; true when it spaced them anew.
    bool spaceGridSteps();
    // Spaces them anew where the window's pixel ratio changed since, and widens the box
    // as far as the steps then need.
    void keepGridStepsCrisp();
    void setUpViewScrollBars();
    bool passVersionGate();
    void openRequestedDesign();
    void startNewDesign();
    void fillMaterialLists();
    void enableToolbar(bool designOpen);
    void showFailure(const QString& text);
    void showUndoLevel();
    void clickEnlargeButton(QAbstractButton* button);
    void watchPointer();
    void attachSubsystems();
    void pointerMoved(QWidget* over, QMouseEvent* e);
    void handleKey(QKeyEvent* e);
    void handleWheel(QWheelEvent* e);

    Document& document_;
    MainViewState& state_;
    AppSession& session_;
    ColourTable& colours_;
    const Services& services_;
    ControlGeometry geometry_;
    Views2D* views_ = nullptr; // made before the table's controls, among which it is hosted
    const BuiltControls built_; // every control of the table, for the tables of names
    const MainViewControls controls_;
    MainViewParts parts_;
    bool wheelBusy_ = false;
    qreal gridStepsRatio_ = 0; // the pixel ratio the grid steps are spaced for
    // The last key event seen, so one press counts once while Qt hands it on from a
    // child to its parents.
    QPointer<QObject> lastReceiver_;
    QByteArray lastSignature_;
};

template <typename T>
T* MainView::control(const QString& name) const
{
    return ::control<T>(this, name);
}
