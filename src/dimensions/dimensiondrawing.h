// The three-view dimension drawing: its scale on the canvas, the layout of the views,
// the snap markers at the piece corners, the value labels, and the painting of the
// outlines, dotted auxiliary lines and dimension lines onto any QPainter.
#pragma once

#include "model/capacities.h"
#include "model/design.h"
#include "model/dimensionextents.h"
#include "model/records.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QPainter;

// The canvas's user scale: a rectangle of drawing units (model mm) shown over the
// canvas's pixels. The canvas is drawn in device pixels so that fractional scales and
// the pens' widths stay exact.
struct CanvasScale {
    double Left = 0, Top = 0;
    double Width = 1, Height = 1;
    QSize Pixels{1, 1};

    QPointF toPixels(double h, double v) const;
    QPointF toCanvas(QPointF pixel) const;
    double unitsPerPixelH() const { return Width / Pixels.width(); }
    double unitsPerPixelV() const { return Height / Pixels.height(); }
};

// The snap markers of the last redraw: entry n (1..count) holds the marker's view
// coordinates and its view (1 front, 2 top, 3 side). Entry 0 is never used.
struct SnapMarkerTable {
    std::array<double, Capacity::DimensionLines + 1> H{}, V{}, ViewCode{};
    int count = 0;
};

// What a redraw reads besides the design and the records.
struct DrawingOptions {
    int zoomValue = 2;  // sunpo_zoom's value and maximum
    int zoomMax = 40;
    QPointF zoomCentre; // DimensionZoomCentre, canvas units
    bool hideAuxiliaryLines = false; // Check2
    bool colourByPart = false;       // Check3
    std::function<QColor(int16_t partsRow)> partColour; // the colour table by PartsRow
};

// Where one record's value label stands after a redraw, in canvas units.
struct LabelPlacement {
    bool shown = false;
    QString text;
    double left = 0, top = 0;
    double points = 6;
};

// Everything a redraw computes: the canvas scale, the markers and the labels of
// records 1..DimensionCount (index 0 unused). `drawn` is false for a design without
// pieces, whose canvas keeps what it showed.
struct DimensionFrame {
    bool drawn = false;
    CanvasScale scale;
    std::vector<LabelPlacement> labels;
};

constexpr double DimensionDrawingUnit = 120;
constexpr double MarkerPixels = 7;          // 105 twips, the same size at every zoom
const QColor DimensionLineColour(255, 0, 255);

// ZoomFactor: the bar's maximum less its value plus 1; larger shows more at once.
int dimensionZoomFactor(int zoomValue, int zoomMax);
// The canvas scale for the design's extents, the canvas's pixel size and the zoom.
CanvasScale dimensionCanvasScale(const DimensionExtents& e, QSize pixels, int zoomFactor, QPointF centre);
// Sets DrawingUnit and the origins of the views from the extents (record origins stay).
void layOutDimensionViews(const DimensionExtents& e, DimensionLayout& layout);
// The record origin by view code (1 front, 2 top, 3 side); any other code leaves it.
void setRecordOrigin(DimensionLayout& layout, int viewCode);

// The font of a value label at `points` on the screen (in the pixels the points have at
// 96 dpi, windowPixels), and the label's point size at a zoom value: 3/8 of (value - 1),
// or 6 points while 2/8 of it is below 6.
QFont dimensionLabelFont(double points);
double dimensionLabelPoints(int zoomValue);
// The text of a dimension's label: the whole part of its value.
QString dimensionValueText(double value);

// A marker at every distinct corner pair of every piece in the three views, in the
// corner order of each piece; a pair already marked (in any view) gets none. At most
// 1000 markers: further corners are left without one.
void placeSnapMarkers(Design& design, SnapMarkerTable& markers);
// Canvas position of a view coordinate of view `viewCode`.
QPointF canvasPoint(const DimensionLayout& layout, int viewCode, double h, double v);

// The whole redraw: scale, layout, markers and label places. Leaves the record origins
// at those of the last record drawn, as the label placing expects.
DimensionFrame layOutDimensionDrawing(Design& design, const DimensionTable& table, const DimensionExtents& e,
                                      const DrawingOptions& options, QSize pixels, DimensionLayout& layout,
                                      SnapMarkerTable& markers);

// Paints the dotted auxiliary lines, the outlines and the dimension lines of a frame
// (not the markers or labels, which are controls on the canvas).
void paintDimensionDrawing(QPainter& painter, Design& design, const DimensionTable& table,
                           const DimensionExtents& e, const DimensionLayout& layout, const DimensionFrame& frame,
                           const DrawingOptions& options);

// One dimension line: the line between the ends (sorted, the anchors kept in order),
// black extension lines from the anchors, arrowheads 10 long inside the line (a third
// of the span from 16 to 20), or for a span of 15 or less outside with the line drawn
// again 20 longer at both ends. Any axis but "X" and "Y" gives no segment.
struct DimensionLineGeometry {
    PointHV anchorStart, anchorEnd, lineStart, lineEnd;
};
struct DimensionSegment {
    PointHV from, to;
    bool extension = false; // an extension line rather than the line or an arrowhead
};
std::vector<DimensionSegment> dimensionLineSegments(DimensionLineGeometry g, const QString& axis);

// Draws the segments, mapping their coordinates to device pixels through `map`.
void drawDimensionSegments(QPainter& painter, const std::vector<DimensionSegment>& segments,
                           const std::function<QPointF(const PointHV&)>& map, const QColor& colour,
                           const QColor& extensionColour);
// The canvas's twin: DrawDimensionLine in canvas units on the canvas scale.
void DrawDimensionLine(QPainter& painter, const CanvasScale& scale, const DimensionLineGeometry& g,
                       const QString& axis, const QColor& colour);
