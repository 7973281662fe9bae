// A scene on the run's engine, drawn into a view window of its own, with the model's
// selection procedures behind its picks.
#pragma once

#include "fixtures.h"

#include "model/selection.h"
#include "view3d/engine/light.h"
#include "view3d/engine/meshbuilder.h"
#include "view3d/scene3d.h"

#include <QPoint>
#include <gtest/gtest.h>

#include "no_skip.h"
#include <optional>

// SetUp joins the design, a fixed-size window and the shared engine into a scene whose callbacks
// become model calls or counters a test can check. Tests place their pieces and start the scene
// themselves, then find a place to click with pixelOf. TearDown stops the engine, so nothing runs
// on into the next test.
class SceneGl : public ::testing::Test {
protected:
    static constexpr int Width = 320, Height = 240;

    void SetUp() override
    {
        if (!engineHasOpenGL())
            SKIP_UNLESS_REQUIRED("no OpenGL context can be made here (run under Xvfb)");
        window = registerViewWindow([] { return QSize(Width, Height); });
        scene = std::make_unique<Scene3D>(*design, Engine3D(), window);
        SceneInputs& in = scene->inputs();
        in.FormActive = true;
        in.TextureMode = true;
        // Rows 1 to 200 give colours 1 to 200, then the colours repeat: row 201 gives colour 1.
        in.PartColour = [](int row) { return static_cast<uint32_t>((row - 1) % 200 + 1); };
        SceneHooks& h = scene->hooks();
        h.SelectPickedPiece = [this] { takePickedPiece(*design, *scene); };
        h.SyncMultiSelection = [this] { takeMarkedSelection(*design, *scene); };
        h.ZoomWithLastCentre = [this] { ++zooms; };
        h.RedrawViews = [this] { ++redraws; };
        h.SetEditorMode = [this](int16_t mode) { editorMode = mode; };
    }

    void TearDown() override
    {
        // This also runs after a skipped SetUp, with scene still null. The scene goes while its
        // engine and window still exist.
        scene.reset();
        Engine3D().Quit();
        unregisterViewWindow(window);
    }

    // A pixel of the view where the nearest visual is the mesh of `piece`.
    std::optional<QPoint> pixelOf(int piece)
    {
        const int32_t wanted = scene->pieceMesh(piece) ? scene->pieceMesh(piece)->lp : -1;
        // Tries 120 rows of 40 columns, so a piece visible only between these points counts as not
        // found.
        for (int y = 1; y < Height; y += 2)
            for (int x = 4; x < Width; x += 8) {
                const auto pick = Engine3D().Pick(x, y);
                if (pick && pick->PickedCount() > 0 && pick->PickedObject(0) && pick->PickedObject(0)->lp == wanted)
                    return QPoint(x, y);
            }
        return std::nullopt;
    }

    std::unique_ptr<Design> design = makeDesign();
    int32_t window = 0;
    std::unique_ptr<Scene3D> scene;
    int zooms = 0, redraws = 0;
    int16_t editorMode = 0;
};
