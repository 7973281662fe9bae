// Painting one view: background, grid, the retained outlines, the visible piece
// images, the overall-size marks, the ruler, the drag ghost and the title.
#include "viewpaint.h"

#include "surfacepicture.h"
#include "platform/fonts.h"

#include "platform/twips.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Takes red from the low byte and ignores the bits above the third: the ghost's default fill
// rgbColour(0xDD, 0xF3, 0xA3) is stored as 0xA3F3DD and comes back as red 221, green 243, blue
// 163, fully opaque.
QColor colourOf(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

const QColor Wood(255, 194, 94);
const QColor RulerBlue(0, 0, 255);
const QColor RulerOrange(255, 128, 0);
const QColor GuideColour(187, 217, 253);
const QColor LabelBack(240, 240, 240);

// Callers convert their points to pixels first; a cosmetic pen of width 0 then stays one device
// pixel wide even when the painter itself is scaled, as for paper.
QPen cosmeticPen(const QColor& c, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(c, 0, style);
    pen.setCosmetic(true);
    return pen;
}

QFont labelFont() { return windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25); }

// True when a picture of the view's size copied in at the top-left corner gives exactly
// the pixels that painting straight into `p` would: a raster device of that size with 32
// bits a pixel, reached without scaling, at whole pixels, painting plainly over what is
// there.
bool paintsLikeAPicture(const QPainter& p, const ViewTransform& t)
{
    // Only an image has a pixel format to check, and the devType() test is what makes the cast
    // valid. Other devices go straight to the conditions below.
    const QPaintDevice* device = p.device();
    if (device && device->devType() == QInternal::Image) {
        const QImage::Format f = static_cast<const QImage*>(device)->format();
        if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
            return false;
    }
    // The device transform may still shift the origin, so a pure translation is accepted, but only
    // by whole pixels: a shift of 0.5 would make the copied picture land between pixels.
    const QTransform& toDevice = p.deviceTransform();
    return !t.PixelSize.isEmpty() && device && device->width() == t.PixelSize.width() &&
           device->height() == t.PixelSize.height() && p.paintEngine() &&
           p.paintEngine()->type() == QPaintEngine::Raster && p.worldTransform().isIdentity() &&
           toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::round(toDevice.dx()) &&
           toDevice.dy() == std::round(toDevice.dy()) && p.opacity() == 1.0 &&
           p.compositionMode() == QPainter::CompositionMode_SourceOver;
}

const QImage& grainImage(const GrainPictures& g, Grain which)
{
    // Returned by reference, so it has to outlive the call. Being null, it makes paintImages fill
    // the piece with the plain wood colour.
    static const QImage none;
    switch (which) {
    case Grain::X: return g.X;
    case Grain::Y: return g.Y;
    case Grain::Z: return g.Z;
    case Grain::None: break;
    }
    return none;
}

void paintImages(QPainter& p, const Views2D& views, const ViewScene& s, const ViewTransform& t,
                 const GrainPictures& grain)
{
    // Images has Capacity::Pieces + 1 slots, so the clamp keeps the index inside it whatever count
    // the design holds.
    const int32_t n = std::clamp(views.design().PieceCount, 0, Capacity::Pieces);
    // Slot 0 is included. Images are painted in rising index order, so where two overlap the
    // higher index covers the lower.
    for (int32_t i = 0; i <= n; ++i) {
        const PieceImage& im = s.Images[static_cast<size_t>(i)];
        if (!im.Visible)
            continue;
        // Both corners are converted rather than the size, so pieces that share an edge in mm get
        // the same pixel coordinate for it.
        const QRectF r(t.toPixels(im.Left, im.Top), t.toPixels(im.Left + im.Width, im.Top + im.Height));
        const QImage& pic = grainImage(grain, im.Picture);
        if (pic.isNull())
            p.fillRect(r, Wood);
        else
            p.drawImage(r, pic);
    }
}

void paintLine(QPainter& p, const MarkLine& l, const ViewTransform& t, const QPen& pen)
{
    if (!l.Visible)
        return;
    p.setPen(pen);
    p.drawLine(t.toPixels(l.X1, l.Y1), t.toPixels(l.X2, l.Y2));
}

void paintMarks(QPainter& p, const ViewScene& s, const ViewTransform& t)
{
    p.setFont(labelFont());
    for (int m = 0; m < s.MarkCount; ++m) {
        const SizeMark& mark = s.Marks[static_cast<size_t>(m)];
        for (const MarkLine& l : mark.Lines)
            paintLine(p, l, t, cosmeticPen(Qt::black, Qt::DotLine));
        // The label has its own visibility, independent of the three lines just painted.
        if (!mark.Label.Visible)
            continue;
        // The label keeps its size on the screen and centres its text.
        const QRectF box(t.toPixels(mark.Label.Left, mark.Label.Top),
                         QSizeF(mark.LabelWidthTwips / TwipsPerPixel, mark.LabelHeightTwips / TwipsPerPixel));
        // The lines above leave their dotted pen set, or, when hidden, whatever pen came before,
        // so the text sets its own.
        p.setPen(Qt::black);
        // The box is fixed by the mark, e.g. 1455 by 195 twips is 97 by 13 pixels; TextDontClip
        // lets a longer caption run past it instead of being cut.
        p.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, mark.Label.Caption);
    }
}

