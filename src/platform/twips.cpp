// Twips to pixels with halves to even, as the old forms converted them.
#include "twips.h"

#include "numbers.h"

#include <QWidget>

int twipsToPixels(double twips) { return roundHalfEven(twips / TwipsPerPixel); }
double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QPoint twipsFromFrame(const QWidget& window, double left, double top)
{
    const QPoint corner = window.frameGeometry().topLeft();
    return {twipsToPixels(pixelsToTwips(corner.x()) + left), twipsToPixels(pixelsToTwips(corner.y()) + top)};
}
