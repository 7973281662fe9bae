// Hooks editing into every main window: the controller takes the window's flags and
// reaches the views and the 3D scene through the window's services, looked up at each
// call so that a subsystem that puts its own service in place later is used at once.
#include "editing.h"

#include "groupdialogs.h"
#include "mainview.h"
#include "materialdialog.h"
#include "pendingservices.h"
#include "views2d/views2d.h"

namespace {

EditorServices servicesOf(MainView& v)
{
    EditorServices s;
    MainView* view = &v;
    s.sizeChange = [view] { mainViewServices().size_Change(*view); };
    s.redrawViews = [view] { mainViewServices().RedrawViews(*view); };
    s.drawViewGrid = [view] { view->views().DrawViewGrid(); };
    s.drawCurrentPiece = [view](int withGrid) { view->views().DrawCurrentPiece(static_cast<int16_t>(withGrid)); };
    s.hideGhosts = [view] { view->hideGhosts(); };
    s.rebuildScene3D = [view](int n) { mainViewServices().RebuildScene3D(*view, n); };
    s.render3D = [view] { mainViewServices().Render3D(*view); };
    s.quit3D = [view] { mainViewServices().Engine3DQuit(*view); };
    s.showCopyForm = [view] { showCopyForm(view); };
    s.showMoveForm = [view] { showMoveForm(view); };
    s.showMaterialEditor = [view] { showMaterialEditor(view); };
    MainViewState& state = v.state();
    s.designReady = &state.DesignReady;
    s.dragMode = &state.DragMode;
    s.editorMode = &state.EditorMode;
    return s;
}

} // namespace

EditorController* editorOf(QWidget* mainView)
{
    return mainView ? mainView->findChild<EditorController*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void connectEditingToMainView(MainView& v)
{
    connectEditing(&v, servicesOf(v));
}

void registerEditing()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    addMainViewConnector(connectEditingToMainView);
    mainViewServices().Command2Click = [](MainView& v, int index) {
        if (EditorController* editor = editorOf(&v))
            editor->command2Click(index);
    };
}
