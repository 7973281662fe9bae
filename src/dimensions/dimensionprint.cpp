// The two dimension drawing printouts: page fit, title block, outlines and dimension
// lines on the printing layer's document.
#include "dimensionprint.h"

#include "platform/numbers.h"
#include "platform/printdocument.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The printouts name no font face; this one has the Japanese texts and even digits.
const QString PrintFont = QStringLiteral("ＭＳ ゴシック");
constexpr double u = DimensionDrawingUnit;

struct Spans {
    double W, H, D;
};
Spans spans(const DimensionExtents& e) { return {e.MaxX - e.MinX, e.MaxY - e.MinY, e.MaxZ - e.MinZ}; }

// True when the drawing is wider than the page's shape. Without height and depth the
// drawing counts as wide whenever it has any width, and never divides by zero.
bool widerThanPage(double across, double down, double pageWidth, double pageHeight)
{
    if (!(down > 0))
        return across > 0;
    return pageWidth / pageHeight < across / down;
}

QSizeF atLeastOne(double w, double h)
{
    return {std::max(1.0, double(roundHalfEven(w))), std::max(1.0, double(roundHalfEven(h)))};
}

// The printed value: the whole number at or below it, with the blank of its sign.
QString printedValue(double value)
{
    const double whole = std::floor(value);
    return (whole < 0 ? QString() : QStringLiteral(" ")) + QString::number(static_cast<long long>(whole));
}

void printAt(PrintDocument& doc, double x, double y, const QString& text)
{
    doc.CurrentX = x;
    doc.CurrentY = y;
    doc.print(text);
}

// The title box with the title, then the items after it, each 100 after the last; the
// width measured after an item may differ from the item printed (the file item).
struct TitleItem {
    QString printed, measured;
};
double printTitleBlock(PrintDocument& doc, const DimensionPrintInput& in, double sw,
                       const std::vector<TitleItem>& items)
{
    doc.setFont(PrintFont, 15);
    doc.ForeColor = Qt::black;
    doc.box(100, 50, sw - 200, doc.textHeight(QStringLiteral(" ")) + 70, QColor(Qt::black));
    const QString title = in.text(177, QStringLiteral("寸法図"));
    printAt(doc, 110, 60, title);
    const double blank = doc.textWidth(QStringLiteral(" "));
    double x = std::trunc(100 + 100 + doc.textWidth(title) + 100);
    doc.setFont(PrintFont, 9);
    for (const TitleItem& item : items) {
        printAt(doc, x, 70, item.printed);
        x = std::trunc(x + doc.textWidth(item.measured.isEmpty() ? item.printed : item.measured) + 100);
    }
    return blank;
}

// The work-name item: its label, a blank (the other edition's label has none of its
// own) and the design's title.
QString workNameItem(const DimensionPrintInput& in)
{
    QString label = in.text(85, QStringLiteral("作品名 "));
    if (!label.endsWith(QLatin1Char(' ')))
        label += QLatin1Char(' ');
    return label + in.designTitle;
}

QString dateItem(const DimensionPrintInput& in)
{
    return in.text(156, QStringLiteral("作成日 ")) + in.now.toString(QStringLiteral(" yyyy/MM/dd")) +
           in.now.toString(QStringLiteral(" HH:mm"));
}

// The outlines of every piece, with (h, v) of each view's top-left corner on paper.
void printOutlines(PrintDocument& doc, const DimensionPrintInput& in, int width,
                   const std::function<QPointF(int view, double h, double v)>& place)
{
    doc.DrawWidth = width;
    const int pieces = std::clamp(in.design.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= pieces; ++i) {
        const PieceRecord& p = in.design.Pieces[i];
        PieceGeometry g;
        GetPieceGeometry(in.design, i, p.Orientation, g);
        const QColor c = in.colourByPart && in.partColour ? in.partColour(p.PartsRow) : QColor(Qt::black);
        const auto box = [&](int view, double h, double v, double dh, double dv) {
            const QPointF a = place(view, h, v);
            doc.box(a.x(), a.y(), a.x() + dh, a.y() + dv, c);
        };
        box(1, p.X, p.Y, g.FrontWidth, g.Height);
        box(2, p.X, p.Z, g.TopWidth, g.Depth);
        box(3, p.Z, p.Y, g.SideWidth, g.Height);
    }
}

