// Picking is a ray cast on the CPU: one entry per visual, nearest first, both sides of a
// face count, and only visuals below the scene root with faces are hit.
#include "engine_fixtures.h"

#include "view3d/engine/core/objects.h"
#include "view3d/engine/core/viewing.h"
#include "view3d/engine/light.h"

using namespace rmcore;

namespace {
// Members are made in the order they are declared and the later ones use the earlier: the frames
// need d3d, and the camera needs the root as its parent. Changing the order would use an object
// before it exists.
struct Scene {
    Direct3DRM d3d;
    std::shared_ptr<Frame> root = d3d.CreateFrame(0);
    std::shared_ptr<Frame> camera = d3d.CreateFrame(*root);
};

// Casts a ray from the plane z = 0 straight ahead and returns the handles in the order castRay
// gave them. Nothing is sorted here, so the tests see the engine's own order.
std::vector<int32_t> hitsAlongZ(const Scene& s, float x, float y)
{
    std::vector<int32_t> visuals;
    for (const PickEntry& e : castRay(s.root->lp, {x, y, 0}, {0, 0, 1}))
        visuals.push_back(e.visual.handle());
    return visuals;
}
} // namespace

TEST(Picking, EntriesComeNearestFirstWhateverTheOrderOfAttaching)
{
    LiveObjectGuard guard;
    Scene s;
    auto far = makeBox(s.d3d, 1, 0, 0, 30);
    auto near = makeBox(s.d3d, 1, 0, 0, 10);
    auto middle = makeBox(s.d3d, 1, 0.5f, 0, 20);
    // Attached as far, near, middle, so the expected order cannot come from the order of attaching
    // or of making.
    s.root->AddObject(*far);
    s.root->AddObject(*near);
    s.root->AddObject(*middle);
    EXPECT_EQ(hitsAlongZ(s, 0, 0), (std::vector<int32_t>{near->lp, middle->lp, far->lp}));
    // At x = 1.2 the ray misses the near and far boxes, which span -1 to 1, and meets the middle
    // one, moved to span -0.5 to 1.5.
    EXPECT_EQ(hitsAlongZ(s, 1.2f, 0), (std::vector<int32_t>{middle->lp}));
    EXPECT_TRUE(hitsAlongZ(s, 5, 5).empty());
}

