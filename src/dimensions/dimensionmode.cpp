// The dimension mode's controls: entering and leaving, the tool panel, the zoom bar and
// the holder's arrow keys. The canvas itself is in dimensioncanvas.cpp.
#include "dimensionmode.h"

#include "dimensioncontrols.h"

#include "model/editcommands.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

DimensionMode::DimensionMode(QObject* parent, const Controls& controls, Design& design, DimensionTable& table,
                             DimensionHooks hooks)
    : QObject(parent), c_(new Controls(handed(controls))), design_(design), table_(table), s_(std::move(hooks)),
      picking_(table, state_, *this, s_.text ? s_.text : TextLookup([](int, const QString& jp) { return jp; }))
{
    setObjectName(QStringLiteral("DimensionMode"));
    if (!s_.editorMode)
        s_.editorMode = &ownEditorMode_;
    connectControls();
}

DimensionMode::~DimensionMode() { delete c_; }

bool DimensionMode::isOn() const { return !c_->sunpo_box6->isHidden(); }

void DimensionMode::connectControls()
{
    const auto onClick = [this](QAbstractButton* b, auto handler) {
        connect(b, &QAbstractButton::clicked, this, handler);
    };
    onClick(c_->Command36, [this] { leaveDimensionMode(); });
    onClick(c_->Command37, [this] { picking_.deleteClicked(); });
    onClick(c_->Command16, [this] { picking_.newNote(); });
    onClick(c_->Check2, [this] { RedrawDimensionDrawing(); });
    onClick(c_->Command8, [this] {
        c_->Check3->setChecked(!c_->Check3->isChecked()); // runs Check3's own handler first
        RedrawDimensionDrawing();
    });
    onClick(c_->Command35, [this] { printClicked(); });
    for (int i = 0; i < 2; ++i)
        onClick(c_->Option1[i], [this, i] { picking_.axisButtonClicked(i); });
    connect(c_->sunpo_zoom, &QAbstractSlider::valueChanged, this, [this] { RedrawDimensionDrawing(); });
    c_->sunpo_box6->installEventFilter(this);
    c_->sunpo_box6->setFocusPolicy(Qt::StrongFocus);
    c_->sunpo_box6->setMouseTracking(true);
    c_->Picture3->installEventFilter(this);
    c_->Picture3->setFocusPolicy(Qt::StrongFocus);
    c_->Option1[0]->setChecked(true); // vertical at start
    // The panels are laid over the toolbar and the views: what lies beneath must not show.
    for (QWidget* w : {c_->Picture3, c_->Picture9})
        w->setAutoFillBackground(true);
}

void DimensionMode::setEditControlsEnabled(bool enabled)
{
    for (QWidget* w : {c_->Grid_Check, c_->Label15, c_->Command9, c_->Frame8, c_->xy, c_->Label14, c_->List1})
        w->setEnabled(enabled);
    c_->Command38_0->setVisible(enabled);
}

void DimensionMode::EnterDimensionMode()
{
    if (isOn()) {
        // The button works as a switch; EditorMode stays until the pointer moves over a view.
        setEditControlsEnabled(true);
        for (QWidget* w : {c_->sunpo_box6, c_->Picture3, c_->Picture9})
            w->hide();
        return;
    }
    *s_.editorMode = 5;
    placePanels();
    MeasureDesignExtents();
    {
        // A design deeper than about 15.5 m would give a value outside the bar; the
        // drawing is made even when the value does not change.
        const int zoom = std::clamp(dimensionEntryZoom(state_.Extents.MaxY), 2, 40);
        const QSignalBlocker quiet(c_->sunpo_zoom);
        c_->sunpo_zoom->setValue(zoom);
    }
    setEditControlsEnabled(false);
    for (QWidget* w : {c_->sunpo_box6, c_->Picture3, c_->Picture9})
        w->show();
    RedrawDimensionDrawing();
}

