// The dimension drawing's scale, layout, snap markers, value labels and painting.
#include "dimensiondrawing.h"

#include "platform/fonts.h"
#include "platform/numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Arranges a design's pieces as front, top and side views on one canvas and paints them with their
// dimension lines. layOutDimensionDrawing has to run before paintDimensionDrawing, since it fills
// the layout and the frame that the painting reads. A view coordinate less its view's origin gives
// canvas units, and CanvasScale turns those into pixels as the last step. The record origins in
// DimensionLayout are running state, so records must be walked in order from 1. Piece and record
// counts are clamped to their capacities before they bound a loop.
constexpr double u = DimensionDrawingUnit;

// Extents of piece i along X, Y and Z.
struct Extent {
    double w = 0, ht = 0, d = 0;
};
// Index i counts from 1 and is not checked here; the callers clamp it. The extents follow the
// piece's current orientation and are worked out again at each call, so nothing needs refreshing
// after a piece is turned.
Extent pieceExtent(Design& design, int i)
{
    PieceGeometry g;
    GetPieceGeometry(design, i, design.Pieces[i].Orientation, g);
    return {g.TopWidth, g.Height, g.Depth};
}

// Puts the side view 10 units plus the design's width from the canvas's left edge. With MinX and
// MinZ 0 and a width of 1000 the origin is -720 - 1480 = -2200, so the side view starts at 2200,
// 600 past the front view's right edge at 1600.
double sideOriginH(const DimensionLayout& l) { return l.SideBase - (l.Width + 4 * l.DrawingUnit); }

} // namespace

// With Left 100 and 2000 units over 500 pixels, one pixel is 4 units and h = 500 lands on pixel
// 100. toCanvas is the exact reverse, so a change to one needs the same change in the other.
QPointF CanvasScale::toPixels(double h, double v) const
{
    return {(h - Left) / unitsPerPixelH(), (v - Top) / unitsPerPixelV()};
}

QPointF CanvasScale::toCanvas(QPointF pixel) const
{
    return {Left + pixel.x() * unitsPerPixelH(), Top + pixel.y() * unitsPerPixelV()};
}

// With a maximum of 40, the value 40 gives 1 and the value 2 gives 39. dimensionCanvasScale
// divides the factor by 10, so factor 10 shows the padded extent at its plain size.
int dimensionZoomFactor(int zoomValue, int zoomMax) { return zoomMax - zoomValue + 1; }

CanvasScale dimensionCanvasScale(const DimensionExtents& e, QSize pixels, int zoomFactor, QPointF centre)
{
    const double W = e.MaxX - e.MinX, H = e.MaxY - e.MinY, D = e.MaxZ - e.MinZ;
    // At least one pixel each way, because both the aspect ratio below and the units per pixel
    // divide by these sizes.
    const QSize size(std::max(1, pixels.width()), std::max(1, pixels.height()));
    const double a = double(size.height()) / size.width();
    // The width counts unless the height is at least 1.4 times as large: 1000 wide and 1200 high
    // takes W + D, 1000 wide and 1500 high takes H + D. The depth is added because the top and
    // side views stand beside the front view.
    const double extent = W * 1.4 > H ? W + D : H + D;
    const double E = roundHalfEven(extent);
    const double F = roundHalfEven(extent / a);
    CanvasScale s;
    s.Pixels = size;
    s.Height = static_cast<float>((E * 1.2 + 1200) * zoomFactor / 10);
    // The 1200 margin is added after the division by the aspect ratio, so the units per pixel can
    // differ between the axes. An extent of 1000 on 800 x 400 pixels at factor 10 gives 3600 x
    // 2400 units, 4.5 per pixel across and 6 down; conversions must use the value of their own
    // axis.
    s.Width = static_cast<float>((F * 1.2 + 1200) * zoomFactor / 10);
    // A zero extent never divides: the margins alone keep the scale above 0.
    if (!(s.Height > 0))
        s.Height = 1;
    // The negated comparison also catches NaN, which a test for <= 0 would let through.
    if (!(s.Width > 0))
        s.Width = 1;
    // Centres the visible part on the zoom centre but never starts it before 0. With a centre at
    // 500 and a height of 2400 the top stays at 0 instead of -700.
    s.Top = std::max(0.0, centre.y() - s.Height / 2);
    s.Left = std::max(0.0, centre.x() - s.Width / 2);
    return s;
}

