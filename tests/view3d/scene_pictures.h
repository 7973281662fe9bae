// Pictures of the 3D scene for comparison: what the view shows and which piece a pick at
// each point of a grid finds, and the reference pictures kept beside the tests.
#pragma once

#include "view3d/scene3d.h"

#include <QImage>
#include <QString>
#include <vector>

struct ScenePicture {
    QImage image;
    std::vector<int> picks; // the piece nearest the viewer at each grid point, 0 for none
};

// Renders `scene` and records its picture and picks (every `step` pixels).
ScenePicture takeScenePicture(Scene3D& scene, int step = 12);

// The number of pixels where any channel differs by more than `tolerance`.
int differingPixels(const QImage& a, const QImage& b, int tolerance);

// The reference picture `name` (a PNG in tests/view3d/pictures). A missing or different
// reference gets the actual picture written next to the test binary, to inspect or to
// take as the new reference.
QImage referencePicture(const QString& name);
void keepActualPicture(const QString& name, const QImage& actual);
