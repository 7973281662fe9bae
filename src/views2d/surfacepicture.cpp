// Painting a view's surface, whole or where it changed.
#include "surfacepicture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor Background(128, 128, 128);
const QColor GridColour(155, 155, 155);

// More changed rectangles than this are painted as the one rectangle around them.
constexpr size_t MostAreas = 16;

QColor colourOf(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QPen cosmeticPen(const QColor& c)
{
    QPen pen(c, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    return pen;
}

bool sameFigure(const SurfaceFigure& a, const SurfaceFigure& b)
{
    if (a.kind != b.kind || a.Colour != b.Colour)
        return false;
    // Exactly: QPointF's own comparison forgives small differences.
    for (size_t k = 0; k < a.Points.size(); ++k)
        if (a.Points[k].x() != b.Points[k].x() || a.Points[k].y() != b.Points[k].y())
            return false;
    return true;
}

bool sameGrid(const std::optional<GridSpec>& a, const std::optional<GridSpec>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->Step == b->Step && a->HorizontalExtent == b->HorizontalExtent && a->VerticalExtent == b->VerticalExtent &&
           a->RightEdge == b->RightEdge && a->BottomEdge == b->BottomEdge;
}

void paintGrid(QPainter& p, const GridSpec& g, const ViewTransform& t)
{
    if (g.Step < 1)
        return;
    p.setPen(cosmeticPen(GridColour));
    const QPointF topLeft = t.toModel(QPointF(0, 0));
    const QPointF bottomRight = t.toModel(QPointF(t.PixelSize.width(), t.PixelSize.height()));
    // Only the lines inside the painted area; the grid itself starts at 0.
    auto firstLine = [&](double from) { return std::max(0.0, std::ceil(from / g.Step) * g.Step); };
    for (double y = firstLine(topLeft.y()); y <= g.VerticalExtent && y <= bottomRight.y(); y += g.Step)
        p.drawLine(t.toPixels(0, y), t.toPixels(g.RightEdge, y));
    for (double x = firstLine(topLeft.x()); x <= g.HorizontalExtent && x <= bottomRight.x(); x += g.Step)
        p.drawLine(t.toPixels(x, 0), t.toPixels(x, g.BottomEdge));
}

void paintFigure(QPainter& p, const SurfaceFigure& f, const ViewTransform& t)
{
    p.setPen(cosmeticPen(colourOf(f.Colour)));
    if (f.kind == SurfaceFigure::Kind::Box) {
        p.drawRect(QRectF(t.toPixels(f.Points[0].x(), f.Points[0].y()), t.toPixels(f.Points[1].x(), f.Points[1].y())));
    } else {
        QPointF pts[4];
        for (int i = 0; i < 4; ++i)
            pts[i] = t.toPixels(f.Points[i].x(), f.Points[i].y());
        p.drawPolygon(pts, 4);
    }
}

// The background, the grid and the figures; with `area`, only the figures whose box
// (in `boxes`) reaches into it. A figure the same as the one before it is not painted
// again: an opaque line painted twice leaves the pixels it left the first time.
void paintSurfaceIn(QPainter& p, const RetainedSurface& s, const ViewTransform& t, const QRect* area,
                    const std::vector<QRect>* boxes)
{
    p.fillRect(QRect(QPoint(0, 0), t.PixelSize), Background);
    if (s.Grid)
        paintGrid(p, *s.Grid, t);
    p.setBrush(Qt::NoBrush);
    for (size_t i = 0; i < s.Figures.size(); ++i) {
        if (area && !(*boxes)[i].intersects(*area))
            continue;
        if (i > 0 && sameFigure(s.Figures[i], s.Figures[i - 1]))
            continue;
        paintFigure(p, s.Figures[i], t);
    }
}

// The pixels figure `f` may touch: its corners' box, two pixels wider all round for the
// line and rounding, within `bounds`.
QRect boxOf(const SurfaceFigure& f, const ViewTransform& t, const QRect& bounds)
{
    const int corners = f.kind == SurfaceFigure::Kind::Box ? 2 : 4;
    double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (int k = 0; k < corners; ++k) {
        const QPointF q = t.toPixels(f.Points[static_cast<size_t>(k)].x(), f.Points[static_cast<size_t>(k)].y());
        if (!std::isfinite(q.x()) || !std::isfinite(q.y()))
            return bounds;
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    // Far outside the picture only its edge matters; clamping keeps the numbers in range.
    const auto pixel = [](double v, int low, int high) {
        return static_cast<int>(std::clamp(v, static_cast<double>(low) - 4, static_cast<double>(high) + 4));
    };
    return QRect(QPoint(pixel(std::floor(left), bounds.left(), bounds.right()) - 2,
                        pixel(std::floor(top), bounds.top(), bounds.bottom()) - 2),
                 QPoint(pixel(std::ceil(right), bounds.left(), bounds.right()) + 2,
                        pixel(std::ceil(bottom), bounds.top(), bounds.bottom()) + 2)) &
           bounds;
}

// Adds `r` to `areas`, joining the rectangles it meets so that no pixel is painted twice.
void addArea(std::vector<QRect>& areas, QRect r)
{
    if (r.isEmpty())
        return;
    for (bool joined = true; joined;) {
        joined = false;
        for (auto it = areas.begin(); it != areas.end(); ++it)
            if (it->intersects(r)) {
                r |= *it;
                areas.erase(it);
                joined = true;
                break;
            }
    }
    areas.push_back(r);
}

} // namespace

void paintSurface(QPainter& painter, const RetainedSurface& s, const ViewTransform& t)
{
    paintSurfaceIn(painter, s, t, nullptr, nullptr);
}

void SurfacePicture::paintAll(const RetainedSurface& s, const ViewTransform& t)
{
    image_ = QImage(t.PixelSize, QImage::Format_RGB32);
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintSurfaceIn(p, s, t, nullptr, nullptr);
    repainted_ = {image_.rect()};
}

const QImage& SurfacePicture::paint(const RetainedSurface& s, const ViewTransform& t)
{
    const QRect bounds(QPoint(0, 0), t.PixelSize);
    const bool samePlace = !image_.isNull() && image_.size() == t.PixelSize && transform_.OriginX == t.OriginX &&
                           transform_.OriginY == t.OriginY && transform_.PixelsPerMm == t.PixelsPerMm &&
                           sameGrid(grid_, s.Grid);
    std::vector<QRect> boxes(s.Figures.size());
    std::vector<QRect> areas;
    for (size_t i = 0; i < s.Figures.size(); ++i) {
        if (samePlace && i < figures_.size() && sameFigure(figures_[i], s.Figures[i])) {
            boxes[i] = boxes_[i];
            continue;
        }
        boxes[i] = boxOf(s.Figures[i], t, bounds);
        if (samePlace && i < figures_.size())
            addArea(areas, boxes_[i]);
        addArea(areas, boxes[i]);
    }
    for (size_t i = s.Figures.size(); samePlace && i < figures_.size(); ++i)
        addArea(areas, boxes_[i]);
    transform_ = t;
    grid_ = s.Grid;
    figures_ = s.Figures;
    boxes_ = std::move(boxes);
    if (!samePlace) {
        paintAll(s, t);
        return image_;
    }
    if (areas.size() > MostAreas) {
        QRect around;
        for (const QRect& r : areas)
            around |= r;
        areas = {around};
    }
    qint64 painted = 0;
    for (const QRect& r : areas)
        painted += static_cast<qint64>(r.width()) * r.height();
    // A change over most of the picture is painted whole, sparing the choice of figures.
    if (2 * painted > static_cast<qint64>(bounds.width()) * bounds.height()) {
        paintAll(s, t);
        return image_;
    }
    repainted_ = areas;
    if (areas.empty())
        return image_;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& r : areas) {
        p.setClipRect(r);
        paintSurfaceIn(p, s, t, &r, &boxes_);
    }
    return image_;
}
