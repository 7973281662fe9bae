// The widgets of the front and top views: the two views (Picture6, Picture5), their
// scroll bars (DispSC, DispSCY, DispSCZ) and the zoom bar (size). They translate Qt's
// events into calls of the Views2D controller and paint its scenes.
//
// Hosting: make one Views2D over the design, createViewControls(views, parent) (or
// bindScrollBar() on bars of your own), place the six widgets, record the views' sizes
// with recordViewExtents() at every layout and then run views.size_Change(); after an
// edit call views.RedrawViews(). The views paint their titles (ViewTexts) themselves.
#pragma once

#include "viewpaint.h"

#include <QScrollBar>
#include <QWidget>

class OrthoView : public QWidget {
    Q_OBJECT
public:
    // objectName "Picture6" for the front view, "Picture5" for the top view.
    OrthoView(Views2D& views, ViewId view, QWidget* parent = nullptr);

    ViewId viewId() const { return view_; }
    // The pictures are shared by both views and not owned.
    void setGrainPictures(const GrainPictures* grain);
    ViewTransform transform() const;

    // Press, move and release on a visible piece image go here instead of the view's
    // own handlers; they start as the controller's drag editing. x and y are twips from
    // the image's top-left corner. While a button is held the pressed image keeps the
    // mouse, even outside the view.
    std::function<void(int piece, int button, int shift, double x, double y)> ImageMouseDown, ImageMouseMove,
        ImageMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointF toModel(const QPointF& px) const;
    bool toImage(int piece, const QPointF& px, double& x, double& y) const;

    Views2D& views_;
    ViewId view_;
    const GrainPictures* grain_ = nullptr;
    // While a button is held the press's target keeps the mouse: -1 the background,
    // otherwise the piece whose image was pressed.
    int captured_ = -1;
};

// Makes `bar` show one of the views' 16-bit scroll values and pass the user's moves
// on. The value model keeps the old rules (refused values, Min above Max); Min, Max,
// steps and value are set on the model, never on the bar. A bar made elsewhere (from
// a control table) can be bound this way too.
void bindScrollBar(QScrollBar& bar, ScrollValue& value, Views2D& views);

class ViewScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ViewScrollBar(Views2D& views, ScrollValue& value, Qt::Orientation orientation, const QString& name,
                  QWidget* parent = nullptr);
};

struct ViewControls {
    OrthoView* Front = nullptr;    // "Picture6"
    OrthoView* Top = nullptr;      // "Picture5"
    ViewScrollBar* DispSC = nullptr;  // horizontal, under both views
    ViewScrollBar* DispSCY = nullptr; // vertical, beside the front view
    ViewScrollBar* DispSCZ = nullptr; // vertical, beside the top view
    ViewScrollBar* size = nullptr;    // the zoom bar, horizontal; a dragged thumb counts on release
};
ViewControls createViewControls(Views2D& views, QWidget* parent);

// Records both views' laid-out sizes in twips as the zoom expects them.
void recordViewExtents(ViewState& state, const QWidget& front, const QWidget& top);

// Qt's buttons and modifiers in the views' terms (1 left, 2 right, 4 middle; 1 Shift,
// 2 Ctrl, 4 Alt), and a key in the old key codes (0 for keys the views ignore).
int viewButtons(Qt::MouseButtons buttons);
int viewShift(Qt::KeyboardModifiers modifiers);
int viewKeyCode(int qtKey);
