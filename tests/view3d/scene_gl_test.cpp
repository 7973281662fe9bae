// The scene on a running engine: the rebuild, the textures of overlapping pieces, picks,
// the drag's turn and the part colours, with the selection procedures of the model.
#include "fixtures.h"
#include "scene_fixture.h"
#include "scripted_prompts.h"

#include "view3d/engine/frame.h"
#include "view3d/engine/interpolator.h"
#include "view3d/engine/meshbuilder.h"
#include "view3d/engine/texture.h"

#include <gtest/gtest.h>

TEST_F(SceneGl, RebuildMakesOneMeshPerPieceAndAHiddenPieceAnEmptyOne)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    addPiece(*design, 0, 200, 0, 600, 2);
    addPiece(*design, 300, 0, 0, 600, 3);
    design->Pieces[2].Shown = 0;
    scene->RestartScene3D();
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 3);
    EXPECT_EQ(scene->pieceMesh(1)->FaceCount(), 6);
    EXPECT_EQ(scene->pieceMesh(1)->VertexCount(), 8);
    EXPECT_EQ(scene->pieceMesh(2)->FaceCount(), 0);
    EXPECT_EQ(scene->pieceMesh(3)->FaceCount(), 6);

    // A piece taken away: the rebuild removes the three old meshes and makes two.
    design->setPieceCount(2);
    scene->RebuildScene3D(3);
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 2);
    // The view is lit and shows the wood on white.
    EXPECT_NE(scene->engine().Image().pixel(Width / 2, Height / 2), qRgb(255, 255, 255));
}

TEST_F(SceneGl, NothingChangesWithoutPiecesOrBeforeTheWindowIsActive)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    scene->RestartScene3D();
    const int32_t before = scene->pieceMesh(1)->lp;
    scene->inputs().FormActive = false;
    scene->RebuildScene3D(1);
    EXPECT_EQ(scene->pieceMesh(1)->lp, before);
    scene->inputs().FormActive = true;
    design->setPieceCount(0);
    scene->RebuildScene3D(1);
    EXPECT_EQ(scene->pieceMesh(1)->lp, before);
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 1);
    // A restart while the design is being loaded does nothing either.
    scene->inputs().DesignReady = false;
    scene->RestartScene3D();
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 1);
}

TEST_F(SceneGl, AnOverlappingPieceAlwaysShowsTheHatch)
{
    // Textures on, a new scene that is transparent from its start, a piece copied onto
    // itself: no grain choice was made yet, and the overlap still has its hatch.
    scene->inputs().MeshAlpha = 0.6;
    addPiece(*design, 0, 0, 0, 600, 2);
    addPiece(*design, 0, 0, 0, 600, 2);
    addPiece(*design, 0, 300, 0, 600, 2);
    scene->RestartScene3D();
    ASSERT_TRUE(scene->pieceOverlapTexture());
    for (int piece : {1, 2, 3}) {
        SCOPED_TRACE(piece);
        const auto face = scene->pieceMesh(piece)->Face(0);
        ASSERT_TRUE(face);
        const auto texture = face->Texture();
        ASSERT_TRUE(texture);
        const bool overlapping = piece != 3;
        EXPECT_EQ(texture->lp == scene->pieceOverlapTexture()->lp, overlapping);
    }
    // Opaque again: the crosswise grain and its hatch.
    scene->inputs().MeshAlpha = 1.0;
    const int32_t transparentHatch = scene->pieceOverlapTexture()->lp;
    scene->RebuildScene3D(3);
    EXPECT_NE(scene->pieceOverlapTexture()->lp, transparentHatch);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Texture()->lp, scene->pieceOverlapTexture()->lp);
}

TEST_F(SceneGl, WithoutTexturesNoPrismHasOne)
{
    scene->inputs().TextureMode = false;
    addPiece(*design, 0, 0, 0, 600, 1);
    addPiece(*design, 0, 0, 0, 600, 1);
    scene->RestartScene3D();
    for (int piece : {1, 2}) {
        const auto texture = scene->pieceMesh(piece)->Face(0)->Texture();
        EXPECT_TRUE(!texture || texture->lp == 0) << piece;
    }
}

