// The Miscellaneous routines of the object layer, which the 3D scene builds every piece
// with: a prism extruded from a bottom and a top outline, and a turn of a whole builder.
#pragma once

#include "core/rmtypes.h"

#include <vector>

class MeshBuilder;

// Fills the empty `builder` with a prism: vertex 2i on the bottom outline at height
// `base` (rounded halves to even), vertex 2i + 1 on the top outline `height` above it.
// An outline is pairs x, z; a repeated closing point of the bottom outline is dropped.
// A missing outline (null) takes the other one. Returns false and builds nothing for an
// outline of fewer than two points or a top outline shorter than the bottom one.
bool ExtrudeOutline(MeshBuilder& builder, const std::vector<double>* bottom, const std::vector<double>* top,
                    double base, float height, float CreaseAngle);

// Turns every vertex (keeping its distance from the origin) and every normal (coming out
// unit length) of `builder` about the axis through the origin by `theta` radians.
void RotateMeshBuilder(MeshBuilder& builder, float ax, float ay, float az, float theta);

RmVector MakeVector(float x, float y, float z);
