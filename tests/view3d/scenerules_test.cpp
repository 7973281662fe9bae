// The rules every piece's prism is built by: centre, outlines, colours, textures, scale.
#include "fixtures.h"

#include "view3d/engine/core/rmmath.h"
#include "view3d/scenerules.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules that turn a design and the scene's inputs into colours, textures, a centre,
// outlines and a scale, without drawing anything. The tests set the fields a rule depends on, call
// it directly and compare the answer with literal values or with the named colours. The colour
// tests start from the inputs made here, because part colours come from a callback; the texture
// test takes plain default inputs.
SceneInputs partInputs()
{
    SceneInputs in;
    // Row r has the colour r (red in the low byte), wrapping as the 2D views' table does.
    in.PartColour = [](int row) { return static_cast<uint32_t>((row - 1) % 200 + 1); };
    return in;
}

} // namespace

TEST(SceneRules, ColourOfAPieceBySelectionPartAndPhotoPanel)
{
    const SceneInputs base = partInputs();
    const uint32_t red = redColour(base), blue = blueColour(base), wood = woodColour(base);
    // Row 7 maps to (7 - 1) % 200 + 1 = 7, and the base inputs leave the mesh alpha at its
    // default, which has to be 1 for this to match.
    const uint32_t part7 = d3dVBColorA(7, 1.0f);
    // The rows fix the order of precedence: current gives red unless the photo panel is shown,
    // then selection gives blue, then comes the part colour, then wood. A provisional build skips
    // both the photo panel and the part colours, so a current piece is red there even with the
    // panel shown.
    const struct {
        const char* name;
        bool current, selected, byPart, photoPanel, provisional;
        uint32_t expected;
    } cases[] = {
        {"current piece is red", true, false, false, false, false, red},
        {"current piece stays red when coloured by part", true, true, true, false, false, red},
        {"current piece under the photo panel takes its part colour", true, false, true, true, false, part7},
        {"current piece under the photo panel without parts is wood", true, false, false, true, false, wood},
        {"selected piece is blue", false, true, false, false, false, blue},
        {"selected piece stays blue under the photo panel", false, true, true, true, false, blue},
        {"other piece takes its part colour", false, false, true, false, false, part7},
        {"other piece is wood", false, false, false, false, false, wood},
        {"first build knows no part colours", false, false, true, false, true, wood},
        {"first build ignores the photo panel", true, false, true, true, true, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = makeDesign();
        addPiece(*d, 0, 0, 0, 600, 1);
        const int other = addPiece(*d, 100, 0, 0, 600, 1);
        // The piece under test is the second one; when it should not be current, piece 1 takes
        // that place.
        d->CurrentPiece = c.current ? other : 1;
        d->Pieces[other].Selected = c.selected ? FlagTrue : 0;
        // The row is set in every case, so only the inputs and the provisional flag decide whether
        // its colour is used.
        d->Pieces[other].PartsRow = 7;
        SceneInputs in = base;
        in.ColourByPart = c.byPart;
        in.PhotoPanelShown = c.photoPanel;
        EXPECT_EQ(pieceMeshColour(*d, other, in, c.provisional), c.expected);
    }
}

TEST(SceneRules, ColoursCarryTheMeshAlpha)
{
    SceneInputs in = partInputs();
    in.MeshAlpha = 0.6;
    EXPECT_EQ(redColour(in), D3DRMCreateColorRGBA(1, 0, 0, 0.6f));
    EXPECT_EQ(woodColour(in), D3DRMCreateColorRGBA(1.0f, 194.0f / 255, 94.0f / 255, 0.6f));
    // Row 201 repeats row 1's colour.
    auto d = makeDesign();
    addPiece(*d, 0, 0, 0, 600, 1);
    addPiece(*d, 0, 0, 0, 600, 1);
    // (201 - 1) % 200 + 1 = 1, hence colour 1 in the expectation below.
    d->Pieces[1].PartsRow = 201;
    in.ColourByPart = true;
    EXPECT_EQ(pieceMeshColour(*d, 1, in), d3dVBColorA(1, 0.6f));
}

TEST(SceneRules, TextureChoice)
{
    using T = SceneTexture;
    // With opaque, uncoloured pieces the orientation picks the grain, and the overlap texture goes
    // with it. An alpha even slightly below 1, or colouring by part, gives Plain and no overlap
    // choice instead.
    const struct {
        const char* name;
        int16_t orientation;
        double alpha;
        bool byPart;
        TextureChoice expected;
    } cases[] = {
        {"lying lengthwise: grain 1", 1, 1.0, false, {T::Grain1, T::Overlap1}},
        {"on edge lengthwise: grain 1", 4, 1.0, false, {T::Grain1, T::Overlap1}},
        {"lying crosswise: grain 2", 2, 1.0, false, {T::Grain2, T::Overlap2}},
        {"on edge crosswise: grain 2", 5, 1.0, false, {T::Grain2, T::Overlap2}},
        {"upright: grain 1", 6, 1.0, false, {T::Grain1, T::Overlap1}},
        {"transparent: plain, overlap kept", 2, 0.6, false, {T::Plain, T::None}},
        {"parts list's almost opaque rebuild: plain", 3, 0.99, false, {T::Plain, T::None}},
        {"coloured by part: plain", 1, 1.0, true, {T::Plain, T::None}},
        {"no orientation: nothing chosen", 0, 1.0, false, {T::None, T::None}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneInputs in;
        in.MeshAlpha = c.alpha;
        in.ColourByPart = c.byPart;
        const TextureChoice got = textureChoice(c.orientation, in);
        EXPECT_EQ(got.Piece, c.expected.Piece);
        EXPECT_EQ(got.Overlap, c.expected.Overlap);
    }
}

TEST(SceneRules, CentreOfTheDesignBoxOrOfTheCurrentPiece)
{
    auto d = makeDesign();
    addPiece(*d, 100, 200, 300, 600, 1);  // 600 along X, 39 high, 89 deep
    addPiece(*d, 1000, 500, 300, 600, 3); // upright: 39 wide, 600 high, 89 deep
    d->Pieces[2].Shown = 0;               // hidden pieces count for the box
    const SceneCentre box = sceneCentre(*d, false);
    // The box reaches from the lowest corner to the far side of the outermost piece: along X from
    // 100 to 1000 + 39, along Y from 200 to 500 + 600, along Z from 300 to 300 + 89.
    EXPECT_DOUBLE_EQ(box.X, (100 + 1039) / 2.0);
    EXPECT_DOUBLE_EQ(box.Y, (200 + 1100) / 2.0);
    EXPECT_DOUBLE_EQ(box.Z, (300 + 389) / 2.0);
    d->CurrentPiece = 1;
    const SceneCentre piece = sceneCentre(*d, true);
    // Only piece 1 counts now, so each value is its corner plus half its extent: 100 + 600 / 2,
    // 200 + 39 / 2 and 300 + 89 / 2.
    EXPECT_DOUBLE_EQ(piece.X, 400);
    EXPECT_DOUBLE_EQ(piece.Y, 219.5);
    EXPECT_DOUBLE_EQ(piece.Z, 344.5);
    // A design wholly at negative X keeps the maximum 0 there: the centre is half the minimum.
    auto n = makeDesign();
    addPiece(*n, -900, 0, 0, 600, 1);
    // The piece ends at -300, so its own middle would be -600; with the maximum held at 0 the
    // result is (-900 + 0) / 2.
    EXPECT_DOUBLE_EQ(sceneCentre(*n, false).X, -450);
}

TEST(SceneRules, StoredCornersInsetLyingPiecesOnly)
{
    auto d = makeDesign();
    const int lying = addPiece(*d, 0, 0, 0, 600, 1);
    const int upright = addPiece(*d, 0, 0, 0, 600, 3);
    // Each slot gets its own value, so an inset read from the wrong corner shows up in the
    // outline.
    for (int p : {lying, upright})
        for (int k = 1; k <= 8; ++k)
            d->Pieces[p].Corners[k] = 10.0 * k;
    const SceneCentre c{0, 0, 0};
    PieceGeometry g;
    GetPieceGeometry(*d, lying, 1, g);
    const PrismOutlines inset = prismOutlines(*d, lying, g, c, false);
    // Orientation 1 keeps the corners in the third block: x insets 10, 20, 30, 40 at the bottom.
    EXPECT_EQ(inset.Bottom, (std::vector<double>{10, 0, 20, 89, 600 - 30, 89, 600 - 40, 0}));
    EXPECT_EQ(inset.Top, (std::vector<double>{50, 0, 60, 89, 600 - 70, 89, 600 - 80, 0}));
    // With the last argument true the stored corners are ignored, even for a lying piece.
    const PrismOutlines plain = prismOutlines(*d, lying, g, c, true);
    EXPECT_EQ(plain.Bottom, (std::vector<double>{0, 0, 0, 89, 600, 89, 600, 0}));
    GetPieceGeometry(*d, upright, 3, g);
    // The upright piece stores the same corners but keeps its full 39 × 89 footprint.
    EXPECT_EQ(prismOutlines(*d, upright, g, c, false).Top, (std::vector<double>{0, 0, 0, 89, 39, 89, 39, 0}));
}

TEST(SceneRules, ScaleFromTheSizeBar)
{
    // The scale is the size bar's value divided by 480, so 60 gives 0.125.
    EXPECT_FLOAT_EQ(meshScale(1), 1.0f / 480);
    EXPECT_FLOAT_EQ(meshScale(10), 10.0f / 480);
    EXPECT_FLOAT_EQ(meshScale(60), 0.125f);
}
