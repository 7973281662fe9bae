// What the main window and the start window call of the subsystems that sit beside the
// shell: one member per subsystem, filled by that subsystem's window code. `main` builds
// the program's set once with programServices() and hands it down by reference.
#pragma once

#include "platform/result.h"
#include "webpages.h"

#include <cstdint>
#include <functional>
#include <memory>

struct AppSession;
class MainView;
class Printers;
class PieceMeshMarks;
class QWidget;
struct Document;

// The 3D view in Picture1 and the engine behind it.
struct View3DServices {
    // Builds the view inside Picture1 and connects its options, buttons and timer.
    std::function<void(MainView&)> attach;
    std::function<void(MainView&)> Engine3DClear;
    std::function<void(MainView&)> Engine3DQuit;
    std::function<void(MainView&)> InitScene3D;
    std::function<void(MainView&, int16_t pieceCount)> BuildScene3D;
    std::function<void(MainView&, int32_t pieceCount)> RebuildScene3D;
    std::function<void(MainView&)> Render3D;
    // AddPieceMesh: the mesh of the new current piece, before the rebuild.
    std::function<void(MainView&)> AddPieceMesh;
    // RestartScene3D: the scene afresh, rebuilt, rendered and turned a little.
    std::function<void(MainView&)> RestartScene3D;
    // The meshes' selection marks, or null without a scene.
    std::function<PieceMeshMarks*(MainView&)> meshes;
    // ResetMeshColors: every piece opaque in its part colour, then rendered.
    std::function<void(MainView&)> ResetMeshColors;
};

// The design files, the design browser and the data copy dialog.
struct FileServices {
    // Connects the save, open and return buttons, the unload and the automatic backup.
    std::function<void(MainView&)> attach;
    // The version gate's test of the session's DesignFolder/DesignFileName.
    std::function<Result<bool>(Document&, AppSession&)> IsNewerFormatFile;
    // Replaces the window's design with the file's.
    std::function<Status(MainView&)> LoadDesign;
    // The save offer of the version check.
    // False when the user wanted the design saved and it was not written.
    std::function<bool(MainView&)> SaveDesignAs;
    // The start window's browser: true when a design was chosen (the session's
    // DesignFileName, DesignTitle and DesignFolder then name it).
    std::function<bool(QWidget* owner, AppSession&)> openDesignBrowser;
    std::function<void(QWidget* owner)> openDataCopy;
};

// What the version check's update asks of the program beside the save offer.
struct WebServices {
    // Ends the program at once, without the main window's closing steps (empty: exit
    // code 0 at once).
    std::function<void()> endProgram;
    // How long the version check waits for the support server.
    int versionCheckTimeoutMs = VersionCheckTimeoutMs;
};

// The parts list and the colouring by part (色分け, Check3).
struct CutlistServices {
    // Connects Check3 (every change of its state runs its Click) and the cutting-list
    // button Command14.
    std::function<void(MainView&)> attach;
    // BuildPartsList in the window: numbers the parts (false, after a message, for a
    // design without pieces), shows every piece in its row colour in 3D and refills
    // the piece list in the new order.
    std::function<bool(MainView&)> BuildPartsList;
    // The Click of Check3, also run after a design is opened and when the cutting-list
    // window closes.
    std::function<void(MainView&)> Check3Click;
};

// The dimension mode laid over the 2D views.
struct DimensionServices {
    // Builds the mode on the window's canvas sunpo_box6 and connects its tool panel.
    std::function<void(MainView&)> attach;
    // The edit toolbar's dimension button, Command2(8): enters the mode or leaves it.
    std::function<void(MainView&)> EnterDimensionMode;
    // Before another design is read: the old design's markers and labels go.
    std::function<void(MainView&)> ClearDimensionControls;
    // After the window's layout: while the mode is on, the canvas takes its place again.
    std::function<void(MainView&)> windowLaidOut;
};

// The photos of the 3D view and the assembly drawing.
struct AssemblyServices {
    // Connects Command11 and the photo panel's buttons.
    std::function<void(MainView&)> attach;
    // Photo 0 from the 3D view in part colours, for a save whose photo 0 was never taken.
    std::function<Status(MainView&)> TakeFirstSnapshot;
    // Stores photo k (0..2) beside the design.
    std::function<Status(MainView&, int k)> SaveSnapshot;
};

struct Services {
    View3DServices view3d;
    CutlistServices cutlist;
    FileServices files;
    WebServices web;
    DimensionServices dimensions;
    AssemblyServices assembly;
    // The printers of the run, with the one the last printer choice made current.
    std::shared_ptr<Printers> printers;
};

// The services of the program as main builds them.
Services programServices();
