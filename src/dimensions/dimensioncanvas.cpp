// The dimension canvas sunpo_box6: its retained drawing, the snap markers sunpo_x_pic(k)
// and value labels sunpo_LBL(n) made when first needed, the outline and guides of a
// label being placed, and its mouse and key events handed to the picking.
#include "dimensioncontrols.h"
#include "dimensionmode.h"

#include "platform/writtentext.h"
#include "shell/common/controltable.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Keeps the finished drawing as an image and paints the canvas from it, so moving a guide or an
// outline needs a repaint but no new layout. A redraw computes the layout first, paints the image
// from it, then places the marker and label widgets by the same results. Conversions between
// canvas units and pixels go through frame_.scale, which is as current as the last redraw. Events
// of the canvas and of its child widgets arrive separately, and both end in calls to picking_,
// with positions in canvas units or with a marker or record number.
const char* const MarkerProperty = "dimensionMarker";
const char* const LabelProperty = "dimensionLabel";
constexpr double TemplateLabelPoints = 11.25; // sunpo_LBL(0), caption "9999"

void setMarkerRaised(QLabel* m, bool raised)
{
    m->setFrameStyle(raised ? (QFrame::Panel | QFrame::Raised) : (QFrame::Box | QFrame::Plain));
    m->setLineWidth(1);
}

} // namespace

// Read afresh at each redraw, so a changed check box or zoom has no effect on the image until the
// next one.
DrawingOptions DimensionMode::drawingOptions() const
{
    DrawingOptions o;
    const Zoom z = zoom();
    o.zoomValue = z.value;
    o.zoomMax = z.maximum;
    o.zoomCentre = state_.DimensionZoomCentre;
    o.hideAuxiliaryLines = c_->Check2->isChecked();
    o.colourByPart = c_->Check3->isChecked();
    o.partColour = s_.partColour;
    return o;
}

void DimensionMode::RedrawDimensionDrawing()
{
    if (design_.PieceCount <= 0)
        return; // the canvas keeps what it showed
    const QSize pixels = c_->sunpo_box6->size();
    const DrawingOptions o = drawingOptions();
    // The layout has to come first: the painting below reads state_.Layout and frame_, and
    // showMarkers reads state_.Markers.
    frame_ = layOutDimensionDrawing(design_, table_, state_.Extents, o, pixels, state_.Layout, state_.Markers);
    image_ = QImage(frame_.scale.Pixels, QImage::Format_RGB32);
    image_.fill(Qt::white);
    QPainter p(&image_);
    paintDimensionDrawing(p, design_, table_, state_.Extents, state_.Layout, frame_, o);
    p.end();
    showMarkers();
    showLabels();
    c_->sunpo_box6->update();
}

// Returns marker k, making it if its slot is empty. On an empty list marker(5) makes six slots but
// only one widget, so users of the list must expect empty slots.
QLabel* DimensionMode::marker(int k)
{
    if (markers_.size() <= static_cast<size_t>(k))
        markers_.resize(static_cast<size_t>(k) + 1);
    // Taken after the resize, which may move the slots and would leave an earlier reference
    // dangling.
    QPointer<QLabel>& m = markers_[static_cast<size_t>(k)];
    if (!m) {
        m = asWritten(new QLabel(c_->sunpo_box6));
        m->setObjectName(controlName("sunpo_x_pic", k));
        // elementEvent tells a marker from a label, and learns its number, by this property.
        m->setProperty(MarkerProperty, k);
        m->setFixedSize(int(MarkerPixels), int(MarkerPixels));
        m->setAlignment(Qt::AlignCenter);
        QPixmap square(5, 5);
        square.fill(Qt::blue);
        m->setPixmap(square);
        m->setCursor(Qt::PointingHandCursor);
        setMarkerRaised(m, false);
        m->installEventFilter(this);
    }
    return m;
}

QLabel* DimensionMode::label(int record)
{
    if (labels_.size() <= static_cast<size_t>(record))
        labels_.resize(static_cast<size_t>(record) + 1);
    QPointer<QLabel>& l = labels_[static_cast<size_t>(record)];
    if (!l) {
        l = asWritten(new QLabel(QStringLiteral("9999"), c_->sunpo_box6));
        l->setObjectName(controlName("sunpo_LBL", record));
        l->setProperty(LabelProperty, record);
        l->setFont(dimensionLabelFont(TemplateLabelPoints));
        l->setCursor(Qt::SizeAllCursor);
        l->setContentsMargins(0, 0, 0, 0);
        // New labels start hidden, so making one through setLabelCaption or hideLabel shows
        // nothing on the canvas.
        l->hide();
        l->installEventFilter(this);
    }
    return l;
}

