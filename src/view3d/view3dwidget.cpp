// The widget of the 3D view: shows the engine's picture and hands the mouse to the scene.
#include "view3dwidget.h"

#include "scene3d.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Accepts a single button or a set of held ones, since the codes are combined bit by bit; no
// button gives 0.
int buttonCode(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? SceneMouse::LeftButton : 0) | (b & Qt::RightButton ? SceneMouse::RightButton : 0) |
           (b & Qt::MiddleButton ? SceneMouse::MiddleButton : 0);
}

int shiftCode(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? SceneMouse::ShiftMask : 0) | (m & Qt::ControlModifier ? SceneMouse::CtrlMask : 0) |
           (m & Qt::AltModifier ? SceneMouse::AltMask : 0);
}

} // namespace

View3DWidget::View3DWidget(Scene3D& scene, QWidget* parent) : QWidget(parent), scene_(scene)
{
    setObjectName(QStringLiteral("View3D"));
    // Without tracking, Qt sends moves only while a button is held, and the scene would get no
    // hover moves.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to cover the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void View3DWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QImage image = scene_.engine().Image();
    if (!image.isNull())
        p.drawImage(0, 0, image);
}

void View3DWidget::mousePressEvent(QMouseEvent* e)
{
    // A press passes the one button that went down, whereas a move passes all that are held.
    scene_.mouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), e->position().x(), e->position().y());
}

void View3DWidget::mouseMoveEvent(QMouseEvent* e)
{
    scene_.mouseMove(buttonCode(e->buttons()), shiftCode(e->modifiers()), e->position().x(), e->position().y());
}

// QWidget's own handler would treat a double click as another press and start mouseDown again.
void View3DWidget::mouseDoubleClickEvent(QMouseEvent*) {}
void View3DWidget::mouseReleaseEvent(QMouseEvent*) {}
