// A render that follows another draws again only where something changed: after every
// change of the table, that picture must be the one a whole drawing gives, pixel for
// pixel, and a small change must redraw a small part.
#include "engine_fixtures.h"
#include "no_skip.h"

#include "view3d/engine/core/renderer.h"
#include "view3d/engine/light.h"
#include "view3d/engine/texture.h"

#include <functional>

namespace {

// Builds a scene of overlapping, coloured, textured and see-through boxes for the two tests below.
// The boxes are kept by index so that the table of changes can reach them, and the light and the
// parent frame are kept for the same reason.
struct Redraw : ::testing::Test {
    void SetUp() override
    {
        if (!engineHasOpenGL())
            SKIP_UNLESS_REQUIRED("no OpenGL context can be made here (run under Xvfb)");
        window = registerViewWindow([] { return QSize(200, 150); });
        ASSERT_TRUE(d3d.Init(window, 290));
        d3d.setRenderMode(3);
        d3d.setQuality(137);
        d3d.Scene()->AddObject(*d3d.CreateLightRGB(RmCode::LightAmbient, 0.7f, 0.7f, 0.7f));
        light = d3d.CreateFrame();
        light->AddObject(*d3d.CreateLightRGB(RmCode::LightDirectional, 0.3f, 0.3f, 0.3f));
        light->SetOrientation(-1, -1, 1, 0, 1, 0);
        // A background no clear can get right by chance.
        d3d.setBackColor(D3DRMCreateColorRGBA(0.3f, 0.55f, 0.8f, 0));
        objects = d3d.CreateFrame();
        objects->SetPosition(0, 0, 60);
        objects->AddRotation(RmCode::CombineBefore, 1, 1, 0, 0.4f);
        // Boxes 0 to 5 stand at x = -12 to 13 in steps of 5, in two rows. The changes below name
        // boxes by index, so the order of these add calls must hold: 6 and 7 share one place, and
        // 8 is the transparent one.
        for (int i = 0; i < 6; ++i)
            add(2.5f, -12.0f + 5 * i, i % 2 ? 4.0f : -3.0f, i * 1.5f, D3DRMCreateColorRGBA(1, 0.2f * i, 0, 1));
        // Two boxes in one place: the one drawn last shows.
        add(4, 6, -8, 0, D3DRMCreateColorRGBA(0, 1, 0, 1));
        add(4, 6, -8, 0, D3DRMCreateColorRGBA(1, 0, 1, 1));
        add(5, -4, 2, -6, D3DRMCreateColorRGBA(0, 0, 1, 0.6f));
        grain = d3d.CreateTexture(stripes());
        boxes[2]->setTexture(*grain);
        d3d.setTextureQuality(RmCode::TextureMipLinear);
    }

    // GoogleTest runs this even when SetUp left early; the pointers are then empty and window is
    // still 0. Otherwise the wrappers go first, then the device, and the window it was drawing for
    // last.
    void TearDown() override
    {
        boxes.clear();
        objects.reset();
        light.reset();
        grain.reset();
        d3d.Quit();
        unregisterViewWindow(window);
    }

    // Makes a box, gives it the next index in boxes and hangs it below the turned frame, so x, y
    // and z are in that frame's axes and not the camera's.
    void add(float half, float x, float y, float z, uint32_t colour)
    {
        boxes.push_back(makeBox(d3d, half, x, y, z));
        boxes.back()->setColor(colour);
        objects->AddObject(*boxes.back());
    }

    // Draws blocks 2 pixels wide and 4 high in two colours. The halves x / 2 and y / 4 are
    // whole-number divisions, and the parity of their sum picks the colour, so neighbouring blocks
    // differ.
    static QImage stripes()
    {
        QImage picture(16, 16, QImage::Format_RGB32);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                picture.setPixel(x, y, (x / 2 + y / 4) % 2 ? qRgb(250, 240, 200) : qRgb(120, 80, 40));
        return picture;
    }

