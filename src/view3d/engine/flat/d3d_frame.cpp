// Frame calls: what a frame holds (children, visuals, lights), its placement relative
// to a reference frame, its turn and velocity, and the ray pick below it.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/frames.h"
#include "view3d/engine/core/meshdata.h"
#include "view3d/engine/core/rmmath.h"
#include "view3d/engine/core/viewing.h"

#include <algorithm>

using namespace rmcore;

namespace {
// Frames count as visuals, so one frame can show another. That is why d3dAddVisual also checks
// ancestry.
bool isVisual(int32_t handle)
{
    const Object* o = lookup(handle);
    if (!o)
        return false;
    // A texture shown as a decal is not drawn by this renderer, so it is no visual here.
    switch (o->kind) {
    case Kind::Builder: case Kind::Mesh:
    case Kind::ProgressiveMesh: case Kind::Frame:
        return true;
    default:
        return false;
    }
}

// Takes out the first entry with this handle. The lists accept duplicates, so a visual added twice
// needs two deletions. False means the handle was not in the list.
bool removeRef(std::vector<Ref>& refs, int32_t handle)
{
    const auto it = std::find_if(refs.begin(), refs.end(), [&](const Ref& r) { return r.handle() == handle; });
    if (it == refs.end())
        return false;
    // Later entries move down by one: after removing index 1 of 4, the old index 2 is found at 1.
    // Code that deletes while walking a list by index must go from the end or it skips entries.
    refs.erase(it);
    return true;
}

// The member pointer picks the list, so children, lights and visuals share one lookup and one
// bounds check.
int32_t handBackAt(int32_t frame, int32_t index, std::vector<Ref> FrameObj::*list)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !validIndex(index, (f->*list).size()))
        return 0;
    return handBack((f->*list)[index].handle());
}

// The rows of a frame matrix used here are 1 for up, 2 for forward and 3 for position. The fourth
// column is dropped.
RmVector row(const RmMatrix& m, int r) { return {m.m[r][0], m.m[r][1], m.m[r][2]}; }

// Just row 3 of the old matrix is carried over, so the position stays while any turn or scale in
// the old upper rows is lost.
void setRows(RmMatrix& m, RmVector dir, RmVector up)
{
    const RmMatrix turned = frameMatrix(dir, up, {m.m[3][0], m.m[3][1], m.m[3][2]});
    m = turned;
}

// Points are multiplied as rows, so the left matrix acts first. With a current translation of 5
// along x and an extra scale of 2, CombineBefore puts the origin at 5 and CombineAfter puts it at
// 10.
RmMatrix combine(const RmMatrix& current, const RmMatrix& extra, int32_t how)
{
    switch (how) {
    case RmCode::CombineReplace: return extra;
    case RmCode::CombineBefore: return extra * current;
    default: return current * extra;
    }
}

// All the d3dAdd calls that alter a frame's matrix end here. The range test matters because
// combine treats any code it does not know as CombineAfter.
int32_t addTransform(int32_t frame, int32_t how, const RmMatrix& m)
{
    if (how < RmCode::CombineReplace || how > RmCode::CombineAfter)
        return 0;
    return change<FrameObj>(frame, [&](FrameObj& f) { f.local = combine(f.local, m, how); });
}
} // namespace

// A frame may not show itself or one of its ancestors, since walking such a loop of frames would
// never end. The same visual may be added more than once.
int32_t d3dAddVisual(int32_t frame, int32_t visual)
{
    if (!isVisual(visual) || isAncestorOrSelf(visual, frame))
        return 0;
    return change<FrameObj>(frame, [&](FrameObj& f) { f.visuals.emplace_back(visual); });
}

int32_t d3dDeleteVisual(int32_t frame, int32_t visual)
{
    return change<FrameObj>(frame, [&](FrameObj& f) { return removeRef(f.visuals, visual); });
}