void layOutDimensionViews(const DimensionExtents& e, DimensionLayout& l)
{
    l.DrawingUnit = u;
    l.Depth = e.MaxZ - e.MinZ;
    l.Width = e.MaxX - e.MinX;
    l.TopOriginV = e.MinZ - 4 * u;
    l.SideBase = e.MinZ - 6 * u;
    // The front view lies below the top view, 6 units clear of it. With the minima 0 and a depth
    // of 300 the top view spans 480 to 780 and the front view starts at 1500.
    l.FrontOriginV = e.MinY - 4 * u - (l.Depth + 6 * u);
    l.OriginH = e.MinX - 5 * u;
}

void setRecordOrigin(DimensionLayout& l, int viewCode)
{
    switch (viewCode) {
    case 1: l.RecordOriginH = l.OriginH, l.RecordOriginV = l.FrontOriginV; break;
    case 2: l.RecordOriginH = l.OriginH, l.RecordOriginV = l.TopOriginV; break;
    case 3: l.RecordOriginH = sideOriginH(l), l.RecordOriginV = l.FrontOriginV; break;
    default: break; // a note keeps the origin of the record before it
    }
}

QFont dimensionLabelFont(double points) { return windowFont(QStringLiteral("ＭＳ Ｐゴシック"), points); }

double dimensionLabelPoints(int zoomValue)
{
    const double s = zoomValue - 1;
    // The threshold is 2/8 of s while the size is 3/8: 6 points up to 24, then 9.
    return 2 * s / 8 < 6 ? 6 : 3 * s / 8;
}

// Truncates towards zero without rounding, so 12.9 reads "12". A value of 0.4 reads "0" yet still
// gets its label, since only exactly 0 is skipped.
QString dimensionValueText(double value) { return QString::number(static_cast<long long>(std::trunc(value))); }

QPointF canvasPoint(const DimensionLayout& l, int viewCode, double h, double v)
{
    switch (viewCode) {
    case 1: return {h - l.OriginH, v - l.FrontOriginV};
    case 2: return {h - l.OriginH, v - l.TopOriginV};
    case 3: return {h - sideOriginH(l), v - l.FrontOriginV};
    default: return {h, v};
    }
}

// Rebuilds the table from nothing. ViewCode is not cleared, so entries past count may hold views
// of an earlier redraw and must not be read.
void placeSnapMarkers(Design& design, SnapMarkerTable& m)
{
    std::fill(m.H.begin(), m.H.end(), 0.0);
    std::fill(m.V.begin(), m.V.end(), 0.0);
    m.count = 0;
    const int pieces = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= pieces; ++i) {
        const PieceRecord& p = design.Pieces[i];
        const auto [w, ht, d] = pieceExtent(design, i);
        const struct {
            int view;
            double h, v;
        } corners[12] = {
            {1, p.X, p.Y},         {1, p.X, p.Y + ht},     {1, p.X + w, p.Y},     {1, p.X + w, p.Y + ht},
            {2, p.X + w, p.Z},     {2, p.X, p.Z},          {2, p.X, p.Z + d},     {2, p.X + w, p.Z + d},
            {3, p.Z + d, p.Y},     {3, p.Z, p.Y},          {3, p.Z, p.Y + ht},    {3, p.Z + d, p.Y + ht},
        };
        // A single piece at 0, 0, 0 measuring 100 x 200 x 50 has 12 corners here but gets 8
        // markers, as four pairs in the top and side views repeat earlier ones. The comparison is
        // exact, so corners that differ only by rounding get a marker each.
        for (const auto& c : corners) {
            // The view takes no part: a pair already marked in another view is marked.
            bool known = false;
            for (int k = 1; k <= m.count && !known; ++k)
                known = m.H[k] == c.h && m.V[k] == c.v;
            if (known)
                continue;
            if (m.count == Capacity::DimensionLines)
                return; // the table is full: the rest of the corners stay unmarked
            ++m.count;
            m.H[m.count] = c.h;
            m.V[m.count] = c.v;
            m.ViewCode[m.count] = c.view;
        }
    }
}

