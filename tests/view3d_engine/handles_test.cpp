// Handles: counted references, never given out twice, checked on every call; wrappers
// made for one handle share what the engine keeps on it.
#include "engine_fixtures.h"

#include "view3d/engine/interpolator.h"
#include "view3d/engine/light.h"
#include "view3d/engine/mesh.h"
#include "view3d/engine/texture.h"

// The inner scope drops the first builder's wrapper before the second builder is made, so a larger
// number for the second shows that the freed one was not handed out again. Calls with the old
// number must then answer 0 and must not reach the new builder.
TEST(Handles, WrappersGiveTheirReferencesBackAndHandlesAreNotReused)
{
    Direct3DRM d3d;
    int32_t first = 0;
    {
        LiveObjectGuard guard;
        auto builder = d3d.CreateMeshBuilder();
        first = builder->lp;
        EXPECT_NE(first, 0);
        EXPECT_EQ(engineLiveObjectCount() > 0, true);
    }
    auto next = d3d.CreateMeshBuilder();
    EXPECT_GT(next->lp, first);
    EXPECT_EQ(d3dGetVertexCountMB(first), 0) << "a released handle answers nothing";
    EXPECT_EQ(d3dAddVertexMB(first, 1, 2, 3), 0);
}

// The box's wrapper ends with the inner scope, so from there on the frame's visual is what keeps
// the mesh alive. The count of 8, read through the bare number, shows that the mesh still has its
// vertices.
TEST(Handles, AFrameKeepsItsVisualAfterTheWrapperIsGone)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto root = d3d.CreateFrame(0);
    int32_t handle = 0;
    {
        auto box = makeBox(d3d, 1, 0, 0, 0);
        handle = box->lp;
        ASSERT_TRUE(root->AddObject(*box));
    }
    EXPECT_EQ(d3dGetVertexCountMB(handle), 8);
    auto visual = std::dynamic_pointer_cast<MeshBuilder>(root->Visual(0));
    ASSERT_TRUE(visual);
    EXPECT_EQ(visual->lp, handle);
}

TEST(Handles, ItemDataIsSharedByEveryObjectOfAHandle)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto box = makeBox(d3d, 1, 0, 0, 0);
    // Two wrappers will stand on one handle, and each gives a reference back when it goes. The
    // second one's reference is taken here, since ObjectFromHandle is handed a bare number.
    d3dAddRef(box->lp);
    auto other = std::dynamic_pointer_cast<MeshBuilder>(ObjectFromHandle(box->lp));
    ASSERT_TRUE(other);
    // What is written through one wrapper is read through the other, in both directions, so the
    // values must belong to the handle and not to the C++ object.
    other->setItemData(1);
    EXPECT_EQ(box->ItemData(), 1);
    box->setName(QStringLiteral("天板"));
    EXPECT_EQ(other->Name(), QStringLiteral("天板"));
}

TEST(Handles, ObjectFromHandleMakesTheObjectOfTheEngineClass)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    struct Case {
        const char* name;
        std::shared_ptr<D3drmObject> source;
        QString expected;
    };
    const Case cases[] = {
        {"mesh builder reports Builder", d3d.CreateMeshBuilder(), "MeshBuilder"},
        {"frame", d3d.CreateFrame(0), "Frame"},
        {"light", d3d.CreateLightRGB(RmCode::LightAmbient, 1, 1, 1), "Light"},
        {"material", d3d.CreateMaterial(10), "Material"},
        {"wrap", d3d.CreateWrap(RmCode::WrapFlat, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1), "Wrap"},
        {"mesh", d3d.CreateMesh(), "Mesh"},
        {"interpolator", d3d.CreateInterpolator(0), "Interpolator"},
        {"progressive mesh", d3d.CreateProgressiveMesh(), "ProgressiveMesh"},
        {"face", d3d.CreateFace(), "Face"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wrapper made below gets a reference of its own and drops it at the end of each pass,
        // while the source stays alive in the table until the test ends.
        d3dAddRef(c.source->lp);
        auto made = ObjectFromHandle(c.source->lp);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->typeName(), c.expected);
        EXPECT_EQ(made->lp, c.source->lp);
    }
    // Zero and a number that belongs to no object both give an empty pointer, not a wrapper with
    // nothing behind it.
    EXPECT_FALSE(ObjectFromHandle(0));
    EXPECT_FALSE(ObjectFromHandle(987654));
}

TEST(Handles, OwnTakesASecondReference)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto frame = d3d.CreateFrame(0);
    auto second = frame->Own();
    // Copied out because the pointer is empty after the reset, and the engine still has to be
    // asked about this handle.
    const int32_t handle = frame->lp;
    frame.reset();
    EXPECT_EQ(d3dGetChildCount(handle), 0) << "still alive through the second object";
    // A live frame without children and a dead handle both count 0 children, so it is the class
    // name that tells them apart.
    EXPECT_NE(d3dGetClassName(handle), QByteArray());
    second.reset();
    EXPECT_EQ(d3dGetClassName(handle), QByteArray());
}

TEST(Handles, BadIndicesAndForeignHandlesDoNothing)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto builder = makeBox(d3d, 1, 0, 0, 0);
    auto frame = d3d.CreateFrame(0);
    RmVector v;
    // The box has vertices 0 to 7, so 8 is the first index past the end.
    EXPECT_FALSE(builder->GetVertex(8, &v));
    EXPECT_FALSE(builder->GetVertex(-1, &v));
    EXPECT_FALSE(builder->SetNormal(1000, 0, 0, 0));
    EXPECT_FALSE(builder->SetTextureCoordinates(99, 0, 0));
    auto face = builder->CreateFace();
    // The first call has a bad vertex, the second a good vertex with a bad normal. Neither may
    // leave half a corner behind, so the face still counts 0.
    EXPECT_FALSE(face->AddVertexAndNormal(8, 0));
    EXPECT_FALSE(face->AddVertexAndNormal(0, -1));
    EXPECT_EQ(face->VertexCount(), 0);
    EXPECT_EQ(d3dGetVertexCountMB(frame->lp), 0) << "a frame is not a builder";
    EXPECT_EQ(d3dAddVisual(frame->lp, frame->lp), 0) << "a frame cannot show itself";
    EXPECT_EQ(d3dAddChild(frame->lp, frame->lp), 0);
}
