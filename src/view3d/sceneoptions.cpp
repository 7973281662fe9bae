// The scene's colours by part, its turn by the rotate buttons and the timer, and the
// selection marks and tints that the selection procedures set on the piece meshes.
#include "scene3d.h"

#include "view3d/engine/frame.h"
#include "view3d/engine/interpolator.h"
#include "view3d/engine/meshbuilder.h"

void Scene3D::ApplyMeshColors()
{
    readInputs();
    const float alpha = static_cast<float>(in_.MeshAlpha);
    for (int32_t i = 1; i <= pieceCount(); ++i) {
        if (!PieceMeshes[i])
            continue;
        const uint32_t row = in_.PartColour ? in_.PartColour(design_.Pieces[i].PartsRow) : 0;
        PieceMeshes[i]->setColor(d3dVBColorA(static_cast<int32_t>(row), alpha));
    }
}

void Scene3D::ResetMeshColors()
{
    in_.MeshAlpha = 1.0;
    if (hooks_.StoreMeshAlpha)
        hooks_.StoreMeshAlpha(1.0);
    ApplyMeshColors();
    Render();
}

void Scene3D::setRotation(float x, float y, float z, float theta)
{
    // Every entry refers to the one object frame, so this sets its one rotation.
    for (int32_t i = 1; i <= pieceCount(); ++i)
        if (PieceFrames[i])
            PieceFrames[i]->SetRotation(x, y, z, theta);
}

void Scene3D::tick()
{
    if (engine_.Initialized)
        engine_.Tick(1.0f);
}

void Scene3D::SpinPieceFrames(int16_t spin)
{
    if (spin != 1)
        return;
    setRotation(0, -1, 0);
    tick();
}

void Scene3D::AnimateStep()
{
    if (!SceneInterpolator)
        return;
    InterpolatorTime += 1;
    SceneInterpolator->Interpolate(InterpolatorTime);
    Render();
}

int16_t Scene3D::mark(int piece) const
{
    const std::shared_ptr<MeshBuilder> mesh = pieceMesh(piece);
    return mesh ? static_cast<int16_t>(mesh->ItemData()) : 0;
}

void Scene3D::setMark(int piece, int16_t mark)
{
    if (const std::shared_ptr<MeshBuilder> mesh = pieceMesh(piece))
        mesh->setItemData(mark);
}

void Scene3D::setTint(int piece, MeshTint tint)
{
    const std::shared_ptr<MeshBuilder> mesh = pieceMesh(piece);
    if (!mesh)
        return;
    readInputs();
    switch (tint) {
    case MeshTint::Wood: mesh->setColor(woodColour(in_)); break;
    case MeshTint::Current: mesh->setColor(redColour(in_)); break;
    case MeshTint::Selected: mesh->setColor(blueColour(in_)); break;
    }
}
