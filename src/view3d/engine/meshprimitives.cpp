// The ready-made shapes of MeshBuilder: cube, cylinder, prism, sphere, height field and
// solid of revolution, each built from vertices and face builders into an empty builder.
#include "meshbuilder.h"

#include "platform/numbers.h"

#include <cmath>
#include <vector>

namespace {
constexpr float TwoPi = 6.2831855f;
constexpr float Pi = 3.1415927f;
// Stands in for a radius of 0 in Cylinder and Rotator, so that the ring keeps n separate vertices
// instead of falling onto one point.
constexpr float TinyRadius = 0.00001f;

// Cosine and sine of i / n of a full turn, kept as 32-bit floats.
void ringAngle(int i, int n, float& c, float& s)
{
    // The cast comes before the division, otherwise i / n would be an integer division and give 0
    // for each i below n. For i = 1 and n = 4 the angle is about 1.5708, so c is nearly 0 and s is
    // 1.
    const double t = static_cast<double>(i) / n * static_cast<double>(TwoPi);
    c = static_cast<float>(std::cos(t));
    s = static_cast<float>(std::sin(t));
}

// A size of 0 (or none) takes R1; the caller's variable gets the value back.
float sizeOrR1(float* size, float R1)
{
    // The pointer is tested before it is read, so a null size simply means R1.
    const float value = size && *size != 0 ? *size : R1;
    if (size)
        *size = value;
    return value;
}

// Index list for a cap: stepped(6, -2, 4) gives 6, 4, 2, 0 and stepped(1, 2, 4) gives 1, 3, 5, 7.
std::vector<int32_t> stepped(int32_t first, int32_t step, int32_t count)
{
    std::vector<int32_t> list;
    for (int32_t i = 0; i < count; ++i)
        list.push_back(first + i * step);
    return list;
}
} // namespace

void MeshBuilder::Cube(float R1, float* R2, float* r3)
{
    if (refuseUnlessEmpty("Cube"))
        return;
    const float a = R1, b = sizeOrR1(R2, R1), c = sizeOrR1(r3, R1);
    // The sizes are half extents: R1 = 1 alone gives a cube from -1 to 1. Corners 0 to 3 lie at
    // -c, and corner k + 4 is corner k moved to +c.
    const float corners[8][3] = {{a, b, -c}, {a, -b, -c}, {-a, -b, -c}, {-a, b, -c},
                                 {a, b, c},  {a, -b, c},  {-a, -b, c},  {-a, b, c}};
    for (const auto& p : corners)
        AddVertex(p[0], p[1], p[2]);
    // The corner order sets which way a face looks. For positive sizes the cross product of a
    // face's first two edges points out of the box on all six, so keep the order when changing an
    // index.
    AddFace({0, 1, 2, 3});
    AddFace({3, 2, 6, 7});
    AddFace({7, 6, 5, 4});
    AddFace({4, 5, 1, 0});
    AddFace({0, 3, 7, 4});
    AddFace({1, 5, 6, 2});
    GenerateNormals();
}

void MeshBuilder::Cylinder(int16_t n, float R1, float R2, float h)
{
    // The emptiness test stands first, so a filled builder is refused with its message even when
    // the sizes are unusable; two zero radii or n below 1 end quietly.
    if (refuseUnlessEmpty("Cylinder") || (R1 == 0 && R2 == 0) || n <= 0)
        return;
    // The sign of a radius only decides about the cap: R1 = -2 gives a ring of radius 2 with no
    // top cap. A radius of 0 gets a tiny ring and no cap either.
    const float rA = R1 != 0 ? std::fabs(R1) : TinyRadius, rB = R2 != 0 ? std::fabs(R2) : TinyRadius;
    for (int i = 0; i < n; ++i) {
        float c, s;
        ringAngle(i, n, c, s);
        AddVertex(rA * c, h / 2, rA * s);
        // One placeholder normal follows each vertex, so normal k belongs to vertex k; the curved
        // side faces are built on that pairing.
        AddNormal(0, 0, 0);
        AddVertex(rB * c, -h / 2, rB * s);
        AddNormal(0, 0, 0);
    }
    for (int i = 0; i < n; ++i) {
        // The modulo closes the ring. With n = 4 and i = 3, j is 0 and the last side face is 7, 6,
        // 0, 1.
        const int j = (i + 1) % n;
        AddCurvedFace({2 * i + 1, 2 * i, 2 * j, 2 * j + 1});
    }
    // Top vertices have even indices and bottom ones odd. The top cap runs backwards and the
    // bottom cap forwards, which turns both outwards.
    if (R1 > 0)
        AddFace(stepped(2 * (n - 1), -2, n));
    if (R2 > 0)
        AddFace(stepped(1, 2, n));
    GenerateNormals();
}

