// A test run again in a child process on offscreen screens made for it: the pixel ratios
// and text sizes of desktops that the run's own screens may lack.
#pragma once

#include <QByteArray>

// Whether this process is such a child. A child never starts one of its own: were its
// screens not what it was given, each copy would start another.
bool isScreensChild();

// One offscreen screen of 1600 × 1200 pixels at `logicalDpi` (96 is one device pixel to a
// pixel at the usual text size), as runOnScreens takes it.
QByteArray oneScreenAt(int logicalDpi);

// Runs the current test in a child on the offscreen screens `screens` (their JSON list),
// Qt's scale factors rounded by `rounding`, and passes on its result. The child's scaling
// is set here, not inherited: a desktop's rounding of the scale factor
// (QT_SCALE_FACTOR_ROUNDING_POLICY set to Round takes 1.5 to 2) or its forced factors and
// dpi would give it other ratios. It runs in its own process group, so a child that does
// not end is ended with all it started.
void runOnScreens(const QByteArray& screens, const char* rounding);
