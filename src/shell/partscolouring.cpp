// BuildPartsList as the main window runs it, and the Click of Check3. The build reorders
// the pieces, so the piece list is refilled after every build: its line k must name
// piece k + 1, or a click there would edit another piece.
#include "partscolouring.h"

#include "cuttinglistbutton.h"
#include "model/editing/editing.h"
#include "mainview.h"
#include "shell/common/appstate.h"

#include "cutlist/partslist.h"
#include "platform/prompts.h"
#include "views2d/views2d.h"

#include <QAbstractButton>

namespace {

// The piece list refilled (which redraws the views), or the views redrawn without one.
void refreshPieceList(MainView& w)
{
    if (EditorController* editor = w.parts().editor)
        editor->RefreshPieceList();
    else
        w.views().RedrawViews();
}

bool buildPartsListInWindow(MainView& w)
{
    Document& d = w.document();
    if (!BuildPartsList(d.design, d.partsList)) {
        const QString title = isJapaneseMode() ? QString() : uiText(39, QString());
        prompts().message(uiText(157, QStringLiteral("表示するものがありません。")), title);
        return false;
    }
    // Not 1.0: the rebuild then gives every piece the plain texture instead of the grain;
    // the reset of the colours makes the pieces opaque again in their row colours.
    w.state().MeshAlpha = 0.99;
    const View3DServices& v = w.services().view3d;
    v.RebuildScene3D(w, d.design.PieceCount);
    v.Render3D(w);
    v.ResetMeshColors(w);
    refreshPieceList(w);
    return true;
}

void check3Click(MainView& w)
{
    const bool on = w.controls().Check3->isChecked();
    // The 2D views colour the outlines by part while the box is checked.
    w.state().ColourByPart = on;
    if (on) {
        // Built or not, the piece list is refilled, and that redraws the views.
        if (!buildPartsListInWindow(w))
            refreshPieceList(w);
        return;
    }
    w.views().RedrawViews();
    w.services().view3d.RebuildScene3D(w, w.document().design.PieceCount);
    w.services().view3d.Render3D(w);
}

} // namespace

CutlistServices cutlistServices()
{
    CutlistServices s;
    s.attach = [](MainView& w) {
        QAbstractButton* check3 = w.controls().Check3;
        // The views' state outlives the window; each showing starts with its own box.
        w.state().ColourByPart = check3->isChecked();
        // Setting the box from code is a Click too, as a user's click is.
        QObject::connect(check3, &QAbstractButton::toggled, &w, [&w] { check3Click(w); });
        QObject::connect(w.controls().Command14, &QAbstractButton::clicked, &w, [&w] { cuttingListButton(w); });
    };
    s.BuildPartsList = [](MainView& w) { return buildPartsListInWindow(w); };
    s.Check3Click = [](MainView& w) { check3Click(w); };
    return s;
}
