// Copy_form and Move_form as a user meets them: fresh fields, typing, the calculator
// buttons, the mirror, the piece limit's message, Cancel and Escape, and the captions of
// the other edition.
#include "model/editing/calcdialog.h"
#include "shell/common/appstate.h"
#include "model/editing/groupdialogs.h"

#include "scoped.h"
#include "scripted_prompts.h"
#include "app_tables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dialogs work directly on a design and its history, so no editor window is needed. Each test
// adds its own pieces and builds its own forms.
struct GroupDialogFixture : ::testing::Test {
    AppTables application;
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    ScriptedPrompts prompts;
    // The calculator runner is set globally, and one test installs a lambda that refers to its own
    // local variables. Resetting it when the fixture goes keeps a later test from calling into a
    // finished one.
    OnScopeExit calculator{[] { setCalcRunner({}); }};

    void SetUp() override
    {
        application.texts.LanguageCode = QStringLiteral("JP");
        design->DesignMaterials[0] = {100, 50, 1820, 0, QStringLiteral("2x4"), QStringLiteral("1")};
        design->DesignMaterialCount = 1;
    }
    void addPiece(double x, bool selected)
    {
        // Numbering starts at 1, as slot 0 is no piece. The last one added becomes current even
        // when it is not selected, which lets the tests show that the dialogs go by the selection.
        const int n = ++design->PieceCount;
        design->Pieces[n] = {};
        design->Pieces[n].X = x;
        design->Pieces[n].Length = 100;
        design->Pieces[n].Orientation = 1;
        design->Pieces[n].Shown = FlagTrue;
        design->Pieces[n].Selected = selected ? FlagTrue : FlagFalse;
        design->CurrentPiece = n;
    }
    template <typename T>
    static T* find(QWidget& form, const char* name)
    {
        T* w = form.findChild<T*>(QString::fromUtf8(name));
        // A fatal gtest assertion needs a function returning void, so a missing control is only
        // reported here, by name, and the null pointer is still returned.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void type(QWidget& form, const char* box, const char* text)
    {
        find<QLineEdit>(form, box)->setText(QString::fromUtf8(text));
    }
    static void click(QWidget& form, const char* button) { find<QPushButton>(form, button)->click(); }
};

} // namespace

TEST_F(GroupDialogFixture, EveryOpeningStartsFresh)
{
    CopyForm form(nullptr, *design, *history);
    EXPECT_EQ(form.windowTitle(), "コピー");
    for (int i = 0; i < DistanceFieldCount; ++i)
        EXPECT_EQ(form.fieldTexts()[i], "0") << i;
    auto* repeat = find<QComboBox>(form, "Combo1");
    EXPECT_EQ(repeat->currentText(), "1");
    EXPECT_EQ(repeat->count(), 20);
    EXPECT_EQ(repeat->itemText(19), "20");
    EXPECT_TRUE(repeat->isEditable());
    EXPECT_FALSE(find<QCheckBox>(form, "Mukai_Check")->isChecked());
    EXPECT_EQ(find<QLabel>(form, "Label1")->text(), " コピーしたい方向に寸法を入れてください。");
    // The index gives the direction for the whole file: 0 up, 1 down, 2 left, 3 right, 4 back, 5
    // front. The other tests address Text1(n) and calc_btn(n) by it.
    const char* captions[] = {"上", "下", "左", "右", "奥", "手前"};
    for (int i = 0; i < DistanceFieldCount; ++i)
        EXPECT_EQ(find<QLabel>(form, qPrintable(QStringLiteral("Label2(%1)").arg(i)))->text(), QString::fromUtf8(captions[i]));
}

