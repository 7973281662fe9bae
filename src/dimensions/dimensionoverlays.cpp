// The dimension lines over the front and top views.
#include "dimensionoverlays.h"

#include "platform/fonts.h"
#include "platform/numbers.h"

#include <QFontMetricsF>
#include <algorithm>

// Draws stored dimension records over the front and top views. DrawDimensionOverlays picks the
// live records and their view, and drawRecord prints a record's value and then hands its geometry
// to DrawDimensionLineOn. Positions and offsets stay in model millimetres until toPixels maps
// them, so text sizes, measured in pixels, are first divided by pixelsPerMm. The geometry comes by
// value, so the shift leaves the stored record alone.
void DrawDimensionLineOn(const OverlayView& view, DimensionLineGeometry g, const QString& axis, const QColor& colour)
{
    if (axis == QLatin1String("X")) {
        g.lineStart.v -= OverlayLineOffset;
        g.lineEnd.v -= OverlayLineOffset;
    } else if (axis == QLatin1String("Y")) {
        g.lineStart.h -= OverlayLineOffset;
        g.lineEnd.h -= OverlayLineOffset;
    }
    drawDimensionSegments(*view.painter, dimensionLineSegments(g, axis),
                          [&view](const PointHV& p) { return view.toPixels(p.h, p.v); }, colour, colour);
}

namespace {

// The value printed from its top-left corner at (h, v) in the view's millimetres.
void printValue(const OverlayView& view, const QFontMetricsF& fm, const QString& text, double h, double v)
{
    const QPointF at = view.toPixels(h, v);
    // drawText takes the baseline, so the ascent is added to make (h, v) the top-left corner.
    view.painter->drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
}

void drawRecord(const OverlayView& view, const DimensionLine& r)
{
    QPainter& p = *view.painter;
    QFont font = p.font();
    font.setPixelSize(windowPixels(9));
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    // Pixels to millimetres: a text 50 pixels wide at 0.5 pixels per mm counts as 100, so an "X"
    // value starts 50 left of LabelPos.h.
    const auto widthMm = [&](const QString& t) { return fm.horizontalAdvance(t) / view.pixelsPerMm; };
    const double heightMm = fm.height() / view.pixelsPerMm;
    const QString value = formatNumberPattern(r.Value, QStringLiteral("###0.#"));
    // The value in the view's own pen, as its other texts.
    if (r.Axis == QLatin1String("X"))
        printValue(view, fm, value, r.LabelPos.h - widthMm(value) / 2, r.LabelPos.v - OverlayLineOffset - heightMm);
    else
        printValue(view, fm, value,
                   r.LabelPos.h - OverlayLineOffset + widthMm(formatNumberPattern(r.Value, QStringLiteral("#"))) / 2,
                   r.LabelPos.v - heightMm);
    p.setPen(QPen(OverlayColour, 1));
    DrawDimensionLineOn(view, {r.AnchorStart, r.AnchorEnd, r.LineStart, r.LineEnd}, r.Axis, OverlayColour);
}

} // namespace

void DrawDimensionOverlays(const DimensionTable& table, const OverlayView& front, const OverlayView& top)
{
    const int count = std::clamp(table.DimensionCount, 0, Capacity::DimensionLines);
    for (int i = 1; i <= count; ++i) {
        const DimensionLine& r = table.DimensionLines[static_cast<size_t>(i)];
        // A value of 0 marks a deleted record.
        if ((r.ViewCode != 1 && r.ViewCode != 2) || r.Value == 0)
            continue;
        const OverlayView& view = r.ViewCode == 1 ? front : top;
        if (!view.painter)
            continue;
        // drawRecord changes the painter's font and pen; without the restore the next value would
        // print in OverlayColour.
        view.painter->save();
        drawRecord(view, r);
        view.painter->restore();
    }
}
