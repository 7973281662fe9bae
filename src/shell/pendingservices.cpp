// The services the main window calls: the window's own 2D views, and the least working
// versions of the rest: nothing happens, and nothing claims a success it did not have.
#include "pendingservices.h"

#include "mainview.h"
#include "views2d/views2d.h"

#include <QString>

QString designOpeningNotAvailable()
{
    return QStringLiteral("Opening a design file is not available yet.");
}

namespace {

MainViewServices pendingServices()
{
    MainViewServices s;
    s.Engine3DClear = [](MainView&) {};
    s.Engine3DQuit = [](MainView&) {};
    s.InitScene3D = [](MainView&) {};
    s.BuildScene3D = [](MainView&, int16_t) {};
    s.RebuildScene3D = [](MainView&, int32_t) {};
    s.Render3D = [](MainView&) {};
    // The 2D views are built: the window's own views zoom and repaint.
    s.size_Change = [](MainView& v) { v.views().size_Change(); };
    s.RedrawViews = [](MainView& v) { v.views().RedrawViews(); };
    s.Command2Click = [](MainView&, int) {};
    s.IsNewerFormatFile = []() { return Result<bool>::failure(designOpeningNotAvailable()); };
    s.LoadDesign = [](MainView&) { return Status::failure(designOpeningNotAvailable()); };
    return s;
}

} // namespace

MainViewServices& mainViewServices()
{
    static MainViewServices services = pendingServices();
    return services;
}

void resetMainViewServices() { mainViewServices() = pendingServices(); }
