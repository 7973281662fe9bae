// The view widgets and scroll bars: event translation and painting only.
#include "viewwidgets.h"

#include "dragcursors.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

using namespace ViewInput;

int viewButtons(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

int viewShift(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftMask : 0) | (modifiers & Qt::ControlModifier ? CtrlMask : 0) |
           (modifiers & Qt::AltModifier ? AltMask : 0);
}

int viewKeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Shift: return KeyShift;
    case Qt::Key_Left: return KeyLeft;
    case Qt::Key_Up: return KeyUp;
    case Qt::Key_Right: return KeyRight;
    case Qt::Key_Down: return KeyDown;
    default: return 0;
    }
}

OrthoView::OrthoView(Views2D& views, ViewId view, QWidget* parent) : QWidget(parent), views_(views), view_(view)
{
    setObjectName(view == ViewId::Front ? QStringLiteral("Picture6") : QStringLiteral("Picture5"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&views_, &Views2D::changed, this, qOverload<>(&QWidget::update));
    ImageMouseDown = [this](int piece, int button, int shift, double x, double y) {
        views_.imageMouseDown(view_, piece, button, shift, x, y);
    };
    ImageMouseMove = [this](int piece, int buttons, int shift, double x, double y) {
        views_.imageMouseMove(view_, piece, buttons, shift, x, y);
    };
    ImageMouseUp = [this](int piece, int button, int shift, double x, double y) {
        views_.imageMouseUp(view_, piece, button, shift, x, y);
    };
}

void OrthoView::setGrainPictures(const GrainPictures* grain)
{
    grain_ = grain;
    update();
}

ViewTransform OrthoView::transform() const
{
    return viewTransform(views_.state(), view_, size());
}

void OrthoView::paintEvent(QPaintEvent*)
{
    static const GrainPictures none;
    QPainter p(this);
    const GrainPictures& g = grain_ ? *grain_ : none;
    if (view_ == ViewId::Front)
        paintFrontView(p, views_, transform(), g);
    else
        paintTopView(p, views_, transform(), g);
}

QPointF OrthoView::toModel(const QPointF& px) const
{
    return transform().toModel(px);
}

bool OrthoView::toImage(int piece, const QPointF& px, double& x, double& y) const
{
    if (piece < 0 || piece > Capacity::Pieces)
        return false;
    const PieceImage& im = views_.scene(view_).Images[static_cast<size_t>(piece)];
    const QPointF at = transform().toPixels(im.Left, im.Top);
    x = pixelsToTwips(px.x() - at.x());
    y = pixelsToTwips(px.y() - at.y());
    return true;
}

void OrthoView::mousePressEvent(QMouseEvent* event)
{
    const QPointF m = toModel(event->position());
    const int button = viewButtons(event->button());
    const int shift = viewShift(event->modifiers());
    if (event->buttons() == event->button())
        captured_ = views_.imageAt(view_, m.x(), m.y());
    double x = 0, y = 0;
    if (captured_ >= 0 && toImage(captured_, event->position(), x, y)) {
        if (ImageMouseDown)
            ImageMouseDown(captured_, button, shift, x, y);
        setCursor(dragCursor(views_.state().DragMode));
        return;
    }
    views_.viewMouseDown(view_, button, shift, m.x(), m.y());
}

void OrthoView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF m = toModel(event->position());
    const int buttons = viewButtons(event->buttons());
    const int shift = viewShift(event->modifiers());
    const int target = buttons != 0 ? captured_ : views_.imageAt(view_, m.x(), m.y());
    double x = 0, y = 0;
    if (target >= 0 && toImage(target, event->position(), x, y)) {
        if (ImageMouseMove)
            ImageMouseMove(target, buttons, shift, x, y);
        // The zone's cursor; during a drag the press's cursor stays.
        if (buttons == 0)
            setCursor(dragCursor(views_.state().DragMode));
        return;
    }
    if (buttons == 0)
        unsetCursor();
    if (views_.viewMouseMove(view_, buttons, shift, m.x(), m.y()))
        setFocus(Qt::MouseFocusReason);
}

void OrthoView::mouseReleaseEvent(QMouseEvent* event)
{
    const int target = captured_;
    if (event->buttons() == Qt::NoButton)
        captured_ = -1;
    double x = 0, y = 0;
    if (target >= 0 && toImage(target, event->position(), x, y) && ImageMouseUp)
        ImageMouseUp(target, viewButtons(event->button()), viewShift(event->modifiers()), x, y);
}

void OrthoView::keyPressEvent(QKeyEvent* event)
{
    const int code = viewKeyCode(event->key());
    if (code == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    views_.viewKeyDown(view_, code, viewShift(event->modifiers()));
}

void bindScrollBar(QScrollBar& bar, ScrollValue& value, Views2D& views)
{
    auto sync = [&bar, &value] {
        const QSignalBlocker block(&bar);
        bar.setRange(value.low(), value.high());
        bar.setSingleStep(value.SmallChange());
        bar.setPageStep(value.LargeChange());
        bar.setValue(value.Value());
    };
    sync();
    // Change and Scroll do the same: the value follows the thumb while it is dragged.
    QObject::connect(&bar, &QScrollBar::valueChanged, &bar, [&value, sync](int v) {
        value.setValue(v);
        sync(); // a refused value goes back on the bar
    });
    QObject::connect(&views, &Views2D::changed, &bar, sync);
}

ViewScrollBar::ViewScrollBar(Views2D& views, ScrollValue& value, Qt::Orientation orientation, const QString& name,
                             QWidget* parent)
    : QScrollBar(orientation, parent)
{
    setObjectName(name);
    bindScrollBar(*this, value, views);
}

ViewControls createViewControls(Views2D& views, QWidget* parent)
{
    ViewState& s = views.state();
    ViewControls c;
    c.Front = new OrthoView(views, ViewId::Front, parent);
    c.Top = new OrthoView(views, ViewId::Top, parent);
    c.DispSC = new ViewScrollBar(views, s.DispSC, Qt::Horizontal, QStringLiteral("DispSC"), parent);
    c.DispSCY = new ViewScrollBar(views, s.DispSCY, Qt::Vertical, QStringLiteral("DispSCY"), parent);
    c.DispSCZ = new ViewScrollBar(views, s.DispSCZ, Qt::Vertical, QStringLiteral("DispSCZ"), parent);
    c.size = new ViewScrollBar(views, s.size, Qt::Horizontal, QStringLiteral("size"), parent);
    c.size->setTracking(false);
    return c;
}

void recordViewExtents(ViewState& state, const QWidget& front, const QWidget& top)
{
    state.ViewExtents.TopViewWidth = static_cast<float>(pixelsToTwips(top.width()));
    state.ViewExtents.TopViewHeight = static_cast<float>(pixelsToTwips(top.height()));
    state.ViewExtents.FrontViewWidth = static_cast<float>(pixelsToTwips(front.width()));
    state.ViewExtents.FrontViewHeight = static_cast<int32_t>(pixelsToTwips(front.height()));
}