namespace {

// Where each record's label stands: "X" above its line, "Y" right of it, each from its
// view's origin; a note at its stored place on the canvas.
void placeLabels(DimensionFrame& f, const DimensionTable& table, DimensionLayout& layout, int zoomValue)
{
    const int count = std::clamp(table.DimensionCount, 0, Capacity::DimensionLines);
    f.labels.assign(static_cast<size_t>(count) + 1, LabelPlacement{});
    const double points = dimensionLabelPoints(zoomValue);
    // The font's height is in pixels while labels are placed in canvas units, so the scale must
    // already be set in the frame.
    const double labelHeight = QFontMetricsF(dimensionLabelFont(points)).height() * f.scale.unitsPerPixelV();
    for (int i = 1; i <= count; ++i) {
        const DimensionLine& r = table.DimensionLines[static_cast<size_t>(i)];
        LabelPlacement& label = f.labels[static_cast<size_t>(i)];
        // Keeps the record's slot with shown false, so label indices still match record numbers.
        // The paint loop makes the same test; the two must agree, or a label would appear without
        // its line.
        if (r.Value == 0)
            continue;
        setRecordOrigin(layout, r.ViewCode);
        label.shown = true;
        label.points = points;
        label.text = dimensionValueText(r.Value);
        if (r.Axis == QLatin1String("X")) {
            label.top = r.LabelPos.v - layout.RecordOriginV - u - labelHeight;
            label.left = r.LabelPos.h - layout.RecordOriginH;
        } else if (r.Axis == QLatin1String("Y")) {
            label.top = r.LabelPos.v - layout.RecordOriginV;
            label.left = r.LabelPos.h - layout.RecordOriginH - u;
        } else {
            // Axis holds the note's text here, which replaces the number set above. No origin is
            // subtracted because the place is already in canvas units.
            label.top = r.LabelPos.v;
            label.left = r.LabelPos.h;
            label.text = r.Axis;
        }
    }
}

} // namespace

DimensionFrame layOutDimensionDrawing(Design& design, const DimensionTable& table, const DimensionExtents& e,
                                      const DrawingOptions& o, QSize pixels, DimensionLayout& layout,
                                      SnapMarkerTable& markers)
{
    DimensionFrame f;
    if (design.PieceCount <= 0)
        return f;
    f.drawn = true;
    f.scale = dimensionCanvasScale(e, pixels, dimensionZoomFactor(o.zoomValue, o.zoomMax), o.zoomCentre);
    // The origins must be set before the labels are placed, since setRecordOrigin copies them for
    // each record.
    layOutDimensionViews(e, layout);
    placeSnapMarkers(design, markers);
    placeLabels(f, table, layout, o.zoomValue);
    return f;
}

namespace {

void paintAuxiliaryLines(QPainter& p, Design& design, const DimensionExtents& e, const DimensionLayout& l,
                         const CanvasScale& s)
{
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    const auto line = [&](double h1, double v1, double h2, double v2) {
        p.drawLine(s.toPixels(h1, v1), s.toPixels(h2, v2));
    };
    // The helpers below turn view coordinates into canvas units: X is horizontal in front and top,
    // Z is vertical in the top view but horizontal in the side view.
    const double sideH = sideOriginH(l);
    const auto hF = [&](double x) { return x - l.OriginH; };
    const auto vF = [&](double y) { return y - l.FrontOriginV; };
    const auto vT = [&](double z) { return z - l.TopOriginV; };
    const auto hS = [&](double z) { return z - sideH; };
    const int pieces = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= pieces; ++i) {
        const PieceRecord& pc = design.Pieces[i];
        const auto [w, ht, d] = pieceExtent(design, i);
        // Each edge runs right across the views that share its axis, 2 units past the design's
        // extents, so that edges can be compared between views.
        for (double x : {hF(pc.X), hF(pc.X) + w}) {
            line(x, vT(e.MinZ) - 2 * u, x, vT(e.MaxZ) + 2 * u); // top view
            line(x, vF(e.MinY) - 2 * u, x, vF(e.MaxY) + 2 * u); // front view
        }
        for (double y : {vF(pc.Y), vF(pc.Y) + ht}) {
            line(hF(e.MinX) - 2 * u, y, hF(e.MaxX) + 2 * u, y); // front view
            line(hS(e.MinZ) - 2 * u, y, hS(e.MaxZ) + 2 * u, y); // side view
        }
        for (double z : {vT(pc.Z), vT(pc.Z) + d})
            line(hF(e.MinX) - 2 * u, z, hF(e.MaxX) + 2 * u, z); // top view
        for (double z : {hS(pc.Z), hS(pc.Z) + d})
            line(z, vF(e.MinY) - 2 * u, z, vF(e.MaxY) + 2 * u); // side view
    }
}

