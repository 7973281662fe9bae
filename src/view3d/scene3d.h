// The design's 3D scene: the engine started on the 3D view with its lights, background
// and textures, one prism mesh per piece in the object frame, and what the view's
// options, rotate buttons, timer, picks and drags do to it. No widget here: the view
// hands over mouse positions in pixels and the window's values through SceneInputs.
#pragma once

#include "meshkey.h"
#include "scenerules.h"

#include "model/selection.h"
#include "view3d/engine/direct3drm.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class Frame;
class Interpolator;
class MeshBuilder;
class Texture;

// What a pick and a drag ask of the rest of the main window. An empty hook does nothing.
struct SceneHooks {
    std::function<void(SceneInputs&)> ReadInputs;  // the window's values, before every operation
    std::function<void(double)> StoreMeshAlpha;    // the window's MeshAlpha, when the scene sets it
    std::function<void()> SelectPickedPiece;      // after a plain pick
    std::function<void()> SyncMultiSelection;     // after a Shift pick
    std::function<void()> RedrawViews;            // both 2D views
    std::function<void()> ZoomWithLastCentre;     // the zoom run with the centre button's last mode
    std::function<void(int16_t)> ShowHelpTopic;   // msg_set
    std::function<void(int16_t)> SetEditorMode;   // which zoom the wheel steps
};

namespace SceneMouse {
constexpr int LeftButton = 1, RightButton = 2, MiddleButton = 4;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
} // namespace SceneMouse

class Scene3D : public PieceMeshMarks {
public:
    // The scene of `design` drawn by `engine` into the view window `window` (an id from
    // registerViewWindow).
    Scene3D(Design& design, Direct3DRM& engine, int32_t window);
    // The same on the run's one engine, which the windows draw with.
    Scene3D(Design& design, int32_t window);
    ~Scene3D() override;
    Scene3D(const Scene3D&) = delete;
    Scene3D& operator=(const Scene3D&) = delete;

    SceneHooks& hooks() { return hooks_; }
    // The values of the last operation (tests set them and leave ReadInputs empty).
    SceneInputs& inputs() { return in_; }
    Direct3DRM& engine() { return engine_; }

    // --- Start and build (scene3d.cpp)
    void InitScene3D();
    void BuildScene3D();
    void RestartScene3D();
    void RebuildScene3D(int32_t oldCount);
    void AddPieceMesh();
    void ApplyRenderQuality();
    void UpdatePieceVertices(int32_t piece);
    void Render();
    // The next rebuild makes every mesh anew instead of keeping those whose piece did not
    // change. Every engine start and every first build does this by itself.
    void dropMeshKeys();

    // --- Colours, rotation, timer (sceneoptions.cpp)
    // Every piece mesh in its part colour; ResetMeshColors first makes the scene opaque
    // and renders afterwards.
    void ApplyMeshColors();
    void ResetMeshColors();
    // Sets the turn of every tick on the object frame (the rotate buttons: 0.1 radian).
    void setRotation(float x, float y, float z, float theta = 0.1f);
    // One step of the engine: every frame turns by its rotation, then the view is drawn.
    // A tick with the engine stopped does nothing.
    void tick();
    void SpinPieceFrames(int16_t spin);
    void AnimateStep();

    // --- Picking and drag rotation (scenepick.cpp); x, y in pixels of the view
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int buttons, int shift, double x, double y);
    bool RayPickMark(float x, float y, float z, float dx, float dy, float dz);
    void CheckIntersection();

    // PieceMeshMarks: the selection marks and tints of the piece meshes.
    int16_t mark(int piece) const override;
    void setMark(int piece, int16_t mark) override;
    void setTint(int piece, MeshTint tint) override;

    // The scene's objects, for the view and for tests.
    const std::shared_ptr<Frame>& objectFrame() const { return ObjectFrame; }
    std::shared_ptr<MeshBuilder> pieceMesh(int piece) const;
    std::shared_ptr<Texture> pieceOverlapTexture() const { return PieceOverlapTexture; }
    int32_t lastMouseX() const { return Last3DMouseX; }
    int32_t lastMouseY() const { return Last3DMouseY; }

private:
    void readInputs();
    // The mesh piece `piece` gets at a rebuild: the one of the last build when nothing it
    // is made from has changed, else a new one.
    std::shared_ptr<MeshBuilder> rebuiltPieceMesh(int32_t piece, const SceneCentre& c, bool mayKeep);
    // The texture choice for a shown piece, which carries over from piece to piece, and
    // the texture its prism gets (null without TextureMode).
    std::shared_ptr<Texture> choosePieceTexture(int32_t piece);
    // One piece's mesh in `colour`, scaled; `provisional` (the first build after a start)
    // builds the plain footprint.
    std::shared_ptr<MeshBuilder> buildPieceMesh(int32_t piece, const SceneCentre& c, bool provisional,
                                                uint32_t colour, const std::shared_ptr<Texture>& texture);
    // The piece's prism in `colour` added to `mesh`; `footprint` ignores the stored corner
    // insets.
    void buildPrism(MeshBuilder& mesh, int32_t piece, const PieceGeometry& g, const SceneCentre& c, bool footprint,
                    uint32_t colour, const std::shared_ptr<Texture>& texture);
    std::shared_ptr<Texture> textureFor(SceneTexture t) const;
    void placeInObjectFrame(int32_t piece, const std::shared_ptr<MeshBuilder>& mesh);
    int32_t pieceCount() const;
    // The Shift pick and the plain pick of the mesh nearest the viewer (null: not a mesh).
    void toggleInSelection(const std::shared_ptr<MeshBuilder>& hit);
    void makeCurrent(const std::shared_ptr<MeshBuilder>& hit);

    Design& design_;
    Direct3DRM& engine_;
    int32_t window_;
    SceneInputs in_;
    SceneHooks hooks_;

    std::shared_ptr<Frame> ObjectFrame;
    std::array<std::shared_ptr<Frame>, Capacity::Pieces + 1> PieceFrames;
    std::array<std::shared_ptr<MeshBuilder>, Capacity::Pieces + 1> PieceMeshes;
    // The key each entry of PieceMeshes was last built with by a rebuild; none for a mesh
    // that a rebuild must not keep.
    std::array<std::optional<PieceMeshKey>, Capacity::Pieces + 1> MeshKeys;
    std::array<std::shared_ptr<Frame>, 2> LightFrames;
    std::shared_ptr<Texture> GrainTexture1, GrainTexture2, OverlapTexture1, OverlapTexture2, PlainTexture;
    std::shared_ptr<Texture> PieceTexture, PieceOverlapTexture;
    // The marker frame of the intersection check and the interpolator of the animation
    // step: nothing makes them, so both procedures find them missing and do nothing.
    std::shared_ptr<Frame> MarkerFrame;
    std::shared_ptr<Interpolator> SceneInterpolator;
    float InterpolatorTime = 0;
    int32_t Last3DMouseX = 0, Last3DMouseY = 0;
};

// The run's one engine as the windows reach it, with or without a scene on it: stopping
// it, emptying its scene, drawing it, and its last picture (which stays after a stop).
void quit3DEngine();
void clear3DEngine();
void render3DEngine();
QImage engine3DImage();
