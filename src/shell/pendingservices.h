// What the main window calls of the 3D view, the 2D views, the edit commands and the
// design files. Each subsystem puts its own function in place when it is built; until
// then the entries do nothing, and opening a design says it is not available yet. The
// 2D entries reach the window's own views.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>

class MainView;

struct MainViewServices {
    // 3D view: shut the device, start the engine on Picture1, build and rebuild the
    // scene, render.
    std::function<void(MainView&)> Engine3DClear;
    std::function<void(MainView&)> Engine3DQuit;
    std::function<void(MainView&)> InitScene3D;
    std::function<void(MainView&, int16_t pieceCount)> BuildScene3D;
    std::function<void(MainView&, int32_t pieceCount)> RebuildScene3D;
    std::function<void(MainView&)> Render3D;

    // 2D views: the zoom (the Change handling of the bar "size", also run directly) and
    // the full repaint.
    std::function<void(MainView&)> size_Change;
    std::function<void(MainView&)> RedrawViews;

    // The edit toolbar's command dispatcher, Click of Command2 with an index 0..8.
    std::function<void(MainView&, int index)> Command2Click;

    // Design files: the version gate's test of DesignFolder/DesignFileName, and the
    // reader that replaces the design with the file's.
    std::function<Result<bool>()> IsNewerFormatFile;
    std::function<Status(MainView&)> LoadDesign;
};

// The services in use; tests and subsystems replace entries.
MainViewServices& mainViewServices();
// Puts every entry back to its least working version.
void resetMainViewServices();

// The message of a design that cannot be opened yet.
QString designOpeningNotAvailable();
