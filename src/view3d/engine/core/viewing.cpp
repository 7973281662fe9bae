// Projection, pixel rays and the ray cast behind every pick.
#include "viewing.h"

#include "meshdata.h"
#include "rmmath.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace rmcore {

namespace {
// Turns a viewport's settings into a ViewSetup and uses camera matrices to move between pixels and
// the world. The scene is flattened into visual instances, whose boxes give the depth that sets
// the back plane; view matrix, window on the front plane and clip matrix follow from that.
// pixelRay turns a pixel into a world ray of the kind castRay tests against the triangles of each
// builder or mesh. The two mapping functions must stay exact inverses of the projection built
// here, so a change to one formula concerns the others.
void visualBox(int32_t visual, std::optional<RmBox>& box)
{
    if (const auto* b = lookupAs<BuilderObj>(visual))
        box = bounds(b->data);
    else if (const auto* m = lookupAs<MeshObj>(visual))
        box = bounds(*m);
}

void fillProjection(ViewSetup& s)
{
    const float w = s.right - s.left, h = s.top - s.bottom, f = s.front, b = s.back;
    float* p = s.proj;
    std::fill(p, p + 16, 0.0f);
    // Row vectors: clip = (x, y, z, 1) * P, stored row by row.
    if (s.perspective) {
        // Depth goes to -1 at the front plane and 1 at the back, after division by w. With front 1
        // and back 3, p[10] is 2 and p[14] is -3: z = 1 gives -1 / 1, z = 3 gives 3 / 3.
        p[0] = 2 * f / w;
        p[5] = 2 * f / h;
        // Shifts an off-centre window to the middle. It sits in the z row because the divide by w,
        // which is z here, turns it into a constant offset.
        p[8] = -(s.right + s.left) / w;
        p[9] = -(s.top + s.bottom) / h;
        p[10] = (b + f) / (b - f);
        // Copies camera z into w, which makes the later divide shrink distant things.
        p[11] = 1;
        p[14] = -2 * b * f / (b - f);
    } else {
        // Here w stays 1, so the offsets belong in the last row and depth is linear.
        p[0] = 2 / w;
        p[5] = 2 / h;
        p[10] = 2 / (b - f);
        p[12] = -(s.right + s.left) / w;
        p[13] = -(s.top + s.bottom) / h;
        p[14] = -(b + f) / (b - f);
        p[15] = 1;
    }
}
} // namespace

float sceneDepth(const RmMatrix& view, int32_t scene)
{
    std::vector<VisualInstance> visuals;
    std::vector<LightInstance> lights;
    collectScene(scene, visuals, lights);
    // Starting at 0 means that visuals wholly behind the camera cannot pull the depth below zero.
    float depth = 0;
    for (const VisualInstance& v : visuals) {
        std::optional<RmBox> box;
        visualBox(v.visual, box);
        if (box)
            depth = std::max(depth, visualDepth(*box, v.world * view));
    }
    return depth;
}

float visualDepth(const RmBox& box, const RmMatrix& worldView)
{
    // The depth of transformBox(box, worldView).max.z, corner by corner in its order,
    // without the other five coordinates.
    const RmMatrix& m = worldView;
    float depth = 0;
    // The three bits of i choose minimum or maximum per axis; i = 5 takes max x, min y, max z. All
    // eight corners are needed since a turn can make any of them the farthest.
    for (int i = 0; i < 8; ++i) {
        const RmVector p{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                         (i & 4) ? box.max.z : box.min.z};
        const float z = p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2];
        // The first corner replaces the initial 0, so a box entirely behind the camera keeps its
        // negative depth.
        depth = i == 0 ? z : std::max(depth, z);
    }
    return depth;
}

RmMatrix viewMatrix(const ViewportObj& vp)
{
    RmMatrix view = inverseAffine(worldMatrix(vp.camera.handle()));
    const bool rightHanded = vp.projection == RmCode::ProjectionRightPerspective ||
                             vp.projection == RmCode::ProjectionRightOrthographic;
    // The mirror is applied after the inverse, hence in camera space: it flips what counts as
    // forward without touching the world.
    if (rightHanded)
        view = view * scaleMatrix(1, 1, -1);
    return view;
}

ViewSetup makeViewSetup(const ViewportObj& vp, int32_t scene)
{
    return makeViewSetupWithDepth(vp, sceneDepth(viewMatrix(vp), scene));
}

