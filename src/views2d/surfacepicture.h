// A view's retained surface painted over the view's background and kept as a picture.
// The next paint at the same size, place and scale paints again only the rectangles
// where figures changed, came or went, each from the background up with every figure
// that reaches into it, in drawing order: every pixel is the one a whole painting gives.
#pragma once

#include "viewscene.h"
#include "viewtransform.h"

#include <QImage>
#include <QRect>
#include <optional>
#include <vector>

class QPainter;

// The view's background, then the grid and the figures of `s`, as `t` maps them.
void paintSurface(QPainter& painter, const RetainedSurface& s, const ViewTransform& t);

class SurfacePicture {
public:
    // The picture of `s` under `t`, of t.PixelSize (which must not be empty).
    const QImage& paint(const RetainedSurface& s, const ViewTransform& t);
    // The next paint paints the whole picture.
    void drop() { image_ = QImage(); }
    // The rectangles the last paint painted (all of the picture, some of it or none).
    const std::vector<QRect>& repainted() const { return repainted_; }

private:
    void paintAll(const RetainedSurface& s, const ViewTransform& t);

    QImage image_;
    ViewTransform transform_;
    std::optional<GridSpec> grid_;
    std::vector<SurfaceFigure> figures_;
    std::vector<QRect> boxes_; // the pixels each of figures_ may touch
    std::vector<QRect> repainted_;
};