void paintOutlines(QPainter& p, Design& design, const DimensionLayout& l, const CanvasScale& s,
                   const DrawingOptions& o)
{
    const int pieces = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= pieces; ++i) {
        const PieceRecord& pc = design.Pieces[i];
        const auto [w, ht, d] = pieceExtent(design, i);
        // Falls back to black when no colour function was handed in, as calling an empty
        // std::function throws.
        const QColor colour = o.colourByPart && o.partColour ? o.partColour(pc.PartsRow) : QColor(Qt::black);
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        const auto box = [&](int view, double h, double v, double dh, double dv) {
            const QPointF a = canvasPoint(l, view, h, v);
            p.drawRect(QRectF(s.toPixels(a.x(), a.y()), s.toPixels(a.x() + dh, a.y() + dv)));
        };
        box(1, pc.X, pc.Y, w, ht);
        box(2, pc.X, pc.Z, w, d);
        box(3, pc.Z, pc.Y, d, ht);
    }
}

// The drawn line of a record in canvas units, one unit above ("X") or left of ("Y")
// the stored line, level with the line's start.
DimensionLineGeometry recordLine(const DimensionLine& r, const DimensionLayout& l)
{
    // The caller must have run setRecordOrigin for this record first; otherwise the line is placed
    // by the previous record's view.
    const double oh = l.RecordOriginH, ov = l.RecordOriginV;
    DimensionLineGeometry g;
    g.anchorStart = {r.AnchorStart.h - oh, r.AnchorStart.v - ov};
    g.anchorEnd = {r.AnchorEnd.h - oh, r.AnchorEnd.v - ov};
    if (r.Axis == QLatin1String("X")) {
        g.lineStart = {r.LineStart.h - oh, r.LineStart.v - ov - l.DrawingUnit};
        // Takes the start's v for both ends, which keeps the line level. With origins of 0, ends
        // stored at (100, 500) and (400, 520) are drawn from (100, 380) to (400, 380).
        g.lineEnd = {r.LineEnd.h - oh, r.LineStart.v - ov - l.DrawingUnit};
    } else {
        // Notes also come through here, but dimensionLineSegments returns nothing for their axis,
        // so no line is drawn.
        g.lineStart = {r.LineStart.h - oh - l.DrawingUnit, r.LineStart.v - ov};
        g.lineEnd = {r.LineStart.h - oh - l.DrawingUnit, r.LineEnd.v - ov};
    }
    return g;
}

} // namespace

void paintDimensionDrawing(QPainter& p, Design& design, const DimensionTable& table, const DimensionExtents& e,
                           const DimensionLayout& layout, const DimensionFrame& f, const DrawingOptions& o)
{
    if (!f.drawn)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!o.hideAuxiliaryLines)
        paintAuxiliaryLines(p, design, e, layout, f.scale);
    // Later painting covers earlier, so the outlines go over the dotted lines and the dimension
    // lines over both.
    paintOutlines(p, design, layout, f.scale, o);
    DimensionLayout l = layout; // the record origins as the redraw walks the records
    const int count = std::clamp(table.DimensionCount, 0, Capacity::DimensionLines);
    for (int i = 1; i <= count; ++i) {
        const DimensionLine& r = table.DimensionLines[static_cast<size_t>(i)];
        if (r.Value == 0)
            continue;
        setRecordOrigin(l, r.ViewCode);
        DrawDimensionLine(p, f.scale, recordLine(r, l), r.Axis, DimensionLineColour);
    }
    p.restore();
}

