// Prism extrusion and mesh rotation on top of the mesh builder's members.
#include "extrusion.h"

#include "core/rmmath.h"
#include "meshbuilder.h"

#include "platform/numbers.h"

#include <climits>

namespace {
// Point counts and indices were 16-bit: a longer outline is refused.
constexpr size_t MaxOutlineNumbers = 32767;

// Counts x, z pairs, ignoring an odd last number. Ten numbers whose fifth pair exactly equals the
// first give 4.
int32_t pointCount(const std::vector<double>& bottom)
{
    auto n = static_cast<int32_t>(bottom.size() / 2);
    if (n >= 1 && bottom[0] == bottom[2 * n - 2] && bottom[1] == bottom[2 * n - 1])
        --n;
    return n;
}
} // namespace

bool ExtrudeOutline(MeshBuilder& builder, const std::vector<double>* bottom, const std::vector<double>* top,
                    double base, float height, float CreaseAngle)
{
    if (!bottom)
        bottom = top;
    if (!top)
        top = bottom;
    const auto rounded = toIntHalfEven(base, INT32_MIN, INT32_MAX);
    // Testing `bottom` covers both pointers, since after the swaps they are either both set or
    // both null.
    if (!bottom || !rounded || bottom->size() < 4 || bottom->size() > MaxOutlineNumbers)
        return false;
    const int32_t n = pointCount(*bottom);
    // Only n top points are needed, so a closed bottom of 5 pairs accepts a top of 4.
    if (top->size() / 2 < static_cast<size_t>(n))
        return false;
    const auto B = static_cast<int32_t>(*rounded);
    if (n > 1) {
        // Height is added to the rounded base: base 2.5 and height 1.5 give 2 and 3.5.
        const auto topLevel = static_cast<float>(static_cast<double>(B) + static_cast<double>(height));
        for (int32_t i = 0; i < n; ++i) {
            builder.AddVertex(static_cast<float>((*bottom)[2 * i]), static_cast<float>(B),
                              static_cast<float>((*bottom)[2 * i + 1]));
            builder.AddVertex(static_cast<float>((*top)[2 * i]), topLevel, static_cast<float>((*top)[2 * i + 1]));
        }
        for (int32_t i = 0; i < n; ++i) {
            // Wraps the last side to the start: with n = 4, i = 3 gives the face 6, 7, 1, 0.
            const int32_t j = (i + 1) % n;
            builder.AddFace({2 * i, 2 * i + 1, 2 * j + 1, 2 * j});
        }
        std::vector<int32_t> cap;
        for (int32_t i = 0; i < n; ++i)
            cap.push_back(2 * i);
        builder.AddFace(cap);
        cap.clear();
        // Runs backwards so the two caps face opposite ways: for n = 4, the bottom is 0, 2, 4, 6
        // and the top 7, 5, 3, 1.
        for (int32_t i = n - 1; i >= 0; --i)
            cap.push_back(2 * i + 1);
        builder.AddFace(cap);
    }
    builder.GenerateNormals2(CreaseAngle, 3);
    return true;
}

void RotateMeshBuilder(MeshBuilder& builder, float ax, float ay, float az, float theta)
{
    const RmVector axis = MakeVector(ax, ay, az);
    const int32_t vertices = builder.VertexCount();
    for (int32_t i = 0; i < vertices; ++i) {
        RmVector v, turned;
        builder.GetVertex(i, &v);
        // The length is saved because D3DRMVectorRotate returns a unit vector; without the scaling
        // below, every vertex would land at distance 1.
        const float m = D3DRMVectorModulus(&v);
        D3DRMVectorRotate(&turned, &v, &axis, theta);
        D3DRMVectorScale(&turned, &turned, m);
        builder.SetVertex(i, turned.x, turned.y, turned.z);
    }
    const int32_t normals = builder.NormalCount();
    for (int32_t i = 0; i < normals; ++i) {
        RmVector n, turned;
        builder.GetNormal(i, &n);
        // No rescaling here, since normals should stay unit length.
        D3DRMVectorRotate(&turned, &n, &axis, theta);
        builder.SetNormal(i, turned.x, turned.y, turned.z);
    }
}

RmVector MakeVector(float x, float y, float z) { return {x, y, z}; }
