// The 3D view in the main window: its widget inside Picture1, the connection of the
// options, rotate buttons, size bar and timer to the scene, and the window's 3D services.
#include "view3dwindow.h"

#include "shell/common/appstate.h"
#include "model/editing/editing.h"
#include "mainview.h"

#include "view3d/scene3d.h"
#include "view3d/view3dwidget.h"
#include "views2d/views2d.h"

#include <QAbstractButton>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The rotate buttons: the axis each one sets, and whether its press turns the design
// at once ("右回転" has always waited for the timer).
const struct {
    const char* name;
    float x, y, z;
    bool tickOnPress;
} RotateButtons[] = {
    {"Command33", 1, 0, 0, true},
    {"Command34", -1, 0, 0, true},
    {"Command5", 0, 1, 0, true},
    {"Command6", 0, -1, 0, false},
};

// The 3D view of one main window: the scene, its view widget and its timer.
class View3DConnection : public QObject {
public:
    explicit View3DConnection(MainView& v);
    ~View3DConnection() override;

    Scene3D& scene() { return *scene_; }

private:
    void readInputs(SceneInputs& in);
    void hookScene();
    void connectOptions();
    void connectRotateButtons();
    void rebuildAndRender();
    QAbstractButton* button(const char* name) const { return v_.control<QAbstractButton>(QLatin1String(name)); }

    MainView& v_;
    QWidget* picture_;
    // The controls every operation reads, found once.
    QAbstractButton *viewCheck_, *colourByPart_, *wireframe_, *autoRotate_;
    QWidget* photoPanel_;
    QScrollBar* size3d_;
    // The window's 2D views (made before the connectors run), or null.
    QPointer<Views2D> views_;
    int32_t window_;
    std::unique_ptr<Scene3D> scene_;
    QPointer<View3DWidget> widget_;
    QTimer* timer_;
};

View3DConnection::View3DConnection(MainView& v)
    : QObject(&v), v_(v), picture_(v.control(QStringLiteral("Picture1"))), viewCheck_(button("View_Check")),
      colourByPart_(button("Check3")), wireframe_(button("wireframe")), autoRotate_(button("Anime_Check")),
      photoPanel_(v.control(QStringLiteral("pict_up"))), size3d_(v.control<QScrollBar>(QStringLiteral("size3d"))),
      views_(v.findChild<Views2D*>())
{
    setObjectName(QStringLiteral("View3DConnection"));
    // The engine draws at the size of Picture1's inside, which the layout has just set
    // when it starts the engine (the widget's own size follows later).
    window_ = registerViewWindow([this] { return picture_->contentsRect().size(); },
                                 [this] {
                                     if (widget_)
                                         widget_->update();
                                 });
    scene_ = std::make_unique<Scene3D>(v.document().design, window_);
    widget_ = new View3DWidget(*scene_, picture_);
    auto* layout = new QVBoxLayout(picture_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget_);

    timer_ = new QTimer(&v);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { scene_->tick(); });

    hookScene();
    connectOptions();
    connectRotateButtons();
}

void View3DConnection::hookScene()
{
    SceneHooks& h = scene_->hooks();
    MainView* view = &v_;
    h.ReadInputs = [this](SceneInputs& in) { readInputs(in); };
    h.StoreMeshAlpha = [view](double alpha) { view->state().MeshAlpha = alpha; };
    h.SelectPickedPiece = [view] {
        if (EditorController* e = editorOf(view))
            e->SelectPickedPiece();
    };
    h.SyncMultiSelection = [view] {
        if (EditorController* e = editorOf(view))
            e->SyncMultiSelection();
    };
    h.RedrawViews = [view] { view->views().RedrawViews(); };
    h.ZoomWithLastCentre = [view] { view->views().zoomWithLastCentre(); };
    h.ShowHelpTopic = [view](int16_t topic) { view->msg_set(topic); };
    h.SetEditorMode = [view](int16_t mode) { view->state().EditorMode = mode; };
}

View3DConnection::~View3DConnection()
{
    // The engine runs on this window's view only while this window lives. The window's
    // controls and its editing are already gone (they were made before this).
    unregisterViewWindow(window_);
    scene_.reset();
    quit3DEngine();
}

