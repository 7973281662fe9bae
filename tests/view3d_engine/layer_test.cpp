// The object layer around its engine calls: the device object with no device running,
// the dispatch and messages of Frame.AddObject, and the classes without a caller.
#include "engine_fixtures.h"

#include "scripted_prompts.h"
#include "view3d/engine/interpolator.h"
#include "view3d/engine/light.h"
#include "view3d/engine/mesh.h"
#include "view3d/engine/texture.h"

// Init fails on an unknown window number, which leaves the object stopped. The members called
// after that must still return something usable: false, zero, an empty picture, or an object with
// nothing in it.
TEST(Direct3DRM, AStoppedDeviceAnswersEveryMemberWithoutHarm)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    EXPECT_FALSE(d3d.Init(424242)) << "no such window";
    EXPECT_FALSE(d3d.Initialized);
    // Nothing was started, so Quit has nothing to stop and answers false, the second time as well
    // as the first.
    EXPECT_FALSE(d3d.Quit());
    EXPECT_FALSE(d3d.Quit());
    EXPECT_FALSE(d3d.Initialized);
    d3d.Render();
    d3d.Clear();
    EXPECT_FALSE(d3d.Tick(1.0f));
    EXPECT_TRUE(d3d.Image().isNull()) << "an empty picture before any render";
    // Pick still hands back an object that can be dereferenced; it just holds no entries.
    EXPECT_EQ(d3d.Pick(10, 10)->PickedCount(), 0);
    EXPECT_EQ(d3d.BufferCount(), 0);
    EXPECT_EQ(d3d.Viewport(), 0);
    EXPECT_FALSE(d3d.UpdateDriver());
    // A missing scene comes back as a wrapper whose lp is 0 and not as an empty pointer, so
    // callers test lp.
    EXPECT_EQ(d3d.Scene()->lp, 0);
    EXPECT_GT(d3d.DxVersion(), 4);
    // A quality set while stopped is not kept: it reads back as 0, not as 64.
    d3d.setQuality(64);
    EXPECT_EQ(d3d.Quality(), 0);
}

TEST(Direct3DRM, Init2RefusesADepthBelowSixteenBits)
{
    Direct3DRM d3d;
    EXPECT_FALSE(d3d.Init2(1, 0, 0, 15));
    EXPECT_FALSE(d3d.Initialized);
}

TEST(Direct3DRM, FactoriesWorkWithoutADevice)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    EXPECT_NE(d3d.CreateMeshBuilder()->lp, 0);
    EXPECT_NE(d3d.CreateMaterial(10)->lp, 0);
    auto frame = d3d.CreateFrame();
    EXPECT_NE(frame->lp, 0);
    EXPECT_EQ(frame->Parent()->lp, 0) << "no scene root while stopped";
    auto child = d3d.CreateFrame(*frame);
    EXPECT_EQ(child->Parent()->lp, frame->lp);
    // One child is made from the frame object and one from its number. Both overloads must attach
    // to the same parent, hence the count of 2.
    auto byNumber = d3d.CreateFrame(frame->lp);
    EXPECT_EQ(frame->ChildCount(), 2);
}

TEST(Direct3DRM, LoadersReportWhatTheyCouldNotLoad)
{
    Direct3DRM d3d;
    ScriptedPrompts script;
    // One answer is queued for each message expected below, before the calls that show them.
    script.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    // A failed load returns a wrapper with lp 0, so reading lp straight from the result is
    // allowed.
    EXPECT_EQ(d3d.LoadTexture(QStringLiteral("no-such-picture.bmp"))->lp, 0);
    EXPECT_EQ(d3d.LoadResTexture(QStringLiteral("MOKUME"))->lp, 0);
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("Direct3DRM.LoadTexture"));
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("オブジェクトをロードできません。"));
    EXPECT_EQ(script.asked()[1].title, QStringLiteral("Direct3DRM.LoadResTexture"));
}

