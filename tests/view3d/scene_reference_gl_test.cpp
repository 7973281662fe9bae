// A few scenes against reference pictures of the renderer as it first drew them, so a
// change of the renderer cannot hide behind comparing the renderer with itself.
#include "fixtures.h"
#include "scene_fixture.h"
#include "scene_pictures.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Lying, upright and standing pieces of both materials, one crossing another (hatched),
// one with inset corners, one selected (blue) and the last one current (red).
void layOutReferenceDesign(Design& d)
{
    addPiece(d, 0, 400, 0, 900, 1);
    addPiece(d, 100, 200, 150, 700, 2, 1);
    addPiece(d, 300, 300, -100, 600, 4);
    addPiece(d, 700, 0, 300, 500, 3);
    addPiece(d, 900, 100, 0, 400, 5, 1);
    addPiece(d, 200, 0, 400, 450, 6);
    addPiece(d, 450, 150, 20, 500, 3);
    d.Pieces[1].Corners = {0, 20, 20, 20, 20, 0, 0, 0, 0};
    d.Pieces[2].Selected = FlagTrue;
    d.Pieces[2].PartsRow = 3;
    d.Pieces[5].PartsRow = 7;
    d.CurrentPiece = 4;
}

struct ReferenceScene {
    const char* name;
    std::function<void(SceneInputs&)> options;
    bool turned = false;
};

} // namespace

TEST_F(SceneGl, ScenesLookAsTheReferencePicturesShowThem)
{
    layOutReferenceDesign(*design);
    const ReferenceScene scenes[] = {
        {"grain", [](SceneInputs&) {}},
        {"transparent", [](SceneInputs& in) { in.MeshAlpha = 0.6; }},
        {"wireframe", [](SceneInputs& in) { in.Wireframe = true; }},
        {"parts-photo", [](SceneInputs& in) { in.ColourByPart = in.PhotoPanelShown = true; }},
        {"turned-large", [](SceneInputs& in) { in.Size3D = 18; }, true},
    };
    for (const ReferenceScene& s : scenes) {
        SCOPED_TRACE(s.name);
        SceneInputs& in = scene->inputs();
        const auto partColour = in.PartColour;
        in = SceneInputs{};
        in.FormActive = in.TextureMode = true;
        in.PartColour = partColour;
        in.Size3D = 22;
        s.options(in);
        scene->RestartScene3D();
        if (s.turned) {
            scene->setRotation(1, 1, 0, 0.6f);
            scene->tick();
        }
        const QImage actual = takeScenePicture(*scene).image;
        const QImage reference = referencePicture(QString::fromLatin1(s.name));
        // Edges may fall on the other side of a pixel centre; a face never changes colour.
        const int allowed = actual.width() * actual.height() / 200;
        const int differing = differingPixels(actual, reference, 3);
        EXPECT_LE(differing, allowed);
        if (differing > allowed)
            keepActualPicture(QString::fromLatin1(s.name), actual);
    }
}
