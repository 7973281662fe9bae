// The dark pixels of a printed page, read row by row across a band of it: what tells
// whether words keep clear of the rules and lines drawn near them.
#pragma once

#include "pdf_facts.h"

#include <QImage>
#include <QString>

// The first page of a printout at 288 dpi, and its dark pixels in a band across it from
// `left` to `right` (points).
struct PageInk {
    PageInk(const QString& pdf, double left, double right)
        : image(pdfPageImage(pdf, 1, 288).convertToFormat(QImage::Format_Grayscale8)),
          left(static_cast<int>(left * scale)), right(static_cast<int>(right * scale))
    {
    }
    static constexpr double scale = 288 / 72.0; // pixels a point
    QImage image;
    int left, right;

    int width() const { return right - left; }
    // The dark pixels of the band in pixel row `y`.
    int in(int y) const
    {
        int ink = 0;
        for (int x = left; x < right; ++x)
            ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return ink;
    }
    bool isRule(int y) const { return in(y) >= width() * 9 / 10; }
    // The first pixel row below `y` (points) that a rule across the band darkens; the
    // image's height when there is none.
    int ruleBelow(double y) const
    {
        int row = static_cast<int>(y * scale);
        while (row < image.height() && !isRule(row))
            ++row;
        return row;
    }
};

// The white in points between a title and the lines of the band it stands in: under the
// band's upper line down to the title's first ink, and from its last ink down to the
// lower line. -1 for a side without a line.
struct BandClearance {
    double above = -1, below = -1;
};

// The band around the words of the first page's line that starts with `word`, read across
// their width (both lines of the band run wider than any title).
inline BandClearance bandClearance(const QString& pdf, const PdfPage& page, const QString& word)
{
    QRectF title = page.find(word);
    if (title.isEmpty())
        return {};
    const QRectF first = title;
    for (const PdfWord& w : page.words)
        if (w.box.center().y() > first.top() && w.box.center().y() < first.bottom())
            title |= w.box;
    const PageInk ink(pdf, title.left(), title.right());
    BandClearance c;
    // Nothing is printed above the band: the first rule from the top of the page is its upper line.
    int row = ink.ruleBelow(0);
    if (row >= ink.image.height())
        return c;
    while (row < ink.image.height() && ink.isRule(row))
        ++row;
    const int underUpper = row;
    while (row < ink.image.height() && ink.in(row) == 0)
        ++row;
    c.above = (row - underUpper) / ink.scale;
    while (row < ink.image.height() && !ink.isRule(row))
        ++row;
    if (row >= ink.image.height())
        return c;
    const int lower = row;
    while (row > underUpper && ink.in(row - 1) == 0)
        --row;
    c.below = (lower - row) / ink.scale;
    return c;
}
