// Starting the engine on the 3D view, the first build after a start, the rebuild after
// every edit, and the mesh the add and copy commands make for their new piece.
#include "scene3d.h"

#include "scenetextures.h"

#include "platform/folders.h"
#include "platform/prompts.h"
#include "view3d/engine/extrusion.h"
#include "view3d/engine/frame.h"
#include "view3d/engine/interpolator.h"
#include "view3d/engine/light.h"
#include "view3d/engine/meshbuilder.h"
#include "view3d/engine/texture.h"

#include <algorithm>

namespace {

// Driver values of the engine library: with and without textures.
constexpr int32_t TexturedDriver = 290, PlainDriver = 18;
constexpr int32_t SortedBlendedTransparency = 3;
constexpr int32_t SolidQuality = 137, WireframeQuality = 64;
constexpr float ObjectFrameDistance = 60;

// Piece numbers start at 1 and the tables have Capacity::Pieces + 1 entries, so Capacity::Pieces
// itself is still a valid index and 0 is not a piece.
bool inTable(int32_t piece) { return piece >= 1 && piece <= Capacity::Pieces; }

} // namespace

Scene3D::Scene3D(Design& design, Direct3DRM& engine, int32_t window)
    : design_(design), engine_(engine), window_(window)
{
}

Scene3D::Scene3D(Design& design, int32_t window) : Scene3D(design, Engine3D(), window) {}

Scene3D::~Scene3D() = default;

void quit3DEngine() { Engine3D().Quit(); }
void clear3DEngine() { Engine3D().Clear(); }
void render3DEngine() { Engine3D().Render(false); }
QImage engine3DImage() { return Engine3D().Image(); }

// The count is clamped because loops use it as an index bound: a negative count gives 0 and runs
// no loop, one above the capacity stops at the last table entry.
int32_t Scene3D::pieceCount() const { return std::clamp(design_.PieceCount, 0, Capacity::Pieces); }

// Without a hook, in_ keeps the values of the previous operation.
void Scene3D::readInputs()
{
    if (hooks_.ReadInputs)
        hooks_.ReadInputs(in_);
}

// Out-of-range numbers give null instead of reading past the table. Index 0 passes the test, but
// no build ever fills that entry, so it gives null too.
std::shared_ptr<MeshBuilder> Scene3D::pieceMesh(int piece) const
{
    return piece >= 0 && piece <= Capacity::Pieces ? PieceMeshes[static_cast<size_t>(piece)] : nullptr;
}

void Scene3D::Render() { engine_.Render(false); }