// Markers of this redraw where their corners are; markers left over from a redraw that
// placed more are hidden, as a stale one would measure from a point no longer there.
void DimensionMode::showMarkers()
{
    const SnapMarkerTable& t = state_.Markers;
    const double half = MarkerPixels / 2;
    for (int k = 1; k <= t.count; ++k) {
        const size_t i = static_cast<size_t>(k);
        const QPointF c = canvasPoint(state_.Layout, int(t.ViewCode[i]), t.H[i], t.V[i]);
        const QPointF px = frame_.scale.toPixels(c.x(), c.y());
        QLabel* m = marker(k);
        // Moves the centre to the corner and rounds to the nearest pixel. floor also rounds
        // properly left of or above the canvas: -2.7 becomes -3, where a plain cast after adding
        // 0.5 would give -2.
        m->move(int(std::floor(px.x() - half + 0.5)), int(std::floor(px.y() - half + 0.5)));
        m->show();
    }
    // With 3 markers now and 5 before, 4 and 5 are hidden but kept for reuse; a count of 0 hides
    // them all.
    for (size_t k = static_cast<size_t>(t.count) + 1; k < markers_.size(); ++k)
        if (markers_[k])
            markers_[k]->hide();
}

void DimensionMode::showLabels()
{
    for (size_t i = 1; i < frame_.labels.size(); ++i) {
        const LabelPlacement& p = frame_.labels[i];
        QLabel* l = label(int(i));
        if (!p.shown) {
            l->hide();
            continue;
        }
        // The font is chosen before measuring because its size can differ from label to label, and
        // the widget is fitted to the text in that font.
        const QFont font = dimensionLabelFont(p.points);
        const QFontMetrics fm(font);
        l->setFont(font);
        l->setText(p.text);
        l->resize(fm.horizontalAdvance(p.text), fm.height());
        l->move(frame_.scale.toPixels(p.left, p.top).toPoint());
        l->show();
    }
}

// Deletes the widgets at once, drops the dimension records by setting their count to 0, and makes
// the picking forget numbers that no longer stand for anything. image_ is not touched, so its
// lines stay until the next redraw.
void DimensionMode::ClearDimensionControls()
{
    for (auto* list : {&markers_, &labels_}) {
        for (QPointer<QLabel>& w : *list)
            delete w.data();
        list->clear();
    }
    table_.DimensionCount = 0;
    picking_.forgetPick();
}

// The size of "9999" in canvas units, with separate factors across and down. It stands in wherever
// a label has no widget or text of its own yet.
QSizeF DimensionMode::templateLabelSize() const
{
    const QFontMetricsF fm(dimensionLabelFont(TemplateLabelPoints));
    return {fm.horizontalAdvance(QStringLiteral("9999")) * frame_.scale.unitsPerPixelH(),
            fm.height() * frame_.scale.unitsPerPixelV()};
}

double DimensionMode::labelHeight(int record) const
{
    // The order of the tests matters: the record is known to be within the list before its slot is
    // read. A record without a widget gets the template's height.
    if (record < 1 || static_cast<size_t>(record) >= labels_.size() || !labels_[static_cast<size_t>(record)])
        return templateLabelSize().height();
    return labels_[static_cast<size_t>(record)]->height() * frame_.scale.unitsPerPixelV();
}

void DimensionMode::setLabelCaption(int record, const QString& text)
{
    QLabel* l = label(record);
    l->setText(text);
    // Only the size follows the new text; the top-left corner stays, so a longer caption grows to
    // the right.
    l->resize(QFontMetrics(l->font()).horizontalAdvance(text), QFontMetrics(l->font()).height());
}

QPointF DimensionMode::labelTopLeft(int record) const
{
    const auto i = static_cast<size_t>(record);
    // A record without a widget gives (0, 0), which a caller cannot tell from a label in the
    // canvas corner.
    if (record < 1 || i >= labels_.size() || !labels_[i])
        return {};
    // Widgets stand on whole pixels, so this can differ slightly from the position the layout
    // gave.
    return frame_.scale.toCanvas(QPointF(labels_[i]->pos()));
}

// Lasts until the next redraw, which shows the label again if its placement is marked as shown.
void DimensionMode::hideLabel(int record) { label(record)->hide(); }

