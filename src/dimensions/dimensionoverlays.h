// The dimension lines of the front and top views drawn over those views' own drawings,
// in light grey with their values. Nothing in the program starts this yet: it is for a
// caller that has just redrawn the 2D views.
#pragma once

#include "dimensiondrawing.h"

#include <QPainter>
#include <functional>

// One 2D view to draw on: its painter and the map from its model millimetres (X across,
// Y or Z down) to the painter's device pixels.
struct OverlayView {
    QPainter* painter = nullptr;
    std::function<QPointF(double h, double v)> toPixels;
    double pixelsPerMm = 1;
};

constexpr double OverlayLineOffset = 120; // the line 120 above ("X") or left of ("Y") the stored one
const QColor OverlayColour(200, 200, 200);

// Records 1..DimensionCount of the front view (view code 1) on `front` and of the top view
// (2) on `top`, each with its value in 9 points; side-view records, notes and deleted
// records are left out.
void DrawDimensionOverlays(const DimensionTable& table, const OverlayView& front, const OverlayView& top);
// One line on a view: as the canvas's, moved by the line offset, with its extension
// lines in `colour` too. The geometry is the caller's and stays as it was.
void DrawDimensionLineOn(const OverlayView& view, DimensionLineGeometry g, const QString& axis, const QColor& colour);
