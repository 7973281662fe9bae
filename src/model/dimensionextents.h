// The design's extents as the dimension drawing measures them when its mode is entered:
// the largest and smallest X, Y and Z over the pieces, and how far the value labels
// reach to the right.
#pragma once

#include "design.h"

#include <cstdint>

// The largest values start from 0 and the smallest from 9999999, so an empty design
// keeps these and no largest value is ever below 0.
using DimensionExtents = DesignBox;

// The drawing's origins as its last redraw or printout left them (all 0 before the first).
struct DimensionOrigins {
    double OriginH = 0;
    double FrontOriginV = 0;
    double TopOriginV = 0;
    double SideBase = 0;
    double DrawingUnit = 0;
    double RecordOriginH = 0; // written here per record; kept for the label placing
    double RecordOriginV = 0;
};

// Measures pieces 1..PieceCount from their geometry in their own orientation.
inline DimensionExtents measurePieceExtents(Design& design) { return measureDesignBox(design); }

// The largest LabelPos.h plus its record origin over records 1..count (deleted records
// and notes included), 0 when there is none. Writes the record origins into `origins`
// as it goes, as the label placing expects to find the last one.
double measureLabelExtents(const DimensionLine* records, int count, const DimensionExtents& extents,
                           DimensionOrigins& origins);