void DimensionMode::raiseMarker(int k)
{
    // Numbers below 1 mean no marker and are ignored; a negative one would otherwise become a huge
    // index.
    if (k >= 1)
        setMarkerRaised(marker(k), true);
}

void DimensionMode::flattenMarkers()
{
    // Hidden markers are flattened too, so one that is reused later does not come back raised.
    for (const QPointer<QLabel>& m : markers_)
        if (m)
            setMarkerRaised(m, false);
}

void DimensionMode::showOutline(QPointF topLeft)
{
    outline_ = topLeft;
    c_->sunpo_box6->update();
}

void DimensionMode::hideOutline()
{
    outline_.reset();
    c_->sunpo_box6->update();
}

void DimensionMode::showHorizontalGuide(double v)
{
    // guideX_ holds the height of the guide that runs along the horizontal axis, and guideY_ the
    // horizontal position of the upright one.
    guideX_ = v;
    c_->sunpo_box6->update();
}

void DimensionMode::showVerticalGuide(double h)
{
    guideY_ = h;
    c_->sunpo_box6->update();
}

void DimensionMode::hideGuides()
{
    guideX_.reset();
    guideY_.reset();
    c_->sunpo_box6->update();
}

// The retained drawing, then the guides and the outline of a label being placed.
void DimensionMode::paintCanvas()
{
    QPainter p(c_->sunpo_box6);
    // Before the first redraw image_ is null and draws nothing, and the canvas may be larger than
    // the image; the white fill covers both cases.
    p.fillRect(c_->sunpo_box6->rect(), Qt::white);
    p.drawImage(0, 0, image_);
    const CanvasScale& s = frame_.scale;
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    if (guideX_)
        p.drawLine(QLineF(s.toPixels(0, *guideX_), s.toPixels(51000, *guideX_)));
    if (guideY_)
        p.drawLine(QLineF(s.toPixels(*guideY_, 0), s.toPixels(*guideY_, 51000)));
    if (outline_) {
        // The outline has the size of the template text, not of the caption the label will finally
        // carry.
        const QSizeF t = templateLabelSize();
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(QRectF(s.toPixels(outline_->x(), outline_->y()),
                          s.toPixels(outline_->x() + t.width(), outline_->y() + t.height())));
    }
}

// True means the event is dealt with and goes no further; false leaves it to the usual handling.
bool DimensionMode::canvasEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Paint: paintCanvas(); return true;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        // Without the focus the canvas would not receive the Space key that switches the axis.
        c_->sunpo_box6->setFocus(Qt::MouseFocusReason);
        const CanvasButton b = m->button() == Qt::LeftButton    ? CanvasButton::Left
                               : m->button() == Qt::RightButton ? CanvasButton::Right
                                                                : CanvasButton::Other;
        const bool plain = !(m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        picking_.mouseDown(b, plain, frame_.scale.toCanvas(m->position()));
        return true;
    }
    case QEvent::MouseMove:
        picking_.mouseMove(frame_.scale.toCanvas(static_cast<QMouseEvent*>(e)->position()));
        return true;
    case QEvent::MouseButtonRelease: picking_.mouseUp(); return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
            picking_.SwitchDimensionAxis();
            return true;
        }
        return false;
    default: return false;
    }
}

// A click on a marker or a label is its own: the press is taken so that the canvas
// beneath does not zoom, and the release inside runs the click.
bool DimensionMode::elementEvent(QWidget* w, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        return true;
    if (e->type() == QEvent::MouseMove) { // the guides follow the pointer over labels too
        // The position is relative to the label, while the picking needs the canvas: a pointer at
        // (5, 2) in a label standing at (40, 30) is at (45, 32).
        const QPointF at = w->mapToParent(static_cast<QMouseEvent*>(e)->position());
        picking_.mouseMove(frame_.scale.toCanvas(at));
        return true;
    }
    if (e->type() != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    // The pressed element gets the release even when the pointer has left it, so dragging off
    // before letting go cancels the click. Such a release, or one of another button, is still
    // taken.
    if (m->button() != Qt::LeftButton || !w->rect().contains(m->position().toPoint()))
        return true;
    if (const QVariant k = w->property(MarkerProperty); k.isValid())
        picking_.markerClicked(k.toInt());
    else if (const QVariant n = w->property(LabelProperty); n.isValid())
        picking_.labelClicked(n.toInt());
    return true;
}
