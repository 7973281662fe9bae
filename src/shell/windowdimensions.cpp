// The dimension mode's hooks into the main window and the window's calls into the mode.
#include "windowdimensions.h"

#include "mainview.h"

#include "dimensions/dimensionmode.h"
#include "model/partcolour.h"
#include "shell/common/appstate.h"
#include "views2d/views2d.h"

namespace {

DimensionHooks hooksOf(MainView& w)
{
    MainView* view = &w;
    DimensionHooks h;
    h.text = [](int n, const QString& japanese) { return uiText(n, japanese); };
    h.partColour = [](int16_t row) {
        return toQColor(colourTable().FillColors[static_cast<size_t>(partColourNumber(row))]);
    };
    h.viewScale = [view] { return static_cast<int>(view->state().ViewScale); };
    h.gridSize = [view] { return static_cast<int>(view->state().GridSize); };
    h.redrawViews = [view] { view->views().RedrawViews(); };
    h.printers = w.services().printers.get();
    h.designTitle = [view] { return view->appSession().DesignTitle; };
    h.designFileName = [view] { return view->appSession().DesignFileName; };
    h.editorMode = &w.state().EditorMode;
    return h;
}

} // namespace

DimensionServices dimensionServices()
{
    DimensionServices s;
    s.attach = [](MainView& w) {
        w.parts().dimensions = new DimensionMode(&w, w.document().design, w.document().dimensions, hooksOf(w));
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
