// Every piece of the 3D view is a prism extruded from two outlines and then turned
// half a turn: the vertex and face order is what the scene's texture coordinates use.
#include "engine_fixtures.h"

#include "view3d/engine/extrusion.h"

#include <cmath>

namespace {
// Builds prisms from outlines and turns meshes, then compares vertices, faces and normals with
// literal values. These two helpers copy a mesh's vertices and its faces' vertex indices into
// plain vectors, so a whole mesh can be compared at once. The box order below is shared by the
// extrusion tests: changing it in the engine would also break whatever assigns texture coordinates
// by vertex number.
std::vector<RmVector> vertices(const MeshBuilder& b)
{
    std::vector<RmVector> out(b.VertexCount());
    for (int i = 0; i < b.VertexCount(); ++i)
        b.GetVertex(i, &out[i]);
    return out;
}

// Indices keep the order in which each face stores them, so comparing the lists checks the winding
// and the starting corner as well as the order of the faces.
std::vector<std::vector<int32_t>> faces(const MeshBuilder& b)
{
    std::vector<std::vector<int32_t>> out;
    for (int f = 0; f < b.FaceCount(); ++f) {
        auto face = b.Face(f);
        std::vector<int32_t> corners;
        for (int k = 0; k < face->VertexCount(); ++k)
            corners.push_back(face->VertexIndex(k));
        out.push_back(corners);
    }
    return out;
}

// Outlines are flat lists of x, z pairs; here four corners of a 50 × 100 rectangle, with the
// closing point left out.
const std::vector<double> Square{0, 0, 0, 100, 50, 100, 50, 0};
// Corner k owns vertex 2k on the bottom outline and 2k + 1 on the top one. The first four faces
// are the sides, then the bottom with the even indices and the top with the odd ones in reverse,
// so that the two caps face opposite ways.
const std::vector<std::vector<int32_t>> BoxFaces{{0, 1, 3, 2}, {2, 3, 5, 4}, {4, 5, 7, 6},
                                                {6, 7, 1, 0}, {0, 2, 4, 6}, {7, 5, 3, 1}};
} // namespace

TEST(ExtrudeOutline, FourCornersMakeABoxInTheOrderTheSceneRelies)
{
    // Declared first so that it is destroyed last: the mesh and the engine object have gone by
    // then, and only what they failed to give back is counted.
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto prism = d3d.CreateMeshBuilder();
    // A negative height extrudes downwards: the bottom outline lies at y 10 and the top one at 10
    // - 30 = -20.
    ASSERT_TRUE(ExtrudeOutline(*prism, &Square, &Square, 10, -30, 0));
    const float expected[8][3] = {{0, 10, 0}, {0, -20, 0}, {0, 10, 100}, {0, -20, 100},
                                  {50, 10, 100}, {50, -20, 100}, {50, 10, 0}, {50, -20, 0}};
    const auto v = vertices(*prism);
    // A wrong size must end the test here, because the loop indexes eight vertices.
    ASSERT_EQ(v.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].x, expected[i][0]);
        EXPECT_EQ(v[i].y, expected[i][1]);
        EXPECT_EQ(v[i].z, expected[i][2]);
    }
    EXPECT_EQ(faces(*prism), BoxFaces);
    // A crease of 0 keeps every edge of the box sharp: each face its own normal.
    EXPECT_EQ(prism->NormalCount(), 24);
}

