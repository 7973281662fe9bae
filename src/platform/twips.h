// Window geometry in twips (1/1440 inch), as every window's control table gives it.
// The screen is taken at 96 dpi: 15 twips a pixel.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

constexpr double TwipsPerPixel = 15.0;

int twipsToPixels(double twips);
double pixelsToTwips(double pixels);
QRect twipsRect(double left, double top, double width, double height);
// The screen point `left` and `top` twips from the outer top-left corner of `window`'s
// frame, the corner the old forms measured a window's Left and Top at.
QPoint twipsFromFrame(const QWidget& window, double left, double top);