// Anchors at their record origin, the line `offset` above ("X") or left of ("Y") the
// stored one and level with its start.
DimensionLineGeometry paperLine(const DimensionLine& r, double rh, double rv, double offset)
{
    DimensionLineGeometry g;
    g.anchorStart = {r.AnchorStart.h - rh, r.AnchorStart.v - rv};
    g.anchorEnd = {r.AnchorEnd.h - rh, r.AnchorEnd.v - rv};
    if (r.Axis == QLatin1String("X")) {
        g.lineStart = {r.LineStart.h - rh, r.LineStart.v - rv - offset};
        g.lineEnd = {r.LineEnd.h - rh, r.LineStart.v - rv - offset};
    } else {
        g.lineStart = {r.LineStart.h - rh - offset, r.LineStart.v - rv};
        g.lineEnd = {r.LineStart.h - rh - offset, r.LineEnd.v - rv};
    }
    return g;
}

// The live records in order, each with the record origin `origin` sets for its view
// (a note keeps the one before), in 8 points and line width 1.
void printRecords(PrintDocument& doc, const DimensionPrintInput& in, DimensionLayout& l,
                  const std::function<void(DimensionLayout&, int viewCode)>& origin,
                  const std::function<void(const DimensionLine&, double rh, double rv)>& print)
{
    doc.DrawWidth = 1;
    doc.setFont(PrintFont, 8);
    const int count = std::clamp(in.table.DimensionCount, 0, Capacity::DimensionLines);
    for (int i = 1; i <= count; ++i) {
        const DimensionLine& r = in.table.DimensionLines[static_cast<size_t>(i)];
        if (r.Value == 0)
            continue;
        origin(l, r.ViewCode);
        print(r, l.RecordOriginH, l.RecordOriginV);
    }
}

// A live record's line on paper and the top-left of its value; nothing for a note.
struct PrintedRecord {
    DimensionLineGeometry line;
    QPointF value;
};
std::optional<PrintedRecord> printedRecord(const DimensionLine& r, double rh, double rv, double labelHeight)
{
    // A horizontal dimension's value stands where the canvas puts its label.
    if (r.Axis == QLatin1String("X"))
        return PrintedRecord{paperLine(r, rh, rv, u), {r.LabelPos.h - rh, r.LabelPos.v - rv - u - labelHeight}};
    if (r.Axis == QLatin1String("Y"))
        return PrintedRecord{paperLine(r, rh, rv, u), {r.LabelPos.h - rh - u, r.LabelPos.v - rv - 5}};
    return std::nullopt;
}

// How many times larger the page's scale must be for the outlines, the lines and the
// values to stay on the page with the drawing moved down as printed. The fit by shape
// leaves little room under the front view on a landscape page, and a label may stand
// anywhere; 1 when everything is on the page. Texts grow with the scale, points do not.
double growthToShowAll(PrintDocument& doc, const DimensionPrintInput& in, DimensionLayout& l, QSizeF fit,
                       double labelHeight)
{
    constexpr double margin = u; // a drawing unit clear of the edge
    const double acrossRoom = fit.width() - margin;
    const double downRoom = fit.height() - (fit.height() + fit.width()) / 30 - margin;
    double k = 1;
    const auto reach = [&k](double at, double size, double room) {
        if (at > 0 && room - size > 0)
            k = std::max(k, at / (room - size));
    };
    const auto point = [&](PointHV p) {
        reach(p.h, 0, acrossRoom);
        reach(p.v, 0, downRoom);
    };
    const DimensionExtents& e = in.extents;
    const QPointF frontCorner = canvasPoint(l, 1, e.MaxX, e.MaxY), sideCorner = canvasPoint(l, 3, e.MaxZ, e.MaxY);
    point({std::max(frontCorner.x(), sideCorner.x()), std::max(frontCorner.y(), sideCorner.y())});
    printRecords(doc, in, l, setRecordOrigin, [&](const DimensionLine& r, double rh, double rv) {
        const std::optional<PrintedRecord> printed = printedRecord(r, rh, rv, labelHeight);
        if (!printed)
            return;
        for (PointHV p : {printed->line.anchorStart, printed->line.anchorEnd, printed->line.lineStart,
                          printed->line.lineEnd})
            point(p);
        const QString value = printedValue(r.Value);
        reach(printed->value.x(), doc.textWidth(value), acrossRoom);
        reach(printed->value.y(), doc.textHeight(value), downRoom);
    });
    return k;
}

