// Twips to pixels with halves to even, as the old forms converted them.
#include "twips.h"

#include "numbers.h"

int twipsToPixels(double twips) { return roundHalfEven(twips / TwipsPerPixel); }
double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}
