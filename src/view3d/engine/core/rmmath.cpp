// Vector, matrix and colour arithmetic of the engine.
#include "rmmath.h"

#include <algorithm>
#include <cmath>

namespace rmcore {

// Stateless value arithmetic on vectors, 4x4 matrices and packed colours. The matrix builders rest
// on the vector functions: rotationMatrix turns the three unit axes with rotated, and
// inverseAffine sends the old translation through its freshly inverted 3x3 part. Points are rows
// standing left of the matrix, so a translation lives in the last row and a product a * b applies
// a first. Zero-length vectors and singular matrices are caught and answered with zero or the
// identity. The global functions at the end wrap the same arithmetic for callers that hold packed
// colours or pointers.
RmVector operator+(RmVector a, RmVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
RmVector operator-(RmVector a, RmVector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
RmVector operator*(RmVector a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(RmVector a, RmVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
RmVector cross(RmVector a, RmVector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(RmVector a) { return std::sqrt(dot(a, a)); }

RmVector normalised(RmVector a)
{
    const float len = length(a);
    // The negated comparison also catches a NaN length. Infinity is tested apart, because scaling
    // by 1 / infinity would turn an infinite component into NaN; finite components near 1e20
    // overflow the squared sum and end here too.
    if (!(len > 0) || !std::isfinite(len))
        return {};
    return a * (1.0f / len);
}

RmVector rotated(RmVector v, RmVector axis, float theta)
{
    const RmVector k = normalised(axis);
    if (dot(k, k) == 0)
        return v;
    const float c = std::cos(theta), s = std::sin(theta);
    // The part of v along k stays, the rest turns in the plane across k. With v = (1,0,0), k =
    // (0,0,1) and a quarter turn, only cross(k, v) remains and gives (0,1,0). Theta is in radians.
    return v * c + cross(k, v) * s + k * (dot(k, v) * (1 - c));
}

RmMatrix operator*(const RmMatrix& a, const RmMatrix& b)
{
    RmMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

// Takes w as 1 and never reads the fourth column, so there is no perspective divide; a projection
// needs its own arithmetic.
RmVector transformPoint(RmVector p, const RmMatrix& m)
{
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

// Leaves out the last row, so moving an object does not change its directions. The length is not
// restored after a scaling matrix.
RmVector transformDirection(RmVector d, const RmMatrix& m)
{
    return {d.x * m.m[0][0] + d.y * m.m[1][0] + d.z * m.m[2][0],
            d.x * m.m[0][1] + d.y * m.m[1][1] + d.z * m.m[2][1],
            d.x * m.m[0][2] + d.y * m.m[1][2] + d.z * m.m[2][2]};
}

// Inverts the 3x3 part by cofactors over the determinant and ignores the fourth column of m.
RmMatrix inverseAffine(const RmMatrix& m)
{
    const float(&a)[4][4] = m.m;
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (det == 0 || !std::isfinite(det))
        return {};
    const float inv = 1.0f / det;
    RmMatrix r;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    const RmVector t{a[3][0], a[3][1], a[3][2]};
    // Undoing p * A + t means (p - t) * inverse(A), so the new translation is -t * inverse(A). A
    // scale of 2 with a shift of 4 in x gives 0.5 and -2: 1 maps to 6, and 6 * 0.5 - 2 is 1 again.
    const RmVector it = transformDirection(t, r) * -1.0f;
    r.m[3][0] = it.x;
    r.m[3][1] = it.y;
    r.m[3][2] = it.z;
    return r;
}

RmMatrix rotationMatrix(RmVector axis, float theta)
{
    RmMatrix r;
    // With row vectors, each row of a turn is the image of one unit axis. A zero axis leaves all
    // three in place and yields the identity.
    const RmVector rows[3] = {rotated({1, 0, 0}, axis, theta), rotated({0, 1, 0}, axis, theta),
                              rotated({0, 0, 1}, axis, theta)};
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] = rows[i].x;
        r.m[i][1] = rows[i].y;
        r.m[i][2] = rows[i].z;
    }
    return r;
}

RmMatrix scaleMatrix(float x, float y, float z)
{
    RmMatrix r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

RmMatrix translationMatrix(float x, float y, float z)
{
    RmMatrix r;
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

RmMatrix frameMatrix(RmVector dir, RmVector up, RmVector position)
{
    const RmVector z = normalised(dir);
    // Removes from up its share along z, so the caller's up need not be perpendicular to the
    // direction.
    RmVector y = normalised(up - z * dot(up, z));
    if (dot(y, y) == 0) // up along the direction: any perpendicular will do
        y = normalised(std::fabs(z.y) < 0.9f ? cross(z, {1, 0, 0}) * -1.0f : cross(z, {0, 0, 1}));
    // The order y, z matters: swapping the operands would mirror the frame.
    const RmVector x = cross(y, z);
    RmMatrix r;
    const RmVector rows[4] = {x, y, z, position};
    for (int i = 0; i < 4; ++i) {
        r.m[i][0] = rows[i].x;
        r.m[i][1] = rows[i].y;
        r.m[i][2] = rows[i].z;
    }
    if (dot(z, z) == 0) { // no direction: keep the identity turn
        r = translationMatrix(position.x, position.y, position.z);
    }
    return r;
}

static uint32_t channel(float v)
{
    // Negative values and NaN both fail this test and become 0, so nothing out of range reaches
    // lround.
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    return static_cast<uint32_t>(std::lround(v * 255.0f));
}

Rgba unpackColour(uint32_t c)
{
    return {((c >> 16) & 255) / 255.0f, ((c >> 8) & 255) / 255.0f, (c & 255) / 255.0f, ((c >> 24) & 255) / 255.0f};
}

// Clamps each channel separately and rounds to the nearest byte, so bytes from unpackColour
// survive the round trip. For example (1, 0.5, 0, 1) packs to 0xFFFF8000, since 127.5 rounds to
// 128.
uint32_t packColour(float r, float g, float b, float a)
{
    return channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

} // namespace rmcore

uint32_t D3DRMCreateColorRGB(float red, float green, float blue)
{
    return rmcore::packColour(red, green, blue, 1.0f);
}

uint32_t D3DRMCreateColorRGBA(float red, float green, float blue, float alpha)
{
    return rmcore::packColour(red, green, blue, alpha);
}

float D3DRMColorGetRed(uint32_t colour) { return rmcore::unpackColour(colour).r; }
float D3DRMColorGetGreen(uint32_t colour) { return rmcore::unpackColour(colour).g; }
float D3DRMColorGetBlue(uint32_t colour) { return rmcore::unpackColour(colour).b; }
float D3DRMColorGetAlpha(uint32_t colour) { return rmcore::unpackColour(colour).a; }

float D3DRMVectorModulus(const RmVector* v) { return v ? rmcore::length(*v) : 0.0f; }

// Result may be the same object as v or axis, as both are read before it is written. A null
// argument leaves it untouched.
RmVector* D3DRMVectorRotate(RmVector* result, const RmVector* v, const RmVector* axis, float theta)
{
    if (!result || !v || !axis)
        return result;
    *result = rmcore::normalised(rmcore::rotated(*v, *axis, theta));
    return result;
}

// The operator is called by its qualified name because RmVector is a global type, so lookup from
// here would not find it in rmcore.
RmVector* D3DRMVectorScale(RmVector* result, const RmVector* v, float factor)
{
    if (!result || !v)
        return result;
    *result = rmcore::operator*(*v, factor);
    return result;
}

// Swaps red and blue: 0x000000FF with alpha 1 becomes 0xFFFF0000. The top byte of colour is
// dropped, and the packColour call supplies only the alpha byte.
uint32_t d3dVBColorA(int32_t colour, float alpha)
{
    const auto c = static_cast<uint32_t>(colour);
    const uint32_t r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
    return rmcore::packColour(0, 0, 0, alpha) | r << 16 | g << 8 | b;
}
