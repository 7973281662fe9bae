// The mapping of a view's model millimetres to the pixels it is painted in.
#pragma once

#include <QPointF>
#include <QSize>

// Maps model millimetres of a view to device pixels.
struct ViewTransform {
    double OriginX = 0;       // model mm at the left edge
    double OriginY = 0;       // model mm at the top edge
    double PixelsPerMm = 0.2;
    QSize PixelSize;          // the area painted

    QPointF toPixels(double x, double y) const { return {(x - OriginX) * PixelsPerMm, (y - OriginY) * PixelsPerMm}; }
    QPointF toModel(QPointF px) const { return {OriginX + px.x() / PixelsPerMm, OriginY + px.y() / PixelsPerMm}; }
};