// The pair that follows the pointer is painted second, so it shows on top where it coincides with
// the first pair.
void paintRuler(QPainter& p, ViewId view, const RulerLines& r, const ViewTransform& t)
{
    const QPen firstVertical = view == ViewId::Front ? cosmeticPen(Qt::black) : cosmeticPen(RulerBlue, Qt::DotLine);
    paintLine(p, r.FirstVertical, t, firstVertical);
    paintLine(p, r.FirstHorizontal, t, cosmeticPen(RulerBlue, Qt::DotLine));
    paintLine(p, r.SecondVertical, t, cosmeticPen(RulerOrange, Qt::DotLine));
    paintLine(p, r.SecondHorizontal, t, cosmeticPen(RulerOrange, Qt::DotLine));
    if (r.Label.Visible) {
        p.setFont(labelFont());
        p.setPen(Qt::black);
        const QPointF at = t.toPixels(r.Label.Left, r.Label.Top);
        p.drawText(QRectF(at, QSizeF(400, 40)), Qt::AlignLeft | Qt::AlignTop, r.Label.Caption);
    }
}

// The drag's guide lines, ghost and labels, over the pieces.
void paintDrag(QPainter& p, const ViewScene& s, const ViewTransform& t)
{
    paintLine(p, s.Drag.LineX, t, cosmeticPen(GuideColour, Qt::DotLine));
    paintLine(p, s.Drag.LineY, t, cosmeticPen(GuideColour, Qt::DotLine));
    if (s.Ghost.Visible) {
        const QRectF r(t.toPixels(s.Ghost.Left, s.Ghost.Top),
                       t.toPixels(s.Ghost.Left + s.Ghost.Width, s.Ghost.Top + s.Ghost.Height));
        p.fillRect(r, colourOf(s.Ghost.Colour));
        p.setPen(cosmeticPen(colourOf(s.Ghost.Border)));
        // Without this, drawRect would also fill with any brush left in the painter and cover the
        // ghost's colour.
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    // Set even when neither label shows: paintView derives the title's font from the one left
    // here.
    p.setFont(labelFont());
    const QFontMetricsF fm(p.font());
    if (s.Drag.Distance.Visible) {
        p.setPen(Qt::white);
        const QPointF at = t.toPixels(s.Drag.Distance.Left, s.Drag.Distance.Top);
        // drawText at a point places the baseline there, so adding the ascent turns Top into the
        // text's upper edge.
        p.drawText(at + QPointF(0, fm.ascent()), s.Drag.Distance.Caption);
    }
    if (s.Drag.Length.Visible) {
        const QPointF at = t.toPixels(s.Drag.Length.Left, s.Drag.Length.Top);
        // The centred caption gets 4 pixels of margin left and right and 2 above and below.
        const QRectF box(at, QSizeF(fm.horizontalAdvance(s.Drag.Length.Caption) + 8, fm.height() + 4));
        p.fillRect(box, LabelBack);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, s.Drag.Length.Caption);
    }
}

// Paints from back to front, so the order of the calls decides what covers what. The surface must
// come first, since the picture copied in spans the whole device. The painter's settings are
// restored at the end.
void paintView(QPainter& p, const Views2D& views, ViewId view, const ViewTransform& t, const GrainPictures& grain,
               const QString& title)
{
    const ViewScene& s = views.scene(view);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (paintsLikeAPicture(p, t))
        p.drawImage(QPoint(0, 0), views.surfacePicture(view).paint(s.Surface, t));
    else
        paintSurface(p, s.Surface, t);
    paintImages(p, views, s, t, grain);
    paintMarks(p, s, t);
    paintRuler(p, view, s.Ruler, t);
    paintDrag(p, s, t);
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::yellow);
    // The title's left edge is in view units; its top stays 45 twips below the view's top.
    const double left = t.toPixels(s.TitleLeft, 0).x();
    // Only the left edge goes through the transform; the top is 45 / 15 = 3 pixels at any zoom or
    // scroll position, with the ascent added to reach the baseline.
    p.drawText(QPointF(left, 45 / TwipsPerPixel + QFontMetricsF(bold).ascent()), title);
    p.restore();
}

} // namespace

ViewTransform viewTransform(const ViewState& state, ViewId view, QSize pixelSize)
{
    const ViewRect& r = view == ViewId::Front ? state.Front : state.Top;
    // A scale that is zero or negative falls back to a zoom table entry, so the transform never
    // collapses or mirrors. Dividing by the twips per pixel gives pixels per mm: a ViewScale of 30
    // makes 2.
    const double scale = state.ViewScale > 0 ? state.ViewScale : ZoomTable[3];
    return ViewTransform{r.Left, r.Top, scale / TwipsPerPixel, pixelSize};
}

// The first name that matches decides: if that file can't be read as an image the result is null
// too, and no further entry is tried.
QImage loadImageIgnoringCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return QImage(dir.filePath(e));
    return {};
}

GrainPictures loadGrainPictures(const QString& folder)
{
    // Filled by position, so the order must stay that of the members X, Y, Z.
    return GrainPictures{loadImageIgnoringCase(folder, QStringLiteral("mokume_X.bmp")),
                         loadImageIgnoringCase(folder, QStringLiteral("mokume_Y.bmp")),
                         loadImageIgnoringCase(folder, QStringLiteral("mokume_Z.bmp"))};
}

// `t` must be made for the front view, since each view has its own origin.
void paintFrontView(QPainter& painter, const Views2D& views, const ViewTransform& t, const GrainPictures& grain)
{
    paintView(painter, views, ViewId::Front, t, grain, views.texts().FrontTitle);
}

// Here the vertical origin in `t` is a Z value, set by the DispSCZ scroll bar, where the front
// view's is a Y value.
void paintTopView(QPainter& painter, const Views2D& views, const ViewTransform& t, const GrainPictures& grain)
{
    paintView(painter, views, ViewId::Top, t, grain, views.texts().TopTitle);
}