// The handle must name a light, so the lights list can be read without checking kinds again. As
// with visuals, a repeated light gets a second entry.
int32_t d3dAddLight(int32_t frame, int32_t light)
{
    if (!lookupAs<LightObj>(light))
        return 0;
    return change<FrameObj>(frame, [&](FrameObj& f) { f.lights.emplace_back(light); });
}

int32_t d3dDeleteLight(int32_t frame, int32_t light)
{
    return change<FrameObj>(frame, [&](FrameObj& f) { return removeRef(f.lights, light); });
}

// Moves the child if it already has a parent. Adding it again to the same parent puts it last:
// children A, B, C become B, C, A after A is added again.
int32_t d3dAddChild(int32_t frame, int32_t child)
{
    FrameObj* c = lookupAs<FrameObj>(child);
    // Everything that can refuse the call is tested before the child leaves its old parent, so a
    // refused call leaves the tree unchanged. The ancestry test keeps the tree free of loops.
    if (!c || !lookupAs<FrameObj>(frame) || isAncestorOrSelf(child, frame))
        return 0;
    Ref keep(child); // the old parent may hold the only reference
    if (c->parent)
        d3dDeleteChild(c->parent, child);
    lookupAs<FrameObj>(frame)->children.emplace_back(child);
    // The link upwards is a plain handle, while the parent's list holds a Ref. References
    // therefore run downwards only, and a parent and child do not keep each other alive.
    c->parent = frame;
    return 1;
}

int32_t d3dDeleteChild(int32_t frame, int32_t child)
{
    FrameObj* c = lookupAs<FrameObj>(child);
    if (!c || c->parent != frame)
        return 0;
    // The link is cleared before the list entry goes, because erasing that entry may drop the last
    // reference to the child and leave c pointing at nothing.
    c->parent = 0;
    return change<FrameObj>(frame, [&](FrameObj& f) { return removeRef(f.children, child); });
}

int32_t d3dMove(int32_t frame, float delta)
{
    if (!lookupAs<FrameObj>(frame))
        return 0;
    moveHierarchy(frame, delta);
    return 1;
}

// The renderer draws every visual with its own look, always with the depth buffer and
// opaque faces in scene order: a frame's setting asking for anything else is refused
// rather than stored and ignored.
int32_t d3dSetMaterialMode(int32_t f, int32_t m)
{
    if (m != RmCode::MaterialFromMesh && m != RmCode::MaterialFromParent)
        return 0;
    return change<FrameObj>(f, [&](FrameObj& o) { o.materialMode = m; });
}
int32_t d3dGetMaterialMode(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.materialMode; }); }
int32_t d3dSetSortMode(int32_t f, int32_t m)
{
    return m == RmCode::SortFromParent ? change<FrameObj>(f, [&](FrameObj& o) { o.sortMode = m; }) : 0;
}
int32_t d3dGetSortMode(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.sortMode; }); }
int32_t d3dSetZBufferMode(int32_t f, int32_t m)
{
    if (m != RmCode::ZBufferFromParent && m != RmCode::ZBufferEnable)
        return 0;
    return change<FrameObj>(f, [&](FrameObj& o) { o.zbufferMode = m; });
}
int32_t d3dGetZBufferMode(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.zbufferMode; }); }

// The local matrix is relative to the parent, so both directions are first turned from the
// reference frame into the parent's space. The frame's position is kept.
int32_t d3dSetOrientation(int32_t frame, int32_t ref, float dx, float dy, float dz, float ux, float uy, float uz)
{
    return change<FrameObj>(frame, [&](FrameObj& f) {
        setRows(f.local, directionToParent(f, ref, {dx, dy, dz}), directionToParent(f, ref, {ux, uy, uz}));
    });
}

// Forward and up are rows 2 and 1 of the frame's matrix relative to the reference. They are
// normalised because scales in the hierarchy stretch the rows: a scale of 2 gives a forward of (0,
// 0, 2), reported as (0, 0, 1).
int32_t d3dGetOrientation(int32_t frame, int32_t ref, RmVector* dir, RmVector* up)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !dir || !up)
        return 0;
    const RmMatrix m = matrixRelativeTo(*f, ref);
    *dir = normalised(row(m, 2));
    *up = normalised(row(m, 1));
    return 1;
}

