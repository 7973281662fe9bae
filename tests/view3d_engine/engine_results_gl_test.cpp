// Engine calls either do what they say, seen in what is drawn, or answer failure: mip
// levels are made and used; shadows, texture decals, wrapping texture topologies and the
// frame settings the renderer cannot honour are refused.
#include "engine_fixtures.h"

#include "view3d/engine/light.h"
#include "view3d/engine/texture.h"

#include <QImage>
#include <algorithm>
#include <functional>

namespace {

// Runs a table of named checks against a real OpenGL engine, telling calls that take effect from
// calls that answer 0. The fixture registers a 200 × 150 view, starts the engine on it and places
// one shared frame at z 60; checks hang squares on that frame, and greyRange renders the view and
// measures its centre. The rows share one fixture and run in table order, so a row that adds a
// square must delete it again, or later rows would draw or count it.
struct EngineResults : ::testing::Test {
    void SetUp() override
    {
        // The skip leaves SetUp at once, but TearDown still runs, then with a null frame, an
        // engine that was not started and window 0.
        if (!engineHasOpenGL())
            GTEST_SKIP() << "no OpenGL context can be made here (run under Xvfb)";
        window = registerViewWindow([] { return QSize(200, 150); });
        ASSERT_TRUE(d3d.Init(window, 290));
        d3d.setRenderMode(3);
        d3d.setQuality(RmCode::ShadeFlat | RmCode::FillSolid); // unlit: a face shows its texture as it is
        d3d.setBackColor(D3DRMCreateColorRGBA(0, 0, 1, 0));
        objects = d3d.CreateFrame();
        objects->SetPosition(0, 0, 60);
    }
    void TearDown() override
    {
        // Release goes in reverse order of SetUp: the frame before the engine that made it, and
        // the window last, since the engine was started on it.
        objects.reset();
        d3d.Quit();
        unregisterViewWindow(window);
    }

    // A white square facing the camera, 2 × `half` wide at the view's centre, with
    // texture coordinates 0..1 across it.
    std::shared_ptr<MeshBuilder> addSquare(float half, const Texture& texture)
    {
        auto square = d3d.CreateMeshBuilder();
        // Seen from lower z with x to the right and y up, the corners run clockwise. The opposite
        // order would turn the face away from that side.
        const float corners[4][2] = {{-half, -half}, {-half, half}, {half, half}, {half, -half}};
        for (int k = 0; k < 4; ++k) {
            square->AddVertex(corners[k][0], corners[k][1], 0);
            // u grows with x, but v falls as y grows: the upper corners 1 and 2 get v 0, the lower
            // corners 0 and 3 get v 1.
            square->SetTextureCoordinates(k, k == 2 || k == 3 ? 1.0f : 0.0f, k == 1 || k == 2 ? 0.0f : 1.0f);
        }
        square->AddFace({0, 1, 2, 3});
        square->setColor(D3DRMCreateColorRGBA(1, 1, 1, 1));
        square->setTexture(texture);
        objects->AddObject(*square);
        return square;
    }

    // The lowest and highest grey of the pixels within `r` of the view's centre.
    std::pair<int, int> greyRange(int r)
    {
        // Each call renders anew, so the texture quality or visuals changed since the last picture
        // take effect.
        d3d.Render();
        const QImage image = d3d.Image();
        // The limits start crossed, so the first pixel replaces both. A radius of 3 around (100,
        // 75) covers 7 × 7 = 49 pixels.
        int low = 255, high = 0;
        for (int y = 75 - r; y <= 75 + r; ++y)
            for (int x = 100 - r; x <= 100 + r; ++x) {
                const int grey = qGray(image.pixel(x, y));
                low = std::min(low, grey);
                high = std::max(high, grey);
            }
        return {low, high};
    }

