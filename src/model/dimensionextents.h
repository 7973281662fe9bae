// The design's extents as the dimension drawing measures them when its mode is entered:
// the largest and smallest X, Y and Z over the pieces, and how far the value labels
// reach to the right.
#pragma once

#include "design.h"

#include <cstdint>

// The largest values start from 0 and the smallest from 9999999, so an empty design
// keeps these and no largest value is ever below 0.
using DimensionExtents = DesignBox;

// Where the three views of the dimension drawing lie, as its last redraw or printout
// left them (all 0 before the first). A canvas coordinate is a view coordinate minus
// its view's origin; the side view's horizontal origin is SideBase - (Width + 4u).
struct DimensionLayout {
    double FrontOriginV = 0; // front and side views, vertical
    double Depth = 0;        // depth of the design
    double OriginH = 0;      // front and top views, horizontal
    double TopOriginV = 0;
    double Width = 0;        // width of the design
    double SideBase = 0;
    double RecordOriginH = 0; // origin of the record drawn last; kept for the label placing
    double RecordOriginV = 0;
    double DrawingUnit = 0;   // u, 120 once drawn
};

// Measures pieces 1..PieceCount from their geometry in their own orientation.
inline DimensionExtents measurePieceExtents(Design& design) { return measureDesignBox(design); }

// The largest LabelPos.h plus its record origin over records 1..count (deleted records
// and notes included), 0 when there is none. Writes the record origins into `origins`
// as it goes, as the label placing expects to find the last one.
double measureLabelExtents(const DimensionLine* records, int count, const DimensionExtents& extents,
                           DimensionLayout& origins);
