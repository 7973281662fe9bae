// The main window's frame: creation, activation, keys, wheel, pointer help, the layout
// with its enlarge buttons, and its place in the main loop.
#include "mainview.h"

#include "shell/common/appstate.h"
#include "shell/common/screenreader.h"
#include "colourdialog.h"
#include "editingconnect.h"
#include "model/editing/editing.h"
#include "mainviewcontrols.h"
#include "navigationhelp.h"
#include "piecetree.h"
#include "webpages.h"
#include "wheelzoom.h"

#include "platform/messageboxes.h"
#include "platform/prompts.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// The window's outer size as built and its frame (border and title bar), in twips.
constexpr float BuiltOuterWidth = 15015;
constexpr float BuiltOuterHeight = 10860;
constexpr float FrameWidth = 120;
constexpr float FrameHeight = 450;

// Controls whose pointer moves show a navigation topic.
const struct {
    const char* control;
    int16_t topic;
} HoverTopics[] = {
    {"Command26", 7},  {"Command2(3)", 8},  {"Command2(1)", 9}, {"Command2(2)", 10}, {"Command2(4)", 11},
    {"Command2(5)", 12}, {"Command2(6)", 13}, {"Label16", 14},   {"save_btn", 15},    {"load_btn", 16},
    {"Command11", 18}, {"Command14", 19},   {"Command10", 20},  {"help_btn(8)", 21}, {"Command13", 22},
};

// The controls the layout moves; the others stay where they were put.
const char* const LaidOut[] = {"Picture5", "Picture6", "Picture1", "DispSC", "DispSCY", "DispSCZ", "Command15",
                               "Command30", "Command31", "Command38(0)", "Frame9", "Frame3", "HELP_Frame", "kokoku",
                               "pict_up", "Picture3", "sunpo_box6", "Picture9", "SunpoBarX", "SunpoBarY", "List1"};

bool isInside(const QObject* o, const QWidget* window)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    return w && (w == window || window->isAncestorOf(w));
}

} // namespace

MainView::MainView(Document& document, MainViewState& windowState, AppSession& session, ColourTable& colours,
                   const Services& services, QWidget* parent)
    : QWidget(parent), document_(document), state_(windowState), session_(session), colours_(colours), services_(services),
      geometry_(builtGeometry()), built_(buildWindow()), controls_(built_)
{
    const MainViewControls& c = controls_;
    connectViews();
    QPalette swatch = c.moku_color->palette();
    swatch.setColor(QPalette::Window, toQColor(WoodSwatchColour));
    c.moku_color->setPalette(swatch);
    QPalette help = c.HELP_Frame->palette();
    help.setColor(QPalette::Window, QColor(255, 255, 225));
    c.HELP_Frame->setPalette(help);
    c.HELP_Frame->setAutoFillBackground(true);
    c.Picture1->setFocusPolicy(Qt::StrongFocus);
    for (QAbstractButton* enlarge : {c.Command15, c.Command30, c.Command31})
        connect(enlarge, &QAbstractButton::clicked, this, [this, enlarge] { clickEnlargeButton(enlarge); });
    // "色分け設定": the colour dialog, modally; the views use the new colours when they next draw.
    connect(c.Command32, &QAbstractButton::clicked, this, [this] { showColourDialog(colours_, this); });
    watchPointer();
    parts_.pieceTree = new PieceTree(*this);
    attachSubsystems();
    // Qt gives the focus to a control under the pointer that takes it by the wheel before
    // any filter sees the notch, and the arrow keys would then change a box's choice: the
    // wheel moves no focus in this window.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
}