TEST(Picking, BothSidesOfAFaceAreHit)
{
    LiveObjectGuard guard;
    Scene s;
    auto quad = s.d3d.CreateMeshBuilder();
    // The corners go round the square, so that 0, 1, 2, 3 is a plain face. The first pair is
    // spelled out because it gives the list its element type.
    for (auto [x, y] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        quad->AddVertex(float(x), float(y), 5);
    quad->AddFace({0, 1, 2, 3});
    s.root->AddObject(*quad);
    // The face lies at z = 5. One ray comes from z = 0 and the other from z = 10, so both meet it
    // after 5 units, but from opposite sides.
    const auto front = castRay(s.root->lp, {0, 0, 0}, {0, 0, 1});
    const auto back = castRay(s.root->lp, {0, 0, 10}, {0, 0, -1});
    ASSERT_EQ(front.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(front[0].distance, 5, 1e-4);
    EXPECT_NEAR(back[0].distance, 5, 1e-4);
    EXPECT_EQ(front[0].desc.faceIndex, 0);
}

TEST(Picking, UnattachedAndEmptyMeshesAreNeverHit)
{
    LiveObjectGuard guard;
    Scene s;
    auto loose = makeBox(s.d3d, 1, 0, 0, 10);           // in no frame
    auto empty = s.d3d.CreateMeshBuilder();             // a hidden piece's mesh
    auto detached = makeBox(s.d3d, 1, 0, 0, 20);
    auto elsewhere = s.d3d.CreateFrame(0);              // a frame of another scene
    auto other = makeBox(s.d3d, 1, 0, 0, 30);
    // The boxes here stand on the ray's path, so one that was wrongly considered would show up as
    // a hit.
    s.root->AddObject(*empty);
    s.root->AddObject(*detached);
    s.root->DeleteObject(*detached);
    elsewhere->AddObject(*other);
    EXPECT_TRUE(hitsAlongZ(s, 0, 0).empty());
}

TEST(Picking, ThePixelRayFollowsTheCameraAndTheFieldOfView)
{
    LiveObjectGuard guard;
    Scene s;
    auto objectFrame = s.d3d.CreateFrame(*s.root);
    objectFrame->SetPosition(0, 0, 60);
    auto box = makeBox(s.d3d, 5, 0, 0, 0);
    objectFrame->AddObject(*box);
    ViewportObj vp;
    vp.camera = Ref(s.camera->lp);
    vp.width = 200;
    vp.height = 100;
    const ViewSetup setup = makeViewSetup(vp, s.root->lp);
    // Field 0.5 on the wider side: at 60 ahead the view is 60 wide, 30 high.
    struct Case {
        const char* name;
        int x, y;
        bool hit;
    } cases[] = {{"centre", 100, 50, true}, {"just inside the right edge of the box", 116, 50, true},
                 {"just outside it", 118, 50, false}, {"corner of the view", 0, 0, false}};
    // The box's front stands at 55, where the view is 55 wide and a pixel covers 55 / 200 = 0.275.
    // Its edge at x = 5 is thus 5 / 0.275 = 18.2 pixels right of the middle, at about 118.2. Pixel
    // 116 lies inside it, and a ray through the middle of pixel 118, at 118.5, passes just
    // outside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RmVector origin, dir;
        pixelRay(setup, c.x, c.y, origin, dir);
        EXPECT_EQ(!castRay(s.root->lp, origin, dir, &setup.view, setup.front, setup.back).empty(), c.hit);
    }
    const RmVector centre = worldToViewport(setup, {0, 0, 60});
    EXPECT_NEAR(centre.x, 100, 1e-3);
    EXPECT_NEAR(centre.y, 50, 1e-3);
    // The viewport point keeps a depth besides its x and y; without that the way back could not
    // recover z = 60.
    const RmVector back = viewportToWorld(setup, centre);
    EXPECT_NEAR(back.z, 60, 1e-2);
}

TEST(Picking, TheBackPlaneGrowsWithTheScene)
{
    LiveObjectGuard guard;
    Scene s;
    auto objectFrame = s.d3d.CreateFrame(*s.root);
    objectFrame->SetPosition(0, 0, 60);
    // A design 6 m long at the largest size (1/8) reaches 375 units behind its centre.
    auto board = s.d3d.CreateMeshBuilder();
    board->Cube(10, nullptr, nullptr);
    // The half-size of 10 becomes 10 * 37.5 = 375 along z, so around the centre at 60 the board
    // reaches from -315 to 435.
    board->size(1, 1, 37.5f);
    objectFrame->AddObject(*board);
    ViewportObj vp;
    vp.camera = Ref(s.camera->lp);
    vp.width = vp.height = 100;
    const ViewSetup setup = makeViewSetup(vp, s.root->lp);
    EXPECT_GT(setup.back, 60 + 375);
    RmVector origin, dir;
    pixelRay(setup, 50, 50, origin, dir);
    // The camera is inside the board, so the far end at 435 is the one face ahead of the middle
    // ray. A back plane nearer than that would lose the hit.
    EXPECT_EQ(castRay(s.root->lp, origin, dir, &setup.view, setup.front, setup.back).size(), 1u);
}

TEST(Picking, ARayPickAnswersThroughTheRayPickCalls)
{
    LiveObjectGuard guard;
    Scene s;
    auto box = makeBox(s.d3d, 1, 0, 0, 10);
    s.root->AddObject(*box);
    // The direction comes first and the starting point second.
    const RmRay ray{{0, 0, 1}, {0, 0, 0}};
    auto pick = s.root->RayPick(&ray);
    EXPECT_TRUE(pick->IsRayPick);
    ASSERT_EQ(pick->PickedCount(), 1);
    auto hit = std::dynamic_pointer_cast<MeshBuilder>(pick->PickedObject(0));
    ASSERT_TRUE(hit);
    // Flips the mark from its initial 0 to 1 through the wrapper the pick made, to be read back
    // through the test's own.
    hit->setItemData(1 - hit->ItemData());
    EXPECT_EQ(box->ItemData(), 1) << "the mark is on the mesh the scene holds";
    RmPickDesc desc;
    pick->PickedFaceInfo(0, &desc);
    // The box is centred at 10 with a half-size of 1, so the ray enters it at 9.
    EXPECT_NEAR(desc.position.z, 9, 1e-4);
    EXPECT_EQ(pick->PickedFrame(0)->lp, s.root->lp);
    // An index past the last entry gives an empty pointer.
    EXPECT_FALSE(pick->PickedObject(1));
}
