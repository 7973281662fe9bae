// Images drawn with OpenGL: lit, textured, transparent and wire-frame boxes in the
// scene the 3D view sets up, checked by facts about a few pixels. On a mismatch the
// drawn image is left beside the test's output as <test>_actual.png.
#include "engine_fixtures.h"
#include "no_skip.h"

#include "view3d/engine/extrusion.h"
#include "view3d/engine/light.h"
#include "view3d/engine/texture.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
constexpr int Width = 200, Height = 150;

// Sets up a lit scene in a window of 200 by 150 and gives the tests helpers to add boxes and read
// pixels. The expected colours in the tests follow from the light levels, the background and the
// distance of 60 chosen here.
class GlScene : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!engineHasOpenGL())
            SKIP_UNLESS_REQUIRED("no OpenGL context can be made here (run under Xvfb)");
        // The callback reads the member each time it is asked, so a test can change size and start
        // the scene again. It holds a pointer to this fixture, which is why TearDown has to
        // unregister the window.
        window = registerViewWindow([this] { return size; });
        startScene();
    }

    // SetUp calls this, and so does a test that wants another picture size: Init replaces the
    // running device, and objects then points into the new scene. A failed assertion here leaves
    // this function only, not the test that called it.
    void startScene()
    {
        ASSERT_TRUE(d3d.Init(window, 290));
        // The 3D view's own set-up: lights, white background, blended sorted
        // transparency, Gouraud shading with lights, perspective.
        d3d.setRenderMode(3);
        d3d.setQuality(137);
        d3d.setProjection(0);
        d3d.Scene()->AddObject(*d3d.CreateLightRGB(RmCode::LightAmbient, 0.9f, 0.9f, 0.9f));
        // Neither of these lights reaches a face towards the camera: the first shines away from
        // the viewer, the second runs across the view. Such a face gets the ambient 0.9 alone,
        // which is 0.9 * 255 = 230 for a full channel.
        addDirectional(0.12f, -1, -1, -1);
        addDirectional(0.08f, 0.5f, -0.5f, 0);
        d3d.setBackColor(D3DRMCreateColorRGBA(1, 1, 1, 0));
        objects = d3d.CreateFrame();
        objects->SetPosition(0, 0, 60);
    }

    // The picture is saved before the objects and the device go. The window is unregistered after
    // Quit, since a running device may still ask for its size.
    void TearDown() override
    {
        if (HasFailure() && !d3d.Image().isNull())
            d3d.Image().save(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                             QStringLiteral("_actual.png"));
        objects.reset();
        d3d.Quit();
        unregisterViewWindow(window);
    }

    // A light shines the way its frame faces, so the direction is given to a frame made for it.
    // That frame stays in the scene when the local pointer goes.
    void addDirectional(float level, float dx, float dy, float dz)
    {
        auto frame = d3d.CreateFrame();
        frame->AddObject(*d3d.CreateLightRGB(RmCode::LightDirectional, level, level, level));
        frame->SetOrientation(dx, dy, dz, 0, 1, 0);
    }

    // A box built the way the scene builds a piece, so that each face shades flat.
    std::shared_ptr<MeshBuilder> addBox(float half, float x, float y, float z, uint32_t colour)
    {
        auto box = d3d.CreateMeshBuilder();
        // The outline is a list of x, z pairs going round the square. The extrusion starts at half
        // and runs -2 * half, which ends at -half and so centres the box.
        const std::vector<double> square{-half, -half, -half, half, half, half, half, -half};
        ExtrudeOutline(*box, &square, &square, half, -2 * half, 0);
        // Half a turn about x negates y and z. It is done while the box is still centred; after
        // the move it would carry the box to the opposite side.
        RotateMeshBuilder(*box, 1, 0, 0, static_cast<float>(3.14159265358979));
        box->Translate(x, y, z);
        box->setColor(colour);
        objects->AddObject(*box);
        return box;
    }

    // For scenes that have no objects frame of their own: hangs a box of half-size 1 straight
    // ahead, at 10, on the frame it is given.
    std::shared_ptr<MeshBuilder> addBoxTo(Frame& frame)
    {
        auto box = makeBox(d3d, 1, 0, 0, 10);
        frame.AddObject(*box);
        return box;
    }

    QColor pixel(int x, int y) { return d3d.Image().pixelColor(x, y); }

    Direct3DRM d3d;
    QSize size{Width, Height};
    int32_t window = 0;
    std::shared_ptr<Frame> objects;
};

