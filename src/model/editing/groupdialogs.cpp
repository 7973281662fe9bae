// Copy_form and Move_form: the fields, the picture of the axes, the calculator buttons
// and the start buttons, which hand the typed distances to the group edits.
#include "groupdialogs.h"

#include "platform/writtentext.h"
#include "shell/common/appstate.h"
#include "calcdialog.h"
#include "shell/common/controltable.h"

#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/common/screenreader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <cmath>

namespace {

using K = ControlKind;

// Positions and sizes in this file are in twips, 1440 to the inch, so the form is 5 inches wide;
// twipsToPixels and twipsRect convert them when the widgets are placed.
constexpr double FormWidth = 7200;

// Where each field group (caption, box, calculator button) stands: at the end of its
// arrow. Order: up, down, left, right, back, front.
struct FieldPlace {
    // The top left corner of the caption; the box and the button are placed by fixed offsets from
    // it.
    double left, top;
    const char* caption;
    int captionNumber;
};
// The position in this table is the field's index everywhere: in the object names, in fields_ and
// in the array from fieldTexts that distancesFromFields reads. Reordering the rows would send a
// typed distance in another direction. The caption numbers do not follow the order: left is 64 and
// right is 63.
constexpr FieldPlace FieldPlaces[DistanceFieldCount] = {
    {2625, 600, "上", 61},   {2625, 3750, "下", 62},  {60, 2130, "左", 64},
    {5190, 2130, "右", 63},  {4800, 1050, "奥", 66},  {420, 3300, "手前", 65},
};
// Offsets within a row. For the left field at 60, the box starts at 720 and the button at 1680,
// ending at 2010, just short of the horizontal arrow's start at 2080.
constexpr double CaptionWidth = 600, BoxLeft = 660, BoxWidth = 900, CalcLeft = 1620, RowHeight = 330;

// The three double arrows of the background, in twips of the form: left-right,
// up-down and back-front (drawn slanting, as depth is drawn on paper).
struct Arrow {
    double x1, y1, x2, y2;
};
// These ends are matched by hand to FieldPlaces. The front field's row ends at 420 + 1620 + 330 =
// 2370, left of the slanting arrow's end at 2450, so moving a field means checking its arrow too.
constexpr Arrow Arrows[] = {{2080, 2295, 5120, 2295}, {3600, 1050, 3600, 3650}, {4750, 1420, 2450, 3250}};

class AxisPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(40, 90, 170), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(QColor(40, 90, 170));
        for (const Arrow& a : Arrows) {
            const QPointF from(twipsToPixels(a.x1), twipsToPixels(a.y1));
            const QPointF to(twipsToPixels(a.x2), twipsToPixels(a.y2));
            p.drawLine(from, to);
            // Swapping the two ends gives the second head, so each line points both ways.
            head(p, from, to);
            head(p, to, from);
        }
    }

private:
    // A filled head at `tip`, pointing away from `tail`.
    static void head(QPainter& p, QPointF tip, QPointF tail)
    {
        // The angle runs from tail to tip in widget coordinates, and both rear corners lie 12
        // pixels from the tip, 0.45 radians to either side of the shaft. For an arrow pointing
        // right the angle is 0, and the corners fall about 10.8 pixels behind the tip and 5.2
        // above and below it.
        const double angle = std::atan2(tip.y() - tail.y(), tip.x() - tail.x());
        const double length = 12, spread = 0.45;
        QPainterPath path(tip);
        path.lineTo(tip - QPointF(length * std::cos(angle - spread), length * std::sin(angle - spread)));
        path.lineTo(tip - QPointF(length * std::cos(angle + spread), length * std::sin(angle + spread)));
        path.closeSubpath();
        p.drawPath(path);
    }
};

} // namespace