int32_t d3dSetAxes(int32_t frame, float dx, float dy, float dz, float ux, float uy, float uz)
{
    // The axes name which local directions count as forward and up; this engine keeps
    // them as the frame's orientation relative to its parent.
    return d3dSetOrientation(frame, 0, dx, dy, dz, ux, uy, uz);
}

int32_t d3dGetAxes(int32_t frame, RmVector* dir, RmVector* up) { return d3dGetOrientation(frame, 0, dir, up); }
int32_t d3dSetInheritAxes(int32_t f, int32_t on) { return change<FrameObj>(f, [&](FrameObj& o) { o.inheritAxes = on != 0; }); }
int32_t d3dGetInheritAxes(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.inheritAxes; }); }

// Only row 3 of the local matrix is written, so the frame's turn and scale survive. The point is
// converted once, at the time of the call, and does not follow later moves of the reference frame.
int32_t d3dSetPosition(int32_t frame, int32_t ref, float x, float y, float z)
{
    return change<FrameObj>(frame, [&](FrameObj& f) {
        const RmVector p = pointToParent(f, ref, {x, y, z});
        f.local.m[3][0] = p.x;
        f.local.m[3][1] = p.y;
        f.local.m[3][2] = p.z;
    });
}

int32_t d3dGetPosition(int32_t frame, int32_t ref, RmVector* position)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !position)
        return 0;
    *position = row(matrixRelativeTo(*f, ref), 3);
    return 1;
}

// This stores a turn and leaves the local matrix alone; d3dAddRotation changes the matrix at once.
// The axis is kept in the parent's space, whatever reference it was given in.
int32_t d3dSetRotation(int32_t frame, int32_t ref, float x, float y, float z, float theta)
{
    return change<FrameObj>(frame, [&](FrameObj& f) {
        f.rotationAxis = directionToParent(f, ref, {x, y, z});
        f.rotationTheta = theta;
    });
}

int32_t d3dGetRotation(int32_t frame, int32_t ref, RmVector* axis, float* theta)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !axis || !theta)
        return 0;
    *axis = f->rotationAxis;
    // The stored axis is relative to the parent, so it goes from there to world space and then
    // into the reference frame. With no reference, or one that is not a frame, it is reported in
    // the parent's space.
    if (ref && lookupAs<FrameObj>(ref))
        *axis = transformDirection(transformDirection(f->rotationAxis, worldMatrix(f->parent)),
                                   inverseAffine(worldMatrix(ref)));
    *theta = f->rotationTheta;
    return 1;
}

// Velocity is converted as a direction, so where the reference frame stands has no effect on it,
// only how that frame is turned and scaled.
int32_t d3dSetVelocity(int32_t frame, int32_t ref, float x, float y, float z, int32_t withRotation)
{
    return change<FrameObj>(frame, [&](FrameObj& f) {
        f.velocity = directionToParent(f, ref, {x, y, z});
        f.velocityWithRotation = withRotation != 0;
    });
}

// Gives back the velocity that was set, converted from the parent's space in the same way as the
// axis in d3dGetRotation. The last argument changes nothing.
int32_t d3dGetVelocity(int32_t frame, int32_t ref, RmVector* velocity, int32_t)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !velocity)
        return 0;
    *velocity = f->velocity;
    if (ref && lookupAs<FrameObj>(ref))
        *velocity = transformDirection(transformDirection(f->velocity, worldMatrix(f->parent)),
                                       inverseAffine(worldMatrix(ref)));
    return 1;
}

