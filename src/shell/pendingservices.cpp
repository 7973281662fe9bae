// The least working versions of the services the main window calls: nothing happens,
// and nothing claims a success it did not have.
#include "pendingservices.h"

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
    s.size_Change = [](MainView&) {};
    s.RedrawViews = [](MainView&) {};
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
