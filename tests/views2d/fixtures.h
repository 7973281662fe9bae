// Small designs for the view tests: a material table and pieces placed by hand.
#pragma once

#include "model/design.h"
#include "views2d/views2d.h"
#include "views2d/viewwidgets.h"

#include <gtest/gtest.h>
#include <memory>

// Material 0: "2x4", 89 wide and 39 thick, stock 1820. Material 1: 89.5 x 19.
inline std::unique_ptr<Design> makeDesign()
{
    auto d = std::make_unique<Design>();
    d->DesignMaterials[0] = {89, 39, 1820, 398, QStringLiteral("2x4"), QStringLiteral("2")};
    d->DesignMaterials[1] = {89.5, 19, 1820, 298, QStringLiteral("1x4"), QStringLiteral("1")};
    d->DesignMaterialCount = 2;
    return d;
}

// Appends a shown piece and makes it current; returns its number.
inline int addPiece(Design& d, double x, double y, double z, float length, int16_t orientation,
                    int16_t material = 0)
{
    const int n = ++d.PieceCount;
    PieceRecord& p = d.Pieces[static_cast<size_t>(n)];
    p = PieceRecord{};
    p.X = x;
    p.Y = y;
    p.Z = z;
    p.Length = length;
    p.Orientation = orientation;
    p.MaterialIndex = material;
    p.Shown = FlagTrue;
    d.CurrentPiece = n;
    return n;
}

// Views over a fresh design, both views 7500 x 4920 twips, counting the 3D rebuilds
// and renders they ask for.
struct ViewsTest : ::testing::Test {
    std::unique_ptr<Design> design = makeDesign();
    Views2D views{*design};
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