// The window itself and its controls from the table, the views in their places.
BuiltControls MainView::buildWindow()
{
    // The window object's one-time initialisation, at its first showing of the run.
    MainViewState& s = state();
    if (!s.Initialized) {
        s.Initialized = true;
        s.FormActive = false;
        s.SupportHost = supportHostFor(isJapaneseMode());
    }
    setObjectName(QStringLiteral("MainView"));
    setWindowTitle(QStringLiteral("木工設計 くるばす"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(twipsToPixels(BuiltOuterWidth - FrameWidth), twipsToPixels(BuiltOuterHeight - FrameHeight));
    // The window was built in 9-point "ＭＳ Ｐゴシック"; its controls are sized for it.
    setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    const std::map<QString, QWidget*> views = createViews();
    return buildMainViewControls(this, [&views](const QString& name) {
        const auto it = views.find(name);
        return it == views.end() ? nullptr : it->second;
    });
}

void MainView::attachSubsystems()
{
    // Editing first: the 3D view and the design files reach the window's editing.
    connectEditingToMainView(*this);
    // The language is known by now: the printer choice and the printouts speak it.
    if (services_.printers)
        services_.printers->texts = printerTexts();
    services_.view3d.attach(*this);
    services_.cutlist.attach(*this);
    services_.files.attach(*this);
    services_.dimensions.attach(*this);
    services_.assembly.attach(*this);
    connectWebPages(*this);
}

MainView::~MainView() { QCoreApplication::instance()->removeEventFilter(this); }

WindowMeasures MainView::measures() const
{
    const float cw = static_cast<float>(pixelsToTwips(width()));
    const float ch = static_cast<float>(pixelsToTwips(height()));
    // Without a frame from the window system (before showing, or offscreen) the frame of
    // the built window is taken.
    const int frameW = frameGeometry().width() - width();
    const int frameH = frameGeometry().height() - height();
    return {cw, ch, frameW > 0 ? cw + static_cast<float>(pixelsToTwips(frameW)) : cw + FrameWidth,
            frameH > 0 ? ch + static_cast<float>(pixelsToTwips(frameH)) : ch + FrameHeight};
}

void MainView::applyGeometry(const QString& name)
{
    TwipRect r = geometry_[name];
    // The 3D engine needs a surface: a 3D view narrower than a pixel still gets one.
    if (name == QLatin1String("Picture1") && r.Width < TwipsPerPixel)
        r.Width = TwipsPerPixel;
    placeControl(built_.get(name), r);
}

bool MainView::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        activate();
    // Shown on a screen, or moved to another: the pixel ratio may not be the one the grid
    // steps were spaced for.
    if (e->type() == QEvent::Show || e->type() == QEvent::ScreenChangeInternal)
        keepGridStepsCrisp();
    return QWidget::event(e);
}

void MainView::activate()
{
    msg_set(1);
    state().FormActive = true;
}

void MainView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    layOut();
}

void MainView::layOut()
{
    if (isMinimized())
        return;
    MainViewState& s = state();
    const View3DServices& view3d = services_.view3d;
    view3d.Engine3DClear(*this);
    view3d.Engine3DQuit(*this);
    const LayoutOutcome out = layOutMainView(geometry_, measures(), s.LayoutState);
    const QString enlarge = uiText(75, QStringLiteral("拡大表示"));
    const QString restore = uiText(76, QStringLiteral("元に戻す"));
    controls_.Command15->setText(out.Command15Restores ? restore : enlarge);
    controls_.Command30->setText(out.Command30Restores ? restore : enlarge);
    controls_.Command31->setText(out.Command31Restores ? restore : enlarge);
    for (const char* name : LaidOut)
        applyGeometry(QLatin1String(name));
    s.DispSCY.setValue(s.DispSCY.Min());
    s.Top.Width = out.TopViewScale.ScaleWidth;
    s.Top.Height = out.TopViewScale.ScaleHeight;
    s.Front.Width = out.FrontViewScale.ScaleWidth;
    s.Front.Height = out.FrontViewScale.ScaleHeight;
    // The laid-out sizes in twips, exact rather than read back from the pixels.
    s.ViewExtents = out.ViewExtents;
    views_->size_Change();
    s.FormActive = true;
    view3d.Engine3DClear(*this);
    view3d.Engine3DQuit(*this);
    view3d.InitScene3D(*this);
    view3d.BuildScene3D(*this, static_cast<int16_t>(document_.design.PieceCount));
    views_->size_Change();
    services_.dimensions.windowLaidOut(*this);
}

void MainView::clickEnlargeButton(QAbstractButton* button)
{
    if (button == controls_.Command15)
        controls_.Picture1->setFocus();
    state().LayoutState = layoutStateAfterClick(button->objectName(), state().LayoutState);
    layOut();
}

void MainView::LeaveEnlarged3D()
{
    if (state().LayoutState != 1)
        return;
    state().LayoutState = 0;
    controls_.Command15->setText(uiText(75, QStringLiteral("拡大表示")));
    layOut();
}

void MainView::msg_set(int16_t topic)
{
    if (const std::optional<NavigationTexts> texts = navigationTexts(topic, isJapaneseMode()))
        showNavigationTexts(*texts);
}

void MainView::showNavigationTexts(const NavigationTexts& texts)
{
    // The longest texts need more lines than their labels have at the window's font.
    const std::pair<QLabel*, const QString&> helps[] = {{controls_.helptext0, texts.helptext0},
                                                        {controls_.Helptext1, texts.Helptext1},
                                                        {controls_.helptext2, texts.helptext2}};
    for (const auto& [label, text] : helps) {
        setFittedText(label, messageText(text));
        readAsWritten(label, text);
    }
}