TEST(ExtrudeOutline, OutlineVariants)
{
    const std::vector<double> closed{0, 0, 0, 100, 50, 100, 50, 0, 0, 0};
    const std::vector<double> longer{0, 0, 0, 100, 50, 100, 50, 0, 7, 7, 8, 8};
    // First and last point coincide, as in a closed outline, but no area is left: the call
    // succeeds and the mesh stays empty, whereas a single point is refused.
    const std::vector<double> twoEqual{3, 4, 3, 4};
    const std::vector<double> onePoint{1, 2};
    // The base is rounded to a whole number, halves going to the even neighbour, before the height
    // is added: 12.5 gives 12 and 15, 13.5 gives 14 and 17. One missing outline is replaced by the
    // other; a longer top is cut to the bottom's length, a shorter one is refused.
    struct Case {
        const char* name;
        const std::vector<double>* bottom;
        const std::vector<double>* top;
        double base;
        float height;
        bool accepted;
        int vertices, faces;
        float bottomY, topY;
    } cases[] = {
        {"bottom closed explicitly", &closed, &Square, 0, 5, true, 8, 6, 0, 5},
        {"both closed explicitly", &closed, &closed, 0, 5, true, 8, 6, 0, 5},
        {"extra top points ignored", &Square, &longer, 0, 5, true, 8, 6, 0, 5},
        {"no top outline", &Square, nullptr, 0, 5, true, 8, 6, 0, 5},
        {"no bottom outline", nullptr, &Square, 0, 5, true, 8, 6, 0, 5},
        {"base 12.5 rounds to even", &Square, &Square, 12.5, 3, true, 8, 6, 12, 15},
        {"base 13.5 rounds to even", &Square, &Square, 13.5, 3, true, 8, 6, 14, 17},
        {"base -2.5 rounds to even", &Square, &Square, -2.5, 1, true, 8, 6, -2, -1},
        {"two equal points build nothing", &twoEqual, &twoEqual, 0, 5, true, 0, 0, 0, 0},
        {"one point is refused", &onePoint, nullptr, 0, 5, false, 0, 0, 0, 0},
        {"top shorter than bottom is refused", &longer, &Square, 0, 5, false, 0, 0, 0, 0},
        {"no outline at all is refused", nullptr, nullptr, 0, 5, false, 0, 0, 0, 0},
    };
    Direct3DRM d3d;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto prism = d3d.CreateMeshBuilder();
        EXPECT_EQ(ExtrudeOutline(*prism, c.bottom, c.top, c.base, c.height, 0), c.accepted);
        EXPECT_EQ(prism->VertexCount(), c.vertices);
        EXPECT_EQ(prism->FaceCount(), c.faces);
        // Refused and empty cases have no vertex 0 or 1 to read.
        if (c.vertices == 8) {
            EXPECT_EQ(faces(*prism), BoxFaces);
            EXPECT_EQ(vertices(*prism)[0].y, c.bottomY);
            EXPECT_EQ(vertices(*prism)[1].y, c.topY);
        }
    }
}

TEST(RotateMeshBuilder, HalfATurnAboutXKeepsLengthsAndMakesUnitNormals)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    b->AddVertex(3, 4, 0);
    b->AddVertex(0, 0, 0);
    b->AddVertex(1, 2, 3);
    // A length of 2 shows that normals are scaled to unit length as well as turned: the result is
    // -1, not -2.
    b->AddNormal(0, 2, 0);
    // A zero normal has no length to divide by, so scaling it without a check would give NaN.
    b->AddNormal(0, 0, 0);
    RotateMeshBuilder(*b, 1, 0, 0, static_cast<float>(3.14159265358979));
    RmVector v;
    b->GetVertex(0, &v);
    // Half a turn about X negates y and z, so (1, 2, 3) becomes (1, -2, -3). The tolerance is for
    // the float value of pi, whose sine is not exactly 0.
    EXPECT_NEAR(v.x, 3, 1e-5);
    EXPECT_NEAR(v.y, -4, 1e-5);
    EXPECT_NEAR(v.z, 0, 1e-5);
    b->GetVertex(1, &v);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(v.z, 0);
    b->GetVertex(2, &v);
    EXPECT_NEAR(v.y, -2, 1e-5);
    EXPECT_NEAR(v.z, -3, 1e-5);
    b->GetNormal(0, &v);
    EXPECT_NEAR(v.y, -1, 1e-6);
    b->GetNormal(1, &v);
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << "a zero normal stays a number";
}

TEST(RotateMeshBuilder, AZeroAxisLeavesEveryVertexWhereItWas)
{
    Direct3DRM d3d;
    auto b = d3d.CreateMeshBuilder();
    b->AddVertex(1, 2, 3);
    // A zero axis gives no direction to turn about, so the angle of 1 must have no effect.
    RotateMeshBuilder(*b, 0, 0, 0, 1.0f);
    RmVector v;
    b->GetVertex(0, &v);
    EXPECT_NEAR(v.x, 1, 1e-5);
    EXPECT_NEAR(v.y, 2, 1e-5);
    EXPECT_NEAR(v.z, 3, 1e-5);
}