ViewSetup makeViewSetupWithDepth(const ViewportObj& vp, float depth)
{
    ViewSetup s;
    s.cameraWorld = worldMatrix(vp.camera.handle());
    s.view = viewMatrix(vp);
    s.perspective = vp.projection == RmCode::ProjectionPerspective || vp.projection == RmCode::ProjectionRightPerspective;
    s.x = vp.x;
    s.y = vp.y;
    // At least one pixel each way, because the aspect ratio and the pixel mappings divide by these
    // sizes.
    s.width = std::max(1, vp.width);
    s.height = std::max(1, vp.height);
    // The perspective formulas need a positive front plane, so zero or a negative value becomes 1.
    s.front = vp.front > 0 ? vp.front : 1.0f;
    // The back plane is the viewport's, pushed out to enclose the whole scene so that a
    // large design at the largest size is never cut off.
    s.back = std::max({vp.back, s.front * 1.001f, depth * 1.05f + 1.0f});
    if (vp.plane) {
        s.left = vp.plane->min.x;
        s.right = vp.plane->max.x;
        s.bottom = vp.plane->min.y;
        s.top = vp.plane->max.y;
    } else {
        // The field is the half extent at distance 1, scaled to the front plane. With field 0.5,
        // front 1, uniform scaling and 800 x 600 pixels, hx stays 0.5 and hy becomes 0.375;
        // without uniform scaling both stay 0.5 and the picture stretches.
        const float half = vp.field * s.front;
        float hx = half, hy = half;
        if (vp.uniformScaling) { // the larger side sees the whole field, as the classic viewport did
            if (s.width >= s.height)
                hy = half * s.height / s.width;
            else
                hx = half * s.width / s.height;
        }
        s.left = -hx;
        s.right = hx;
        s.bottom = -hy;
        s.top = hy;
    }
    // An empty or inverted window is opened to a sliver, as fillProjection divides by its width
    // and height.
    if (s.right <= s.left)
        s.right = s.left + 1e-3f;
    if (s.top <= s.bottom)
        s.top = s.bottom + 1e-3f;
    fillProjection(s);
    return s;
}

void pixelRay(const ViewSetup& s, int32_t px, int32_t py, RmVector& origin, RmVector& dir)
{
    // The half moves from the pixel's corner to its centre. Rows count downwards while the
    // window's y runs upwards, so yf is measured from the top.
    const float fx = (static_cast<float>(px - s.x) + 0.5f) / s.width;
    const float fy = (static_cast<float>(py - s.y) + 0.5f) / s.height;
    const float xf = s.left + fx * (s.right - s.left);
    const float yf = s.top - fy * (s.top - s.bottom);
    const RmMatrix inv = inverseAffine(s.view);
    if (s.perspective) {
        // In perspective the rays fan out from the eye; the parallel case below starts each ray on
        // the plane through the camera and shares one direction.
        origin = transformPoint({0, 0, 0}, inv);
        dir = normalised(transformDirection({xf, yf, s.front}, inv));
    } else {
        origin = transformPoint({xf, yf, 0}, inv);
        dir = normalised(transformDirection({0, 0, 1}, inv));
    }
}

RmVector worldToViewport(const ViewSetup& s, RmVector p)
{
    const RmVector c = transformPoint(p, s.view);
    const float* m = s.proj;
    const float cx = c.x * m[0] + c.y * m[4] + c.z * m[8] + m[12];
    const float cy = c.x * m[1] + c.y * m[5] + c.z * m[9] + m[13];
    const float cz = c.x * m[2] + c.y * m[6] + c.z * m[10] + m[14];
    const float cw = c.x * m[3] + c.y * m[7] + c.z * m[11] + m[15];
    // In perspective, w is 0 for a point level with the eye, which has no place on the screen; the
    // zero vector is returned.
    if (cw == 0)
        return {};
    return {s.x + (cx / cw + 1) * 0.5f * s.width, s.y + (1 - cy / cw) * 0.5f * s.height, (cz / cw + 1) * 0.5f};
}