// Compares channel by channel, with room for the rounding of light and blending. Tests that need
// an exact colour pass a tolerance of 0.
void expectColour(QColor actual, int r, int g, int b, int tolerance = 3)
{
    EXPECT_NEAR(actual.red(), r, tolerance);
    EXPECT_NEAR(actual.green(), g, tolerance);
    EXPECT_NEAR(actual.blue(), b, tolerance);
}

// Four pixels in four colours, red and green above blue and white, so a picture that is mirrored,
// upside down or turned puts a wrong colour in at least one corner.
QImage quadrants()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    picture.setPixel(0, 1, qRgb(0, 0, 255));
    picture.setPixel(1, 1, qRgb(255, 255, 255));
    return picture;
}
} // namespace

TEST_F(GlScene, AFaceTowardsTheCameraShowsNineTenthsOfItsColour)
{
    addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 0.5f, 0.25f, 1));
    d3d.Render();
    // The lit colour is 0.9 of the box's own: 229.5, 114.75 and 57.4 out of 255. The corner pixel
    // shows the background, which no light darkens.
    expectColour(pixel(Width / 2, Height / 2), 230, 115, 57);
    expectColour(pixel(2, 2), 255, 255, 255);
}

TEST_F(GlScene, ATexturedBoxShowsItsPictureTheRightWayUp)
{
    auto box = addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 1, 1, 1));
    // Every corner takes the (u, v) of where it shows on the face towards the camera.
    for (int i = 0; i < box->VertexCount(); ++i) {
        RmVector v;
        box->GetVertex(i, &v);
        // Left gives u = 0 and the top gives v = 0, which is the picture's first row, so red must
        // show at the upper left.
        box->SetTextureCoordinates(i, v.x < 0 ? 0 : 1, v.y > 0 ? 0 : 1);
    }
    auto texture = d3d.CreateTexture(quadrants());
    box->setTexture(*texture);
    // With a picture of 2 by 2, smoothing would mix the four colours over much of the face; taking
    // the nearest pixel keeps each quarter plain.
    d3d.setTextureQuality(RmCode::TextureNearest);
    d3d.Render();
    const int cx = Width / 2, cy = Height / 2, off = 15;
    // The texture is multiplied by the light, so a full channel shows as 230 and not 255.
    expectColour(pixel(cx - off, cy - off), 230, 0, 0);
    expectColour(pixel(cx + off, cy - off), 0, 230, 0);
    expectColour(pixel(cx - off, cy + off), 0, 0, 230);
    expectColour(pixel(cx + off, cy + off), 230, 230, 230);
}

TEST_F(GlScene, ABackgroundPictureFillsTheViewBehindTheScene)
{
    auto box = addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 0, 0, 1));
    auto picture = d3d.CreateTexture(quadrants());
    d3d.setBackImage(*picture);
    d3d.Render();
    // The background picture is not lit: its corners keep the full 255, while the box in the
    // middle shows 230 and still covers it.
    expectColour(pixel(2, 2), 255, 0, 0, 2);
    expectColour(pixel(Width - 3, Height - 3), 255, 255, 255, 2);
    expectColour(pixel(2, Height - 3), 0, 0, 255, 2);
    expectColour(pixel(Width / 2, Height / 2), 230, 0, 0);
}