// No visual takes its colour from its frame here.
int32_t d3dSetColorFM(int32_t, uint32_t) { return 0; }
uint32_t d3dGetColorFM(int32_t f) { return read<FrameObj>(f, 0u, [](auto& o) { return o.colour; }); }
int32_t d3dGetParent(int32_t f) { return handBack(read<FrameObj>(f, 0, [](auto& o) { return o.parent; })); }
int32_t d3dGetScene(int32_t f) { return handBack(rootOf(f)); }
int32_t d3dGetChild(int32_t f, int32_t i) { return handBackAt(f, i, &FrameObj::children); }
// Valid indices for d3dGetChild run from 0 to one less than this count. The light and visual
// counts pair with their getters in the same way.
int32_t d3dGetChildCount(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.children.size(); }); }
int32_t d3dGetLightCount(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.lights.size(); }); }
int32_t d3dGetLight(int32_t f, int32_t i) { return handBackAt(f, i, &FrameObj::lights); }
int32_t d3dGetVisualCount(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.visuals.size(); }); }
int32_t d3dGetVisual(int32_t f, int32_t i) { return handBackAt(f, i, &FrameObj::visuals); }

int32_t d3dAddRotation(int32_t frame, int32_t how, float x, float y, float z, float theta)
{
    return addTransform(frame, how, rotationMatrix({x, y, z}, theta));
}

int32_t d3dAddScale(int32_t frame, int32_t how, float x, float y, float z)
{
    return addTransform(frame, how, scaleMatrix(x, y, z));
}

int32_t d3dAddTranslation(int32_t frame, int32_t how, float x, float y, float z)
{
    return addTransform(frame, how, translationMatrix(x, y, z));
}

int32_t d3dAddTransform(int32_t frame, int32_t how, const RmMatrix* matrix)
{
    return matrix ? addTransform(frame, how, *matrix) : 0;
}

// The matrix is relative to the parent, not to the scene. d3dFrameToScene takes the whole chain of
// parents into account.
int32_t d3dGetTransform(int32_t frame, RmMatrix* matrix)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !matrix)
        return 0;
    *matrix = f->local;
    return 1;
}

// The vector is both input and result, and is treated as a point, so the frame's position counts.
// For an unturned frame at (10, 0, 0) in the scene, (1, 0, 0) becomes (11, 0, 0), and
// d3dSceneToFrame turns it back.
int32_t d3dFrameToScene(int32_t frame, RmVector* v)
{
    if (!lookupAs<FrameObj>(frame) || !v)
        return 0;
    *v = transformPoint(*v, worldMatrix(frame));
    return 1;
}

int32_t d3dSceneToFrame(int32_t frame, RmVector* v)
{
    if (!lookupAs<FrameObj>(frame) || !v)
        return 0;
    *v = transformPoint(*v, inverseAffine(worldMatrix(frame)));
    return 1;
}

// Turns the frame towards the target without moving it. The last two arguments are ignored, so the
// forward direction is what gets aimed and no axis is held fixed.
int32_t d3dLookAt(int32_t frame, int32_t target, int32_t, int32_t)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !lookupAs<FrameObj>(target))
        return 0;
    // Both positions are taken in world space, since the two frames may have different parents and
    // their local positions could not be compared.
    const RmVector from = row(worldMatrix(frame), 3), to = row(worldMatrix(target), 3);
    const RmMatrix toParent = inverseAffine(worldMatrix(f->parent));
    // The difference is a world direction, but setRows writes a matrix relative to the parent, so
    // it has to be brought into the parent's space first.
    const RmVector dir = transformDirection(to - from, toParent);
    // The present up direction is already in the parent's space. It is passed on so that the frame
    // keeps its roll as far as the new direction allows.
    const RmVector up = row(f->local, 1);
    return change<FrameObj>(frame, [&](FrameObj& o) { setRows(o.local, dir, up); });
}