TEST_F(SceneGl, PlainPickMakesThePieceCurrentAndRed)
{
    addPiece(*design, -400, 0, 0, 600, 1);
    addPiece(*design, 400, 0, 0, 600, 1);
    design->CurrentPiece = 2;
    scene->RestartScene3D();
    const auto at = pixelOf(1);
    ASSERT_TRUE(at);
    scene->mouseDown(SceneMouse::LeftButton, 0, at->x(), at->y());
    EXPECT_EQ(design->CurrentPiece, 1);
    EXPECT_EQ(design->Pieces[1].Selected, FlagTrue);
    EXPECT_EQ(design->Pieces[2].Selected, 0);
    EXPECT_EQ(zooms, 1);
    EXPECT_EQ(scene->mark(1), 1);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color(), redColour(scene->inputs()));
    EXPECT_EQ(scene->pieceMesh(2)->Face(0)->Color(), woodColour(scene->inputs()));

    // The same piece again: it stays current, and no piece keeps its Selected flag.
    scene->RebuildScene3D(2);
    scene->mouseDown(SceneMouse::LeftButton, 0, at->x(), at->y());
    EXPECT_EQ(design->CurrentPiece, 1);
    EXPECT_EQ(design->Pieces[1].Selected, 0);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color(), redColour(scene->inputs()));
}

TEST_F(SceneGl, ShiftPickTogglesAPieceInTheSelection)
{
    addPiece(*design, -400, 0, 0, 600, 1);
    addPiece(*design, 400, 0, 0, 600, 1);
    scene->inputs().ColourByPart = true;
    scene->RestartScene3D();
    const auto at = pixelOf(1);
    ASSERT_TRUE(at);
    scene->mouseDown(SceneMouse::LeftButton, SceneMouse::ShiftMask, at->x(), at->y());
    EXPECT_EQ(design->CurrentPiece, 1);
    EXPECT_EQ(design->Pieces[1].Selected, FlagTrue);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color(), blueColour(scene->inputs()));
    EXPECT_EQ(redraws, 1);
    // Shift-clicked again it leaves the selection and shows the wood, even coloured by part.
    scene->mouseDown(SceneMouse::LeftButton, SceneMouse::ShiftMask, at->x(), at->y());
    EXPECT_EQ(design->Pieces[1].Selected, 0);
    EXPECT_EQ(scene->mark(1), 0);
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color(), woodColour(scene->inputs()));
    EXPECT_EQ(zooms, 0);
}

TEST_F(SceneGl, ClicksThatPickNothingOnlyRecordThePointer)
{
    addPiece(*design, -400, 0, 0, 600, 1);
    addPiece(*design, 400, 0, 0, 600, 1);
    design->CurrentPiece = 2;
    design->Pieces[2].Selected = FlagTrue;
    scene->RestartScene3D();
    const auto at = pixelOf(1);
    ASSERT_TRUE(at);
    const struct {
        const char* name;
        int button, shift;
        double x, y;
    } cases[] = {
        {"plain click on the background", SceneMouse::LeftButton, 0, 2, 2},
        {"Shift click on the background", SceneMouse::LeftButton, SceneMouse::ShiftMask, 2, 2},
        {"Shift+Ctrl click on a piece", SceneMouse::LeftButton, SceneMouse::ShiftMask | SceneMouse::CtrlMask,
         double(at->x()), double(at->y())},
        {"right click on a piece", SceneMouse::RightButton, 0, double(at->x()), double(at->y())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->mouseDown(c.button, c.shift, c.x, c.y);
        EXPECT_EQ(design->CurrentPiece, 2);
        EXPECT_EQ(design->Pieces[2].Selected, FlagTrue);
        EXPECT_EQ(scene->mark(1), 0);
        EXPECT_EQ(zooms + redraws, 0);
        EXPECT_EQ(scene->lastMouseX(), c.x);
    }
    // The position is kept in whole pixels, a half going to the even neighbour.
    scene->mouseDown(SceneMouse::RightButton, 0, 10.5, 11.5);
    EXPECT_EQ(scene->lastMouseX(), 10);
    EXPECT_EQ(scene->lastMouseY(), 12);
}

TEST_F(SceneGl, DragTurnsAboutTheAxisAcrossTheMovement)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    scene->RestartScene3D();
    RmVector dir0, up0;
    scene->objectFrame()->GetOrientation(&dir0, &up0);
    const struct {
        const char* name;
        double dx, dy;
        RmVector axis;
    } cases[] = {
        {"10 pixels to the right", 10, 0, {0, -1, 0}},
        {"10 pixels down", 0, 10, {-1, 0, 0}},
        {"20 pixels up", 0, -20, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->mouseDown(SceneMouse::RightButton, 0, 100, 80);
        scene->mouseMove(SceneMouse::LeftButton, 0, 100 + c.dx, 80 + c.dy);
        RmVector axis;
        float theta = 0;
        scene->objectFrame()->GetRotation(&axis, &theta);
        EXPECT_FLOAT_EQ(theta, 0.05f);
        EXPECT_FLOAT_EQ(axis.x, c.axis.x);
        EXPECT_FLOAT_EQ(axis.y, c.axis.y);
        EXPECT_FLOAT_EQ(axis.z, 0);
        EXPECT_EQ(scene->lastMouseX(), 100 + c.dx);
        EXPECT_EQ(scene->lastMouseY(), 80 + c.dy);
    }
    // Each move ticked the engine, so the design has turned.
    RmVector dir, up;
    scene->objectFrame()->GetOrientation(&dir, &up);
    EXPECT_GT(std::abs(dir.x - dir0.x) + std::abs(dir.y - dir0.y), 0.01f);
    // A move without a button turns nothing but makes the wheel step the 3D size.
    editorMode = 0;
    scene->mouseMove(0, 0, 150, 150);
    EXPECT_EQ(editorMode, 3);
    EXPECT_EQ(scene->lastMouseX(), 100);
}

TEST_F(SceneGl, PartColoursAndTheResetOfTheMeshColours)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    addPiece(*design, 0, 200, 0, 600, 1);
    design->Pieces[1].PartsRow = 3;
    design->Pieces[2].PartsRow = 201; // beyond the table: colour 1 again
    scene->inputs().MeshAlpha = 0.99;
    scene->RestartScene3D();
    double stored = 0;
    scene->hooks().StoreMeshAlpha = [&](double a) { stored = a; };
    scene->ResetMeshColors();
    EXPECT_EQ(stored, 1.0);
    // The current piece shows its part colour too, until the next rebuild.
    EXPECT_EQ(scene->pieceMesh(2)->Face(0)->Color(), d3dVBColorA(0x000001, 1.0f));
    EXPECT_EQ(scene->pieceMesh(1)->Face(0)->Color(), d3dVBColorA(0x000003, 1.0f));
}

