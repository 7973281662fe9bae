// Frame placement: positions and orientations relative to a reference, the turn that
// every tick adds, and coordinates between a frame and the scene.
#include "engine_fixtures.h"

#include <cmath>

namespace {
// Places frames in small hierarchies and reads positions, directions and boxes back, relative to
// the parent or to the scene. Transforms accumulate from child to root, while a tick given to a
// frame also turns the frames below it. Most tests open with a guard that counts engine objects,
// so frames, wrappers and meshes must all be released by the end.
void expectNear(RmVector v, float x, float y, float z, float tol = 1e-4f)
{
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}
} // namespace

TEST(Frames, PositionIsRelativeToTheParentOrTheGivenReference)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto root = d3d.CreateFrame(0);
    auto parent = d3d.CreateFrame(*root);
    auto child = d3d.CreateFrame(*parent);
    parent->SetPosition(0, 0, 60);
    child->SetPosition(1, 2, 3);
    RmVector p;
    child->GetPosition(&p);
    expectNear(p, 1, 2, 3);
    child->GetPosition(&p, root.get());
    // The parent's offset is added on the way up to the root: 60 + 3 = 63.
    expectNear(p, 1, 2, 63);
    // Placing the child at the root's origin stores a position relative to its parent, which
    // stands at z 60, hence -60.
    child->SetPosition(0, 0, 0, root.get());
    child->GetPosition(&p);
    expectNear(p, 0, 0, -60);
}

TEST(Frames, OrientationPointsTheZAxisAlongTheDirection)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto root = d3d.CreateFrame(0);
    auto frame = d3d.CreateFrame(*root);
    frame->SetPosition(5, 0, 0);
    // The first three numbers are the direction, the last three the up vector.
    frame->SetOrientation(1, 0, 0, 0, 1, 0);
    RmVector dir, up;
    frame->GetOrientation(&dir, &up);
    expectNear(dir, 1, 0, 0);
    expectNear(up, 0, 1, 0);
    // The frame's own z axis now runs along the parent's x: a point 2 ahead is at x 7.
    RmVector ahead{0, 0, 2};
    frame->FrameToScene(&ahead);
    expectNear(ahead, 7, 0, 0);
    frame->SceneToFrame(&ahead);
    expectNear(ahead, 0, 0, 2);
}

TEST(Frames, EveryTickTurnsByTheRotationSetLast)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto root = d3d.CreateFrame(0);
    auto frame = d3d.CreateFrame(*root);
    frame->SetPosition(0, 0, 60);
    frame->SetRotation(0, 0, 1, 1.0f); // replaced by the next call
    frame->SetRotation(0, 1, 0, 0.1f);
    // The ticks go to the root and reach the frame below it: three turns of 0.1 make 0.3, with
    // nothing left of the rotation about z.
    for (int i = 0; i < 3; ++i)
        root->Move(1.0f);
    RmVector dir, up, p;
    frame->GetOrientation(&dir, &up);
    const float angle = std::atan2(dir.x, dir.z);
    // Only the size of the turn is checked, not its sense.
    EXPECT_NEAR(std::fabs(angle), 0.3f, 1e-4f);
    expectNear(up, 0, 1, 0);
    frame->GetPosition(&p);
    expectNear(p, 0, 0, 60); // the turn is about the frame's own origin
}

TEST(Frames, ARotationAboutAZeroAxisIsNoTurn)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto frame = d3d.CreateFrame(0);
    frame->SetRotation(0, 0, 0, 0.5f);
    frame->Move(1.0f);
    RmVector dir, up;
    frame->GetOrientation(&dir, &up);
    expectNear(dir, 0, 0, 1);
    expectNear(up, 0, 1, 0);
}

TEST(Frames, ChildrenMoveBetweenParentsAndCyclesAreRefused)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto a = d3d.CreateFrame(0);
    auto b = d3d.CreateFrame(*a);
    auto c = d3d.CreateFrame(*b);
    // c hangs below b, which hangs below a, so taking a as a child would close a loop.
    EXPECT_FALSE(c->AddChild(*a)) << "a frame cannot hang below its own child";
    EXPECT_TRUE(a->AddChild(*c));
    // Adding c to a also takes it away from b, so a then has both b and c.
    EXPECT_EQ(b->ChildCount(), 0);
    EXPECT_EQ(a->ChildCount(), 2);
    EXPECT_EQ(c->Parent()->lp, a->lp);
    EXPECT_EQ(c->Scene()->lp, a->lp);
    EXPECT_TRUE(a->DeleteChild(*c));
    // The second removal fails because c is no longer a child of a.
    EXPECT_FALSE(a->DeleteChild(*c));
    // A frame without a parent still answers with an object, one whose handle is 0.
    EXPECT_EQ(c->Parent()->lp, 0);
}

TEST(Frames, HierarchyBoxCoversEveryVisualBelow)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto root = d3d.CreateFrame(0);
    auto child = d3d.CreateFrame(*root);
    child->SetPosition(10, 0, 0);
    auto box = makeBox(d3d, 1, 0, 0, 0);
    child->AddObject(*box);
    RmBox b;
    ASSERT_TRUE(root->GetHierarchyBox(&b));
    // The box spans -1 to 1 in its own frame, and the child's offset of 10 moves that to 9 to 11
    // along x.
    expectNear(b.min, 9, -1, -1);
    expectNear(b.max, 11, 1, 1);
    auto empty = d3d.CreateFrame(0);
    // With no visual at or below the frame there is nothing to enclose, so the call fails.
    EXPECT_FALSE(empty->GetHierarchyBox(&b));
}