// The paper's layout of the drawing printout: every origin 200 larger than the canvas's,
// the depth 200 less.
void layOutPaper(const DimensionExtents& e, DimensionLayout& l)
{
    l.DrawingUnit = u;
    l.Depth = e.MaxZ - e.MinZ - 200;
    l.Width = e.MaxX - e.MinX;
    l.TopOriginV = e.MinZ - 4 * u + 200;
    l.SideBase = e.MinZ - 6 * u + 200;
    l.FrontOriginV = (e.MinY - 4 * u) - (6 * u + l.Depth) + 200;
    l.OriginH = e.MinX - 5 * u + 200;
}

// The layout the file-name printout leaves behind; it places its views by fixed margins.
void layOutPaperWithFile(const DimensionExtents& e, DimensionLayout& l)
{
    const auto [W, H, D] = spans(e);
    l.Depth = D + 600;
    l.Width = W;
    l.TopOriginV = e.MinZ - 300;
    l.SideBase = D + 300;
    l.FrontOriginV = e.MinY - (D + 300);
    l.OriginH = e.MinX - 300;
    l.DrawingUnit = (H + W) * 0.7 / 4;
}

} // namespace

QSizeF dimensionPageFit(const DimensionExtents& e, double labelExtents, double pw, double ph)
{
    const auto [W, H, D] = spans(e);
    const bool wide = widerThanPage(W + D, H + D, pw, ph);
    const double drawingWidth = 1.2 * ((W + D) + 7 * 180);
    if (pw < ph) {
        if (wide) {
            const double sw = roundHalfEven(drawingWidth);
            return atLeastOne(sw, sw * 1.4);
        }
        const double sh = roundHalfEven(1.2 * ((H + D) + 7 * 180));
        return atLeastOne(sh * 0.7, sh);
    }
    if (wide) {
        // The labels' reach and the drawing's own width, so that a drawing with few or
        // no dimension lines still fits the page.
        const double sw = roundHalfEven(std::max(labelExtents + 200, drawingWidth));
        return atLeastOne(sw, sw * 0.7);
    }
    const double sh = roundHalfEven((H + D) + 6 * 180);
    return atLeastOne(sh * 1.4, sh);
}

QSizeF dimensionPageFitWithFile(const DimensionExtents& e, double pw, double ph)
{
    const auto [W, H, D] = spans(e);
    const bool wide = widerThanPage(W + D, H + D, pw, ph);
    const bool portrait = pw < ph;
    if (wide) {
        const double sw = roundHalfEven(1.2 * (D + W + 420));
        return atLeastOne(sw, sw * (portrait ? 1.4 : 0.7));
    }
    const double sh = roundHalfEven(1.2 * (D + H + 420));
    return atLeastOne(sh * (portrait ? 0.7 : 1.4), sh);
}

void PrintDimensionLine(PrintDocument& doc, const DimensionLineGeometry& g, const QString& axis,
                        const QColor& colour)
{
    for (const DimensionSegment& s : dimensionLineSegments(g, axis))
        doc.line(s.from.h, s.from.v, s.to.h, s.to.v, s.extension ? QColor(Qt::black) : colour);
}

