// The calculator dialog as a user works it: keypad, "=", CLR, BS, OK, Cancel, the close
// box and Esc, with the evaluator's messages shown on the way.
#include "model/editing/calcdialog.h"

#include "editing_support.h"
#include "scripted_prompts.h"
#include "shell/common/appstate.h"
#include "app_tables.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Works the calculator dialog through its real buttons, found by object name, and reads back the
// typed expression, the shown result and the value the caller gets. SetUp loads the dialog with
// Japanese texts, and the tests then click, type or close it. Typing changes only the expression;
// "=", Return or OK evaluates it into the shown result. Messages go to scripted prompts, whose
// answers are queued before the click that raises them.
struct CalcDialogTest : ::testing::Test {
    // Declared ahead of the dialog, so the tables exist before it is built and outlive it.
    AppTables application;

    void SetUp() override
    {
        // Set before load(), which picks its texts by language.
        application.texts.LanguageCode = QStringLiteral("JP");
        dialog.load(title, prompt);
    }

    void press(const char* keys)
    {
        // A character's place in this string is the index of its button. The two blanks hold the
        // places of CLR (10) and BS (11), so "+" comes out as 12.
        static const QString order = QStringLiteral("0123456789  +-*/().");
        for (const char* k = keys; *k; ++k) {
            const int i = order.indexOf(QLatin1Char(*k));
            ASSERT_GE(i, 0);
            key(i)->click();
        }
    }
    QPushButton* key(int i) { return dialog.findChild<QPushButton*>(QStringLiteral("Command3(%1)").arg(i)); }
    QPushButton* named(const char* n) { return dialog.findChild<QPushButton*>(QLatin1String(n)); }
    QString shown() { return dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text(); }
    QString typed() { return dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(); }

    const QString title = QStringLiteral("木材の長さ");
    const QString prompt = QStringLiteral("一行目\r二行目");
    ScriptedPrompts prompts;
    CalcDialog dialog;
};

} // namespace

TEST_F(CalcDialogTest, LoadShowsTitlePromptAndZero)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("木材の長さ"));
    // The prompt's carriage return becomes a line feed, which the label shows as a line break.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(shown(), QStringLiteral("0"));
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(CalcDialogTest, KeypadTypesAndOnlyEqualsEvaluates)
{
    press("1800-150");
    EXPECT_EQ(typed(), QStringLiteral("1800-150"));
    // Still the 0 from loading, since the keypad does not evaluate.
    EXPECT_EQ(shown(), QStringLiteral("0"));
    named("Command2")->click();
    EXPECT_EQ(shown(), QStringLiteral("1650"));
    key(11)->click(); // BS
    EXPECT_EQ(typed(), QStringLiteral("1800-15"));
    key(10)->click(); // CLR
    EXPECT_EQ(typed(), QString());
    named("Command1")->click(); // "=" with an empty box changes nothing
    EXPECT_EQ(shown(), QStringLiteral("1650"));
    key(11)->click(); // BS on an empty box
    EXPECT_EQ(typed(), QString());
}

TEST_F(CalcDialogTest, OkReturnsTheShownResultEvenAfterClear)
{
    press("100");
    named("Command1")->click();
    key(10)->click();
    named("OKButton")->click();
    EXPECT_EQ(dialog.result(), 100);
    // Read twice to show that fetching the result does not use it up.
    EXPECT_EQ(dialog.result(), 100);
}

TEST_F(CalcDialogTest, OkWithoutEqualsEvaluatesFirst)
{
    // Typed without "=", so the 14 can only come from OK's own evaluation; the open bracket is
    // taken as closed.
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2*(3+4"));
    named("OKButton")->click();
    EXPECT_EQ(dialog.result(), 14);
}

TEST_F(CalcDialogTest, ResultZeroOrBelowKeepsTheDialogOpenAndCancelReturnsZero)
{
    dialog.show();
    press("-5");
    prompts.answerMessage(Answer::Ok);
    named("OKButton")->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("計算結果が０以下です。もう一度計算式を確かめてください。"));
    EXPECT_TRUE(dialog.isVisible());
    // The refused value stays on show, but Cancel below must still return 0 and not -5.
    EXPECT_EQ(shown(), QStringLiteral("-5"));
    named("CancelButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(CalcDialogTest, CloseBoxReturnsTheShownResultAndEscDoesNothing)
{
    dialog.show();
    press("250");
    named("Command2")->click();
    // Escape would close an ordinary QDialog, so the dialog has to hold it back.
    sendKey(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    // Unlike Cancel, closing the window keeps the evaluated 250.
    EXPECT_EQ(dialog.result(), 250);
}

TEST_F(CalcDialogTest, MessagesOfTheEvaluatorAreShownInTurn)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2)+3a"));
    // One answer for each expected message: the stray bracket, then the letter, in the order they
    // stand in the text.
    prompts.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    named("Command2")->click();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("閉じカッコが多すぎる"));
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("aは使用できない文字です"));
    EXPECT_EQ(shown(), QStringLiteral("3")); // the skipped letter leaves 3 and an operand 0 apart

    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1/0"));
    prompts.answerMessage(Answer::Ok);
    named("Command2")->click();
    EXPECT_EQ(shown(), QStringLiteral("0"));
}

TEST_F(CalcDialogTest, EnterInTheExpressionPressesEquals)
{
    dialog.show();
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    box->setFocus();
    sendText(box, QStringLiteral("12 34"));
    sendKey(box, Qt::Key_Return);
    EXPECT_EQ(shown(), QStringLiteral("1234"));
    // Return must only evaluate; it must not go on to press OK and close the dialog.
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CalcDialogTest, OtherLanguageTakesTheTableTexts)
{
    application.texts.LanguageCode = QStringLiteral("UK");
    application.texts.LanguageIndex = 1;
    application.texts.LanguageTable[72][1] = QStringLiteral("Calculator");
    application.texts.LanguageTable[116][1] = QStringLiteral("Two decimal points");
    application.texts.LanguageTable[185][1] = QStringLiteral("Calculator error");
    // Loaded again because SetUp has already filled the dialog with the Japanese texts.
    dialog.load(title, prompt);
    // The title comes from row 72 of the table, and the one passed to load() is not used.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calculator"));
    dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1.2.3"));
    prompts.answerMessage(Answer::Ok);
    named("Command2")->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Two decimal points"));
    EXPECT_EQ(prompts.asked().back().title, QString()) << "the box names no title: it shows the edition's default";
    for (int t : {72, 116, 185})
        application.texts.LanguageTable[t][1].clear();
    application.texts.LanguageIndex = 0;
}

TEST_F(CalcDialogTest, AReaderGetsThePromptAsItIsWritten)
{
    // A prompt with a run too long to wrap at a blank, as a piece's name may give it: a
    // screen reader gets the prompt and the box it names without the marks it wraps at.
    const QString name = QStringLiteral("Shelf-board-for-the-upper-cabinet-left-side-A1");
    dialog.load(title, QStringLiteral("Length of\r") + name);
    // The box has no text of its own to name it, so it must carry the same name as the prompt
    // label.
    for (const char* control : {"Label1", "Text1"}) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(QLatin1String(control)));
        ASSERT_TRUE(read) << control;
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), (QStringLiteral("Length of\n") + name).toStdString())
            << control;
        // These two texts are searched for the zero-width space as well, since it could reach a
        // reader through them even when the name is right.
        for (const QAccessible::Text t : {QAccessible::Description, QAccessible::Value})
            EXPECT_FALSE(read->text(t).contains(QChar(0x200B))) << control;
    }
}
