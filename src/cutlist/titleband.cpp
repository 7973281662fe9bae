// Where a printout's title stands in its band, by the ink of its letters.
#include "cutlist/titleband.h"

#include "platform/printdocument.h"

#include <QFontMetricsF>

double inkCentredTop(const PrintDocument& doc, const QString& title, double top, double bottom)
{
    // Measured at a size where the whole pixels of the screen's metrics are too small to
    // matter, then brought to the document's units through the height of a line.
    QFont large = doc.font();
    large.setPixelSize(1000);
    const QFontMetricsF fm(large);
    const QRectF ink = fm.tightBoundingRect(title); // from the baseline, up is negative
    const double unit = doc.textHeight() / fm.height();
    // A text is placed by its top, which lies one ascent above its baseline.
    return (top + bottom) / 2 - (fm.ascent() + ink.center().y()) * unit;
}
