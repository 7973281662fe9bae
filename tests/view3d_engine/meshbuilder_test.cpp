// Mesh builders: the face builders' normals and results, the refusals with their
// messages, normal generation, and the ready-made shapes.
#include "engine_fixtures.h"

#include "scripted_prompts.h"
#include "view3d/engine/light.h"
#include "view3d/engine/texture.h"

#include <QFile>
#include <cmath>
#include <functional>

namespace {
// Makes the corners of a unit square in the plane z = 0, numbered column by column: 0 is (0, 0), 1
// is (0, 1), 2 is (1, 0), 3 is (1, 1). A walk round the square is therefore 0, 1, 3, 2; taking
// them in number order would give a crossed face.
std::shared_ptr<MeshBuilder> fourVertices(Direct3DRM& d3d)
{
    auto b = d3d.CreateMeshBuilder();
    b->AddVertex(0, 0, 0);
    b->AddVertex(0, 1, 0);
    b->AddVertex(1, 0, 0);
    b->AddVertex(1, 1, 0);
    return b;
}
} // namespace

TEST(MeshBuilder, AddFaceTakesAListOrSingleIndicesAndAddsOneZeroNormal)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto b = fourVertices(d3d);
    // AddFace returns the index of the new face, so the first call gives 0 and the second 1.
    EXPECT_EQ(b->AddFace({0, 1, 3, 2}), 0);
    const std::vector<int32_t> list{0, 1, 3, 2};
    EXPECT_EQ(b->AddFace(list), 1);
    EXPECT_EQ(b->NormalCount(), 2);
    RmVector n;
    b->GetNormal(1, &n);
    // The squared length is 0 only if all three parts are, so this one comparison shows that the
    // normal has not been worked out yet.
    EXPECT_EQ(n.x * n.x + n.y * n.y + n.z * n.z, 0.0f);
    for (int f = 0; f < 2; ++f) {
        auto face = b->Face(f);
        ASSERT_EQ(face->VertexCount(), 4);
        EXPECT_EQ(face->VertexIndex(2), 3);
    }
}

TEST(MeshBuilder, AddFace2CoversBothSides)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto b = fourVertices(d3d);
    // The index returned is that of the second face made. That face runs through the same corners
    // backwards, {0, 1, 3} becoming {3, 1, 0}, which is why its first vertex below is 3.
    EXPECT_EQ(b->AddFace2({0, 1, 3}), 1);
    EXPECT_EQ(b->FaceCount(), 2);
    EXPECT_EQ(b->NormalCount(), 2);
    EXPECT_EQ(b->Face(1)->VertexIndex(0), 3);
    b->GenerateNormals2(0, 3);
    RmVector front, back;
    b->Face(0)->GetNormal(&front);
    b->Face(1)->GetNormal(&back);
    // Which side is the front is left open: the two normals must cancel out, and the length check
    // after it rules out a pair of zero normals, which would cancel as well.
    EXPECT_NEAR(front.z + back.z, 0, 1e-6);
    EXPECT_NEAR(std::fabs(front.z), 1, 1e-6);
}

TEST(MeshBuilder, AddObjectMergesBuildersAndRefusesOtherClasses)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto mesh = d3d.CreateMeshBuilder();
    auto prism = makeBox(d3d, 1, 0, 0, 0);
    prism->setColor(D3DRMCreateColorRGBA(1, 0, 0, 0.6f));
    EXPECT_NE(mesh->AddObject(*prism), 0);
    EXPECT_EQ(mesh->VertexCount(), 8);
    EXPECT_EQ(mesh->FaceCount(), 6);
    // Face 5 is the last of the six, so the colour and its alpha came across with the faces and
    // did not stay with the source builder.
    EXPECT_EQ(mesh->Face(5)->Color(), D3DRMCreateColorRGBA(1, 0, 0, 0.6f));

    ScriptedPrompts script;
    script.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    auto light = d3d.CreateLightRGB(RmCode::LightAmbient, 1, 1, 1);
    EXPECT_EQ(mesh->AddObject(*light), 0);
    // The picture's pixels are never set, since only the class of the object matters to the
    // refusal.
    auto texture = d3d.CreateTexture(QImage(2, 2, QImage::Format_RGB32));
    EXPECT_EQ(mesh->AddObject(*texture), 0);
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("MeshBuilder.AddObject"));
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("Light\rオブジェクトの種類が不正です。"));
    EXPECT_EQ(script.asked()[1].icon, MessageIcon::Warning);
    // The refused objects added nothing: the count is still that of the one box.
    EXPECT_EQ(mesh->VertexCount(), 8);
}

TEST(MeshBuilder, SaveOfAnEmptyBuilderIsRefusedWithAMessage)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    EXPECT_FALSE(b->Save(QStringLiteral("never-written.x")));
    EXPECT_EQ(script.lastText(), QStringLiteral("保存すべき頂点がありません。"));
    // The refusal must come before the file is opened, or an empty one would be left on the disk.
    EXPECT_FALSE(QFile::exists(QStringLiteral("never-written.x")));
}

TEST(MeshBuilder, SizeAndTranslateMoveEveryVertex)
{
    Direct3DRM d3d;
    auto b = makeBox(d3d, 1, 0, 0, 0);
    b->Translate(0, 0, 0);
    b->size(2, 2, 2);
    b->Translate(1, 0, 0);
    RmBox box;
    // The box reaches from -1 to 1. Doubled it reaches from -2 to 2, and moved by 1 along x from
    // -1 to 3; z is only doubled. Moving before scaling would give 0 to 4 in x.
    ASSERT_TRUE(b->GetBox(&box));
    EXPECT_EQ(box.min.x, -1);
    EXPECT_EQ(box.max.x, 3);
    EXPECT_EQ(box.max.z, 2);
}