// Builds the part both dialogs share. The start and Cancel buttons are left to the derived
// constructors, which also choose a client height with room for their own controls.
GroupDistanceForm::GroupDistanceForm(QWidget* parent, const Texts& texts, double clientHeight)
    : LegacyDialog(parent), texts_(texts)
{
    setModal(true);
    useFormFont(this);
    setFixedSize(twipsToPixels(FormWidth), twipsToPixels(clientHeight));
    setTitleAsWritten(this, uiText(texts.captionNumber, QString::fromUtf8(texts.caption)));

    // The picture covers the whole form, so it is created before the other controls: Qt stacks
    // later siblings on top, and a picture made last would cover the fields and take their clicks.
    // Its geometry is read after the form's size has been fixed.
    auto* picture = new AxisPicture(this);
    picture->setObjectName(QStringLiteral("AxisPicture"));
    picture->setGeometry(rect());
    const ControlRecord prompt{"Label1", K::Label, nullptr, 120, 120, 6900, 255, texts.prompt};
    buildControls(this, {&prompt, 1});
    setCaption(control<QLabel>(this, QStringLiteral("Label1")), uiText(texts.promptNumber, QString::fromUtf8(texts.prompt)));

    // The calculator picture of the main window's calculator buttons.
    const QIcon calc(QPixmap(AppFolder() + QStringLiteral("/calc.bmp")));
    for (int i = 0; i < DistanceFieldCount; ++i) {
        const FieldPlace& f = FieldPlaces[i];
        auto* caption = asWritten(new QLabel(uiText(f.captionNumber, QString::fromUtf8(f.caption)), this));
        caption->setObjectName(controlName("Label2", i));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(twipsRect(f.left, f.top, CaptionWidth, RowHeight));
        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(controlName("Text1", i));
        box->setGeometry(twipsRect(f.left + BoxLeft, f.top, BoxWidth, RowHeight));
        fields_[i] = box;
        auto* button = new QPushButton(calc, QString(), this);
        button->setObjectName(controlName("calc_btn", i));
        // Push buttons in a QDialog are auto-default, so without this Enter in a distance box
        // could open a calculator.
        button->setAutoDefault(false);
        button->setGeometry(twipsRect(f.left + CalcLeft, f.top, RowHeight, RowHeight));
        // The index is captured by value, so each button keeps its own field after the loop has
        // ended.
        connect(button, &QPushButton::clicked, this, [this, i] { askCalculator(i); });
        // The caption beside the row names its box and its calculator button.
        box->setAccessibleName(caption->text());
        button->setAccessibleName(caption->text());
    }
}

std::array<QString, DistanceFieldCount> GroupDistanceForm::fieldTexts() const
{
    // The texts are passed on unparsed; the start methods give them to distancesFromFields, so an
    // empty or odd entry is dealt with there.
    std::array<QString, DistanceFieldCount> texts;
    for (int i = 0; i < DistanceFieldCount; ++i)
        texts[i] = fields_[i]->text();
    return texts;
}

void GroupDistanceForm::askCalculator(int field)
{
    const float result = askCalc(this, uiText(texts_.calcTitleNumber, QString::fromUtf8(texts_.calcTitle)),
                                 uiText(texts_.calcPromptNumber, QString::fromUtf8(texts_.calcPrompt)));
    // A zero, negative or NaN result leaves the typed text in place. A negative distance therefore
    // cannot come from the calculator.
    if (result > 0)
        fields_[field]->setText(formatFileNumber(result));
}

void GroupDistanceForm::tellRefusal(GroupEditOutcome outcome)
{
    QString text;
    // The piece limit is filled into %1 from Capacity::Pieces, so the message follows a change of
    // the limit. Any outcome other than these two leaves the text empty and shows nothing.
    if (outcome == GroupEditOutcome::PieceLimit)
        text = uiText(251, QStringLiteral("木材の数が%1本を超えるため、コピーできません。繰返し回数を減らしてください。"))
                   .arg(Capacity::Pieces);
    else if (outcome == GroupEditOutcome::OutOfRange)
        text = rangeRefusalText();
    if (!text.isEmpty())
        prompts().message(text, {}, MessageButtons::Ok, MessageIcon::Information);
}

namespace {

constexpr GroupDistanceForm::Texts CopyTexts{
    "コピー", 202, " コピーしたい方向に寸法を入れてください。", 69, "コピー開始",
    "木材のコピー先の距離", 189, "木材のコピー先の距離をmmで入力してください。(式の記入も出来ます。例 1800-150 )", 190, 0};
constexpr GroupDistanceForm::Texts MoveTexts{
    "一括移動", 203, "移動したい方向に寸法を入れてください。", 70, "移動開始",
    "木材の移動距離", 191, "木材の移動距離をmmで入力してください。(式の記入も出来ます。例 1800-150 )", 192, 33};

// The start and Cancel buttons, `top` twips from the top of the form.
void buildButtons(GroupDistanceForm* form, const GroupDistanceForm::Texts& t, double top)
{
    // The 420 high buttons end 150 twips above the form's lower edge in both dialogs: 4830 + 420 =
    // 5250 of 5400 for the copy, 4380 + 420 = 4800 of 4950 for the move.
    const ControlRecord buttons[] = {
        {"Command2", K::Button, nullptr, 4500, top, 1300, 420, t.startCaption},
        {"Command3", K::Button, nullptr, 5880, top, 1200, 420, "Cancel"},
    };
    buildControls(form, buttons);
    // Both dialogs use text 71 here, while the Japanese caption differs between them and comes
    // from the Texts record.
    setCaption(control<QWidget>(form, QStringLiteral("Command2")), uiText(71, QString::fromUtf8(t.startCaption)));
    if (t.cancelNumber > 0)
        setCaption(control<QWidget>(form, QStringLiteral("Command3")), uiText(t.cancelNumber, QStringLiteral("Cancel")));
    // Rejecting makes exec return something other than Accepted, so the show functions report
    // false and no edit is run.
    QObject::connect(control<QPushButton>(form, QStringLiteral("Command3")), &QPushButton::clicked, form, &QDialog::reject);
}

} // namespace