TEST_F(SceneGl, WireframeAndSizeApplyAtTheRebuild)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    scene->RestartScene3D();
    EXPECT_EQ(scene->engine().Quality(), 137);
    RmBox small;
    scene->pieceMesh(1)->GetBox(&small);
    scene->inputs().Wireframe = true;
    scene->inputs().Size3D = 60;
    scene->RebuildScene3D(1);
    EXPECT_EQ(scene->engine().Quality(), 64);
    RmBox large;
    scene->pieceMesh(1)->GetBox(&large);
    EXPECT_NEAR((large.max.x - large.min.x) / (small.max.x - small.min.x), 6.0, 1e-4);
    EXPECT_NEAR(large.max.x - large.min.x, 600 * 0.125, 1e-3);
}

TEST_F(SceneGl, AddedPieceGetsAMeshThatTheRebuildReplaces)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    scene->RestartScene3D();
    addPiece(*design, 0, 200, 0, 600, 1);
    scene->AddPieceMesh();
    ASSERT_TRUE(scene->pieceMesh(2));
    EXPECT_EQ(scene->pieceMesh(2)->VertexCount(), 8);
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 1); // not attached yet
    scene->RebuildScene3D(2);
    EXPECT_EQ(scene->objectFrame()->VisualCount(), 2);
}

TEST_F(SceneGl, AnEngineThatCannotRunLeavesTheViewEmpty)
{
    addPiece(*design, 0, 0, 0, 600, 1);
    ScriptedPrompts prompts;
    // An engine older than DirectX 5 is refused with a warning.
    prompts.answerMessage(Answer::Ok);
    Engine3D().setDxVersion(4);
    scene->RestartScene3D();
    Engine3D().setDxVersion(6);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("DirectX5")));
    EXPECT_EQ(prompts.asked()[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(Engine3D().Initialized);
    EXPECT_EQ(Engine3D().BufferCount(), 0);
    // A start on a window the engine does not know fails quietly; the rebuild finds no
    // device and stops.
    Scene3D stray(*design, Engine3D(), window + 1000);
    stray.inputs().FormActive = true;
    stray.RestartScene3D();
    EXPECT_FALSE(Engine3D().Initialized);
    EXPECT_EQ(Engine3D().BufferCount(), 0);
    // A tick with the engine stopped does nothing.
    stray.tick();
    EXPECT_FALSE(Engine3D().Initialized);
}