    Direct3DRM d3d;
    int32_t window = 0;
    std::shared_ptr<Frame> objects;
};

// Black and white squares of one pixel: drawn small, only mip levels show their average.
QImage finelyChequered()
{
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

// One named check. It receives the fixture, so it can use the shared engine, frame and helpers.
struct Row {
    const char* name;
    std::function<void(EngineResults&)> check;
};

} // namespace

TEST_F(EngineResults, EveryCallDoesItsWorkOrAnswersFailure)
{
    // Hands the shared frame's handle to a handle-based engine function, so the rows can test what
    // it returns, 1 for done and 0 for refused.
    const auto frameCall = [](EngineResults& t, auto call) { return call(t.objects->lp); };
    const Row rows[] = {
        {"mip levels made and drawn where the texture quality asks",
         [](EngineResults& t) {
             auto texture = t.d3d.CreateTexture(finelyChequered());
             EXPECT_EQ(texture->GenerateMIPMap(), 1);
             auto square = t.addSquare(1.5f, *texture);
             t.d3d.setTextureQuality(RmCode::TextureLinearMipLinear);
             const auto [low, high] = t.greyRange(3);
             // Half black and half white averages 127.5, so with mip levels in use the centre is
             // an almost even grey: a narrow range whose middle lies near 128.
             EXPECT_LE(high - low, 24);
             EXPECT_NEAR((low + high) / 2, 128, 24);
             t.objects->DeleteObject(*square);
         }},
        {"without mip levels the same square shows its chequer",
         [](EngineResults& t) {
             auto texture = t.d3d.CreateTexture(finelyChequered());
             auto square = t.addSquare(1.5f, *texture);
             t.d3d.setTextureQuality(RmCode::TextureLinearMipLinear);
             const auto [low, high] = t.greyRange(3);
             // The same texture quality is asked for as in the row before, so the contrast left
             // here comes from the missing GenerateMIPMap call alone.
             EXPECT_GT(high - low, 60);
             t.objects->DeleteObject(*square);
         }},
        {"mip levels of no texture", [](EngineResults&) { EXPECT_EQ(d3dGenerateMIPMap(0, 0), 0); }},
        {"shadow",
         [](EngineResults& t) {
             auto box = makeBox(t.d3d, 1, 0, 0, 0);
             auto light = t.d3d.CreateLightRGB(RmCode::LightDirectional, 1, 1, 1);
             auto shadow = t.d3d.CreateShadow(*box, *light, 0, -1, 0, 0, 1, 0);
             // A refused shadow still comes back as an object that can be dereferenced; its handle
             // of 0 marks the failure, and a frame will not take it as a visual.
             EXPECT_EQ(shadow->lp, 0);
             EXPECT_FALSE(t.objects->AddObject(*shadow));
         }},
        {"frame colour",
         [&](EngineResults& t) { EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetColorFM(f, 0xFFFF0000); }), 0); }},
        {"frame texture",
         [&](EngineResults& t) {
             auto texture = t.d3d.CreateTexture(finelyChequered());
             EXPECT_EQ(frameCall(t, [&](int32_t f) { return d3dSetTextureFM(f, texture->lp); }), 0);
             // Handle 0 means no texture, which the frame can honour, so that call succeeds while
             // a real texture is refused.
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetTextureFM(f, 0); }), 1);
         }},
        {"frame material",
         [&](EngineResults& t) {
             auto material = t.d3d.CreateMaterial(10);
             EXPECT_EQ(frameCall(t, [&](int32_t f) { return d3dSetMaterialFM(f, material->lp); }), 0);
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetMaterialFM(f, 0); }), 1);
         }},
        {"frame material mode",
         [&](EngineResults& t) {
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetMaterialMode(f, RmCode::MaterialFromFrame); }), 0);
             // Leaving the choice to the parent is accepted; making the frame itself the source of
             // the material is not.
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetMaterialMode(f, RmCode::MaterialFromParent); }), 1);
         }},
        {"frame sort mode",
         [&](EngineResults& t) {
             for (int32_t mode : {1, 2, 3})
                 EXPECT_EQ(frameCall(t, [&](int32_t f) { return d3dSetSortMode(f, mode); }), 0) << mode;
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetSortMode(f, RmCode::SortFromParent); }), 1);
         }},
        {"texture shown as a visual",
         [](EngineResults& t) {
             auto texture = t.d3d.CreateTexture(finelyChequered());
             EXPECT_FALSE(t.objects->AddObject(*texture));
             // The count also depends on the earlier rows having taken their squares off the
             // frame.
             EXPECT_EQ(t.objects->VisualCount(), 0);
         }},
        {"texture topology that wraps",
         [&](EngineResults& t) {
             auto square = t.addSquare(1, *t.d3d.CreateTexture(finelyChequered()));
             const int32_t wrapU = 1;
             // Wrapping is refused at all three levels, mesh, face and frame; topology 0, which
             // asks for no wrapping, is accepted on the mesh.
             EXPECT_EQ(d3dSetTextureTopoMB(square->lp, wrapU), 0);
             EXPECT_EQ(d3dSetTextureTopoFC(square->Face(0)->lp, wrapU), 0);
             EXPECT_EQ(frameCall(t, [&](int32_t f) { return d3dSetTextureTopoFM(f, wrapU); }), 0);
             EXPECT_EQ(d3dSetTextureTopoMB(square->lp, 0), 1);
             t.objects->DeleteObject(*square);
         }},
        {"frame z-buffer mode",
         [&](EngineResults& t) {
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetZBufferMode(f, 2); }), 0);
             EXPECT_EQ(frameCall(t, [](int32_t f) { return d3dSetZBufferMode(f, RmCode::ZBufferEnable); }), 1);
         }},
    };
    // A failed expectation does not stop the loop, so the later rows still run, and the trace
    // names the row that failed.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.check(*this);
    }
}
