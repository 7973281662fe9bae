// Vector and matrix arithmetic of the engine (left-handed, row vectors), and the
// colour and vector helpers the object layer calls by their classic names.
#pragma once

#include "rmtypes.h"

#include <cstdint>

namespace rmcore {

RmVector operator+(RmVector a, RmVector b);
RmVector operator-(RmVector a, RmVector b);
RmVector operator*(RmVector a, float s);
float dot(RmVector a, RmVector b);
RmVector cross(RmVector a, RmVector b);
float length(RmVector a);
// A zero vector stays zero instead of becoming NaN.
RmVector normalised(RmVector a);
// Rodrigues' rotation; a zero axis is no turn.
RmVector rotated(RmVector v, RmVector axis, float theta);

RmMatrix operator*(const RmMatrix& a, const RmMatrix& b);
RmVector transformPoint(RmVector p, const RmMatrix& m);
RmVector transformDirection(RmVector d, const RmMatrix& m);
// Inverse of an affine matrix; a singular one gives the identity.
RmMatrix inverseAffine(const RmMatrix& m);
RmMatrix rotationMatrix(RmVector axis, float theta);
RmMatrix scaleMatrix(float x, float y, float z);
RmMatrix translationMatrix(float x, float y, float z);
// Rows x, y, z axes from a direction (z) and an up vector, position in the last row.
RmMatrix frameMatrix(RmVector dir, RmVector up, RmVector position);

// Unpacked colour channels 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba unpackColour(uint32_t packed);
uint32_t packColour(float r, float g, float b, float a);

} // namespace rmcore

// The classic retained-mode helpers: packed colours 0xAARRGGBB and three vector functions.
uint32_t D3DRMCreateColorRGB(float red, float green, float blue);
uint32_t D3DRMCreateColorRGBA(float red, float green, float blue, float alpha);
float D3DRMColorGetRed(uint32_t colour);
float D3DRMColorGetGreen(uint32_t colour);
float D3DRMColorGetBlue(uint32_t colour);
float D3DRMColorGetAlpha(uint32_t colour);
float D3DRMVectorModulus(const RmVector* v);
// Rotates v about axis by theta and returns a unit vector in the turned direction.
RmVector* D3DRMVectorRotate(RmVector* result, const RmVector* v, const RmVector* axis, float theta);
RmVector* D3DRMVectorScale(RmVector* result, const RmVector* v, float factor);
// A colour with red in the low byte and an alpha 0..1, packed as the engine wants it.
uint32_t d3dVBColorA(int32_t colour, float alpha);