// AddObject chooses by class: a builder, a light and a frame that holds a visual are accepted,
// while an empty frame and a wrap are refused, each with its own message. DeleteObject refuses
// without a message.
TEST(Frame, AddObjectByClass)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto frame = d3d.CreateFrame(0);
    auto holder = d3d.CreateFrame(0);
    auto empty = d3d.CreateFrame(0);
    auto box = makeBox(d3d, 1, 0, 0, 0);
    auto light = d3d.CreateLightRGB(RmCode::LightDirectional, 1, 1, 1);
    auto wrap = d3d.CreateWrap(RmCode::WrapChrome, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1, 1, -1);
    // The same box goes into two frames. Deleting it from one later must leave the other's copy of
    // the reference alone.
    holder->AddObject(*box);

    EXPECT_TRUE(frame->AddObject(*box));
    EXPECT_TRUE(frame->AddObject(*light));
    EXPECT_EQ(frame->LightCount(), 1);
    EXPECT_TRUE(frame->AddObject(*holder)) << "a frame with a visual is shown as one";

    ScriptedPrompts script;
    script.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    EXPECT_FALSE(frame->AddObject(*empty));
    EXPECT_FALSE(frame->AddObject(*wrap));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("Frame.AddObject"));
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("オブジェクトを含まないフレームは指定できません。"));
    // The two refusals differ in icon as well as text: the empty frame gets none, the wrong class
    // a warning.
    EXPECT_EQ(script.asked()[0].icon, MessageIcon::None);
    EXPECT_EQ(script.asked()[1].text, QStringLiteral("Frame.AddObject(Wrap)\r\nオブジェクトの種類が不正です。"));
    EXPECT_EQ(script.asked()[1].icon, MessageIcon::Warning);

    EXPECT_FALSE(frame->DeleteObject(*wrap)) << "silently";
    EXPECT_TRUE(frame->DeleteObject(*box));
    EXPECT_FALSE(frame->DeleteObject(*box)) << "no longer in the frame";
    EXPECT_TRUE(frame->DeleteObject(*light));
    // Box and light have been taken out again, so the holder frame is the one visual left.
    EXPECT_EQ(frame->VisualCount(), 1);
}

TEST(Interpolator, OptionsFollowClosedModeAndVertexColour)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto i = d3d.CreateInterpolator(RmClass::Frame);
    // A new interpolator starts closed: 6 is 4 | 2. Opening it swaps the 2 for a 1, which gives 4
    // | 1 = 5.
    EXPECT_EQ(i->interpolationOptions(), 6);
    i->setClosed(false);
    EXPECT_EQ(i->interpolationOptions(), 5);
    i->setMode(2);
    i->setVertexColor(true);
    i->Flags = 0x1000;
    // With mode 2 the 4 is gone. The 1 for open stays, mode and vertex colour bring in 256 and 64,
    // and Flags is merged in as it is: 1 + 64 + 256 + 4096 = 4417.
    EXPECT_EQ(i->interpolationOptions(), 1 | 256 | 64 | 0x1000);
    EXPECT_FALSE(i->setMode(40000));
    // A refused mode leaves the one set before it in place.
    EXPECT_EQ(i->mode(), 2);
}

TEST(Interpolator, AskingForAnotherKindShowsTheMessage)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto i = d3d.CreateInterpolator(RmClass::Frame);
    EXPECT_NE(i->Frame()->lp, 0);
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    // The interpolator was made for frames, so Light shows a message and returns a wrapper with lp
    // 0, where Frame above returned a live one.
    EXPECT_EQ(i->Light()->lp, 0);
    EXPECT_EQ(script.asked().at(0).title, QStringLiteral("Interpolator.Light"));
    EXPECT_EQ(script.lastText(), QStringLiteral("Interpolaterの種類が一致しません。"));
}

TEST(Mesh, SizeTakesXForAMissingOrZeroAxis)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto builder = makeBox(d3d, 1, 0, 0, 0);
    auto mesh = builder->CreateMesh();
    ASSERT_EQ(mesh->GroupCount(), 1);
    // The box's six four-sided faces arrive in the mesh as two triangles each, 6 * 2 = 12.
    EXPECT_EQ(mesh->FaceCount(0), 12);
    mesh->size(2);
    RmBox box;
    mesh->GetBox(&box);
    EXPECT_EQ(box.max.x, 2);
    EXPECT_EQ(box.max.y, 2);
    EXPECT_EQ(box.max.z, 2);
    // Sizes multiply what is already there. The zero for y takes the x factor of 1 and does not
    // flatten the mesh, so y stays 2, while z goes from 2 to 2 * 3 = 6.
    mesh->size(1, 0, 3);
    mesh->GetBox(&box);
    EXPECT_EQ(box.max.x, 2);
    EXPECT_EQ(box.max.y, 2);
    EXPECT_EQ(box.max.z, 6);
}

TEST(ProgressiveMesh, NothingLoadedMeansNoDetailRange)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto pmesh = d3d.CreateProgressiveMesh();
    EXPECT_EQ(pmesh->MaxFaceDetail(), 0);
    EXPECT_FALSE(pmesh->Renderable());
    ScriptedPrompts script;
    // Load answers with a message box here, so its reply has to be queued before the call.
    script.answerMessage(Answer::Ok);
    pmesh->Load(QStringLiteral("table.x"));
    EXPECT_EQ(script.asked().at(0).title, QStringLiteral("ProgressiveMesh.Load"));
}
