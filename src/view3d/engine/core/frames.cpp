// Frame placement and the walk over a frame hierarchy.
#include "frames.h"

#include "rmmath.h"

namespace rmcore {

namespace {
// Deep enough for any scene the program builds; stops a visual frame that holds itself.
constexpr int MaxDepth = 64;
} // namespace

// Works out where frames stand by multiplying local matrices up the parent chain, moves them at
// each tick, and flattens a hierarchy into lists of visuals and lights. Vectors are rows, with the
// position in row 3, so a frame's own matrix stands left of its parent's. Frames are reached
// through handles, and a handle that finds no frame ends the climb or is passed over. MaxDepth
// bounds the loops and recursions.
RmMatrix worldMatrix(int32_t frame)
{
    RmMatrix m;
    int depth = 0;
    for (const FrameObj* f = lookupAs<FrameObj>(frame); f && depth < MaxDepth; f = lookupAs<FrameObj>(f->parent), ++depth)
        m = m * f->local;
    return m;
}

// Goes through world space: with the reference at x 10 and the parent at x 4, both unturned, x 1
// becomes 11 in the world and 7 for the parent.
RmVector pointToParent(const FrameObj& frame, int32_t reference, RmVector p)
{
    if (reference == 0 || !lookupAs<FrameObj>(reference))
        return p;
    const RmVector world = transformPoint(p, worldMatrix(reference));
    return transformPoint(world, inverseAffine(worldMatrix(frame.parent)));
}

RmVector directionToParent(const FrameObj& frame, int32_t reference, RmVector d)
{
    if (reference == 0 || !lookupAs<FrameObj>(reference))
        return d;
    const RmVector world = transformDirection(d, worldMatrix(reference));
    return transformDirection(world, inverseAffine(worldMatrix(frame.parent)));
}

RmMatrix matrixRelativeTo(const FrameObj& frame, int32_t reference)
{
    if (reference == 0 || !lookupAs<FrameObj>(reference))
        return frame.local;
    return worldMatrix(frame.handle) * inverseAffine(worldMatrix(reference));
}

static void moveOne(FrameObj& f, float delta, int depth)
{
    if (depth > MaxDepth)
        return;
    if (f.rotationTheta != 0) {
        const RmMatrix turn = rotationMatrix(f.rotationAxis, f.rotationTheta * delta);
        // The position is set aside during the turn, so the frame spins about its own origin: one
        // at (5, 0, 0) stays there instead of circling its parent's origin.
        const RmVector pos{f.local.m[3][0], f.local.m[3][1], f.local.m[3][2]};
        f.local.m[3][0] = f.local.m[3][1] = f.local.m[3][2] = 0;
        f.local = f.local * turn;
        f.local.m[3][0] = pos.x;
        f.local.m[3][1] = pos.y;
        f.local.m[3][2] = pos.z;
    }
    f.local.m[3][0] += f.velocity.x * delta;
    f.local.m[3][1] += f.velocity.y * delta;
    f.local.m[3][2] += f.velocity.z * delta;
    for (const Ref& child : f.children)
        if (auto* c = lookupAs<FrameObj>(child.handle()))
            moveOne(*c, delta, depth + 1);
}

void moveHierarchy(int32_t frame, float delta)
{
    if (auto* f = lookupAs<FrameObj>(frame))
        moveOne(*f, delta, 0);
}

// Climbs from `frame` and compares handles, so an unknown `frame` gives false.
bool isAncestorOrSelf(int32_t ancestor, int32_t frame)
{
    int depth = 0;
    for (const FrameObj* f = lookupAs<FrameObj>(frame); f && depth < MaxDepth; f = lookupAs<FrameObj>(f->parent), ++depth)
        if (f->handle == ancestor)
            return true;
    return false;
}

// The last frame reached on the way up; 0 when the handle names no frame.
int32_t rootOf(int32_t frame)
{
    int32_t root = 0;
    int depth = 0;
    for (const FrameObj* f = lookupAs<FrameObj>(frame); f && depth < MaxDepth; f = lookupAs<FrameObj>(f->parent), ++depth)
        root = f->handle;
    return root;
}

static void walk(const FrameObj& f, const RmMatrix& world, int depth, std::vector<VisualInstance>& visuals,
                 std::vector<LightInstance>& lights)
{
    if (depth > MaxDepth)
        return;
    for (const Ref& v : f.visuals) {
        const Object* o = lookup(v.handle());
        if (o && o->kind == Kind::Frame) {
            // A frame used as a visual shows what it holds, placed by its own matrix.
            const auto& asFrame = static_cast<const FrameObj&>(*o);
            // Lights inside a frame used as a visual are collected here and dropped, so they do
            // not light the scene.
            std::vector<LightInstance> ignored;
            walk(asFrame, asFrame.local * world, depth + 1, visuals, ignored);
            continue;
        }
        // The entries hold bare pointers, so the lists are valid only while the scene's objects
        // live.
        visuals.push_back({v.handle(), f.handle, world, &f, o});
    }
    for (const Ref& l : f.lights)
        if (const auto* light = lookupAs<LightObj>(l.handle()))
            lights.push_back({light, world});
    for (const Ref& child : f.children)
        if (const auto* c = lookupAs<FrameObj>(child.handle()))
            walk(*c, c->local * world, depth + 1, visuals, lights);
}

void collectScene(int32_t root, std::vector<VisualInstance>& visuals, std::vector<LightInstance>& lights)
{
    // Starts from the full world matrix, so parents above `root` still place it.
    if (const auto* f = lookupAs<FrameObj>(root))
        walk(*f, worldMatrix(root), 0, visuals, lights);
}

} // namespace rmcore

