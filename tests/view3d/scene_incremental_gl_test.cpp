// A rebuild keeps the meshes of pieces that did not change: every edit and event of the
// table, replayed once with kept meshes and once with every mesh made anew, must show
// the same picture and pick the same pieces; and kept meshes leave no objects behind.
#include "fixtures.h"
#include "scene_fixture.h"
#include "scene_pictures.h"

#include "model/editcommands.h"
#include "model/undo.h"
#include "view3d/engine/core/objects.h"
#include "view3d/engine/frame.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives one scene through a table of edits and view changes, where each step works on the state
// the step before it left. startDesign puts design, history and options back to a fixed start, and
// rebuild, edit and pick are the moves the steps are made of. The tests then compare pictures,
// picks, mesh identities and engine object counts between kept and newly made meshes. The using
// lines make the protected members public, because the steps are lambdas outside the class.
struct IncrementalScene : SceneGl {
    using SceneGl::design;
    using SceneGl::scene;
    using SceneGl::pixelOf;
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();

    // The options as SetUp leaves them. Steps change options such as MeshAlpha and PartColour, and
    // startDesign copies these back so that the second run does not inherit them.
    SceneInputs startInputs;

    void SetUp() override
    {
        SceneGl::SetUp();
        // A skip in the base SetUp returns only from that function, and scene is then null, so the
        // lines below must not run.
        if (IsSkipped())
            return;
        // As in the window: a pick that changes the current piece zooms, which rebuilds.
        scene->hooks().ZoomWithLastCentre = [this] { rebuild(); };
        scene->inputs().Size3D = 22;
        startInputs = scene->inputs();
    }

    // The same design, options and engine start for every run of the steps.
    void startDesign()
    {
        *design = *makeDesign();
        // A new history keeps the undo step from reaching snapshots of an earlier run.
        history = std::make_unique<UndoHistory>();
        scene->inputs() = startInputs;
        addPiece(*design, 0, 400, 0, 900, 1);
        addPiece(*design, 100, 200, 150, 700, 2, 1);
        addPiece(*design, 300, 300, -100, 600, 4);
        addPiece(*design, 700, 0, 300, 500, 3);
        addPiece(*design, 900, 100, 0, 400, 5, 1);
        addPiece(*design, 200, 0, 400, 450, 6);
        design->Pieces[2].Selected = FlagTrue;
        // Each piece gets a row of its own, so colouring by part gives the six pieces six
        // different colours.
        for (int i = 1; i <= design->PieceCount; ++i)
            design->Pieces[i].PartsRow = static_cast<int16_t>(i);
        StartUndoHistory(*design, *history);
        scene->RestartScene3D();
    }

    void rebuild()
    {
        scene->RebuildScene3D(design->PieceCount);
        scene->Render();
    }
    // The snapshot is taken before the change, so an undo has the state before the edit to return
    // to.
    void edit(const std::function<void(Design&)>& change)
    {
        PushUndoSnapshot(*design, *history);
        change(*design);
        rebuild();
    }
    // The pixel is looked up at the time of the click, since earlier steps may have moved the
    // piece or turned the view. A failed ASSERT_TRUE leaves only this function; the remaining
    // steps still run.
    void pick(int piece, int shift)
    {
        const auto at = pixelOf(piece);
        ASSERT_TRUE(at) << "piece " << piece << " is not in view";
        scene->mouseDown(SceneMouse::LeftButton, shift, at->x(), at->y());
    }
};

// The name labels failures and also decides whether the mixed-edit test runs the step: it passes
// over names containing "pick".
struct Step {
    const char* name;
    std::function<void(IncrementalScene&)> run;
};