void View3DConnection::readInputs(SceneInputs& in)
{
    const MainViewState& s = v_.state();
    in.FormActive = s.FormActive;
    in.DesignReady = s.DesignReady;
    in.TextureMode = v_.session().TextureMode;
    in.MeshAlpha = s.MeshAlpha;
    in.PieceColour = {s.PieceColour.Red, s.PieceColour.Green, s.PieceColour.Blue};
    in.ViewCheck = viewCheck_->isChecked();
    in.ColourByPart = colourByPart_->isChecked();
    in.Wireframe = wireframe_->isChecked();
    in.PhotoPanelShown = !photoPanel_->isHidden();
    in.Size3D = size3d_->value();
    // The part colours as the 2D views read them: one accessor, bounded to the table.
    in.PartColour = [views = views_](int row) -> uint32_t { return views ? views->partColour(row) : 0; };
}

void View3DConnection::rebuildAndRender()
{
    scene_->RebuildScene3D(v_.document().design.PieceCount);
    scene_->Render();
}

void View3DConnection::connectOptions()
{
    connect(button("Check1"), &QAbstractButton::toggled, this, [this](bool on) {
        v_.state().MeshAlpha = on ? 0.6 : 1.0;
        rebuildAndRender();
    });
    connect(autoRotate_, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            timer_->start();
        else
            timer_->stop();
    });
    connect(wireframe_, &QAbstractButton::toggled, this, [this] { rebuildAndRender(); });
    connect(viewCheck_, &QAbstractButton::toggled, this, [this] { scene_->RestartScene3D(); });
    // The bar's Change: a drag of its thumb counts once, when it is let go.
    connect(size3d_, &QScrollBar::valueChanged, this, [this] {
        if (!size3d_->isSliderDown())
            rebuildAndRender();
    });
    connect(size3d_, &QScrollBar::sliderReleased, this, [this] { rebuildAndRender(); });
}

void View3DConnection::connectRotateButtons()
{
    for (const auto& r : RotateButtons) {
        QAbstractButton* b = button(r.name);
        connect(b, &QAbstractButton::pressed, this, [this, r] {
            scene_->setRotation(r.x, r.y, r.z);
            if (r.tickOnPress)
                scene_->tick();
            timer_->start();
        });
        connect(b, &QAbstractButton::released, this, [this] {
            if (autoRotate_->isChecked())
                timer_->start();
            else
                timer_->stop();
        });
        connect(b, &QAbstractButton::clicked, this, [this, r] { scene_->setRotation(r.x, r.y, r.z); });
    }
    connect(button("Command7"), &QAbstractButton::clicked, this, [this] {
        scene_->RestartScene3D();
        rebuildAndRender();
    });
}

View3DConnection* connectionOf(QWidget* v)
{
    return v ? v->findChild<View3DConnection*>(QStringLiteral("View3DConnection"), Qt::FindDirectChildrenOnly)
             : nullptr;
}

} // namespace

View3DServices view3DServices()
{
    View3DServices s;
    s.attach = [](MainView& v) { new View3DConnection(v); };
    s.Engine3DClear = [](MainView&) { clear3DEngine(); };
    s.Engine3DQuit = [](MainView&) { quit3DEngine(); };
    s.InitScene3D = [](MainView& v) {
        if (View3DConnection* c = connectionOf(&v))
            c->scene().InitScene3D();
    };
    s.BuildScene3D = [](MainView& v, int16_t) {
        if (View3DConnection* c = connectionOf(&v))
            c->scene().BuildScene3D();
    };
    s.RebuildScene3D = [](MainView& v, int32_t oldCount) {
        if (View3DConnection* c = connectionOf(&v))
            c->scene().RebuildScene3D(oldCount);
    };
    s.Render3D = [](MainView&) { render3DEngine(); };
    s.AddPieceMesh = [](MainView& v) {
        if (View3DConnection* c = connectionOf(&v))
            c->scene().AddPieceMesh();
    };
    s.RestartScene3D = [](MainView& v) {
        if (View3DConnection* c = connectionOf(&v))
            c->scene().RestartScene3D();
    };
    s.ResetMeshColors = [](MainView& v) {
        if (View3DConnection* c = connectionOf(&v))
            c->scene().ResetMeshColors();
    };
    s.meshes = [](MainView& v) -> PieceMeshMarks* {
        View3DConnection* c = connectionOf(&v);
        return c ? &c->scene() : nullptr;
    };
    return s;
}

Scene3D* sceneOf(QWidget* mainView)
{
    View3DConnection* c = connectionOf(mainView);
    return c ? &c->scene() : nullptr;
}

