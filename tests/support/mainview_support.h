// A main window for tests on a new design named "bench": the test's own application
// object, document, window state and session, and services whose 3D calls record the
// rebuilds the window asks for and do nothing else. Tests that need the files or the 3D
// view put the program's parts in `services` before opening the window.
#pragma once

#include "scoped.h"
#include "scripted_prompts.h"
#include "model/editing/calcdialog.h"
#include "shell/common/appstate.h"
#include "shell/document.h"
#include "shell/editingconnect.h"
#include "shell/mainview.h"
#include "shell/partscolouring.h"
#include "shell/mainviewassembly.h"
#include "shell/services.h"
#include "shell/windowdimensions.h"
#include "app_tables.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

// The calls a main window makes of the 3D view, doing nothing; each rebuild is recorded
// in `rebuilds` when given.
inline View3DServices quietView3D(std::vector<int>* rebuilds = nullptr)
{
    View3DServices s;
    s.attach = [](MainView&) {};
    s.Engine3DClear = s.Engine3DQuit = s.InitScene3D = s.Render3D = [](MainView&) {};
    s.BuildScene3D = [](MainView&, int16_t) {};
    s.RebuildScene3D = [rebuilds](MainView&, int32_t n) {
        if (rebuilds)
            rebuilds->push_back(n);
    };
    s.AddPieceMesh = s.RestartScene3D = [](MainView&) {};
    s.meshes = [](MainView&) -> PieceMeshMarks* { return nullptr; };
    s.ResetMeshColors = [](MainView&) {};
    return s;
}

// Files that a test does not open: no buttons connected, and a design named at start-up
// cannot be read.
inline FileServices noDesignFiles()
{
    FileServices s;
    s.attach = [](MainView&) {};
    s.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>::failure(QStringLiteral("no design files here")); };
    s.LoadDesign = [](MainView&) { return Status::failure(QStringLiteral("no design files here")); };
    s.SaveDesignAs = [](MainView&) { return true; };
    s.openDesignBrowser = [](QWidget*, AppSession&) { return false; };
    s.openDataCopy = [](QWidget*) {};
    return s;
}

// The services of a main window on a new design: the quiet 3D view, no design files, and
// the program's dimension mode, parts colouring and photos.
inline Services quietServices(std::vector<int>* rebuilds = nullptr)
{
    Services s;
    s.view3d = quietView3D(rebuilds);
    s.files = noDesignFiles();
    s.dimensions = dimensionServices();
    s.cutlist = cutlistServices();
    s.assembly = assemblyServices();
    return s;
}

// The controls a window hands one of its parts, each beside the name it has in the
// window's table: every one is there and is the window's control of that name, not a
// neighbour mapped in its place.
using HandedControls = std::vector<std::pair<const QObject*, QString>>;
inline void expectHandedByName(const HandedControls& handed)
{
    for (const auto& [control, name] : handed) {
        EXPECT_NE(control, nullptr) << name.toStdString();
        if (control) {
            EXPECT_EQ(control->objectName().toStdString(), name.toStdString());
        }
    }
}

struct MainViewFixture : ::testing::Test {
    MainViewFixture()
    {
        services = quietServices(&rebuilds);
        services.web.endProgram = [] { ADD_FAILURE() << "the program was ended"; };
    }
    void SetUp() override
    {
        application.texts.LanguageCode = QStringLiteral("JP");
        session.StartMode = 1;
        session.DesignTitle = QStringLiteral("bench");
    }
    void TearDown() override { window.reset(); }

    // A new main window on the document, loaded.
    MainView& open()
    {
        window = std::make_unique<MainView>(*document, windowState, session, application.colours, services);
        window->load();
        return *window;
    }
    template <typename T = QWidget>
    T* c(const char* name)
    {
        return window->control<T>(QString::fromUtf8(name));
    }
    Design& design() { return document->design; }
    // A piece of material `material` (the add panel's list row) added with the add panel.
    void addPiece(int material, const QString& length)
    {
        c<QAbstractButton>("Command26")->click();
        c<QListWidget>("List3")->setCurrentRow(material);
        c<QLineEdit>("Text1")->setText(length);
        c<QAbstractButton>("Command2(0)")->click();
    }

    AppTables application;
    std::unique_ptr<Document> document = std::make_unique<Document>();
    MainViewState windowState;
    AppSession session;
    std::vector<int> rebuilds;
    Services services;
    OnScopeExit calculator{[] { setCalcRunner({}); }};
    ScriptedPrompts prompts;
    std::unique_ptr<MainView> window;
};
