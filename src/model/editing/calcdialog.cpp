// The calculator dialog, laid out from a table of controls in twips. Only "=" and OK
// evaluate; the keypad just types. Esc does nothing, as the dialog has no cancel key.
#include "calcdialog.h"

#include "model/calculator.h"
#include "platform/messageboxes.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/appstate.h"
#include "shell/common/screenreader.h"
#include "shell/common/controltable.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cfloat>
#include <cmath>

namespace {

enum class Kind { Label, TextBox, Button };

// One control of the dialog, with its place and size in twips. objectName becomes the widget's Qt
// name, by which the constructor finds it again.
struct CalcControl {
    const char* objectName;
    Kind kind;
    double left, top, width, height;
    const char* caption;
};

// Keypad keys append these characters, element by element of Command3.
constexpr const char* KeyCharacters[19] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "", "",
                                           "+", "-", "*", "/", "(", ")", "."};

// The names must match the findChild calls in the constructor, which use the results without a
// null test. The number in Command3(n) is the index into KeyCharacters: Command3(15) types "/".
// The order of the rows is the order of creation, and so Qt's default tab order.
constexpr CalcControl Controls[] = {
    {"Label1", Kind::Label, 120, 90, 4560, 540, ""},
    {"Text1", Kind::TextBox, 120, 690, 3900, 345, ""},
    {"Command2", Kind::Button, 4080, 690, 600, 345, "="},
    {"Label2", Kind::Label, 120, 1110, 4560, 405, "0"},
    {"Command3(7)", Kind::Button, 120, 1620, 690, 450, "7"},
    {"Command3(8)", Kind::Button, 870, 1620, 690, 450, "8"},
    {"Command3(9)", Kind::Button, 1620, 1620, 690, 450, "9"},
    {"Command3(15)", Kind::Button, 2370, 1620, 690, 450, "/"},
    {"Command3(16)", Kind::Button, 3120, 1620, 750, 450, "("},
    {"Command3(17)", Kind::Button, 3930, 1620, 750, 450, ")"},
    {"Command3(4)", Kind::Button, 120, 2130, 690, 450, "4"},
    {"Command3(5)", Kind::Button, 870, 2130, 690, 450, "5"},
    {"Command3(6)", Kind::Button, 1620, 2130, 690, 450, "6"},
    {"Command3(14)", Kind::Button, 2370, 2130, 690, 450, "*"},
    {"Command3(10)", Kind::Button, 3120, 2130, 750, 450, "CLR"},
    {"Command3(11)", Kind::Button, 3930, 2130, 750, 450, "BS"},
    {"Command3(1)", Kind::Button, 120, 2640, 690, 450, "1"},
    {"Command3(2)", Kind::Button, 870, 2640, 690, 450, "2"},
    {"Command3(3)", Kind::Button, 1620, 2640, 690, 450, "3"},
    {"Command3(13)", Kind::Button, 2370, 2640, 690, 450, "-"},
    {"Command1", Kind::Button, 3120, 2640, 1560, 960, "="},
    {"Command3(0)", Kind::Button, 120, 3150, 1440, 450, "0"},
    {"Command3(18)", Kind::Button, 1620, 3150, 690, 450, "."},
    {"Command3(12)", Kind::Button, 2370, 3150, 690, 450, "+"},
    {"OKButton", Kind::Button, 1620, 3780, 1440, 420, "OK"},
    {"CancelButton", Kind::Button, 3120, 3780, 1560, 420, "Cancel"},
};
constexpr double DialogWidth = 4800, DialogHeight = 4350;

// A local static is built on first use, so setCalcRunner may be called before or after any other
// static is set up. It starts empty, which makes askCalc open the real dialog.
CalcRunner& calcRunner()
{
    static CalcRunner runner;
    return runner;
}

// Turns an evaluator message into text in the current language. A bad character is handled apart
// because the Japanese sentence starts with the character, while the other text ends with it.
QString messageFor(const CalcMessage& m)
{
    switch (m.kind) {
    case CalcMessage::Kind::SecondDecimalPoint:
        return uiText(116, QStringLiteral("小数点が２つ以上ある"));
    case CalcMessage::Kind::UnmatchedClose:
        return uiText(117, QStringLiteral("閉じカッコが多すぎる"));
    case CalcMessage::Kind::BadCharacter:
        return isJapaneseMode() ? QString(m.character) + QStringLiteral("は使用できない文字です")
                                : uiText(118, {}) + m.character;
    case CalcMessage::Kind::NotARealNumber:
        return uiText(250, QStringLiteral("計算結果が数になりません（０で割ったか、大きすぎます）。"));
    case CalcMessage::Kind::TooDeep:
        return uiText(249, QStringLiteral("カッコの重なりが深すぎる"));
    }
    // Reached only by a value that is none of the listed kinds.
    return {};
}

} // namespace