void DimensionMode::leaveDimensionMode()
{
    setEditControlsEnabled(true);
    for (QWidget* w : {c_->sunpo_box6, c_->Picture3, c_->Picture9, c_->SunpoBarX, c_->SunpoBarY})
        w->hide();
    *s_.editorMode = 0;
}

void DimensionMode::windowLaidOut()
{
    if (!isOn())
        return;
    placePanels();
    RedrawDimensionDrawing();
}

// The canvas over both 2D views, the 3D view and the edit frame, sized from them now.
void DimensionMode::placePanels()
{
    const auto tw = [](QWidget* w, bool width) { return pixelsToTwips(width ? w->width() : w->height()); };
    const double W = tw(c_->Picture1, true) + tw(c_->Picture5, true) + tw(c_->Frame8, true) + tw(c_->DispSCY, true);
    const double views = tw(c_->Picture6, false) + tw(c_->Picture5, false);
    const double bar = tw(c_->DispSC, false);
    const double tools = tw(c_->Picture9, false);
    c_->sunpo_box6->setGeometry(twipsRect(10, 0, W, views + bar));
    c_->Picture3->setGeometry(twipsRect(10, tools + 10, W, views + 10 + bar));
    c_->Picture9->setGeometry(twipsRect(10, 0, W + tw(c_->SunpoBarY, true), tools));
    c_->SunpoBarX->setGeometry(twipsRect(10, tools + 10 + views + 10 + bar, W, tw(c_->SunpoBarX, false)));
    c_->SunpoBarY->setGeometry(twipsRect(W + 10, tools + 10, tw(c_->SunpoBarY, true), views + 10 + bar));
    c_->Command36->move(c_->Picture3->width() - c_->Command36->width(), c_->Command36->y());
    for (QWidget* w : {c_->Picture3, c_->Picture9, c_->sunpo_box6})
        w->raise();
}

void DimensionMode::MeasureDesignExtents()
{
    state_.Extents = measurePieceExtents(design_);
    const int count = std::clamp(table_.DimensionCount, 0, Capacity::DimensionLines);
    state_.LabelExtents = measureLabelExtents(table_.DimensionLines.data(), count, state_.Extents, state_.Layout);
}

DimensionCanvas::Zoom DimensionMode::zoom() const
{
    return {c_->sunpo_zoom->value(), c_->sunpo_zoom->minimum(), c_->sunpo_zoom->maximum()};
}

void DimensionMode::setZoomValue(int value)
{
    c_->sunpo_zoom->setValue(value); // its Change redraws
}

int DimensionMode::selectedAxisButton() const { return c_->Option1[1]->isChecked() ? 1 : 0; }

void DimensionMode::selectAxisButton(int index)
{
    c_->Option1[index == 0 ? 0 : 1]->setChecked(true);
}

int DimensionMode::viewScale() const { return s_.viewScale ? s_.viewScale() : 1; }

// 400 and 800 twips in from the main window's outer corner.
QPoint DimensionMode::noteBoxPlace() const { return twipsFromFrame(*c_->sunpo_box6->window(), 400, 800); }

// Arrow keys on the holder move every piece by the grid step; nothing else is redrawn
// or remembered (no undo step), as the mode has always done.
bool DimensionMode::holderKey(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const double step = s_.gridSize ? s_.gridSize() : 50;
    double dx = 0, dz = 0;
    switch (k->key()) {
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Down: dz = step; break;
    case Qt::Key_Up: dz = -step; break;
    default: return false;
    }
    const int pieces = std::clamp(design_.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= pieces; ++i) {
        design_.Pieces[i].X += dx;
        design_.Pieces[i].Z += dz;
    }
    if (s_.redrawViews)
        s_.redrawViews();
    return true;
}

bool DimensionMode::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == c_->sunpo_box6)
        return canvasEvent(e);
    if (watched == c_->Picture3)
        return holderKey(e);
    if (auto* w = qobject_cast<QWidget*>(watched); w && w->parentWidget() == c_->sunpo_box6)
        return elementEvent(w, e);
    return QObject::eventFilter(watched, e);
}
