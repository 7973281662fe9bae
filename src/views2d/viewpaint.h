// Painting a view into any QPainter (the widget, a test image, paper) from the views'
// scenes and a view transform.
#pragma once

#include "views2d.h"

#include <QImage>
#include <QPointF>
#include <QSize>

class QPainter;

// Maps model millimetres of a view to device pixels.
struct ViewTransform {
    double OriginX = 0;       // model mm at the left edge
    double OriginY = 0;       // model mm at the top edge
    double PixelsPerMm = 0.2;
    QSize PixelSize;          // the area painted

    QPointF toPixels(double x, double y) const { return {(x - OriginX) * PixelsPerMm, (y - OriginY) * PixelsPerMm}; }
    QPointF toModel(QPointF px) const { return {OriginX + px.x() / PixelsPerMm, OriginY + px.y() / PixelsPerMm}; }
};

// The transform of a view at its current origin and zoom (ViewScale twips per mm, 15
// twips a pixel), painting an area of `pixelSize`.
ViewTransform viewTransform(const ViewState& state, ViewId view, QSize pixelSize);

// The wood-grain pictures: X for a piece whose length runs across the view, Y up and
// down, Z a view onto its end.
struct GrainPictures {
    QImage X, Y, Z;
};
// Loads "mokume_X.bmp", "mokume_Y.bmp" and "mokume_Z.bmp" from `folder`, finding the
// names without regard to letter case. A missing picture stays null and its images
// are filled with the plain wood colour.
GrainPictures loadGrainPictures(const QString& folder);
// A picture of `folder` found by its name without regard to letter case (files copied
// from Windows keep whatever case they had); null when there is none.
QImage loadImageIgnoringCase(const QString& folder, const QString& name);

void paintFrontView(QPainter& painter, const Views2D& views, const ViewTransform& t, const GrainPictures& grain);
void paintTopView(QPainter& painter, const Views2D& views, const ViewTransform& t, const GrainPictures& grain);
