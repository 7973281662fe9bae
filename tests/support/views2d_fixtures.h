// Small designs for the view tests: a material table and pieces placed by hand.
#pragma once

#include "model/undo.h"
#include "testdesign.h"
#include "views2d/views2d.h"
#include "views2d/viewwidgets.h"

#include <gtest/gtest.h>
#include <memory>

// Views over a fresh design, both views 7500 x 4920 twips, counting the 3D rebuilds
// and renders they ask for.
struct ViewsTest : ::testing::Test {
    std::unique_ptr<Design> design = makeDesign();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    Views2D views{*design, *history};
    ViewState& s = views.state();
    int rebuilds = 0;
    int renders = 0;

    void SetUp() override
    {
        s.ViewExtents = {7500, 4920, 7500, 4920};
        views.hooks().RebuildScene3D = [this](int32_t) { ++rebuilds; };
        views.hooks().Render3D = [this] { ++renders; };
    }
};

// The view widgets under `window`: both views 500 x 328 pixels (7500 x 4920 twips) with
// the wood-grain pictures, the window loaded and the views zoomed.
inline ViewControls layOutViewWidgets(Views2D& views, QWidget& window, const GrainPictures& grain)
{
    ViewControls controls = createViewControls(views, &window);
    controls.Front->setGeometry(0, 0, 500, 328);
    controls.Top->setGeometry(0, 340, 500, 328);
    recordViewExtents(views.state(), *controls.Front, *controls.Top);
    controls.Front->setGrainPictures(&grain);
    controls.Top->setGrainPictures(&grain);
    views.state().LoadComplete = 1;
    views.size_Change();
    return controls;
}
