// A main window for tests on a new design named "bench": the run's texts and session are
// kept and given back, the window's values and services start afresh, and the 3D
// rebuilds the window asks for are recorded.
#pragma once

#include "scripted_prompts.h"
#include "shell/calcdialog.h"
#include "shell/common/appstate.h"
#include "shell/mainview.h"
#include "shell/pendingservices.h"

#include "model/design.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

struct MainViewFixture : ::testing::Test {
    void SetUp() override
    {
        savedTexts = languageTexts();
        savedSession = session();
        languageTexts().LanguageCode = QStringLiteral("JP");
        theDesign() = Design{};
        mainViewState() = MainViewState{};
        resetMainViewServices();
        mainViewServices().RebuildScene3D = [this](MainView&, int32_t n) { rebuilds.push_back(n); };
        session().StartMode = 1;
        session().DesignTitle = QStringLiteral("bench");
    }
    void TearDown() override
    {
        window.reset();
        setCalcRunner({});
        resetMainViewServices();
        theDesign() = Design{};
        languageTexts() = savedTexts;
        session() = savedSession;
    }
    template <typename T = QWidget>
    T* c(const char* name)
    {
        return window->control<T>(QString::fromUtf8(name));
    }

    ScriptedPrompts prompts;
    std::unique_ptr<MainView> window;
    std::vector<int> rebuilds;
    LanguageTexts savedTexts;
    AppSession savedSession;
};
