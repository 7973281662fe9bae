// Editing refuses, by name, a control the window left out of those it hands over, so a
// control renamed in the window's table fails when the window is built, not as a button
// without its handler; nothing of the refused editing stays on the window.
#include "app_tables.h"
#include "editing_support.h"

#include "shell/common/appstate.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

TEST(EditingControls, AControlLeftOutIsRefusedByName)
{
    const AppTables application;
    EditingWindow w;
    using Leave = void (*)(EditorControls&);
    const std::pair<const char*, Leave> cases[] = {
        {"EditorControls::Command26 ", [](EditorControls& c) { c.Command26 = nullptr; }},
        {"EditorControls::Command2[8] ", [](EditorControls& c) { c.Command2[8] = nullptr; }},
        {"EditorControls::Command12[0] ", [](EditorControls& c) { c.Command12[0] = nullptr; }},
        {"EditorControls::Label12 ", [](EditorControls& c) { c.Label12 = nullptr; }},
        {"EditorControls::Picture6 ", [](EditorControls& c) { c.Picture6 = nullptr; }},
    };
    for (const auto& [name, leave] : cases) {
        SCOPED_TRACE(name);
        EditorControls controls = w.controls();
        leave(controls);
        QWidget window;
        try {
            EditorController refused(&window, controls, w.services(), *w.design, *w.history);
            ADD_FAILURE() << "built with the control left out";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(window.children().isEmpty());
    }
}