RmVector viewportToWorld(const ViewSetup& s, RmVector screen)
{
    const float nx = (screen.x - s.x) / s.width * 2 - 1;
    const float ny = 1 - (screen.y - s.y) / s.height * 2;
    const float nz = screen.z * 2 - 1;
    const float f = s.front, b = s.back;
    RmVector cam;
    if (s.perspective) {
        // Depth from the clip depth, then x and y back through the front plane.
        const float z = 2 * b * f / ((b + f) - nz * (b - f));
        // Solves the clip depth for z, then widens the front-plane position by z / f. With front 1
        // and back 3, screen depth 0.5 gives nz = 0 and z = 6 / 4 = 1.5, not the midpoint 2 that
        // the parallel case gives.
        cam = {((nx + 1) / 2 * (s.right - s.left) + s.left) * z / f, ((ny + 1) / 2 * (s.top - s.bottom) + s.bottom) * z / f, z};
    } else {
        cam = {(nx + 1) / 2 * (s.right - s.left) + s.left, (ny + 1) / 2 * (s.top - s.bottom) + s.bottom,
               (nz * (b - f) + (b + f)) / 2};
    }
    return transformPoint(cam, inverseAffine(s.view));
}

namespace {
// Möller and Trumbore; both sides of a triangle count.
bool hitTriangle(RmVector o, RmVector d, RmVector a, RmVector b, RmVector c, float& t)
{
    const RmVector e1 = b - a, e2 = c - a;
    const RmVector p = cross(d, e2);
    const float det = dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
    // area. Its sign is not tested, which is what lets back faces count.
    if (std::fabs(det) < 1e-12f)
        return false;
    const float inv = 1 / det;
    const RmVector s = o - a;
    // u and v are the weights of corners b and c; the hit is inside when neither is negative and
    // their sum is at most 1.
    const float u = dot(s, p) * inv;
    if (u < 0 || u > 1)
        return false;
    const RmVector q = cross(s, e1);
    const float v = dot(d, q) * inv;
    if (v < 0 || u + v > 1)
        return false;
    t = dot(e2, q) * inv;
    // Hits behind the origin are refused. t counts in lengths of d, so it is a distance only for a
    // unit direction.
    return t >= 0;
}

std::optional<PickEntry> nearestHit(const VisualInstance& vi, RmVector origin, RmVector dir, const RmMatrix* view,
                                    float minDepth, float maxDepth)
{
    std::vector<Corner> tris;
    if (const auto* b = lookupAs<BuilderObj>(vi.visual))
        triangulate(*b, tris);
    else if (const auto* m = lookupAs<MeshObj>(vi.visual))
        triangulate(*m, tris);
    std::optional<PickEntry> best;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const RmVector a = transformPoint(tris[i].pos, vi.world), b = transformPoint(tris[i + 1].pos, vi.world),
                       c = transformPoint(tris[i + 2].pos, vi.world);
        float t = 0;
        // The distance test comes first to skip the remaining work, but best changes only after
        // the depth test, so a near hit outside the range does not hide a farther one inside it.
        if (!hitTriangle(origin, dir, a, b, c, t) || (best && t >= best->distance))
            continue;
        const RmVector at = origin + dir * t;
        if (view) {
            const float depth = transformPoint(at, *view).z;
            if (depth < minDepth || depth > maxDepth)
                continue;
        }
        PickEntry e;
        e.distance = t;
        e.desc.faceIndex = tris[i].face;
        e.desc.groupIndex = tris[i].group;
        e.desc.position = at;
        // Texture coordinates and colour are those of the triangle's first corner, not blended at
        // the hit point.
        e.desc.tu = tris[i].u;
        e.desc.tv = tris[i].v;
        e.desc.normal = normalised(transformDirection(tris[i].faceNormal, vi.world));
        e.desc.colour = tris[i].colour;
        best = std::move(e);
    }
    return best;
}
} // namespace

std::vector<PickEntry> castRay(int32_t root, RmVector origin, RmVector dir,
                               const RmMatrix* view, float minDepth, float maxDepth)
{
    std::vector<VisualInstance> visuals;
    std::vector<LightInstance> lights;
    collectScene(root, visuals, lights);
    std::vector<PickEntry> hits;
    // Unit length makes each entry's distance a world distance, comparable between visuals. A zero
    // direction stays zero and yields no hits.
    dir = normalised(dir);
    if (dot(dir, dir) == 0)
        return hits;
    for (const VisualInstance& vi : visuals) {
        if (auto hit = nearestHit(vi, origin, dir, view, minDepth, maxDepth)) {
            // nearestHit fills in only the geometry; the visual and its frame are added here.
            hit->visual = Ref(vi.visual);
            hit->frame = Ref(vi.frame);
            hits.push_back(std::move(*hit));
        }
    }
    // The stable sort keeps visuals at equal distance in the order collectScene delivered them, so
    // repeated picks agree.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const PickEntry& a, const PickEntry& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace rmcore