TEST_F(GroupDialogFixture, CopyFiveTimesToTheRightThenMirrorToTheLeft)
{
    addPiece(0, true);
    addPiece(300, false);
    {
        CopyForm form(nullptr, *design, *history);
        type(form, "Text1(3)", "200");
        // The repeat box is editable, and this types into it as a user would, without choosing an
        // entry. Five copies of the one selected piece give 2 + 5 = 7 pieces, in slots 3 to 7 at X
        // 200 to 1000.
        find<QComboBox>(form, "Combo1")->setEditText(QStringLiteral("5"));
        click(form, "Command2");
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    ASSERT_EQ(design->PieceCount, 7);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(design->Pieces[2 + k].X, 200.0 * k) << k;
    {
        CopyForm form(nullptr, *design, *history);
        type(form, "Text1(2)", "500");
        // A plain copy 500 to the left would stand at 0 - 500 = -500. Mirrored, it stands at -400,
        // which is further right by the 100 that the selection box measures.
        find<QCheckBox>(form, "Mukai_Check")->setChecked(true);
        click(form, "Command2");
        EXPECT_FALSE(form.selectionBox().empty);
        // The box ends at 100, so it covers piece 1 alone: the five earlier copies and the piece
        // at 300 are not selected. That is also why the count grows by just one, to 8.
        EXPECT_EQ(form.selectionBox().maxX, 100);
    }
    ASSERT_EQ(design->PieceCount, 8);
    EXPECT_EQ(design->Pieces[8].X, -400);
}

TEST_F(GroupDialogFixture, PieceLimitIsToldAndTheDialogStaysOpen)
{
    // Only the first of the 499 pieces is selected, so the repeat count equals the number of new
    // pieces: 2 would make 501 and 1 makes exactly 500.
    for (int i = 0; i < 499; ++i)
        addPiece(i, i == 0);
    CopyForm form(nullptr, *design, *history);
    type(form, "Text1(3)", "10");
    find<QComboBox>(form, "Combo1")->setEditText(QStringLiteral("2"));
    prompts.answerMessage(Answer::Ok);
    click(form, "Command2");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("500")));
    EXPECT_NE(form.result(), QDialog::Accepted);
    // The limit is checked for the whole request beforehand; the one copy that would still fit is
    // not made.
    EXPECT_EQ(design->PieceCount, 499);

    // The same dialog is used again after the refusal, so its distance is still there and only the
    // count has to be corrected. No answer is queued, as 500 itself is allowed.
    find<QComboBox>(form, "Combo1")->setEditText(QStringLiteral("1"));
    click(form, "Command2");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(design->PieceCount, 500);
}

TEST_F(GroupDialogFixture, DistancesPastTheDesignRangeAreToldAndChangeNothing)
{
    addPiece(999000, true);
    // The order matters: the copy pass runs first and leaves a second piece at 1000000, so the
    // move pass starts with two pieces, and piece 1 is still at 999000.
    for (const bool copy : {true, false}) {
        SCOPED_TRACE(copy ? "copy" : "move");
        std::unique_ptr<QDialog> form = copy ? std::unique_ptr<QDialog>(new CopyForm(nullptr, *design, *history))
                                             : std::unique_ptr<QDialog>(new MoveForm(nullptr, *design, *history));
        // 999000 + 1001 = 1000001 is one past the range and is refused, while 999000 + 1000 =
        // 1000000 further down is still accepted.
        type(*form, "Text1(3)", "1001");
        prompts.answerMessage(Answer::Ok);
        click(*form, "Command2");
        EXPECT_EQ(prompts.lastText(), QStringLiteral("扱える範囲(±1000000mm)を超える位置か長さになります。"));
        EXPECT_NE(form->result(), QDialog::Accepted);
        EXPECT_EQ(design->PieceCount, copy ? 1 : 2);
        EXPECT_EQ(design->Pieces[1].X, 999000);
        type(*form, "Text1(3)", "1000"); // exactly at the range
        click(*form, "Command2");
        EXPECT_EQ(form->result(), QDialog::Accepted);
    }
    EXPECT_EQ(design->Pieces[1].X, 1000000);
    // The copy was not selected, so the move left it alone; had it been moved along, it would have
    // gone past the range.
    EXPECT_EQ(design->Pieces[2].X, 1000000);
}