// The order matters when the table is replayed: "overlap removed", "piece shown" and "undo" each
// reverse something an earlier step did. A new step therefore changes the starting state of all
// that follow it.
const Step Steps[] = {
    {"add", [](IncrementalScene& t) {
         // Written out instead of calling edit, because AddPieceMesh has to come between the
         // change and the rebuild. The short argument list selects another addPiece than the
         // fixture's helper, which needs at least six arguments.
         PushUndoSnapshot(*t.design, *t.history);
         addPiece(*t.design, int16_t{0}, 600.0f);
         t.scene->AddPieceMesh();
         t.rebuild();
     }},
    {"copy", [](IncrementalScene& t) {
         copyPiece(*t.design);
         t.scene->AddPieceMesh();
         t.rebuild();
     }},
    {"move by drag", [](IncrementalScene& t) { t.edit([](Design& d) { d.Pieces[d.CurrentPiece].X += 40; }); }},
    {"length step", [](IncrementalScene& t) { t.edit([](Design& d) { stepSelectedLengths(d, 50); }); }},
    {"turn", [](IncrementalScene& t) { t.edit([](Design& d) { cycleOrientation(d); }); }},
    {"material change", [](IncrementalScene& t) { t.edit([](Design& d) { giveMaterialToSelection(d, 1); }); }},
    {"plain pick", [](IncrementalScene& t) { t.pick(3, 0); }},
    {"shift pick", [](IncrementalScene& t) { t.pick(5, SceneMouse::ShiftMask); }},
    {"rebuild after picks", [](IncrementalScene& t) { t.rebuild(); }},
    {"piece-list click", [](IncrementalScene& t) {
         t.design->CurrentPiece = 4;
         markCurrentPiece(*t.design, *t.scene);
         t.rebuild();
     }},
    {"select all", [](IncrementalScene& t) {
         selectAllPieces(*t.design);
         markAllPieces(*t.design, *t.scene);
         t.rebuild();
     }},
    {"overlap made", [](IncrementalScene& t) {
         t.edit([](Design& d) {
             const PieceRecord& under = d.Pieces[1];
             PieceRecord& p = d.Pieces[6];
             // Length and material stay piece 6's own, so the two pieces share a place without
             // having to be identical.
             p.X = under.X, p.Y = under.Y, p.Z = under.Z, p.Orientation = under.Orientation;
         });
     }},
    // The pick turns one of the two coplanar pieces blue between builds; which of them
    // shows is decided by the drawing order.
    {"shift pick on pieces in one place", [](IncrementalScene& t) { t.pick(t.pixelOf(6) ? 6 : 1, SceneMouse::ShiftMask); }},
    {"overlap removed", [](IncrementalScene& t) { t.edit([](Design& d) { d.Pieces[6].Z += 120; }); }},
    {"piece hidden", [](IncrementalScene& t) { t.edit([](Design& d) { d.Pieces[2].Shown = 0; }); }},
    {"piece shown", [](IncrementalScene& t) { t.edit([](Design& d) { d.Pieces[2].Shown = FlagTrue; }); }},
    {"transparent on", [](IncrementalScene& t) { t.scene->inputs().MeshAlpha = 0.6, t.rebuild(); }},
    {"transparent off", [](IncrementalScene& t) { t.scene->inputs().MeshAlpha = 1.0, t.rebuild(); }},
    {"wireframe on", [](IncrementalScene& t) { t.scene->inputs().Wireframe = true, t.rebuild(); }},
    {"wireframe off", [](IncrementalScene& t) { t.scene->inputs().Wireframe = false, t.rebuild(); }},
    {"colour by part on", [](IncrementalScene& t) { t.scene->inputs().ColourByPart = true, t.rebuild(); }},
    {"colour table changed", [](IncrementalScene& t) {
         // The rows stay the same while their colours change: row 2 goes from colour 2 to
         // 0x406080. A mesh kept because its piece and row are unchanged would still show the old
         // colour.
         t.scene->inputs().PartColour = [](int row) { return static_cast<uint32_t>(0x203040 * row); };
         t.rebuild();
     }},
    {"parts list colours", [](IncrementalScene& t) { t.scene->ResetMeshColors(); }},
    {"colour by part off", [](IncrementalScene& t) { t.scene->inputs().ColourByPart = false, t.rebuild(); }},
    {"photo panel shown", [](IncrementalScene& t) { t.scene->inputs().PhotoPanelShown = true, t.rebuild(); }},
    {"photo panel hidden", [](IncrementalScene& t) { t.scene->inputs().PhotoPanelShown = false, t.rebuild(); }},
    {"size changed", [](IncrementalScene& t) { t.scene->inputs().Size3D = 18, t.rebuild(); }},
    {"view turned by drag", [](IncrementalScene& t) {
         // The press records the starting point, from which the move is measured: 30 pixels right
         // and 15 down.
         t.scene->mouseDown(SceneMouse::RightButton, 0, 100, 80);
         t.scene->mouseMove(SceneMouse::RightButton, 0, 130, 95);
         t.scene->tick();
         t.rebuild();
     }},
    {"centre on current", [](IncrementalScene& t) { t.scene->inputs().ViewCheck = true, t.scene->RestartScene3D(); }},
    {"current piece changed while centred", [](IncrementalScene& t) {
         // ViewCheck is still on from the step before. Only the current piece changes here; no
         // piece's position or size does.
         t.design->CurrentPiece = 2;
         markCurrentPiece(*t.design, *t.scene);
         t.rebuild();
     }},
    {"centre on the design", [](IncrementalScene& t) { t.scene->inputs().ViewCheck = false, t.scene->RestartScene3D(); }},
    {"delete", [](IncrementalScene& t) {
         // This snapshot is the one the next step, "undo", goes back to.
         PushUndoSnapshot(*t.design, *t.history);
         deleteSelectedPieces(*t.design);
         t.scene->RestartScene3D();
     }},
    {"undo", [](IncrementalScene& t) {
         UndoLastEdit(*t.design, *t.history);
         t.scene->RestartScene3D();
     }},
    {"move after undo", [](IncrementalScene& t) { t.edit([](Design& d) { d.Pieces[d.CurrentPiece].Z -= 30; }); }},
};

} // namespace