    // Declared first and so destroyed last, after the wrappers below it.
    Direct3DRM d3d;
    int32_t window = 0;
    std::shared_ptr<Frame> objects, light;
    std::vector<std::shared_ptr<MeshBuilder>> boxes;
    std::shared_ptr<Texture> grain;
};

// One step of the test: what is done to the scene, and whether the redraw it causes has to stay
// small.
struct Change {
    const char* name;
    std::function<void(Redraw&)> make;
    bool small; // redraws a small part of the picture
};

// The steps build on each other and are run in this order: a box moves while the wireframe is on,
// a box put in front of the camera is brought back, and the last move follows changes of light,
// frame and background. A new step in the middle alters the scene for those after it.
const Change Changes[] = {
    {"the viewport moves within the window", [](Redraw& t) { t.d3d.Configure(12, 7, 180, 130); }, false},
    {"nothing", [](Redraw&) {}, true},
    {"a box moves a little", [](Redraw& t) { t.boxes[1]->Translate(0.3f, 0, 0); }, true},
    {"a box moves across the others", [](Redraw& t) { t.boxes[0]->Translate(9, 2, 0); }, true},
    {"the first of two boxes in one place turns blue",
     [](Redraw& t) { t.boxes[6]->setColor(D3DRMCreateColorRGBA(0, 0, 1, 1)); }, true},
    {"the second of them turns yellow", [](Redraw& t) { t.boxes[7]->setColor(D3DRMCreateColorRGBA(1, 1, 0, 1)); },
     true},
    {"the second goes before the first",
     [](Redraw& t) {
         // Taking box 6 out and adding it again puts it behind box 7 in the drawing order, so in
         // the place they share its blue now shows over the yellow.
         t.objects->DeleteObject(*t.boxes[6]);
         t.objects->AddObject(*t.boxes[6]);
     },
     false},
    {"a box comes", [](Redraw& t) { t.add(2, 0, 9, -2, D3DRMCreateColorRGBA(0.5f, 0.5f, 0.5f, 1)); }, true},
    {"a box goes", [](Redraw& t) { t.objects->DeleteObject(*t.boxes[4]); }, true},
    {"the transparent box moves", [](Redraw& t) { t.boxes[8]->Translate(2, -1, 0); }, true},
    {"a box's texture gets its mip levels", [](Redraw& t) { t.grain->GenerateMIPMap(); }, false},
    {"wireframe", [](Redraw& t) { t.d3d.setQuality(64); }, false},
    {"a box moves in wireframe", [](Redraw& t) { t.boxes[3]->Translate(0, 1.5f, 0); }, true},
    {"solid again", [](Redraw& t) { t.d3d.setQuality(137); }, false},
    {"a box reaches in front of the camera", [](Redraw& t) { t.boxes[5]->Translate(0, 0, -60); }, false},
    {"it goes back", [](Redraw& t) { t.boxes[5]->Translate(0, 0, 60); }, false},
    {"a box leaves the view", [](Redraw& t) { t.boxes[3]->Translate(200, 0, 0); }, true},
    {"the light turns", [](Redraw& t) { t.light->SetOrientation(1, -1, 1, 0, 1, 0); }, false},
    {"the frame turns", [](Redraw& t) { t.objects->AddRotation(RmCode::CombineBefore, 0, 1, 0, 0.2f); }, false},
    {"the background changes", [](Redraw& t) { t.d3d.setBackColor(D3DRMCreateColorRGBA(0.9f, 0.2f, 0.1f, 0)); },
     false},
    {"a box moves after all that", [](Redraw& t) { t.boxes[2]->Translate(-1, 1, 0); }, true},
};

} // namespace

TEST_F(Redraw, EveryRedrawShowsWhatAWholeDrawingShows)
{
    // A first picture, so that the first change already has a drawing to follow.
    d3d.Render();
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.name);
        change.make(*this);
        d3d.Render();
        const QImage redrawn = d3d.Image();
        // Read before the next render, which would replace it with the area of the whole drawing.
        const QRect area = rmcore::lastRedrawnArea();
        // Passing true draws the whole picture again, which makes the reference to compare with.
        d3d.Render(true);
        const QImage whole = d3d.Image();
        ASSERT_EQ(redrawn.size(), whole.size());
        int differing = 0;
        // Counts pixels that differ at all, without tolerance: a redrawn part must not show a seam
        // against the part that was kept.
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                differing += redrawn.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // Small means less than a quarter of the picture. Steps marked false may redraw as much as
        // they like.
        if (change.small) {
            EXPECT_LT(area.width() * area.height(), whole.width() * whole.height() / 4)
                << "redrew " << area.width() << "x" << area.height();
        }
        if (differing != 0) {
            // The step is a reference into the table, so the pointer difference is its index, and
            // the two files of one step share a number.
            redrawn.save(QStringLiteral("redraw-%1-redrawn.png").arg(&change - Changes));
            whole.save(QStringLiteral("redraw-%1-whole.png").arg(&change - Changes));
        }
    }
}

TEST_F(Redraw, AnotherDeviceOrAResizeDrawsAll)
{
    d3d.Render();
    // Nothing changed since the render before, so the area of this one is empty.
    d3d.Render();
    EXPECT_TRUE(rmcore::lastRedrawnArea().isEmpty());
    Direct3DRM other;
    const int32_t otherWindow = registerViewWindow([] { return QSize(200, 150); });
    ASSERT_TRUE(other.Init(otherWindow));
    // The other device draws in between, so the first one cannot keep what it drew earlier, though
    // its own scene has not changed.
    other.Render();
    d3d.Render();
    EXPECT_EQ(rmcore::lastRedrawnArea(), QRect(0, 0, 200, 150)) << "the framebuffer held the other device's picture";
    other.Quit();
    unregisterViewWindow(otherWindow);
    // A new size leaves nothing to build on, so the area must be the full 120 by 90.
    d3d.Configure(0, 0, 120, 90);
    d3d.Render();
    EXPECT_EQ(rmcore::lastRedrawnArea(), QRect(0, 0, 120, 90));
}