void MeshBuilder::Prism(int16_t n, float R1, float R2, float h)
{
    if (refuseUnlessEmpty("Prism") || (R1 == 0 && R2 == 0) || n <= 0)
        return;
    // Unlike in Cylinder, a radius of exactly 0 stays 0 and leads to the pointed branch. Both
    // being 0 was refused above, so just one end is a point there.
    const float a1 = std::fabs(R1), a2 = std::fabs(R2);
    if (a1 > 0 && a2 > 0) {
        for (int i = 0; i < n; ++i) {
            float c, s;
            ringAngle(i, n, c, s);
            AddVertex(a1 * c, h / 2, -a1 * s);
            AddVertex(a2 * c, -h / 2, -a2 * s);
        }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            AddFace({2 * i + 1, 2 * i, 2 * j, 2 * j + 1});
        }
        if (R1 > 0)
            AddFace(stepped(2 * (n - 1), -2, n));
        if (R2 > 0)
            AddFace(stepped(1, 2, n));
    } else {
        // A point at one end: the apex first, then the ring at the other end.
        const bool pointOnTop = R1 == 0;
        // The apex takes index 0, which makes ring point i vertex i + 1; the side faces and the
        // base below count on this.
        AddVertex(0, pointOnTop ? h / 2 : -h / 2, 0);
        for (int i = 0; i < n; ++i) {
            float c, s;
            ringAngle(i, n, c, s);
            // The ring runs the opposite way round when it lies on top, so one index order for
            // sides and base serves both kinds of cone.
            if (pointOnTop)
                AddVertex(a2 * c, -h / 2, -a2 * s);
            else
                AddVertex(a1 * c, h / 2, a1 * s);
        }
        for (int i = 0; i < n; ++i)
            AddFace({i + 1, 0, (i + 1) % n + 1});
        // The radius at the point is 0 and can't pass, so this asks whether the other one is
        // positive; a negative one leaves the base open.
        if (R1 > 0 || R2 > 0)
            AddFace(stepped(1, 1, n));
    }
    GenerateNormals();
}

namespace {
struct SphereShape {
    int n = 0, half = 0;
    float R1 = 0, R2 = 0, r3 = 0;
    // 4 is more than pi, so with this default the span test in addSphereRings does not stop the
    // rings.
    double span = 4;
};

// Rings 1.. of n points, stopping after the ring that reaches the span; gives the
// number built and whether the span stopped them.
int addSphereRings(MeshBuilder& b, const SphereShape& s, bool& stoppedBySpan)
{
    int rings = 0;
    stoppedBySpan = false;
    for (int r = 1; r <= s.half - 1; ++r) {
        // phi is measured from the top pole. With half = 4 the rings lie at 45, 90 and 135
        // degrees; the poles are separate vertices.
        const double phi = r * static_cast<double>(Pi) / s.half;
        for (int j = 0; j < s.n; ++j) {
            const double psi = j * static_cast<double>(Pi) / s.half;
            b.AddVertex(static_cast<float>(std::sin(phi) * s.R1 * std::cos(psi)), static_cast<float>(s.R2 * std::cos(phi)),
                        static_cast<float>(std::sin(phi) * s.r3 * std::sin(psi)));
        }
        // Counted before the span test, so the ring that reaches the span is included. With half =
        // 4 and a span of 1.0, ring 1 (0.785) passes, ring 2 (1.571) stops the loop and the result
        // is 2.
        rings = r;
        if (phi >= s.span) {
            stoppedBySpan = true;
            break;
        }
    }
    return rings;
}

// The top cap, the bands, and the bottom: flat to the centre (span above 0), smooth to
// the pole (span 0) or none (span below 0, an open dome).
void addSphereFaces(MeshBuilder& b, int n, int rings, float spanArg)
{
    // Vertices 0 and 1 are the top and the bottom centre, so the rings start at 2. With n = 8,
    // point(2, 3) is 13.
    auto point = [&](int ring, int k) { return 2 + n * (ring - 1) + k; };
    // Without a ring, the faces below would name vertices that were not added. This happens for n
    // = 2, where half is 1.
    if (rings < 1)
        return;
    for (int v = 0; v < n; ++v)
        b.AddCurvedFace({0, point(1, (v + 1) % n), point(1, v)});
    for (int r = 1; r < rings; ++r)
        for (int A = 0; A < n; ++A) {
            const int B = (A + 1) % n;
            b.AddCurvedFace({point(r + 1, A), point(r, A), point(r, B), point(r + 1, B)});
        }
    for (int A = 0; spanArg >= 0 && A < n; ++A) {
        const int B = (A + 1) % n;
        if (spanArg > 0)
            b.AddFace({point(rings, A), point(rings, B), 1});
        else
            b.AddCurvedFace({point(rings, A), point(rings, B), 1});
    }
}
} // namespace