TEST_F(GroupDialogFixture, CalculatorButtonsFillTheirFieldOnlyWithAPositiveResult)
{
    const struct {
        const char* name;
        bool copy;
        float result;
        const char* expected;
        const char* title;
    } cases[] = {
        {"copy distance", true, 1650, "1650", "木材のコピー先の距離"},
        {"fraction", true, 12.5f, "12.5", "木材のコピー先の距離"},
        {"cancelled", true, 0, "0", "木材のコピー先の距離"},
        {"move distance", false, 300, "300", "木材の移動距離"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString title, prompt;
        // The runner replaces the calculator dialog: it records the title and prompt it was given
        // and returns the case's result at once. It refers to variables of this pass and is
        // replaced in the next one.
        setCalcRunner([&](const QString& t, const QString& p) {
            title = t;
            prompt = p;
            return c.result;
        });
        std::unique_ptr<GroupDistanceForm> form;
        if (c.copy)
            form = std::make_unique<CopyForm>(nullptr, *design, *history);
        else
            form = std::make_unique<MoveForm>(nullptr, *design, *history);
        // Button 4 has to fill field 4, FieldBack. With the cancelled case's 0 the field keeps its
        // initial text.
        click(*form, "calc_btn(4)");
        EXPECT_EQ(form->fieldTexts()[FieldBack], QString::fromUtf8(c.expected));
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_TRUE(prompt.endsWith(QStringLiteral("をmmで入力してください。(式の記入も出来ます。例 1800-150 )")));
    }
}

TEST_F(GroupDialogFixture, MoveDownAndBackUpCancelAndEscape)
{
    addPiece(0, true);
    addPiece(500, false);
    {
        MoveForm form(nullptr, *design, *history);
        EXPECT_EQ(form.windowTitle(), "一括移動");
        type(form, "Text1(1)", "200");
        // Down adds to Y and front adds to Z, so -30 in the front field moves the piece to Z -30;
        // the sign is neither dropped nor refused.
        type(form, "Text1(5)", "-30"); // a sign typed by hand is kept
        click(form, "Command2");
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_EQ(design->Pieces[1].Y, 200);
    EXPECT_EQ(design->Pieces[1].Z, -30);
    EXPECT_EQ(design->Pieces[2].Y, 0);
    {
        MoveForm form(nullptr, *design, *history);
        // The form is shown because the checks below go by visibility: a form never shown would
        // count as hidden from the start.
        form.show();
        type(form, "Text1(0)", "200");
        // QDialog normally rejects and hides on Escape; this form must ignore the key, so only its
        // own Cancel button closes it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
        EXPECT_TRUE(form.isVisible());
        click(form, "Command3");
        EXPECT_FALSE(form.isVisible());
        // A dialog's result is Rejected before anything happens, so it is the visibility check
        // above that shows the button worked, and the unchanged Y that shows nothing moved.
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(design->Pieces[1].Y, 200);
    {
        MoveForm form(nullptr, *design, *history);
        // Up subtracts from Y: 200 - 200 = 0 brings the piece back to where it began.
        type(form, "Text1(0)", "200");
        click(form, "Command2");
    }
    EXPECT_EQ(design->Pieces[1].Y, 0);
}

TEST_F(GroupDialogFixture, CaptionsOfTheOtherEdition)
{
    LanguageTexts& t = application.texts;
    t.LanguageCode = QStringLiteral("UK");
    t.LanguageIndex = 0;
    // The rows are filled before the forms are built, and each text carries its row number, so a
    // caption shows which row it came from.
    for (int n : {33, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 202, 203})
        t.LanguageTable[n][0] = QStringLiteral("t%1").arg(n);

    CopyForm copy(nullptr, *design, *history);
    MoveForm move(nullptr, *design, *history);
    // Rows do not follow the field order throughout: left takes 64 and right 63, back takes 66 and
    // front 65. The copy form's Cancel is a fixed word, while the move form takes its caption from
    // row 33.
    const struct {
        QWidget* form;
        const char* control;
        const char* expected;
    } cases[] = {
        {&copy, "Label2(0)", "t61"}, {&copy, "Label2(1)", "t62"}, {&copy, "Label2(2)", "t64"}, {&copy, "Label2(3)", "t63"},
        {&copy, "Label2(4)", "t66"}, {&copy, "Label2(5)", "t65"}, {&copy, "Label1", "t69"},    {&copy, "Label2(6)", "t68"},
        {&copy, "Mukai_Check", "t67"}, {&copy, "Command2", "t71"}, {&copy, "Command3", "Cancel"},
        {&move, "Label1", "t70"},    {&move, "Command2", "t71"}, {&move, "Command3", "t33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = c.form->findChild<QWidget*>(QString::fromUtf8(c.control));
        ASSERT_NE(w, nullptr);
        // The table mixes labels with buttons and a check box, which share no text() in QWidget.
        // What is not a QLabel is read as QAbstractButton, the base of both button kinds, so a new
        // row must name one of these.
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(copy.windowTitle(), "t202");
    EXPECT_EQ(move.windowTitle(), "t203");
    for (int n : {33, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 202, 203})
        t.LanguageTable[n][0].clear();
}
