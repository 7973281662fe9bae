// The cutting-list window: controls from its table, the plan drawn after the window has
// appeared, the scroll bar over the bar panel.
#include "cuttinglistform.h"

#include "cutlist/assemblyrows.h"
#include "cutlist/cuttinglistprint.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/controltable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace {

// S_NAME and S_DATE sit inside the frames of Label9 and LabelD: S_NAME runs from 720 to 6930
// within 120 to 7065, S_DATE from 7665 to 9750 within 7065 to 9795. Move a frame and its text
// together.
const ControlRecord HeaderControls[] = {
    {"Picture4", ControlKind::Panel, nullptr, 240, 0, 10215, 675, nullptr},
    {"Label8", ControlKind::Label, "Picture4", 120, 0, 9795, 315, "材料取り"},
    {"Label9", ControlKind::Label, "Picture4", 120, 360, 6945, 315, "作品名"},
    {"S_NAME", ControlKind::Label, "Picture4", 720, 375, 6210, 255, ""},
    {"LabelD", ControlKind::Label, "Picture4", 7065, 360, 2730, 315, "作成日"},
    {"S_DATE", ControlKind::Label, "Picture4", 7665, 405, 2085, 255, ""},
    {"LabelF", ControlKind::Label, "Picture4", 3960, 360, 3120, 315, "ファイル名"},
    {"F_NAME", ControlKind::Label, "Picture4", 4830, 405, 2055, 255, ""},
    {"Page_Label", ControlKind::Label, "Picture4", 8700, 60, 1155, 255, "Page ##/##"},
    {"Command1", ControlKind::Button, "Picture4", 6525, 0, 1575, 315, "印刷設定"},
    {"Command2", ControlKind::Button, "Picture4", 8505, 0, 1500, 315, "印刷"},
};
const ControlFont HeaderFonts[] = {{"Label8", 14.25}, {"S_NAME", 12}, {"S_DATE", 9.75}};
const char* const BorderedLabels[] = {"Label9", "LabelD", "LabelF"};
// These are still created, because applyTexts looks up LabelF and Command1 by name, and load looks
// up F_NAME and Page_Label.
const char* const HiddenControls[] = {"LabelF", "F_NAME", "Page_Label", "Command1"};

constexpr double WindowWidth = 10770;
constexpr double FrameTwips = 120, CaptionTwips = 330; // the border and caption of the window
constexpr double PanelLeft = 240, PanelTop = 765, PanelHeight = 245745;
constexpr double ScrollLeft = 10200, ScrollTop = 780, ScrollWidth = 315, ScrollHeight = 11025;
constexpr int DesignedScrollMax = 32767;
const QColor Tan(235, 221, 158);

QString gothic() { return isJapaneseMode() ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("MS Gothic"); }

QLabel* label(QWidget* form, const char* name) { return control<QLabel>(form, QString::fromUtf8(name)); }

} // namespace

// The context holds references to the design, the colours and the session, so these must outlive
// the window. Construction creates the controls; the texts, the size and the start of the drawing
// wait for load().
Mokuwari_Form::Mokuwari_Form(CuttingListContext context, QWidget* parent)
    : QDialog(parent), ctx_(std::move(context))
{
    setObjectName(QStringLiteral("Mokuwari_Form"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    useFormFont(this);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    buildControls();
}

Mokuwari_Form::~Mokuwari_Form() = default;

void Mokuwari_Form::buildControls()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("Picture2"));
    panel_->setGeometry(twipsRect(PanelLeft, PanelTop, 9960, PanelHeight));
    panel_->setFont(windowFont(QStringLiteral("ＭＳ ゴシック"), 12));
    // The leading :: picks the table function; without it the name would mean this member
    // function, which hides the global one.
    setTemplateFontSizes(::buildControls(this, HeaderControls), HeaderFonts);
    QWidget* header = control<QWidget>(this, QStringLiteral("Picture4"));
    header->setAutoFillBackground(true);
    header->raise(); // the bar panel scrolls beneath the header
    QLabel* title = label(this, "Label8");
    title->setAlignment(Qt::AlignCenter);
    // Without the automatic fill the label would leave its background unpainted and the tan set
    // below would not show.
    title->setAutoFillBackground(true);
    QPalette tan = title->palette();
    tan.setColor(QPalette::Window, Tan);
    title->setPalette(tan);
    for (const char* name : BorderedLabels)
        label(this, name)->setFrameStyle(QFrame::Box | QFrame::Plain);
    label(this, "S_DATE")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const char* name : HiddenControls)
        control<QWidget>(this, QString::fromUtf8(name))->hide();
    connect(control<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this, &Mokuwari_Form::print);

    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    scroll_->setRange(0, DesignedScrollMax);
    scroll_->setSingleStep(100);
    scroll_->setPageStep(1000);
    // The signal follows changes made by code as well as by the user, so setting the bar's value
    // is enough to move the panel.
    connect(scroll_, &QScrollBar::valueChanged, this, &Mokuwari_Form::scrollTo);

    // As a child of panel_ the cost box moves with it when the window scrolls.
    costBox_ = new CostBox(panel_);
    costBox_->setObjectName(QStringLiteral("Picture3"));
    costBox_->hide();
    auto* buffer = asWritten(new QLabel(panel_));
    buffer->setObjectName(QStringLiteral("BufferPicture"));
    buffer->hide();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(100);
    // The timer would go on ticking every 100 ms, so the first armed tick disarms and stops it
    // before the plan is built. A tick that came in during a long build would then find
    // startArmed_ false and could not start a second one. load() arms it again.
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!startArmed_)
            return;
        startArmed_ = false;
        timer_->stop();
        BuildCuttingList();
    });
}

