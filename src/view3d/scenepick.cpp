// Picking pieces in the 3D view (a plain click makes one current, Shift toggles it in
// the selection), turning the design by dragging, and the intersection check by ray
// pick that the scene offers without a caller.
#include "scene3d.h"

#include "shell/common/appstate.h"

#include "platform/numbers.h"
#include "platform/prompts.h"
#include "view3d/engine/frame.h"
#include "view3d/engine/light.h"
#include "view3d/engine/meshbuilder.h"

#include <algorithm>
#include <climits>

namespace {

// Turns mouse events into picks and drag rotation. A press stores its position and, for a plain or
// Shift left click, changes the mark and tint of the mesh that was hit; hooks then pass the change
// on to the rest of the window. A drag sets a rotation on the object frame from the distance to
// the stored position, then advances the engine. The ray check recolours the meshes it hits, with
// no effect on marks.
constexpr float DragTurn = 0.05f; // radians per mouse move
constexpr size_t IntersectionTable = 21;

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A value that cannot be
// converted gives 0.
int32_t pixel(double v) { return static_cast<int32_t>(toIntHalfEven(v, INT32_MIN, INT32_MAX).value_or(0)); }

// Null when the first picked object is not a mesh builder; both pick procedures accept that.
std::shared_ptr<MeshBuilder> nearestMesh(const Pick& pick)
{
    return std::dynamic_pointer_cast<MeshBuilder>(pick.PickedObject(0));
}

} // namespace

// The position is stored before the button is tested, so a drag measures from the latest press.
void Scene3D::mouseDown(int button, int shift, double x, double y)
{
    readInputs();
    Last3DMouseX = pixel(x);
    Last3DMouseY = pixel(y);
    // Shift must be the only modifier: Shift with Ctrl gives 3 and is ignored.
    if (button != SceneMouse::LeftButton || (shift != 0 && shift != SceneMouse::ShiftMask))
        return;
    const std::shared_ptr<Pick> pick = engine_.Pick(Last3DMouseX, Last3DMouseY);
    if (!pick || pick->PickedCount() == 0)
        return;
    if (shift == SceneMouse::ShiftMask)
        toggleInSelection(nearestMesh(*pick));
    else
        makeCurrent(nearestMesh(*pick));
}

void Scene3D::toggleInSelection(const std::shared_ptr<MeshBuilder>& hit)
{
    if (hit) {
        // Flips between 0 and 1, so it relies on marks having no other value.
        const int32_t marked = 1 - hit->ItemData();
        hit->setItemData(marked);
        hit->setColor(marked != 0 ? blueColour(in_) : woodColour(in_));
        Render();
    }
    if (hooks_.SyncMultiSelection)
        hooks_.SyncMultiSelection();
    if (hooks_.RedrawViews)
        hooks_.RedrawViews();
}

// Clears every piece's flag, mark and tint before marking the hit, so at most one piece mesh stays
// marked. With a null hit all stay cleared and the hooks still run.
void Scene3D::makeCurrent(const std::shared_ptr<MeshBuilder>& hit)
{
    for (int32_t i = 1; i <= pieceCount(); ++i) {
        design_.Pieces[i].Selected = FlagFalse;
        if (PieceMeshes[i]) {
            PieceMeshes[i]->setItemData(0);
            PieceMeshes[i]->setColor(woodColour(in_));
        }
    }
    Render();
    if (hit) {
        // A piece mesh has just been set to 0, so this gives 1 and the red tint.
        const int32_t marked = 1 - hit->ItemData();
        hit->setItemData(marked);
        hit->setColor(marked != 0 ? redColour(in_) : woodColour(in_));
    }
    if (hooks_.SelectPickedPiece)
        hooks_.SelectPickedPiece();
    // The 2D views centre on the piece once the centre button has been used.
    if (hooks_.ZoomWithLastCentre)
        hooks_.ZoomWithLastCentre();
    Render();
}

void Scene3D::mouseMove(int buttons, int, double x, double y)
{
    if (hooks_.SetEditorMode)
        hooks_.SetEditorMode(3);
    if (hooks_.ShowHelpTopic)
        hooks_.ShowHelpTopic(5);
    // `buttons` is a mask, so left together with another button does not turn the design.
    if (buttons != SceneMouse::LeftButton)
        return;
    // Moving right turns about a negative y axis, moving down about a negative x axis.
    if (ObjectFrame)
        ObjectFrame->SetRotation(static_cast<float>((Last3DMouseY - y) / 10.0),
                                 static_cast<float>((Last3DMouseX - x) / 10.0), 0, DragTurn);
    // The rotation stays on the frame, so later ticks go on turning the design after the drag
    // ends.
    engine_.Tick(1.0f);
    // Stored last, because the rotation above needs the previous position.
    Last3DMouseX = pixel(x);
    Last3DMouseY = pixel(y);
}

bool Scene3D::RayPickMark(float x, float y, float z, float dx, float dy, float dz)
{
    if (!ObjectFrame)
        return false;
    // The ray takes its direction first and its starting point second, the reverse of the
    // parameter order.
    const RmRay ray{{dx, dy, dz}, {x, y, z}};
    const std::shared_ptr<Pick> pick = ObjectFrame->RayPick(&ray, 0);
    if (!pick || pick->PickedCount() == 0)
        return false;
    bool found = false;
    readInputs();
    for (int32_t e = 0; e < pick->PickedCount(); ++e) {
        if (auto mesh = std::dynamic_pointer_cast<MeshBuilder>(pick->PickedObject(static_cast<int16_t>(e)))) {
            mesh->setColor(D3DRMCreateColorRGBA(0, 1, 0, static_cast<float>(in_.MeshAlpha)));
            found = true;
        }
        Render();
    }
    return found;
}

void Scene3D::CheckIntersection()
{
    const int32_t cur = design_.CurrentPiece;
    if (cur < 1 || cur > pieceCount() || !MarkerFrame || !PieceFrames[cur] || !PieceMeshes[cur])
        return;
    const MeshBuilder& mesh = *PieceMeshes[cur];
    RmVector position;
    PieceFrames[cur]->GetPosition(&position);
    // The tables hold 21 entries; the piece meshes have fewer.
    std::array<RmVector, IntersectionTable> vertices{}, normals{};
    // A negative count becomes 0 and 30 would become 21, so the copy stays inside both tables.
    const auto count = std::min<size_t>(static_cast<size_t>(std::max(mesh.VertexCount(), 0)), IntersectionTable);
    for (size_t k = 0; k < count; ++k) {
        mesh.GetVertex(static_cast<int32_t>(k), &vertices[k]);
        mesh.GetNormal(static_cast<int32_t>(k), &normals[k]);
    }
    if (count == 0)
        return;
    const RmVector start{vertices[0].x + position.x, vertices[0].y + position.y, vertices[0].z + position.z};
    MarkerFrame->SetPosition(start.x, start.y, start.z);
    MarkerFrame->SetOrientation(normals[0].x, normals[0].y, normals[0].z, normals[5].x, normals[5].y, normals[5].z);
    Render();
    // The ray starts at the first vertex, offset by the frame's position, and runs along the sixth
    // normal.
    if (!RayPickMark(start.x, start.y, start.z, normals[5].x, normals[5].y, normals[5].z))
        return;
    if (isJapaneseMode())
        prompts().message(QStringLiteral("交差するオブジェクトが見つかりました。"));
    else
        prompts().message(uiText(162, {}), uiText(188, {}));
}
