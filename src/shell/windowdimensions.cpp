// The dimension mode's controls and hooks in the main window, and the window's calls into
// the mode.
#include "windowdimensions.h"

#include "mainview.h"

#include "model/partcolour.h"
#include "shell/common/appstate.h"
#include "views2d/views2d.h"
#include "views2d/viewwidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <iterator>

namespace {

// Ties a DimensionMode to its main window. attach gathers the window's controls and hooks, creates
// the mode and stores it in the window's parts; the other service entries look it up there and do
// nothing while it is null. The hooks go the other way and let the mode ask the window for its
// current state.
DimensionHooks hooksOf(MainView& w)
{
    // The lambdas copy this pointer, so they outlast the call but not the window.
    MainView* view = &w;
    DimensionHooks h;
    h.text = [](int n, const QString& japanese) { return uiText(n, japanese); };
    h.partColour = [](int16_t row) {
        return toQColor(colourTable().FillColors[static_cast<size_t>(partColourNumber(row))]);
    };
    h.viewScale = [view] { return static_cast<int>(view->state().ViewScale); };
    h.gridSize = [view] { return static_cast<int>(view->state().GridSize); };
    h.redrawViews = [view] { view->views().RedrawViews(); };
    // Fetched once, here, so the window's services must be in place before attach runs; the
    // lambdas around it ask the window at each call.
    h.printers = w.services().printers.get();
    h.designTitle = [view] { return view->appSession().DesignTitle; };
    h.designFileName = [view] { return view->appSession().DesignFileName; };
    // An address rather than a copy, so later changes of the window's mode are seen.
    h.editorMode = &w.state().EditorMode;
    return h;
}

} // namespace

DimensionMode::Controls dimensionControls(const MainViewControls& m)
{
    DimensionMode::Controls c;
    c.sunpo_box6 = m.sunpo_box6;
    c.Picture3 = m.Picture3;
    c.Picture9 = m.Picture9;
    c.SunpoBarX = m.SunpoBarX;
    c.SunpoBarY = m.SunpoBarY;
    c.sunpo_zoom = m.sunpo_zoom;
    c.Command36 = m.Command36;
    c.Command37 = m.Command37;
    c.Command35 = m.Command35;
    c.Command8 = m.Command8;
    c.Command16 = m.Command16;
    c.Check2 = m.Check2;
    // An array cannot be assigned, so its elements are copied; the count is the destination's, and
    // the source must hold at least that many.
    std::copy_n(m.Option1, std::size(c.Option1), c.Option1);
    c.Check3 = m.Check3;
    c.Picture1 = m.Picture1;
    c.Picture5 = m.Picture5;
    c.Picture6 = m.Picture6;
    c.Frame8 = m.Frame8;
    c.DispSC = m.DispSC;
    c.DispSCY = m.DispSCY;
    c.Grid_Check = m.Grid_Check;
    c.Label15 = m.Label15;
    c.Command9 = m.Command9;
    c.xy = m.xy;
    c.Label14 = m.Label14;
    c.List1 = m.List1;
    c.Command38_0 = m.Command38_0;
    return c;
}

DimensionServices dimensionServices()
{
    DimensionServices s;
    s.attach = [](MainView& w) {
        Document& doc = w.document();
        w.parts().dimensions =
            new DimensionMode(&w, dimensionControls(w.controls()), doc.design, doc.dimensions, hooksOf(w));
    };
    s.EnterDimensionMode = [](MainView& w) {
        if (DimensionMode* mode = w.parts().dimensions)
            mode->EnterDimensionMode();
    };
    s.ClearDimensionControls = [](MainView& w) {
        if (DimensionMode* mode = w.parts().dimensions)
            mode->ClearDimensionControls();
    };
    s.windowLaidOut = [](MainView& w) {
        if (DimensionMode* mode = w.parts().dimensions)
            mode->windowLaidOut();
    };
    return s;
}