std::vector<DimensionSegment> dimensionLineSegments(DimensionLineGeometry g, const QString& axis)
{
    const bool x = axis == QLatin1String("X");
    if (!x && axis != QLatin1String("Y"))
        return {};
    double l1h = g.lineStart.h, l1v = g.lineStart.v, l2h = g.lineEnd.h, l2v = g.lineEnd.v;
    if (l1h > l2h)
        std::swap(l1h, l2h);
    if (l1v > l2v)
        std::swap(l1v, l2v);
    const PointHV a1 = g.anchorStart, a2 = g.anchorEnd;
    const double span = x ? std::abs(l1h - l2h) : std::abs(l1v - l2v);
    // Used only for spans above 15: a span of 18 gives arrowheads 6 long, and from 21 on they stay
    // at 10. The limit keeps the two heads from meeting in the middle.
    const double L = span < 21 ? roundHalfEven(span / 3) : 10;
    const PointHV t1{l1h, l1v}, t2{l2h, l2v};
    std::vector<DimensionSegment> s;
    s.push_back({t1, t2});
    if (x) {
        // Runs straight from the anchor's level to the line's end; the anchor's own h is not used,
        // so the extension stays vertical.
        s.push_back({{l1h, a1.v}, t1, true});
        s.push_back({{l2h, a2.v}, t2, true});
        if (span > 15) {
            s.insert(s.end(), {{{l1h + L, l1v - 3}, t1}, {{l1h + L, l1v + 3}, t1},
                               {{l2h - L, l1v - 3}, t2}, {{l2h - L, l1v + 3}, t2}});
        } else {
            // A span from 100 to 112 is too short for heads inside: the line is drawn from 80 to
            // 132, with heads running from 90 to 100 and from 122 to 112.
            s.insert(s.end(), {{{l1h - 20, l1v}, {l2h + 20, l2v}}, {{l1h - 10, l1v - 3}, t1}, {{l1h - 10, l1v + 3}, t1},
                               {{l2h + 10, l1v - 3}, t2}, {{l2h + 10, l1v + 3}, t2}});
        }
    } else {
        s.push_back({{a1.h, l1v}, t1, true});
        s.push_back({{a2.h, l2v}, t2, true});
        if (span > 15) {
            s.insert(s.end(), {{{l1h - 3, l1v + L}, t1}, {{l1h + 3, l1v + L}, t1},
                               {{l1h - 3, l2v - L}, t2}, {{l1h + 3, l2v - L}, t2}});
        } else {
            s.insert(s.end(), {{{l1h, l1v - 20}, {l2h, l2v + 20}}, {{l1h - 3, l1v - 10}, t1}, {{l1h + 3, l1v - 10}, t1},
                               {{l1h - 3, l2v + 10}, t2}, {{l1h + 3, l2v + 10}, t2}});
        }
    }
    return s;
}

void drawDimensionSegments(QPainter& p, const std::vector<DimensionSegment>& segments,
                           const std::function<QPointF(const PointHV&)>& map, const QColor& colour,
                           const QColor& extensionColour)
{
    // Only the colour changes; width and style come from the painter's pen, so the caller sets
    // those first. The painter is left with the last segment's colour.
    QPen pen = p.pen();
    for (const DimensionSegment& s : segments) {
        pen.setColor(s.extension ? extensionColour : colour);
        p.setPen(pen);
        p.drawLine(map(s.from), map(s.to));
    }
}

void DrawDimensionLine(QPainter& p, const CanvasScale& scale, const DimensionLineGeometry& g, const QString& axis,
                       const QColor& colour)
{
    // Must come before the segments are drawn, because they take their pen width from the painter.
    p.setPen(QPen(colour, 1));
    drawDimensionSegments(p, dimensionLineSegments(g, axis),
                          [&scale](const PointHV& q) { return scale.toPixels(q.h, q.v); }, colour, Qt::black);
}