// Starts the engine, then sets quality and projection, lights and background, and last makes the
// textures. An inactive form returns before anything is touched; a failed start or a version of 4
// or less leaves the engine stopped and the textures unassigned.
void Scene3D::InitScene3D()
{
    readInputs();
    if (!in_.FormActive)
        return;
    // Whether or not the new start succeeds, no mesh of the previous one is kept.
    dropMeshKeys();
    if (!engine_.Init(window_, in_.TextureMode ? TexturedDriver : PlainDriver)) {
        engine_.Quit();
        return;
    }
    if (engine_.DxVersion() <= 4) {
        engine_.Quit();
        prompts().message(QStringLiteral("このサンプル・プログラムはDirectX5のInterpolatorオブジェクトを使うので、"
                                         "このシステムでは動作しません。"),
                          {}, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    engine_.setRenderMode(SortedBlendedTransparency);
    engine_.setQuality(SolidQuality);
    engine_.setProjection(RmCode::ProjectionPerspective);
    engine_.Scene()->AddObject(*engine_.CreateLightRGB(RmCode::LightAmbient, 0.9f, 0.9f, 0.9f));
    const struct {
        float level, dx, dy, dz;
    } directional[2] = {{0.12f, -1, -1, -1}, {0.08f, 0.5f, -0.5f, 0}};
    // The light itself carries only its colour. Its direction comes from the frame that holds it,
    // so each directional light needs a frame of its own, turned along (dx, dy, dz) with y up.
    for (size_t k = 0; k < 2; ++k) {
        const auto& d = directional[k];
        LightFrames[k] = engine_.CreateFrame();
        LightFrames[k]->AddObject(*engine_.CreateLightRGB(RmCode::LightDirectional, d.level, d.level, d.level));
        LightFrames[k]->SetOrientation(d.dx, d.dy, d.dz, 0, 1, 0);
    }
    engine_.setBackColor(D3DRMCreateColorRGBA(1, 1, 1, 0));
    engine_.Render(false);
    const ScenePictures& pictures = scenePictures();
    GrainTexture1 = engine_.CreateTexture(pictures.Grain1);
    GrainTexture2 = engine_.CreateTexture(pictures.Grain2);
    OverlapTexture1 = engine_.CreateTexture(pictures.Overlap1);
    OverlapTexture2 = engine_.CreateTexture(pictures.Overlap2);
    PlainTexture = engine_.CreateTexture(pictures.Plain);
    // The textures of the previous start are gone with it: a piece built before any
    // grain choice of this start (a transparent or part-coloured scene) still finds a
    // hatch for an overlap and a texture for itself.
    PieceTexture = GrainTexture1;
    PieceOverlapTexture = OverlapTexture1;
}

// Makes a new object frame and a provisional mesh for each piece. No keys are stored here, so the
// next rebuild replaces all of these meshes, even if the design has not changed.
void Scene3D::BuildScene3D()
{
    readInputs();
    if (!in_.FormActive)
        return;
    FindOverlaps(design_);
    const SceneCentre c = sceneCentre(design_, in_.ViewCheck);
    ObjectFrame = engine_.CreateFrame();
    dropMeshKeys();
    for (int32_t i = 1; i <= pieceCount(); ++i)
        placeInObjectFrame(i, buildPieceMesh(i, c, true, pieceMeshColour(design_, i, in_, true),
                                             design_.Pieces[i].Shown ? choosePieceTexture(i) : nullptr));
}

// The order matters: the start supplies textures, the first build supplies the object frame, and
// the rebuild swaps the provisional meshes for those with the stored corner insets. The old count
// equals the present one because the first build has just attached exactly these pieces.
void Scene3D::RestartScene3D()
{
    readInputs();
    if (!in_.FormActive || !in_.DesignReady)
        return;
    InitScene3D();
    BuildScene3D();
    RebuildScene3D(design_.PieceCount);
    Render();
    if (ObjectFrame && pieceCount() > 0)
        ObjectFrame->SetRotation(0, 1, 0, 0.1f);
}

void Scene3D::ApplyRenderQuality()
{
    if (engine_.Initialized)
        engine_.setQuality(in_.Wireframe ? WireframeQuality : SolidQuality);
}

// `oldCount` is the number of pieces before the edit. Meshes 1 to oldCount leave the frame, then 1
// to the present count go in. Going from 5 pieces to 3 takes out five and puts back three; entries
// 4 and 5 stay in the table, detached. If a later edit goes from 3 to 5, those two are above the
// old count and are built anew.
void Scene3D::RebuildScene3D(int32_t oldCount)
{
    readInputs();
    if (!in_.FormActive || design_.PieceCount == 0)
        return;
    ApplyRenderQuality();
    FindOverlaps(design_);
    const SceneCentre c = sceneCentre(design_, in_.ViewCheck);
    // Without a device, or before a first build made the object frame, there is no
    // scene to change.
    if (engine_.BufferCount() == 0 || !ObjectFrame) {
        dropMeshKeys();
        return;
    }
    // The old count comes from the caller and indexes PieceMeshes, so it gets the same limits as
    // the present count.
    const int32_t removed = std::clamp(oldCount, 0, Capacity::Pieces);
    // Last first: each one then comes off the end of the frame's list, which moves no
    // other entry. The frame keeps the same visuals in the same order either way.
    for (int32_t i = removed; i >= 1; --i)
        if (PieceMeshes[i])
            ObjectFrame->DeleteObject(*PieceMeshes[i]);
    // A mesh left in the frame (above the old count) is not taken out, so it is not kept.
    for (int32_t i = 1; i <= pieceCount(); ++i)
        placeInObjectFrame(i, rebuiltPieceMesh(i, c, i <= removed));
    // The camera goes back to the origin, looking along positive z with y up, which is where the
    // object frame stands at ObjectFrameDistance.
    if (const std::shared_ptr<Frame> camera = engine_.Camera()) {
        camera->SetPosition(0, 0, 0);
        camera->SetOrientation(0, 0, 1, 0, 1, 0);
    }
}

// Makes a mesh for the current piece only, around the centre of the design's box. A hidden piece
// gets an empty mesh, and nothing is added to the object frame.
void Scene3D::AddPieceMesh()
{
    readInputs();
    const int32_t cur = design_.CurrentPiece;
    if (design_.PieceCount == 0 || cur < 1 || cur > pieceCount())
        return;
    const SceneCentre c = designBoxCentre(design_);
    auto mesh = engine_.CreateMeshBuilder();
    PieceGeometry g;
    GetPieceGeometry(design_, cur, design_.Pieces[cur].Orientation, g);
    if (design_.Pieces[cur].Shown)
        buildPrism(*mesh, cur, g, c, true, pieceMeshColour(design_, cur, in_), choosePieceTexture(cur));
    engine_.setTextureQuality(1);
    if (ObjectFrame)
        ObjectFrame->SetPosition(0, 0, ObjectFrameDistance);
    // Kept unattached and unscaled: the rebuild that follows replaces it.
    PieceMeshes[cur] = mesh;
    // Without a key the next rebuild cannot match this entry, so the provisional mesh is never
    // kept.
    MeshKeys[cur].reset();
}

void Scene3D::dropMeshKeys() { MeshKeys.fill(std::nullopt); }

// Takes a kept mesh only if it was in the frame before this rebuild and its key is equal in every
// field. The caller attaches the result in both cases, since the kept mesh has been taken out of
// the frame as well.
std::shared_ptr<MeshBuilder> Scene3D::rebuiltPieceMesh(int32_t piece, const SceneCentre& c, bool mayKeep)
{
    const uint32_t colour = pieceMeshColour(design_, piece, in_);
    // The choice runs before the test for keeping, for kept pieces too: it updates the textures
    // that carry over to later pieces. Skipping it would make a later piece's texture depend on
    // which meshes were kept.
    const std::shared_ptr<Texture> texture = design_.Pieces[piece].Shown ? choosePieceTexture(piece) : nullptr;
    const PieceMeshKey key = pieceMeshKey(design_, piece, c, in_, colour, texture ? texture->lp : 0);
    const std::shared_ptr<MeshBuilder>& kept = PieceMeshes[piece];
    // An empty key is unequal to any real one, so dropping keys is enough to force a new mesh.
    // Coordinates are compared exactly, without a tolerance.
    if (mayKeep && kept && MeshKeys[piece] == key) {
        // A build starts every mesh unmarked and in its own colour: picks and the
        // selection commands change both between builds.
        kept->setItemData(0);
        kept->setColor(colour);
        // A new build also ends with this setting, so the engine is left in the same state
        // whichever way the mesh was obtained.
        engine_.setTextureQuality(0);
        return kept;
    }
    auto mesh = buildPieceMesh(piece, c, false, colour, texture);
    MeshKeys[piece] = key;
    return mesh;
}

// A choice of None leaves the previous texture in place, so the result depends on the pieces
// handled before this one, and callers must go through them in the same order. The carried
// textures are updated even when TextureMode is off and null is returned.
std::shared_ptr<Texture> Scene3D::choosePieceTexture(int32_t piece)
{
    const PieceRecord& p = design_.Pieces[piece];
    const TextureChoice choice = textureChoice(p.Orientation, in_);
    if (auto t = textureFor(choice.Piece))
        PieceTexture = t;
    if (auto t = textureFor(choice.Overlap))
        PieceOverlapTexture = t;
    if (!in_.TextureMode)
        return nullptr;
    return p.OverlapMark != 0 ? PieceOverlapTexture : PieceTexture;
}

// A hidden piece gives an empty mesh rather than null, so every piece number keeps an entry that
// can be attached, marked and coloured.
std::shared_ptr<MeshBuilder> Scene3D::buildPieceMesh(int32_t piece, const SceneCentre& c, bool provisional,
                                                     uint32_t colour, const std::shared_ptr<Texture>& texture)
{
    auto mesh = engine_.CreateMeshBuilder();
    PieceGeometry g;
    GetPieceGeometry(design_, piece, design_.Pieces[piece].Orientation, g);
    if (design_.Pieces[piece].Shown)
        buildPrism(*mesh, piece, g, c, provisional, colour, texture);
    mesh->setPerspective(true);
    engine_.setTextureQuality(0);
    const float s = meshScale(in_.Size3D);
    // One factor for all three axes keeps the proportions. It comes from Size3D, which is why that
    // value is part of the key.
    mesh->size(s, s, s);
    return mesh;
}

// Builds the prism in a mesh builder of its own and adds it to `mesh` once colour, material,
// texture and orientation are set. Coordinates are taken relative to `c`, and scaling is left to
// the caller.
void Scene3D::buildPrism(MeshBuilder& mesh, int32_t piece, const PieceGeometry& g, const SceneCentre& c,
                         bool footprint, uint32_t colour, const std::shared_ptr<Texture>& texture)
{
    const PieceRecord& p = design_.Pieces[piece];
    auto prism = engine_.CreateMeshBuilder();
    mesh.setPerspective(true);
    const PrismOutlines o = prismOutlines(design_, piece, g, c, footprint);
    // The two values add up to p.Y - c.Y. With a height of 10, p.Y 20 and c.Y 50 they are -20 and
    // -10, which gives -30.
    ExtrudeOutline(*prism, &o.Bottom, &o.Top, g.Height + p.Y - c.Y, static_cast<float>(-g.Height), 0);
    prism->setColor(colour);
    prism->setMaterial(*engine_.CreateMaterial(10));
    // InitScene3D stops the engine for versions up to 4, so after a successful start the factor is
    // -1 and v runs the other way.
    const float scaleV = engine_.DxVersion() > 4 ? -1.0f : 1.0f;
    const auto wrap = engine_.CreateWrap(RmCode::WrapChrome, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1, 1, scaleV);
    if (const auto* uv = textureCoordinates(p.Orientation))
        for (int32_t k = 0; k < 8; ++k)
            prism->SetTextureCoordinates(k, (*uv)[k][0], (*uv)[k][1]);
    engine_.setSearchPath(AppFolder());
    if (texture)
        prism->setTexture(*texture);
    wrap->Apply(*prism);
    // Half a turn about the x axis negates y and z and leaves x alone.
    RotateMeshBuilder(*prism, 1, 0, 0, static_cast<float>(Pi));
    mesh.AddObject(*prism);
}

// Gives null for None, and also for a texture that no start has made yet; choosePieceTexture takes
// both as "keep the previous one".
std::shared_ptr<Texture> Scene3D::textureFor(SceneTexture t) const
{
    switch (t) {
    case SceneTexture::Grain1: return GrainTexture1;
    case SceneTexture::Grain2: return GrainTexture2;
    case SceneTexture::Overlap1: return OverlapTexture1;
    case SceneTexture::Overlap2: return OverlapTexture2;
    case SceneTexture::Plain: return PlainTexture;
    case SceneTexture::None: break;
    }
    return nullptr;
}

// Attaches the mesh and records it with its frame. Without an object frame or with a number
// outside the table nothing changes, the old entries included. `mesh` must not be null.
void Scene3D::placeInObjectFrame(int32_t piece, const std::shared_ptr<MeshBuilder>& mesh)
{
    if (!ObjectFrame || !inTable(piece))
        return;
    ObjectFrame->AddObject(*mesh);
    ObjectFrame->SetPosition(0, 0, ObjectFrameDistance);
    PieceFrames[piece] = ObjectFrame;
    PieceMeshes[piece] = mesh;
}

// Moves the vertices of an existing mesh without a rebuild. The loop writes vertices 0 to 7, so a
// mesh with fewer, such as the empty one of a hidden piece, is left alone.
void Scene3D::UpdatePieceVertices(int32_t piece)
{
    readInputs();
    if (piece < 1 || piece > pieceCount() || !PieceMeshes[piece] || PieceMeshes[piece]->VertexCount() < 8)
        return;
    const SceneCentre c = designBoxCentre(design_);
    PieceGeometry g;
    GetPieceGeometry(design_, piece, design_.Pieces[piece].Orientation, g);
    const PieceRecord& p = design_.Pieces[piece];
    if (!p.Shown)
        return;
    // Edges relative to the centre: with p.X 100, TopWidth 30 and c.X 40, x0 is 60 and x1 is 90,
    // stored as 0.6 and 0.9 after the factor 0.01.
    const double x0 = p.X - c.X, x1 = p.X + g.TopWidth - c.X, z0 = p.Z - c.Z, z1 = p.Z + g.Depth - c.Z;
    const double yb = p.Y + g.Height - c.Y, h2 = 2 * g.Height;
    const double v[8][3] = {{x0, -z0, yb - h2}, {x0, -z1, yb},      {x0, -z1, yb - h2}, {x1, -z1, yb},
                            {x1, -z1, yb - h2}, {x1, -z0, yb},      {x1, -z0, yb + h2}, {x1, -z0, yb + h2}};
    for (int32_t k = 0; k < 8; ++k)
        PieceMeshes[piece]->SetVertex(k, static_cast<float>(0.01 * v[k][0]), static_cast<float>(0.01 * v[k][1]),
                                      static_cast<float>(0.01 * v[k][2]));
    // The mesh no longer is what its key says.
    MeshKeys[piece].reset();
}