TEST_F(GlScene, LinearFogFadesTowardsTheFogColour)
{
    addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 1, 1, 1));
    d3d.setFogEnable(true);
    d3d.setFogMode(RmCode::FogLinear);
    d3d.setFogColor(D3DRMCreateColorRGB(0, 0, 0));
    // Fog runs from 30 to 70. At 50 the share of the face's own colour is (70 - 50) / (70 - 30) =
    // 0.5, and 0.5 * 230 = 115 over black fog.
    d3d.SetFogParams(30, 70, 1);
    d3d.Render();
    // The face towards the camera stands at 50, half way into the fog.
    expectColour(pixel(Width / 2, Height / 2), 115, 115, 115);
}

TEST_F(GlScene, ATransparentBoxIsBlendedWithTheBackground)
{
    // Red and green come from the background alone, 0.4 * 255 = 102; blue is 0.6 * 230 + 0.4 * 255
    // = 240. One layer is blended: if the far side showed through as well, red would fall to 0.4 *
    // 102 = 41.
    addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(0, 0, 1, 0.6f));
    d3d.Render();
    // 0.6 of the lit blue over 0.4 of white.
    expectColour(pixel(Width / 2, Height / 2), 102, 102, 240);
}

TEST_F(GlScene, WireFrameShowsTheBackgroundInsideTheOutline)
{
    addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 0, 0, 1));
    d3d.setQuality(64);
    d3d.Render();
    // Exactly white. A four-sided face is drawn without the diagonal of its triangles, which would
    // run through this very pixel.
    expectColour(pixel(Width / 2, Height / 2), 255, 255, 255, 0);
    const QImage image = d3d.Image();
    int lines = 0;
    // Counts what is not background, since where exactly a line falls is left to the driver.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lines += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(lines, 4 * 30) << "the four edges of the front face at least";
}

TEST_F(GlScene, APickAtThePixelFindsTheNearestBoxFirst)
{
    // The far box is added first, so finding the small one at index 0 shows that the entries are
    // sorted by distance. Its front is at 60 - 5 - 3 = 52, that of the large one at 60.
    auto back = addBox(10, 0, 0, 10, D3DRMCreateColorRGBA(1, 0, 0, 1));
    auto front = addBox(3, 0, 0, -5, D3DRMCreateColorRGBA(0, 0, 1, 1));
    d3d.Render();
    auto pick = d3d.Pick(Width / 2, Height / 2);
    ASSERT_EQ(pick->PickedCount(), 2);
    auto first = std::dynamic_pointer_cast<MeshBuilder>(pick->PickedObject(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lp, front->lp);
    EXPECT_EQ(d3d.Pick(1, 1)->PickedCount(), 0) << "the background";
}

// The last picture belongs to the device object and not to the running device. Quit, a render
// while stopped and a new Init each leave it as it was, and the first render after the new start
// replaces it.
TEST_F(GlScene, TheImageOutlivesTheDeviceUntilANewStartRenders)
{
    addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 0, 0, 1));
    d3d.Render();
    const QImage drawn = d3d.Image();
    ASSERT_EQ(drawn.size(), QSize(Width, Height));
    EXPECT_TRUE(d3d.Quit());
    EXPECT_EQ(d3d.Image(), drawn);
    d3d.Render(); // no device: nothing drawn, nothing lost
    EXPECT_EQ(d3d.Image(), drawn);
    ASSERT_TRUE(d3d.Init(window));
    EXPECT_EQ(d3d.Image(), drawn);
    d3d.Render(); // a new scene, empty, on the default black background
    // The scene of the new start has none of the fixture's boxes and not its white background
    // either.
    expectColour(pixel(Width / 2, Height / 2), 0, 0, 0, 0);
}

TEST_F(GlScene, StartingAgainQuitsFirstAndLetsPendingEventsRun)
{
    bool ran = false;
    // A timer of zero fires only when events are processed, and the test never does that itself.
    // If ran is true after Init, then Init let the event loop run.
    QTimer::singleShot(0, [&] { ran = true; });
    // Kept so that the old scene's number can be compared with that of the new one.
    auto oldScene = d3d.Scene();
    ASSERT_TRUE(d3d.Init(window));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(d3d.Initialized);
    EXPECT_NE(d3d.Scene()->lp, oldScene->lp);
    EXPECT_EQ(d3d.BufferCount(), 1);
    // Even a start that fails stops the running device first, so afterwards there is no device at
    // all, not the earlier one.
    EXPECT_FALSE(d3d.Init(window + 1000)) << "a window nobody registered";
    EXPECT_FALSE(d3d.Initialized);
    EXPECT_EQ(d3d.BufferCount(), 0) << "the old device was quit first";
}