void MeshBuilder::Sphere(int16_t n, float R1, float* R2, float* r3, float* SpanAngle)
{
    if (refuseUnlessEmpty("Sphere"))
        return;
    // The sizes are filled in and written back before n is checked, so the caller's variables
    // change even when no sphere is built.
    SphereShape s{n, roundHalfEven(n / 2.0), R1, sizeOrR1(R2, R1), sizeOrR1(r3, R1), 4};
    // The size of the angle says how far down the surface goes, its sign how it is closed; a null
    // pointer counts as 0, a whole sphere.
    const float spanArg = SpanAngle ? *SpanAngle : 0;
    if (spanArg != 0)
        s.span = std::fabs(spanArg);
    if (n <= 0 || s.half < 1)
        return;
    AddVertex(0, s.R2, 0);
    AddVertex(0, 0, 0); // placed below once the rings are known
    bool stoppedBySpan = false;
    const int rings = addSphereRings(*this, s, stoppedBySpan);
    // If the span stopped the rings, vertex 1 moves to the height of the last one; otherwise the
    // angle is pi and it becomes the bottom pole. With half = 4 and rings = 2 the cosine is about
    // 0, so the centre lies at the equator.
    const int e = stoppedBySpan ? rings : s.half;
    SetVertex(1, 0, static_cast<float>(s.R2 * std::cos(e * static_cast<double>(Pi) / s.half)), 0);
    // One normal per vertex, both centres included, must exist before the curved faces are made.
    for (int v = VertexCount(); v > 0; --v)
        AddNormal(0, 0, 0);
    addSphereFaces(*this, n, rings, spanArg);
    GenerateNormals();
}

void MeshBuilder::Plot(const NumberGrid& d, double Xorg, double Yorg, double Xsize, double Ysize, bool bCurved,
                       bool bOneSide)
{
    if (refuseUnlessEmpty("Plot"))
        return;
    const int32_t a = d.count1;
    // Negative counts are taken as 0, and a grid with fewer values than its counts promise is left
    // undrawn, because at() does no range check.
    if (d.values.size() < static_cast<size_t>(std::max(0, d.count1)) * std::max(0, d.count2))
        return;
    for (int32_t j = d.lower2; j < d.lower2 + d.count2; ++j)
        for (int32_t i = d.lower1; i < d.lower1 + d.count1; ++i) {
            // The first index runs fastest, which numbers the vertices as the grid stores its
            // values. Positions use the grid's own bounds: i = 3, Xorg = 1 and Xsize = 2 give x =
            // 4.
            AddVertex(static_cast<float>(Xsize * (i - Xorg)), static_cast<float>(d.at(i, j)),
                      static_cast<float>(Ysize * (j - Yorg)));
            if (bCurved) {
                // A curved surface seen from both sides gets two normals per vertex, at 2k and 2k
                // + 1 for vertex k; a one-sided one gets a single normal at k.
                AddNormal(0, 0, 0);
                if (!bOneSide)
                    AddNormal(0, 0, 0);
            }
        }
    for (int32_t row = 0; row + 1 < d.count2; ++row)
        for (int32_t col = 0; col + 1 < d.count1; ++col) {
            // With a = 4, col = 1 and row = 2, k is 9 and the cell is 9, 13, 14, 10. A grid of one
            // row or column has vertices but no cells.
            const int32_t k = col + a * row;
            const std::initializer_list<int32_t> cell{k, k + a, k + a + 1, k + 1};
            if (bCurved)
                bOneSide ? AddCurvedFace(cell) : AddCurvedFace2(cell);
            else
                bOneSide ? AddFace(cell) : AddFace2(cell);
        }
    GenerateNormals();
}

void MeshBuilder::Rotator(int16_t n, const std::vector<double>& xyData, float CreaseAngle)
{
    if (refuseUnlessEmpty("Rotator") || n <= 0)
        return;
    // The data are pairs of radius and height; an odd number left at the end is ignored.
    int m = static_cast<int>(xyData.size() / 2);
    // The ends must match exactly. The repeated last point is then dropped, since the wrap in the
    // face loop joins back to the first. A single point equals itself, leaving m at 0 and nothing
    // built.
    const bool closed = m >= 1 && xyData[0] == xyData[2 * (m - 1)] && xyData[1] == xyData[2 * (m - 1) + 1];
    if (closed)
        --m;
    for (int c = 0; c < m; ++c) {
        const float r = xyData[2 * c] != 0 ? static_cast<float>(xyData[2 * c]) : TinyRadius;
        const auto y = static_cast<float>(xyData[2 * c + 1]);
        for (int i = 0; i < n; ++i) {
            float cs, sn;
            ringAngle(i, n, cs, sn);
            AddVertex(r * cs, y, r * sn);
        }
    }
    // An open profile of 4 points has 3 bands. A closed one given as 5 points keeps 4 and has 4
    // bands, the last running from point 3 to point 0.
    const int bands = closed ? m : m - 1;
    for (int c = 0; c < bands; ++c) {
        const int e = (c + 1) % m;
        for (int i = 0; i < n; ++i) {
            const int g = (i + 1) % n;
            AddFace({i + n * c, g + n * c, g + n * e, i + n * e});
        }
    }
    GenerateNormals2(CreaseAngle, 3);
}
