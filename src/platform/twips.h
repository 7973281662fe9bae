// Window geometry in twips (1/1440 inch), as every window's control table gives it.
// The screen is taken at 96 dpi: 15 twips a pixel.
#pragma once

#include <QRect>

constexpr double TwipsPerPixel = 15.0;

int twipsToPixels(double twips);
double pixelsToTwips(double pixels);
QRect twipsRect(double left, double top, double width, double height);