TEST_F(GlScene, EveryTickTurnsAndDraws)
{
    auto box = addBox(10, 0, 0, 0, D3DRMCreateColorRGBA(1, 0, 0, 1));
    objects->SetRotation(0, 1, 0, 0.1f);
    // Each tick of 1.0 turns the frame by its 0.1 radians and draws. The answer is false although
    // the tick did its work, so it is no sign of failure.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(d3d.Tick(1.0f));
    RmVector dir, up;
    objects->GetOrientation(&dir, &up);
    // Three ticks of 0.1 make 0.3 radians between the frame's direction and the z axis it began
    // on. The sense of the turn is left open by fabs.
    EXPECT_NEAR(std::fabs(std::atan2(dir.x, dir.z)), 0.3f, 1e-4f);
    EXPECT_FALSE(d3d.Image().isNull());
}

namespace {
QImage woodGrain()
{
    QImage grain(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // A wave across x makes the streaks and a slow one along y bends them. The streak is
            // between 0 and 1, so v runs from 255 down to 215: a light grey that darkens the
            // piece's own colour a little.
            const double streak = 0.5 + 0.5 * std::sin(x * 0.21 + 3 * std::sin(y * 0.02));
            const int v = 255 - static_cast<int>(40 * streak);
            grain.setPixel(x, y, qRgb(v, v, v));
        }
    return grain;
}

// One piece the way the scene builds it: a prism turned half a turn, texture
// coordinates per corner, the chrome wrap, merged into the piece's mesh.
std::shared_ptr<MeshBuilder> piece(Direct3DRM& d3d, const Texture& grain, double x, double z, double w, double d,
                                   double h, uint32_t colour)
{
    auto mesh = d3d.CreateMeshBuilder();
    auto prism = d3d.CreateMeshBuilder();
    mesh->setPerspective(true);
    const std::vector<double> outline{x, z, x, z + d, x + w, z + d, x + w, z};
    // The extrusion goes from h back to 0, and the half turn below makes that -h to 0: a piece
    // hangs down from y = 0, and its z values change sign.
    ExtrudeOutline(*prism, &outline, &outline, h, static_cast<float>(-h), 0);
    prism->setColor(colour);
    prism->setMaterial(*d3d.CreateMaterial(10));
    // One pair for each of the 8 vertices, 4 corners at either end of the extrusion. They must be
    // set in the order in which the extrusion made them.
    const float uv[8][2] = {{0, 1}, {1, 1}, {1, 1}, {0, 1}, {1, 0}, {0, 0}, {0, 0}, {1, 0}};
    for (int i = 0; i < 8; ++i)
        prism->SetTextureCoordinates(i, uv[i][0], uv[i][1]);
    prism->setTexture(grain);
    // The wrap is applied while the prism is still unturned and on its own, before it is merged.
    // The wrap is not needed after that and goes at the end of the statement.
    d3d.CreateWrap(RmCode::WrapChrome, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1, 1, -1)->Apply(*prism);
    RotateMeshBuilder(*prism, 1, 0, 0, static_cast<float>(3.14159265358979));
    // Merged by copying, so the prism can go when this function returns while the mesh keeps its
    // faces.
    mesh->AddObject(*prism);
    return mesh;
}

} // namespace