// Kept meshes are also redrawn only where they changed; the forced render draws every
// pixel of the new meshes' picture anew.
TEST_F(IncrementalScene, KeptMeshesShowWhatNewMeshesShow)
{
    std::vector<ScenePicture> kept, anew;
    for (bool keep : {true, false}) {
        startDesign();
        for (const Step& step : Steps) {
            SCOPED_TRACE(step.name);
            // Dropped before every step, not once per run, because each rebuild leaves meshes that
            // the next step could otherwise keep.
            if (!keep)
                scene->dropMeshKeys();
            step.run(*this);
            if (keep) {
                kept.push_back(takeScenePicture(*scene));
            } else {
                scene->engine().Render(true);
                // Braced values are evaluated left to right, so the image is read from the forced
                // render before takeScenePicture runs. Only the picks are used from the latter.
                anew.push_back({scene->engine().Image(), takeScenePicture(*scene).picks});
            }
        }
    }
    // The loop indexes both lists and Steps with the same i, so unequal lengths must end the test
    // here.
    ASSERT_EQ(kept.size(), anew.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(Steps[i].name);
        const int differing = differingPixels(kept[i].image, anew[i].image, 0);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(kept[i].picks, anew[i].picks);
        if (differing != 0) {
            // The number is the step's index in the table counted from 0, so step11-kept and
            // step11-anew belong to "overlap made".
            keepActualPicture(QStringLiteral("step%1-kept").arg(i), kept[i].image);
            keepActualPicture(QStringLiteral("step%1-anew").arg(i), anew[i].image);
        }
    }
}

TEST_F(IncrementalScene, AnEditMakesNewMeshesOnlyForThePiecesItChanged)
{
    startDesign();
    std::vector<int32_t> before;
    std::vector<uint64_t> versions;
    for (int i = 1; i <= design->PieceCount; ++i) {
        // Pieces count from 1 and these lists from 0, so piece 3 is found at index 2.
        before.push_back(scene->pieceMesh(i)->lp);
        versions.push_back(rmcore::lookup(scene->pieceMesh(i)->lp)->version);
    }
    // Piece 3 moves from Y 300 to 310. The edit must neither make nor end an overlap, since that
    // would change the other piece's texture as well and call for a second new mesh.
    edit([](Design& d) { d.Pieces[3].Y += 10; });
    for (int i = 1; i <= design->PieceCount; ++i) {
        SCOPED_TRACE(i);
        const bool kept = scene->pieceMesh(i)->lp == before[static_cast<size_t>(i - 1)];
        EXPECT_EQ(kept, i != 3);
        // A kept mesh is unchanged for the renderer, so it is not uploaded again.
        if (kept) {
            EXPECT_EQ(rmcore::lookup(scene->pieceMesh(i)->lp)->version, versions[static_cast<size_t>(i - 1)]);
        }
    }
    // Visuals stay in piece order, and a kept mesh starts unmarked.
    scene->setMark(1, 1);
    // Nothing in the design has changed since the last build, so this rebuild can keep every mesh,
    // and the mark set above must still be cleared.
    rebuild();
    EXPECT_EQ(scene->mark(1), 0);
    for (int i = 1; i <= design->PieceCount; ++i)
        EXPECT_EQ(scene->objectFrame()->Visual(i - 1)->lp, scene->pieceMesh(i)->lp);
}

TEST_F(IncrementalScene, MixedEditsLeaveNoMoreEngineObjectsThanAFreshBuild)
{
    startDesign();
    for (int round = 0; round < 200; ++round) {
        // Steps of 7 through the table's 34 entries visit each entry once in 34 rounds, as 7 and
        // 34 share no factor. The order begins 0, 7, 14, 21, 28, 1, so edits meet in combinations
        // the table order never gives.
        const Step& step = Steps[static_cast<size_t>(round * 7) % std::size(Steps)];
        SCOPED_TRACE(step.name);
        // The match is on the text alone, so "rebuild after picks" is passed over too.
        if (std::string_view(step.name).find("pick") != std::string_view::npos)
            continue; // a pick needs its piece in view; the table test covers picks
        step.run(*this);
    }
    // Counted before the keys are dropped; the rebuild below then makes the same design anew and
    // serves as the measure. Objects left behind by any of the rounds would make this count the
    // larger one.
    const int32_t afterEdits = engineLiveObjectCount();
    scene->dropMeshKeys();
    rebuild();
    EXPECT_LE(afterEdits, engineLiveObjectCount());
}