CopyForm::CopyForm(QWidget* parent, Design& design, UndoHistory& history)
    : GroupDistanceForm(parent, CopyTexts, 5400), design_(design), history_(history)
{
    setObjectName(QStringLiteral("Copy_form"));
    // Label2(6) continues the numbering of the six captions Label2(0..5) made by the base class,
    // so the object names stay distinct.
    const ControlRecord table[] = {
        {"Label2(6)", K::Label, nullptr, 120, 4395, 1380, 255, "繰返し回数"},
        {"Combo1", K::Combo, nullptr, 1560, 4350, 900, 330, nullptr},
        {"Mukai_Check", K::CheckBox, nullptr, 2760, 4365, 2200, 300, "向かい合わせる"},
    };
    buildControls(this, table);
    auto* repeatCaption = control<QLabel>(this, QStringLiteral("Label2(6)"));
    repeatCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption just built from the table serves as the fallback, so the Japanese text stands in
    // one place.
    setCaption(repeatCaption, uiText(68, repeatCaption->text()));
    mirror_ = control<QCheckBox>(this, QStringLiteral("Mukai_Check"));
    setCaption(mirror_, uiText(67, mirror_->text()));
    repeat_ = control<QComboBox>(this, QStringLiteral("Combo1"));
    // The list offers 1 to 20, but a user can type another number. That is why start reads the
    // current text and not the chosen index.
    repeat_->setEditable(true);
    repeat_->setCompleter(nullptr); // "1" stays 1 instead of being completed to "10"
    for (int n = 1; n <= 20; ++n)
        repeat_->addItem(QString::number(n));
    repeat_->setCurrentIndex(0);
    buildButtons(this, CopyTexts, 4830);
    static const LabelFor labels[] = {{"Combo1", "Label2(6)"}};
    // Runs after the buttons are built, when both controls named in the label pair and the final
    // captions exist.
    settleTexts(this, labels);
    connect(control<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this, &CopyForm::start);
}

void CopyForm::start()
{
    // The box is filled through a local and stored after success, so a refused copy leaves box_ as
    // it was.
    SelectionBox box;
    const GroupEditOutcome outcome = RepeatCopy(design_, history_, distancesFromFields(fieldTexts()),
                                                repetitionsFromText(repeat_->currentText()), mirror_->isChecked(), &box);
    if (outcome != GroupEditOutcome::Done) {
        // Returning without accept keeps the dialog open with the typed values, so the user can
        // lower the count or a distance and start again.
        tellRefusal(outcome);
        return;
    }
    box_ = box;
    accept();
}

MoveForm::MoveForm(QWidget* parent, Design& design, UndoHistory& history)
    : GroupDistanceForm(parent, MoveTexts, 4950), design_(design), history_(history)
{
    setObjectName(QStringLiteral("Move_form"));
    buildButtons(this, MoveTexts, 4380);
    fitCaptions(this);
    connect(control<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this, &MoveForm::start);
}

void MoveForm::start()
{
    // Follows the same course as the copy: the edit runs while the dialog is still open, and the
    // dialog is accepted once the edit reports Done.
    const GroupEditOutcome outcome = MoveSelection(design_, history_, distancesFromFields(fieldTexts()));
    if (outcome != GroupEditOutcome::Done) {
        tellRefusal(outcome);
        return;
    }
    accept();
}

bool showCopyForm(QWidget* parent, Design& design, UndoHistory& history,
                  const std::function<void(const SelectionBox&)>& keepSelectionBox)
{
    // The form lives on the stack until this function returns, so the reference from selectionBox
    // is still valid during the callback. A callback that needs the box later has to copy it.
    CopyForm form(parent, design, history);
    if (form.exec() != QDialog::Accepted)
        return false;
    // An empty std::function would throw when called, so it is tested first; callers may leave the
    // argument out.
    if (keepSelectionBox && !form.selectionBox().empty)
        keepSelectionBox(form.selectionBox());
    return true;
}

bool showMoveForm(QWidget* parent, Design& design, UndoHistory& history)
{
    MoveForm form(parent, design, history);
    return form.exec() == QDialog::Accepted;
}