void MainView::watchPointer()
{
    for (const auto& h : HoverTopics) {
        QWidget* w = built_.get(QLatin1String(h.control));
        w->setMouseTracking(true);
        w->setProperty("navigationTopic", h.topic);
    }
    controls_.Frame7->setMouseTracking(true);
    controls_.List1->viewport()->setMouseTracking(true);
    // One filter sees the window's keys before the focused control (which still gets
    // them), the wheel, and the pointer moves that show navigation help.
    QCoreApplication::instance()->installEventFilter(this);
}

namespace {

// Qt offers a key event that the focused control ignores to each parent in turn; the old
// window saw it once. The same event handed on to an ancestor of its last receiver is
// the same press.
bool handedOn(QPointer<QObject>& lastReceiver, QByteArray& lastSignature, QObject* receiver,
              const QByteArray& signature)
{
    const auto* now = qobject_cast<QWidget*>(receiver);
    const auto* before = qobject_cast<QWidget*>(lastReceiver.data());
    const bool same = signature == lastSignature && before && now && now != before && now->isAncestorOf(before);
    lastReceiver = receiver;
    lastSignature = signature;
    return same;
}

QByteArray signatureOf(QKeyEvent* k)
{
    return QByteArray::number(quintptr(k)) + ':' + QByteArray::number(k->key()) + ':' +
           QByteArray::number(k->timestamp());
}

} // namespace

bool MainView::eventFilter(QObject* watched, QEvent* e)
{
    if (!isInside(watched, this))
        return false;
    switch (e->type()) {
    case QEvent::KeyPress:
        if (!handedOn(lastReceiver_, lastSignature_, watched, signatureOf(static_cast<QKeyEvent*>(e))))
            handleKey(static_cast<QKeyEvent*>(e));
        break;
    case QEvent::Wheel:
        // Qt gives the notch to the control under the pointer, where a drop-down box would
        // change the piece's material or the grid step and a list or bar would scroll. Every
        // notch is the window's zoom alone, so none of its controls sees one; swallowed at
        // its first receiver, it never reaches a parent to be counted twice either.
        handleWheel(static_cast<QWheelEvent*>(e));
        return true;
    case QEvent::MouseMove:
        pointerMoved(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(e));
        break;
    case QEvent::FocusOut:
        if (watched == controls_.List1) {
            geometry_[QStringLiteral("List1")].Width = PieceListNarrowWidth;
            applyGeometry(QStringLiteral("List1"));
        }
        break;
    default: break;
    }
    return false; // nothing but the wheel is swallowed
}

void MainView::pointerMoved(QWidget* over, QMouseEvent* e)
{
    QListWidget* pieces = controls_.List1;
    if (over == pieces->viewport()) {
        LeaveEnlarged3D();
        msg_set(6);
        geometry_[QStringLiteral("List1")].Width = PieceListWideWidth;
        applyGeometry(QStringLiteral("List1"));
        pieces->raise(); // it reaches over the front view
    } else if (over == controls_.Frame7) {
        // Moves over the toolbar's own buttons are theirs, not the frame's.
        if (!over->childAt(e->position().toPoint()))
            LeaveEnlarged3D();
    } else if (const QVariant topic = over->property("navigationTopic"); topic.isValid()) {
        msg_set(static_cast<int16_t>(topic.toInt()));
    }
}

void MainView::handleKey(QKeyEvent* e)
{
    const Qt::KeyboardModifiers held = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    int command = -1;
    if ((e->key() == Qt::Key_Home || e->key() == Qt::Key_Delete) && held == Qt::NoModifier)
        command = 2; // delete
    else if ((e->key() == Qt::Key_Z || e->key() == Qt::Key_A) && held == Qt::ControlModifier)
        command = 4; // undo; Ctrl+A has always undone rather than selected all
    if (command >= 0) {
        if (EditorController* editor = parts_.editor)
            editor->command2Click(command);
    }
}

void MainView::handleWheel(QWheelEvent* e)
{
    // A sideways wheel was never a wheel message of the old window.
    if (e->angleDelta().y() == 0 && e->angleDelta().x() != 0)
        return;
    if (wheelBusy_)
        return;
    const QString barName = wheelZoomBar(state().EditorMode);
    QScrollBar* bar = nullptr;
    for (QScrollBar* zoom : {controls_.size, controls_.size3d, controls_.sunpo_zoom})
        if (zoom->objectName() == barName)
            bar = zoom;
    if (!bar)
        return;
    wheelBusy_ = true;
    // The bar's own Change handling zooms.
    bar->setValue(valueAfterWheel({bar->value(), bar->minimum(), bar->maximum(), bar->singleStep()},
                                  e->angleDelta().y()));
    wheelBusy_ = false;
}