TEST(Primitives, ShapesAndTheirCounts)
{
    Direct3DRM d3d;
    // Counts to check the table by: the cone has two rings of 8 and 8 sides plus one cap, as the
    // end without radius needs none. The whole sphere has three rings of 8 and two poles, 26
    // vertices, with four bands of 8 faces, 32. The rotator's list is read in pairs of radius and
    // height, here radius 1 at heights 0 and 2. Cylinders and prisms are centred, so height 2
    // spans -1 to 1.
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        int vertices, faces;
        float minY, maxY;
    } cases[] = {
        {"cube of half-size 1", [](MeshBuilder& b) { b.Cube(1); }, 8, 6, -1, 1},
        {"cone-like cylinder", [](MeshBuilder& b) { b.Cylinder(8, 1, 0, 2); }, 16, 9, -1, 1},
        {"cylinder of no radius builds nothing", [](MeshBuilder& b) { b.Cylinder(8, 0, 0, 2); }, 0, 0, 0, 0},
        {"square prism", [](MeshBuilder& b) { b.Prism(4, 1, 1, 2); }, 8, 6, -1, 1},
        {"four-sided pyramid", [](MeshBuilder& b) { b.Prism(4, 0, 1, 2); }, 5, 5, -1, 1},
        {"whole sphere", [](MeshBuilder& b) { b.Sphere(8, 1); }, 26, 32, -1, 1},
        {"rotator of two rings", [](MeshBuilder& b) { b.Rotator(6, {1, 0, 1, 2}); }, 12, 6, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = d3d.CreateMeshBuilder();
        c.build(*b);
        EXPECT_EQ(b->VertexCount(), c.vertices);
        EXPECT_EQ(b->FaceCount(), c.faces);
        RmBox box;
        // A shape that built nothing has no extent to compare, so the zeros in its row are not
        // used.
        if (c.vertices > 0 && b->GetBox(&box)) {
            EXPECT_NEAR(box.min.y, c.minY, 1e-5);
            EXPECT_NEAR(box.max.y, c.maxY, 1e-5);
        }
    }
}

TEST(Primitives, CubeWritesTheSizesItTookBack)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    float r2 = 0, r3 = 0;
    // Sizes passed as 0 are replaced by the first one, and the caller's variables receive what was
    // used.
    b->Cube(1, &r2, &r3);
    EXPECT_EQ(r2, 1);
    EXPECT_EQ(r3, 1);
}

TEST(Primitives, SphereWithASpanClosesTheLastRingFlat)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    // Half of pi stops the sphere at its equator, so what is built is the upper half.
    float span = 1.5707964f;
    b->Sphere(8, 1, nullptr, nullptr, &span);
    // Two rings of 8, the poles; 8 top, 8 band, 8 flat bottom faces.
    EXPECT_EQ(b->VertexCount(), 18);
    EXPECT_EQ(b->FaceCount(), 24);
    RmVector centre;
    // Vertex 1 is the lower pole. It is moved up into the plane of the last ring, at height cos(pi
    // / 2) = 0, and so becomes the centre of a flat bottom.
    b->GetVertex(1, &centre);
    EXPECT_NEAR(centre.y, 0, 1e-6);
}

TEST(Primitives, PlotBuildsTwoSidedCellsOfAHeightField)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    // Three by three points give 9 vertices and 2 * 2 = 4 cells, each with a face for either side,
    // 8 in all. The value at position 5 is in row 1, column 2, so its vertex stands at x = 2, z =
    // 1 with the value 5 as its height.
    NumberGrid grid{0, 0, 3, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    b->Plot(grid);
    EXPECT_EQ(b->VertexCount(), 9);
    EXPECT_EQ(b->FaceCount(), 8);
    RmVector v;
    b->GetVertex(5, &v);
    EXPECT_EQ(v.x, 2);
    EXPECT_EQ(v.y, 5);
    EXPECT_EQ(v.z, 1);
}

TEST(Primitives, AShapeNeedsAnEmptyBuilder)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    // One loose vertex, without a face, is enough for the builder to count as not empty.
    b->AddVertex(0, 0, 0);
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    b->Sphere(8, 1);
    EXPECT_EQ(script.asked().at(0).title, QStringLiteral("MeshBuilder.Sphere"));
    EXPECT_EQ(script.lastText(), QStringLiteral("このメソッドはMeshBuilderオブジェクトが空の状態で実行してください。"));
    EXPECT_EQ(b->VertexCount(), 1);
    EXPECT_EQ(b->FaceCount(), 0);
}

TEST(Normals, GeneratedNormalsAreUnitOrZeroNeverNaN)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    b->AddVertex(0, 0, 0);
    b->AddVertex(0, 0, 0);
    b->AddVertex(0, 0, 0); // a face with no area
    b->AddFace({0, 1, 2});
    // Three equal points have a cross product of zero. Dividing that by its own length would give
    // NaN, which the loop below looks for in each normal.
    b->GenerateNormals2(0, 3);
    EXPECT_EQ(b->VertexCount(), 3) << "vertices are never merged";
    for (int i = 0; i < b->NormalCount(); ++i) {
        RmVector n;
        b->GetNormal(i, &n);
        EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
    }
}
