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

// A rotate button: the axis it sets, and whether its press turns the design at once
// ("右回転" has always waited for the timer).
struct RotateButton {
    QAbstractButton* button;
    float x, y, z;
    bool tickOnPress;
};

} // namespace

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

    MainView& v_;
    // A copy: this part is deleted among the window's children, after the window's members.
    const MainViewControls c_;
    // The window's 2D views, made before the attach runs.
    QPointer<Views2D> views_;
    int32_t window_;
    std::unique_ptr<Scene3D> scene_;
    QPointer<View3DWidget> widget_;
    QTimer* timer_;
};

View3DConnection::View3DConnection(MainView& v)
    : QObject(&v), v_(v), c_(v.controls()), views_(&v.views())
{
    // The engine draws at the size of Picture1's inside, which the layout has just set
    // when it starts the engine (the widget's own size follows later).
    window_ = registerViewWindow([this] { return c_.Picture1->contentsRect().size(); },
                                 [this] {
                                     if (widget_)
                                         widget_->update();
                                 });
    scene_ = std::make_unique<Scene3D>(v.document().design, window_);
    widget_ = new View3DWidget(*scene_, c_.Picture1);
    auto* layout = new QVBoxLayout(c_.Picture1);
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
        if (EditorController* e = view->parts().editor)
            e->SelectPickedPiece();
    };
    h.SyncMultiSelection = [view] {
        if (EditorController* e = view->parts().editor)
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
    in.TextureMode = v_.appSession().TextureMode;
    in.MeshAlpha = s.MeshAlpha;
    in.PieceColour = {s.PieceColour.Red, s.PieceColour.Green, s.PieceColour.Blue};
    in.ViewCheck = c_.View_Check->isChecked();
    in.ColourByPart = c_.Check3->isChecked();
    in.Wireframe = c_.wireframe->isChecked();
    in.PhotoPanelShown = !c_.pict_up->isHidden();
    in.Size3D = c_.size3d->value();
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
    connect(c_.Check1, &QAbstractButton::toggled, this, [this](bool on) {
        v_.state().MeshAlpha = on ? 0.6 : 1.0;
        rebuildAndRender();
    });
    connect(c_.Anime_Check, &QAbstractButton::toggled, this, [this](bool on) {
        if (on)
            timer_->start();
        else
            timer_->stop();
    });
    connect(c_.wireframe, &QAbstractButton::toggled, this, [this] { rebuildAndRender(); });
    connect(c_.View_Check, &QAbstractButton::toggled, this, [this] { scene_->RestartScene3D(); });
    // The bar's Change: a drag of its thumb counts once, when it is let go.
    connect(c_.size3d, &QScrollBar::valueChanged, this, [this] {
        if (!c_.size3d->isSliderDown())
            rebuildAndRender();
    });
    connect(c_.size3d, &QScrollBar::sliderReleased, this, [this] { rebuildAndRender(); });
}

void View3DConnection::connectRotateButtons()
{
    const RotateButton rotateButtons[] = {
        {c_.Command33, 1, 0, 0, true},
        {c_.Command34, -1, 0, 0, true},
        {c_.Command5, 0, 1, 0, true},
        {c_.Command6, 0, -1, 0, false},
    };
    for (const RotateButton& r : rotateButtons) {
        QAbstractButton* b = r.button;
        connect(b, &QAbstractButton::pressed, this, [this, r] {
            scene_->setRotation(r.x, r.y, r.z);
            if (r.tickOnPress)
                scene_->tick();
            timer_->start();
        });
        connect(b, &QAbstractButton::released, this, [this] {
            if (c_.Anime_Check->isChecked())
                timer_->start();
            else
                timer_->stop();
        });
        connect(b, &QAbstractButton::clicked, this, [this, r] { scene_->setRotation(r.x, r.y, r.z); });
    }
    connect(c_.Command7, &QAbstractButton::clicked, this, [this] {
        scene_->RestartScene3D();
        rebuildAndRender();
    });
}

View3DServices view3DServices()
{
    View3DServices s;
    s.attach = [](MainView& v) { v.parts().view3d = new View3DConnection(v); };
    s.Engine3DClear = [](MainView&) { clear3DEngine(); };
    s.Engine3DQuit = [](MainView&) { quit3DEngine(); };
    s.InitScene3D = [](MainView& v) {
        if (View3DConnection* c = v.parts().view3d)
            c->scene().InitScene3D();
    };
    s.BuildScene3D = [](MainView& v, int16_t) {
        if (View3DConnection* c = v.parts().view3d)
            c->scene().BuildScene3D();
    };
    s.RebuildScene3D = [](MainView& v, int32_t oldCount) {
        if (View3DConnection* c = v.parts().view3d)
            c->scene().RebuildScene3D(oldCount);
    };
    s.Render3D = [](MainView&) { render3DEngine(); };
    s.AddPieceMesh = [](MainView& v) {
        if (View3DConnection* c = v.parts().view3d)
            c->scene().AddPieceMesh();
    };
    s.RestartScene3D = [](MainView& v) {
        if (View3DConnection* c = v.parts().view3d)
            c->scene().RestartScene3D();
    };
    s.ResetMeshColors = [](MainView& v) {
        if (View3DConnection* c = v.parts().view3d)
            c->scene().ResetMeshColors();
    };
    s.meshes = [](MainView& v) -> PieceMeshMarks* {
        View3DConnection* c = v.parts().view3d;
        return c ? &c->scene() : nullptr;
    };
    return s;
}

Scene3D* sceneOf(MainView* mainView)
{
    View3DConnection* c = mainView ? mainView->parts().view3d.data() : nullptr;
    return c ? &c->scene() : nullptr;
}