void Mokuwari_Form::applyTexts()
{
    setTitleAsWritten(this, uiText(222, QStringLiteral("材料取り")));
    const struct { const char* name; int number; const char* japanese; } texts[] = {
        {"Label8", 180, "材料取り"}, {"Command1", 193, "印刷設定"}, {"Command2", 126, "印刷"},
        {"Label9", 85, "作品名"},    {"LabelF", 283, "ファイル名"}, {"LabelD", 156, "作成日"},
    };
    for (const auto& t : texts)
        setCaption(control<QWidget>(this, QString::fromUtf8(t.name)), uiText(t.number, QString::fromUtf8(t.japanese)));
    scroll_->setAccessibleName(uiText(180, QStringLiteral("材料取り")));
    // buildControls gave the panel the Japanese font name before the language was looked at, so
    // other languages replace it here.
    if (!isJapaneseMode()) {
        panel_->setFont(windowFont(gothic(), 12));
        costBox_->setFont(windowFont(gothic(), 12));
    }
}

void Mokuwari_Form::load()
{
    // This writes to the session itself, not just to the label, so "None" remains the design's
    // title after the window closes. print() later takes the work name from S_NAME and so prints
    // the same word.
    if (ctx_.session.DesignTitle.isEmpty())
        ctx_.session.DesignTitle = QStringLiteral("None");
    label(this, "F_NAME")->setText(ctx_.session.DesignFileName);
    label(this, "S_NAME")->setText(ctx_.session.DesignTitle);
    label(this, "S_DATE")->setText(drawingDate());
    label(this, "Page_Label")->setText(QStringLiteral("Page ##/##"));
    applyTexts();
    // The window is as tall as the main window; the scroll bar stays inside it.
    const double height = std::max(ctx_.mainWindowHeight, 3000.0);
    // Qt sizes the client area, so frame and caption come off the outer size. With a main window
    // of 11835 twips the client area is 10650 by 11385.
    setFixedSize(twipsToPixels(WindowWidth - FrameTwips), twipsToPixels(height - FrameTwips - CaptionTwips));
    // The bar keeps its full 11025 twips if they fit; at a window height of 11835 the room is
    // 11835 - 120 - 330 - 780 = 10605, which is used instead. The 3000 minimum above leaves 1770,
    // so the height stays positive.
    const double scrollHeight = std::min(ScrollHeight, height - FrameTwips - CaptionTwips - ScrollTop);
    scroll_->setGeometry(twipsRect(ScrollLeft, ScrollTop, ScrollWidth, scrollHeight));
    startArmed_ = true;
    timer_->start();
}

void Mokuwari_Form::keyPressEvent(QKeyEvent* event)
{
    // The old window had no cancel button: Escape closed nothing.
    if (event->key() == Qt::Key_Escape) {
        // QDialog would answer Escape by rejecting the dialog, so the key must not reach the base
        // class. Accepting it also keeps it from passing on to the parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Mokuwari_Form::scrollTo(int value)
{
    // The scroll value is in twips. At 0 the panel's top is at 705, just under the header's lower
    // edge at 675; at 1000 it is at -295, and the header covers what has moved up.
    panel_->move(panel_->x(), twipsToPixels(705.0 - value));
}

void Mokuwari_Form::print()
{
    if (!ctx_.printers)
        return;
    // Name and date come from the labels, so the paper shows what the window shows. The design
    // goes in by reference, since printing writes group numbers into its pieces.
    const CuttingListPrintInput in{ctx_.design, ctx_.colours, label(this, "S_NAME")->text(), label(this, "S_DATE")->text()};
    // Once the window is built, the plan on screen is printed as it is. Before that a plan is
    // computed here, but built_ stays false and the timer stays armed, so the drawing still
    // follows.
    if (!built_)
        plan_ = makeCuttingPlan(ctx_.design); // clicked before the first drawing
    PrintCuttingList(*ctx_.printers, in, plan_);
}

void Mokuwari_Form::closeEvent(QCloseEvent* event)
{
    // Set before the base class handles the event, so the flag already stands while the window is
    // closing.
    closed_ = true;
    QDialog::closeEvent(event);
}