// Visuals keep their own texture and material here: a frame's is refused, only none is
// taken.
int32_t d3dSetTextureFM(int32_t f, int32_t t)
{
    if (t)
        return 0;
    return change<FrameObj>(f, [&](FrameObj& o) { o.texture = Ref(); });
}
int32_t d3dGetTextureFM(int32_t f) { return handBack(read<FrameObj>(f, 0, [](auto& o) { return o.texture.handle(); })); }
int32_t d3dSetMaterialFM(int32_t f, int32_t m)
{
    if (m)
        return 0;
    return change<FrameObj>(f, [&](FrameObj& o) { o.material = Ref(); });
}
int32_t d3dGetMaterialFM(int32_t f) { return handBack(read<FrameObj>(f, 0, [](auto& o) { return o.material.handle(); })); }
// Textures repeat across their coordinates and never wrap the short way round a seam:
// a topology that asks for that is refused, here and on builders and faces.
int32_t d3dSetTextureTopoFM(int32_t f, int32_t t)
{
    return t == 0 ? change<FrameObj>(f, [&](FrameObj& o) { o.textureTopology = t; }) : 0;
}
int32_t d3dGetTextureTopoFM(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.textureTopology; }); }

int32_t d3dLoadFM(int32_t, const QByteArray&, const void*, int32_t)
{
    // This engine reads no scene files.
    return 0;
}

// The result is a pick object, read through the d3dRayPicked calls. One is registered even if the
// ray hits nothing, so callers must look at its count to learn whether there was a hit.
int32_t d3dRayPick(int32_t frame, int32_t ref, const RmRay* ray, int32_t)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !ray)
        return 0;
    // The ray is given in the reference frame, or in the frame's parent without one.
    const RmMatrix toWorld = lookupAs<FrameObj>(ref) ? worldMatrix(ref) : worldMatrix(f->parent);
    auto pick = std::make_unique<PickObj>();
    // The start is converted as a point and the direction as a direction. Treating both as points
    // would add the reference frame's position to the direction and bend the ray.
    pick->entries = castRay(frame, transformPoint(ray->pos, toWorld), transformDirection(ray->dir, toWorld));
    return registerObject(std::move(pick));
}

int32_t d3dSetBoxEnable(int32_t f, int32_t on) { return change<FrameObj>(f, [&](FrameObj& o) { o.boxEnable = on != 0; }); }
int32_t d3dGetBoxEnable(int32_t f) { return read<FrameObj>(f, 0, [](auto& o) { return o.boxEnable; }); }

// The box is stored whether or not it is enabled, but d3dGetBox reports it only while
// d3dSetBoxEnable has it on. Turning it off does not erase it.
int32_t d3dSetBox(int32_t frame, const RmBox* box)
{
    if (!box)
        return 0;
    return change<FrameObj>(frame, [&](FrameObj& f) { f.box = *box; });
}

int32_t d3dGetBox(int32_t frame, RmBox* box)
{
    const FrameObj* f = lookupAs<FrameObj>(frame);
    if (!f || !box || !f->boxEnable)
        return 0;
    *box = f->box;
    return 1;
}

// Works out one box, in the frame's own space, around the geometry below the frame. This is
// separate from the box stored by d3dSetBox.
int32_t d3dGetHierarchyBox(int32_t frame, RmBox* box)
{
    if (!lookupAs<FrameObj>(frame) || !box)
        return 0;
    std::vector<VisualInstance> visuals;
    std::vector<LightInstance> lights;
    // The lights are gathered because the call fills both lists; they are not used here.
    collectScene(frame, visuals, lights);
    const RmMatrix toFrame = inverseAffine(worldMatrix(frame));
    std::optional<RmBox> all;
    for (const VisualInstance& v : visuals) {
        std::optional<RmBox> b;
        // Builders and meshes are the two kinds that give bounds. Any other visual leaves b empty
        // and does not affect the result.
        if (const auto* mb = lookupAs<BuilderObj>(v.visual))
            b = bounds(mb->data);
        else if (const auto* m = lookupAs<MeshObj>(v.visual))
            b = bounds(*m);
        // Each box goes from its visual's space to the world and then into the frame. With the
        // frame at x = 10 and a mesh at x = 13, neither turned nor scaled, a mesh box from -1 to 1
        // becomes 2 to 4.
        if (b)
            unite(all, transformBox(*b, v.world * toFrame));
    }
    // With no geometry below the frame there is no box to give, so the call fails and the caller's
    // box stays unwritten.
    if (!all)
        return 0;
    *box = *all;
    return 1;
}
