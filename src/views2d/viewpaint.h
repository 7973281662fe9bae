// Painting a view into any QPainter (the widget, a test image, paper) from the views'
// scenes and a view transform.
#pragma once

#include "views2d.h"
#include "viewtransform.h"

#include <QImage>
#include <QPointF>
#include <QSize>

class QPainter;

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
