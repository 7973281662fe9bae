// Editing in the main window: the controller works on the window's controls, document and
// flags, and reaches the views and the 3D scene through the window and its services.
#include "editingconnect.h"

#include "model/editing/groupdialogs.h"
#include "mainview.h"
#include "model/editing/materialdialog.h"
#include "views2d/views2d.h"
#include "views2d/viewwidgets.h"

#include "platform/folders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The repeated copy leaves the selection's box in the maxima and minima of the design's
// bounds (the centres stay) until the views measure the design again; a click in a view
// reads it. The bounds start at 0 and 9999999, so a box wholly below 0 keeps a maximum
// of 0, as the old bounds did.
void keepSelectionBox(DesignBoundsRecord& bounds, const SelectionBox& box)
{
    const std::pair<AxisBounds*, std::pair<double, double>> axes[] = {
        {&bounds.X, {box.minX, box.maxX}}, {&bounds.Y, {box.minY, box.maxY}}, {&bounds.Z, {box.minZ, box.maxZ}}};
    for (const auto& [axis, range] : axes) {
        axis->Min = std::min(9999999.0, range.first);
        axis->Max = std::max(0.0, range.second);
    }
}

EditorServices servicesOf(MainView& v)
{
    EditorServices s;
    MainView* view = &v;
    const View3DServices& view3d = v.services().view3d;
    s.sizeChange = [view] { view->views().size_Change(); };
    s.redrawViews = [view] { view->views().RedrawViews(); };
    s.drawViewGrid = [view] { view->views().DrawViewGrid(); };
    s.drawCurrentPiece = [view](int withGrid) { view->views().DrawCurrentPiece(static_cast<int16_t>(withGrid)); };
    s.hideGhosts = [view] { view->hideGhosts(); };
    s.addPieceMesh = [view, &view3d] { view3d.AddPieceMesh(*view); };
    s.rebuildScene3D = [view, &view3d](int n) { view3d.RebuildScene3D(*view, n); };
    s.restartScene3D = [view, &view3d] { view3d.RestartScene3D(*view); };
    s.render3D = [view, &view3d] { view3d.Render3D(*view); };
    s.quit3D = [view, &view3d] { view3d.Engine3DQuit(*view); };
    s.meshes = [view, &view3d] { return view3d.meshes(*view); };
    s.enterDimensionMode = [view] { view->services().dimensions.EnterDimensionMode(*view); };
    Document& doc = v.document();
    s.showCopyForm = [view, &doc] {
        showCopyForm(view, doc.design, doc.history,
                     [view](const SelectionBox& box) { keepSelectionBox(view->state().DesignBounds, box); });
    };
    s.showMoveForm = [view, &doc] { showMoveForm(view, doc.design, doc.history); };
    s.showMaterialEditor = [view, &doc] {
        showMaterialEditor(view, doc.design, doc.defaultMaterials, doc.history, UserFolder());
    };
    MainViewState& state = v.state();
    s.designReady = &state.DesignReady;
    s.dragMode = &state.DragMode;
    s.editorMode = &state.EditorMode;
    return s;
}

} // namespace

EditorControls editorControls(const MainViewControls& m)
{
    EditorControls c;
    std::copy_n(m.Command2, std::size(c.Command2), c.Command2);
    c.Frame6 = m.Frame6;
    c.Command26 = m.Command26;
    c.cancel_btn = m.cancel_btn;
    c.Command1 = m.Command1;
    c.List3 = m.List3;
    c.Text1 = m.Text1;
    c.Frame7 = m.Frame7;
    c.Frame8 = m.Frame8;
    c.Combo1 = m.Combo1;
    c.Text2 = m.Text2;
    std::copy_n(m.Command12, std::size(c.Command12), c.Command12);
    c.Command29 = m.Command29;
    c.Command41 = m.Command41;
    c.Command42 = m.Command42;
    c.Label9 = m.Label9;
    c.Label10 = m.Label10;
    c.Label12 = m.Label12;
    c.Command9 = m.Command9;
    c.Command13 = m.Command13;
    c.List1 = m.List1;
    c.Picture1 = m.Picture1;
    c.Picture5 = m.Picture5;
    c.Picture6 = m.Picture6;
    return c;
}

void connectEditingToMainView(MainView& v)
{
    Document& doc = v.document();
    v.parts().editor = new EditorController(&v, editorControls(v.controls()), servicesOf(v), doc.design, doc.history);
}

EditorController* editorOf(MainView* mainView) { return mainView ? mainView->parts().editor.data() : nullptr; }