CalcDialog::CalcDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Calc"));
    setWindowTitle(QStringLiteral("簡易電卓"));
    setFixedSize(twipsRect(0, 0, DialogWidth, DialogHeight).size());
    for (const CalcControl& c : Controls) {
        QWidget* w = nullptr;
        const QString caption = QString::fromUtf8(c.caption);
        if (c.kind == Kind::Label) {
            w = asWritten(new QLabel(caption, this));
        } else if (c.kind == Kind::TextBox) {
            w = new QLineEdit(this);
        } else {
            auto* b = new QPushButton(caption, this);
            // Push buttons in a QDialog are auto-default unless told otherwise, and the focused
            // one would then take Enter. Turning this off leaves Enter to Command1.
            b->setAutoDefault(false);
            // A mouse click on a key leaves the focus in the expression box, so typing and
            // clicking can be mixed; Tab still reaches the keys.
            b->setFocusPolicy(Qt::TabFocus);
            w = b;
        }
        w->setObjectName(QString::fromUtf8(c.objectName));
        w->setGeometry(twipsRect(c.left, c.top, c.width, c.height));
    }
    prompt_ = findChild<QLabel*>(QStringLiteral("Label1"));
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    expression_ = findChild<QLineEdit*>(QStringLiteral("Text1"));
    shown_ = findChild<QLabel*>(QStringLiteral("Label2"));
    shown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    shown_->setFrameStyle(QFrame::Box | QFrame::Plain);
    shown_->setStyleSheet(QStringLiteral("color: blue; background: white;"));
    QFont big = shown_->font();
    big.setPixelSize(qRound(big.pixelSize() * 1.4));
    shown_->setFont(big);

    for (int i = 0; i < 19; ++i) {
        auto* key = findChild<QPushButton*>(controlName("Command3", i));
        // Keys 10 and 11 edit the box instead of typing, which is why their entries in
        // KeyCharacters are empty. After a backspace the cursor goes to the end, where the next
        // key will append.
        if (i == 10)
            connect(key, &QPushButton::clicked, this, [this] { expression_->clear(); });
        else if (i == 11)
            connect(key, &QPushButton::clicked, this, [this] { expression_->backspace(); expression_->end(false); });
        else
            connect(key, &QPushButton::clicked, this, [this, i] { appendText(QString::fromLatin1(KeyCharacters[i])); });
    }
    auto* equals = findChild<QPushButton*>(QStringLiteral("Command1"));
    equals->setDefault(true); // Enter presses it
    connect(equals, &QPushButton::clicked, this, &CalcDialog::evaluateShown);
    connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this, &CalcDialog::evaluateShown);
    connect(findChild<QPushButton*>(QStringLiteral("OKButton")), &QPushButton::clicked, this, &CalcDialog::okClicked);
    // The result is cleared before the dialog ends, so callers see 0 and need no separate test for
    // Cancel.
    connect(findChild<QPushButton*>(QStringLiteral("CancelButton")), &QPushButton::clicked, this, [this] {
        result_ = 0;
        reject();
    });
}

void CalcDialog::load(const QString& CalcTitle, const QString& CalcPrompt)
{
    expression_->clear();
    // The starting text is made by evaluating an empty expression, so it has the same number
    // format as every later result.
    shown_->setText(calcNumberText(Calc(QString())));
    setTitleAsWritten(this, isJapaneseMode() ? CalcTitle : uiText(72, {}));
    prompt_->setText(messageText(CalcPrompt));
    fitCaptions(this);
    // Must come before the box is named, because the next statement reads the prompt's accessible
    // name.
    readAsWritten(prompt_, CalcPrompt);
    // The box is named by the question it answers, or by the window's title.
    expression_->setAccessibleName(CalcPrompt.isEmpty() ? writtenTitle(*this) : prompt_->accessibleName());
    result_ = 0;
    expression_->setFocus();
}

double CalcDialog::Calc(const QString& expression)
{
    const CalcEvaluation r = evaluateExpression(expression);
    // The messages are shown first, and the value is handed back whether or not there were any.
    for (const CalcMessage& m : r.messages)
        prompts().message(messageFor(m));
    return r.value;
}

void CalcDialog::appendText(const QString& s)
{
    // setText moves the cursor to the end, so a key appends there even if the user had placed the
    // cursor in the middle.
    expression_->setText(expression_->text() + s);
}

void CalcDialog::evaluateShown()
{
    // An empty box leaves the shown result as it was.
    if (expression_->text().isEmpty())
        return;
    shown_->setText(calcNumberText(Calc(expression_->text())));
}

// The label's text is the only store of the last result, so the number returned is the one the
// user sees, as rounded by its text.
double CalcDialog::shownNumber() const { return calcNumberFromText(shown_->text()); }

void CalcDialog::okClicked()
{
    // A shown 0 is taken as not yet computed, so typing 1800-150 and clicking OK works without
    // "=": the label becomes 1650 and is returned. A result that is still 0 or below falls through
    // to the message, and the dialog stays open.
    if (shownNumber() == 0)
        shown_->setText(calcNumberText(Calc(expression_->text())));
    if (shownNumber() > 0) {
        result_ = static_cast<float>(shownNumber());
        accept();
        return;
    }
    prompts().message(uiText(119, QStringLiteral("計算結果が０以下です。もう一度計算式を確かめてください。")));
}

void CalcDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler would reject the dialog on Esc, so the key has to be taken before it
    // gets there.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no cancel key: Esc does nothing
        return;
    }
    QDialog::keyPressEvent(event);
}

void CalcDialog::closeEvent(QCloseEvent* event)
{
    // The close box returns the shown number as it stands, without OK's test.
    const double v = shownNumber();
    // A double beyond the range of float has no defined conversion, so such a value, an infinity
    // or a NaN becomes 0, which callers treat as no answer.
    result_ = std::isfinite(v) && std::fabs(v) <= FLT_MAX ? static_cast<float>(v) : 0.0f;
    QDialog::closeEvent(event);
}

float askCalc(QWidget* parent, const QString& CalcTitle, const QString& CalcPrompt)
{
    // With a runner set no dialog is even constructed.
    if (calcRunner())
        return calcRunner()(CalcTitle, CalcPrompt);
    CalcDialog dialog(parent);
    dialog.load(CalcTitle, CalcPrompt);
    dialog.exec();
    // CalcDialog::result hides QDialog::result, so this is the computed number and not the
    // accepted or rejected code.
    return dialog.result();
}

void setCalcRunner(CalcRunner runner) { calcRunner() = std::move(runner); }