TEST_F(GlScene, ATexturedPrismWithLightsLooksLikeWood)
{
    // A small table: four legs and a top, in millimetres as the scene builds pieces.
    size = QSize(480, 360);
    // SetUp has already started a scene at the usual size. Starting again after size has changed
    // makes the device ask for the new one.
    startScene();
    auto grain = d3d.CreateTexture(woodGrain());
    const uint32_t wood = D3DRMCreateColorRGBA(1.0f, 194 / 255.0f, 94 / 255.0f, 1);
    std::vector<std::shared_ptr<MeshBuilder>> pieces;
    // Each leg is 38 square and given by its lower corner, so 362 and 212 put the outer edges at
    // 400 and 250, matching the -400 and -250 on the other side.
    for (auto [x, z] : {std::pair{-400.0, -250.0}, {362.0, -250.0}, {-400.0, 212.0}, {362.0, 212.0}})
    {
        pieces.push_back(piece(d3d, *grain, x, z, 38, 38, 670, wood));
        pieces.back()->Translate(0, -30, 0); // under the top
    }
    pieces.push_back(piece(d3d, *grain, -450, -300, 900, 550, 30, D3DRMCreateColorRGBA(1, 0, 0, 1)));
    for (auto& m : pieces) {
        // Top and legs together span -700 to 0 in y. Adding 350 centres the table on its frame, so
        // that the turns below keep it in view. This is still in millimetres and must come before
        // the scaling, which brings the 900 wide top down to 27 units.
        m->Translate(0, 350, 0);
        m->size(0.03f, 0.03f, 0.03f);
        objects->AddObject(*m);
    }
    objects->AddRotation(RmCode::CombineBefore, 0, 1, 0, 0.5f);
    objects->AddRotation(RmCode::CombineBefore, 1, 0, 0, -0.35f); // seen from above
    d3d.setTextureQuality(RmCode::TextureLinear);
    d3d.Render();
    const QImage image = d3d.Image();
    // Keeps the picture of a passing run as well, for looking at by eye, if the variable is set.
    if (qEnvironmentVariableIsSet("KURVAST_KEEP_IMAGES"))
        image.save(QStringLiteral("engine_sample.png"));
    int woodPixels = 0, redPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The bounds leave room for light and grain. Wood lit by 0.9 is about 230, 175, 85,
            // and the darkest grain takes that to about 193, 147, 71, inside the limits; the white
            // background fails on blue.
            woodPixels += c.red() > 180 && c.green() > 120 && c.green() < 200 && c.blue() < 120;
            redPixels += c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(woodPixels, 100);
    EXPECT_GT(redPixels, 300);
}

TEST_F(GlScene, StartingAndStoppingLeavesNoEngineObjectsBehind)
{
    // The fixture's own scene is taken down before the guard is made, so what the guard sees is
    // the work of the loop alone.
    objects.reset();
    d3d.Quit();
    LiveObjectGuard guard;
    for (int i = 0; i < 3; ++i) {
        // There is no Quit between the rounds: from the second on, Init itself has to stop the
        // device before it, and only the last one is stopped by hand.
        ASSERT_TRUE(d3d.Init(window));
        auto box = addBoxTo(*d3d.Scene());
        d3d.Render();
        EXPECT_EQ(d3d.Pick(Width / 2, Height / 2)->PickedCount(), 1);
    }
    d3d.Quit();
}

TEST(Engine3DInstance, OneObjectForTheRunThatEndsWithTheApplication)
{
    if (!engineHasOpenGL())
        SKIP_UNLESS_REQUIRED("no OpenGL context can be made here (run under Xvfb)");
    // Two calls give the same address, so there is one object and not a new one for each caller.
    EXPECT_EQ(&Engine3D(), &Engine3D());
    // Not unregistered at the end, because the device is still running for it. The callback
    // captures nothing, so it stays valid after this test.
    const int32_t window = registerViewWindow([] { return QSize(64, 48); });
    ASSERT_TRUE(Engine3D().Init(window));
    auto box = Engine3D().CreateMeshBuilder();
    box->Cube(1);
    // The cube is built around the camera's own place and has to be moved ahead of it.
    box->Translate(0, 0, 5);
    Engine3D().Scene()->AddObject(*box);
    Engine3D().Render();
    EXPECT_EQ(Engine3D().Image().size(), QSize(64, 48));
    // Left running on purpose: the application's end stops it before OpenGL goes.
}