bool PrintDimensionDrawing(PrintDocument& doc, const DimensionPrintInput& in, DimensionLayout& l)
{
    if (in.design.PieceCount <= 0)
        return true;
    const QSizeF fit = dimensionPageFit(in.extents, in.labelExtents, doc.pageWidth(), doc.pageHeight());
    double sw = fit.width(), sh = fit.height();
    doc.setScale(0, 0, sw, sh);
    layOutPaper(in.extents, l);
    const double labelHeight = in.screenLabelHeight ? in.screenLabelHeight(dimensionLabelPoints(in.zoomValue)) : 0;
    if (const double k = growthToShowAll(doc, in, l, fit, labelHeight); k > 1) {
        sw = roundHalfEven(sw * k);
        sh = roundHalfEven(sh * k);
        doc.setScale(0, 0, sw, sh);
    }
    printTitleBlock(doc, in, sw,
                    {{workNameItem(in), {}}, {dateItem(in), {}}});
    doc.setScale(0, -(sh + sw) / 30, sw, sh); // the drawing a little lower than its layout
    printOutlines(doc, in, 2, [&l](int view, double h, double v) { return canvasPoint(l, view, h, v); });
    printRecords(doc, in, l, setRecordOrigin, [&](const DimensionLine& r, double rh, double rv) {
        if (const std::optional<PrintedRecord> printed = printedRecord(r, rh, rv, labelHeight)) {
            PrintDimensionLine(doc, printed->line, r.Axis, DimensionLineColour);
            printAt(doc, printed->value.x(), printed->value.y(), printedValue(r.Value));
        }
    });
    return doc.endDoc();
}

bool PrintDimensionDrawingWithFile(PrintDocument& doc, const DimensionPrintInput& in, DimensionLayout& l)
{
    if (in.design.PieceCount <= 0)
        return true;
    const DimensionExtents& e = in.extents;
    // Plain names rather than a structured binding: the lambdas below use them, which
    // clang before 16 (the fuzz build) refuses for bindings.
    const Spans sizes = spans(e);
    const double W = sizes.W, D = sizes.D;
    const QSizeF fit = dimensionPageFitWithFile(e, doc.pageWidth(), doc.pageHeight());
    doc.setScale(0, 0, fit.width(), fit.height());
    // The file item's gap is measured with a blank after the colon that is not printed.
    const double tw = printTitleBlock(doc, in, fit.width(),
                                      {{workNameItem(in), {}},
                                       {QStringLiteral("File:") + in.designFileName,
                                        QStringLiteral("File: ") + in.designFileName},
                                       {dateItem(in), {}}});
    layOutPaperWithFile(e, l);
    // Every view is pushed down by the width of one blank of the title.
    printOutlines(doc, in, 6, [&](int view, double h, double v) -> QPointF {
        switch (view) {
        case 1: return {h - e.MinX + 300, v - e.MinY + D + 600 + tw};
        case 2: return {h - e.MinX + 300, v - e.MinZ + 300 + tw};
        default: return {h - e.MinZ + W + 600, v - e.MinY + D + 600 + tw};
        }
    });
    const auto origin = [&](DimensionLayout& o, int viewCode) {
        switch (viewCode) {
        case 1: o.RecordOriginH = e.MinX - 300, o.RecordOriginV = e.MinY - D - 600 - tw; break;
        case 2: o.RecordOriginH = e.MinX - 300, o.RecordOriginV = e.MinZ - 300 - tw; break;
        case 3: o.RecordOriginH = e.MinZ - W - 600, o.RecordOriginV = e.MinY - D - 600 - tw; break;
        default: break;
        }
    };
    printRecords(doc, in, l, origin, [&](const DimensionLine& r, double rh, double rv) {
        if (r.Axis == QLatin1String("X")) {
            PrintDimensionLine(doc, paperLine(r, rh, rv, 60), r.Axis, DimensionLineColour);
            const double th8 = doc.textHeight(QStringLiteral(" "));
            printAt(doc, r.LabelPos.h - rh - 10, r.LabelPos.v - rv - (th8 + 70), printedValue(r.Value));
        } else if (r.Axis == QLatin1String("Y")) {
            PrintDimensionLine(doc, paperLine(r, rh, rv, 60), r.Axis, DimensionLineColour);
            printAt(doc, r.LabelPos.h - rh - 70, r.LabelPos.v - rv - 5, printedValue(r.Value));
        } else {
            printAt(doc, r.LabelPos.h, r.LabelPos.v, r.Axis); // a note, where it was stored
        }
    });
    return doc.endDoc();
}
