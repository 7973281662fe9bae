// Editing as a user drives it: the add panel, the toolbar commands in their fixed order,
// the limits, the dimension switch, the edit panel, the piece list and the selection.
#include "editing_support.h"

#include "scripted_prompts.h"
#include "shell/common/appstate.h"
#include "app_tables.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// Each test gets a fresh window, design and undo history. Members are destroyed in reverse order
// of declaration, so the window goes first while the text tables and the scripted prompts still
// exist; keep w last.
struct EditingTest : ::testing::Test {
    // With the code "JP" the editor shows the Japanese messages the tests compare with; any test
    // that wants the table's texts has to change the code itself.
    void SetUp() override { application.texts.LanguageCode = QStringLiteral("JP"); }

    AppTables application;
    ScriptedPrompts prompts;
    EditingWindow w;
};

// The \r parts two sentences of one message. In the other languages the same message is put
// together from two table rows with the same \r between them.
const QString TooLong = QStringLiteral("指定された長さは材料の最大長を超えたため訂正されました。\r長い材料を使用する場合は、別に材料登録してください。");

} // namespace

TEST_F(EditingTest, AddPanelAddsAPieceAndEnablesTheToolbar)
{
    // The add panel is modal in effect: while Frame6 is shown, Picture1 is disabled, and a
    // finished add has to undo both. The end of this test checks that pair again.
    w.button("Command26")->click();
    EXPECT_FALSE(w.widget("Frame6")->isHidden());
    EXPECT_FALSE(w.widget("Picture1")->isEnabled());
    w.list3()->setCurrentRow(1);
    // The stock length of material 1 is 1820, so 2000 is too long: the user is told once, the box
    // is rewritten to 1820, and the piece is then added with the corrected length instead of being
    // refused.
    w.text1()->setText(QStringLiteral("2000"));
    prompts.answerMessage(Answer::Cancel); // either button corrects the length
    // Opening the panel and choosing a row may already have called services, so the log is emptied
    // to leave just the calls of the add.
    w.log.clear();
    w.command2(0)->click();

    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, TooLong);
    EXPECT_EQ(prompts.asked()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(w.text1()->text(), QStringLiteral("1820"));
    EXPECT_EQ(w.design->PieceCount, 1);
    EXPECT_EQ(w.piece(1).Length, 1820);
    // The row chosen in List3 counts from 0 and becomes the material index as it is, whereas
    // pieces count from 1, so row 1 gives material 1 and the new piece is number 1 on list row 0.
    EXPECT_EQ(w.piece(1).MaterialIndex, 1);
    EXPECT_EQ(w.piece(1).X, 750);
    EXPECT_EQ(w.listLines(), std::vector<QString>{QStringLiteral("1{ 1x4 } L= 1820")});
    EXPECT_EQ(w.list1()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(w.list1()->currentRow(), 0);
    EXPECT_TRUE(w.widget("Frame7")->isEnabled());
    EXPECT_TRUE(w.widget("Frame8")->isEnabled());
    EXPECT_TRUE(w.command2(8)->isEnabled());
    EXPECT_TRUE(w.widget("Frame6")->isHidden());
    EXPECT_TRUE(w.widget("Picture1")->isEnabled());
    // The material box follows the add panel's choice, and its handler shows the sizes.
    EXPECT_EQ(w.combo1()->currentIndex(), 1);
    EXPECT_EQ(w.label("Label9")->text(), QStringLiteral("19"));
    EXPECT_EQ(w.label("Label12")->text(), QStringLiteral("1820"));
    // Only the first five calls belong to the add itself. Switching the material box afterwards
    // runs its own handler, which logs further calls, so the whole log can't be compared here.
    const std::vector<std::string> head(w.log.begin(), w.log.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"ghosts", "mesh", "size", "rebuild 1", "render"}));
    // The add's snapshot, then the material box's own (its entry changed).
    EXPECT_EQ(w.history->UndoLevel, 3);
}

TEST_F(EditingTest, EnterInTheAddPanelCorrectsOnceAndCancelAddsNothing)
{
    w.button("Command26")->click();
    w.list3()->setCurrentRow(0);
    // The text reads as 1820.5, just half a millimetre above 1820. Enter corrects the box first
    // and then adds, and the add reads the corrected 1820, so it has no reason to ask a second
    // time.
    w.text1()->setText(QStringLiteral("1 820.5")); // blanks skipped; above the stock length
    prompts.answerMessage(Answer::Ok);             // only one message: the add finds 1820
    sendKey(w.text1(), Qt::Key_Return);
    EXPECT_EQ(w.design->PieceCount, 1);
    EXPECT_EQ(w.piece(1).Length, 1820);

    w.button("Command26")->click();
    // A calculator result of 0 counts as cancelled: nothing is added and the panel stays open, so
    // the same button can be pressed again with a real result.
    w.calcAnswers = {0}; // the calculator cancelled
    w.button("Command1")->click();
    EXPECT_EQ(w.design->PieceCount, 1);
    EXPECT_FALSE(w.widget("Frame6")->isHidden());
    // The calculator hands back the finished value, 1800 - 150 = 1650, and a positive result adds
    // the piece at once, without a click on the add command.
    w.calcAnswers = {1800 - 150};
    w.button("Command1")->click();
    EXPECT_EQ(w.design->PieceCount, 2);
    EXPECT_EQ(w.piece(2).Length, 1650);
    EXPECT_EQ(w.calcTitles.back(), QStringLiteral("木材の長さ"));

    w.button("Command26")->click();
    // Cancel must restore the same state as a finished add, with the panel hidden and the controls
    // behind it enabled, but leave the count at 2.
    w.button("cancel_btn")->click();
    EXPECT_TRUE(w.widget("Frame6")->isHidden());
    EXPECT_TRUE(w.widget("Picture5")->isEnabled());
    EXPECT_EQ(w.design->PieceCount, 2);
}

TEST_F(EditingTest, EmptyLengthBoxGivesALengthZeroPiece)
{
    // An empty text is read as 0 and not refused, and 0 is under the stock length, so no message
    // is scripted here.
    w.addPiece(0, QString());
    EXPECT_EQ(w.piece(1).Length, 0);
    EXPECT_EQ(w.listLines().back(), QStringLiteral("1{ 2x4 } L= 0"));
    EXPECT_EQ(FindOverlaps(*w.design), 2);
}

TEST_F(EditingTest, The501stPieceIsRefusedBeforeAnyChange)
{
    // The design is filled directly because adding through the panel would take a snapshot for
    // each piece. The controller is not told, so its toolbar stays as it was for an empty design.
    for (int i = 1; i <= Capacity::Pieces; ++i)
        w.piece(i) = w.piece(0);
    w.design->PieceCount = Capacity::Pieces;
    // Copy returns early when there is no current piece, so one is set here; otherwise command 1
    // would never get as far as the limit.
    w.design->CurrentPiece = 1;
    const int level = w.history->UndoLevel;
    w.text1()->setText(QStringLiteral("5000")); // refused before the length check
    for (int command : {0, 1}) {
        SCOPED_TRACE(command);
        prompts.answerMessage(Answer::Ok);
        w.controller->command2Click(command); // as an opened design's enabled toolbar would
        EXPECT_EQ(prompts.lastText(), QStringLiteral("木材は500本までです。これ以上追加できません。"));
        EXPECT_EQ(w.design->PieceCount, Capacity::Pieces);
        EXPECT_EQ(w.history->UndoLevel, level);
        // One message for each command: 1 after command 0 (add) and 2 after command 1 (copy). A
        // further one would mean that the length check had run as well.
        EXPECT_EQ(prompts.asked().size(), static_cast<size_t>(command + 1));
    }
    prompts.answerMessage(Answer::Ok);
    // Enter normally corrects the length before it adds. At the limit the refusal has to come
    // first, which shows in the box still holding 5000 instead of the stock length.
    sendKey(w.text1(), Qt::Key_Return);
    EXPECT_EQ(w.text1()->text(), QStringLiteral("5000"));
}

TEST_F(EditingTest, AddWithoutMaterialsPointsToTheMaterialEditor)
{
    // Setting the count to 0 does not touch the lists on screen; fillMaterialLists has to run
    // afterwards so that they match the design before the command is tried.
    w.design->DesignMaterialCount = 0;
    w.controller->fillMaterialLists();
    prompts.answerMessage(Answer::Ok);
    w.command2(0)->click();
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("材料の登録・変更")));
    EXPECT_EQ(w.design->PieceCount, 0);
    // A fresh history already stands at level 1, so 1 here means that the refused add took no
    // snapshot.
    EXPECT_EQ(w.history->UndoLevel, 1);
}

TEST_F(EditingTest, CopyAndTurnDoNothingWithoutACurrentPiece)
{
    w.addPiece(0, QStringLiteral("900"));
    // 0 stands for "no current piece". Pieces are numbered from 1, but slot 0 exists in the array,
    // so a command that skipped this check would work on slot 0 without any error.
    w.design->CurrentPiece = 0;
    const int level = w.history->UndoLevel;
    w.command2(1)->click();
    w.command2(3)->click();
    EXPECT_EQ(w.design->PieceCount, 1);
    // Slot 0 must stay untouched: a turn without the check would have changed its orientation from
    // 0.
    EXPECT_EQ(w.piece(0).Orientation, 0);
    EXPECT_EQ(w.history->UndoLevel, level);
}

TEST_F(EditingTest, CopyTurnDeleteAndUndoBackToTheEmptyDesign)
{
    w.addPiece(0, QStringLiteral("900"));
    w.addPiece(2, QStringLiteral("600"));
    w.log.clear();
    w.command2(1)->click(); // copy piece 2
    // Copy adds one mesh for the new piece and then rebuilds with the new count, 3. Unlike the add
    // it logs no "size", as the panel's length is not involved.
    EXPECT_EQ(w.log, (std::vector<std::string>{"ghosts", "mesh", "redraw", "rebuild 3", "render"}));
    EXPECT_EQ(w.design->CurrentPiece, 3);
    // The copy takes over as current piece and the original loses its selection; otherwise the
    // next turn or delete would also hit the original.
    EXPECT_EQ(w.piece(2).Selected, FlagFalse);
    EXPECT_EQ(w.listLines().back(), QStringLiteral("3{ コンパネ } L=600"));
    EXPECT_EQ(w.list1()->currentRow(), 2);

    // Orientation runs from 1 to 6. The piece starts at 1, five turns take it to 6, and the sixth
    // wraps to 1, not to 0.
    for (int expected : {2, 3, 4, 5, 6, 1}) {
        w.command2(3)->click();
        EXPECT_EQ(w.piece(3).Orientation, expected);
    }

    // Delete pieces 1 and 3; piece 2 is kept with its check box cleared.
    w.piece(1).Selected = FlagTrue;
    // The flag is cleared in the design alone, so the check box in the list still shows the old
    // state until the delete refills the list from the design.
    w.piece(2).Shown = FlagFalse;
    w.log.clear();
    w.command2(2)->click();
    // The scene is restarted and drawn before the remaining piece is rebuilt, which accounts for
    // the two "render" entries; the number in "rebuild 1" is the count after the delete.
    EXPECT_EQ(w.log, (std::vector<std::string>{"ghosts", "restart", "render", "redraw", "rebuild 1", "render"}));
    // Deleting closes the gap: of pieces 1, 2 and 3 only the second is left, and it moves down to
    // number 1, so numbers held from before a delete are no longer valid.
    EXPECT_EQ(w.design->PieceCount, 1);
    EXPECT_EQ(w.piece(1).MaterialIndex, 2);
    EXPECT_EQ(w.design->CurrentPiece, 1);
    EXPECT_EQ(w.listLines(), std::vector<QString>{QStringLiteral("1{ コンパネ } L=600")});
    // Pieces 2 and 3 share material and length, since 3 is a copy of 2. The cleared check box is
    // what proves that piece 2 survived, and that its Shown flag moved with it to slot 1.
    EXPECT_EQ(w.list1()->item(0)->checkState(), Qt::Unchecked);

    // Undo step by step: every level back to the empty design, then nothing more.
    while (w.history->UndoLevel > 0)
        w.command2(4)->click();
    EXPECT_EQ(w.design->PieceCount, 0);
    EXPECT_EQ(w.design->CurrentPiece, 0);
    EXPECT_EQ(w.list1()->count(), 0);
    w.log.clear();
    w.command2(4)->click();
    // At level 0 undo still hides the ghosts but stops there: no redraw and no rebuild for a
    // design that did not change.
    EXPECT_EQ(w.log, std::vector<std::string>{"ghosts"});
}

TEST_F(EditingTest, RepeatCopyShutsThe3DViewDownAroundItsDialog)
{
    w.addPiece(0, QStringLiteral("900"));
    w.log.clear();
    // The 3D view is quit before the dialog opens and restarted only after it has closed and the
    // 2D views are redrawn. The rebuild has to follow the restart, as it needs a running scene to
    // fill.
    w.command2(5)->click();
    EXPECT_EQ(w.log, (std::vector<std::string>{"ghosts", "quit", "copyform", "redraw", "current", "restart",
                                               "rebuild 1", "render"}));
    // Drawing depends on this flag, so the command must leave it on once the dialog has closed.
    EXPECT_TRUE(w.controller->designReady());
}

// A window that forgets to wire a service finds out when it builds its editing, not by
// a step that every command then skips.
TEST_F(EditingTest, AServiceLeftUnwiredIsRefusedByName)
{
    using Unwire = void (*)(EditorServices&);
    // Lambdas without a capture convert to plain function pointers, which lets one table hold them
    // all. A service added to EditorServices as a required one needs its own row here.
    const std::pair<const char*, Unwire> cases[] = {
        {"hideGhosts", [](EditorServices& s) { s.hideGhosts = nullptr; }},
        {"redrawViews", [](EditorServices& s) { s.redrawViews = nullptr; }},
        {"drawViewGrid", [](EditorServices& s) { s.drawViewGrid = nullptr; }},
        {"drawCurrentPiece", [](EditorServices& s) { s.drawCurrentPiece = nullptr; }},
        {"sizeChange", [](EditorServices& s) { s.sizeChange = nullptr; }},
        {"addPieceMesh", [](EditorServices& s) { s.addPieceMesh = nullptr; }},
        {"rebuildScene3D", [](EditorServices& s) { s.rebuildScene3D = nullptr; }},
        {"restartScene3D", [](EditorServices& s) { s.restartScene3D = nullptr; }},
        {"render3D", [](EditorServices& s) { s.render3D = nullptr; }},
        {"quit3D", [](EditorServices& s) { s.quit3D = nullptr; }},
        {"showCopyForm", [](EditorServices& s) { s.showCopyForm = nullptr; }},
        {"showMoveForm", [](EditorServices& s) { s.showMoveForm = nullptr; }},
        {"showMaterialEditor", [](EditorServices& s) { s.showMaterialEditor = nullptr; }},
        {"enterDimensionMode", [](EditorServices& s) { s.enterDimensionMode = nullptr; }},
        {"meshes", [](EditorServices& s) { s.meshes = nullptr; }},
        {"designReady", [](EditorServices& s) { s.designReady = nullptr; }},
        {"dragMode", [](EditorServices& s) { s.dragMode = nullptr; }},
        {"editorMode", [](EditorServices& s) { s.editorMode = nullptr; }},
    };
    for (const auto& [name, unwire] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from a full set, so exactly one service is missing and the name in the
        // message can't come from an earlier case.
        EditorServices services = w.services();
        unwire(services);
        // A new parent for each case. Children a constructor hands to a parent outlive its
        // exception, so an empty list afterwards shows that the editor checks its services first
        // or cleans up after itself.
        QWidget window;
        try {
            EditorController refused(&window, w.controls(), services, *w.design, *w.history);
            ADD_FAILURE() << "built with the service unwired";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
        EXPECT_TRUE(window.children().isEmpty()) << "nothing of the refused editing stays";
    }
}

TEST_F(EditingTest, SelectAllMarksEveryShownPiece)
{
    for (int i = 0; i < 3; ++i)
        w.addPiece(0, QStringLiteral("300"));
    // Hiding a piece does not keep it out of the selection: all three get Selected, but only shown
    // pieces have a mesh to mark, so mark(2) stays 0.
    w.piece(2).Shown = FlagFalse;
    w.command2(7)->click();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(w.piece(i).Selected, FlagTrue);
    EXPECT_EQ(w.marks.mark(1), 1);
    EXPECT_EQ(w.marks.mark(2), 0);
    // Piece 3 is the current one, yet after select-all it carries the tint of a selected piece,
    // not the tint of the current one.
    EXPECT_EQ(w.marks.tint(3), MeshTint::Selected);
}

TEST_F(EditingTest, LengthBoxEnterAndSteps)
{
    w.addPiece(0, QStringLiteral("1"));
    w.addPiece(0, QStringLiteral("1820"));
    w.addPiece(0, QStringLiteral("700"));
    // Length changes reach the selected pieces and the current one, so 1 and 3 are affected while
    // piece 2 serves as the control that must keep 1820.
    w.piece(1).Selected = FlagTrue; // with piece 3, the current one

    // Enter writes the box's value to the pieces as an absolute length. A negative value is raised
    // to 0, in the box as well as in the pieces.
    w.text2()->setText(QStringLiteral("-200"));
    sendKey(w.text2(), Qt::Key_Return, Qt::ShiftModifier); // does nothing
    EXPECT_EQ(w.piece(1).Length, 1);
    sendKey(w.text2(), Qt::Key_Return);
    EXPECT_EQ(w.text2()->text(), QStringLiteral("0"));
    EXPECT_EQ(w.piece(1).Length, 0);
    EXPECT_EQ(w.piece(3).Length, 0);
    EXPECT_EQ(w.piece(2).Length, 1820); // not selected

    w.piece(1).Length = 1;
    w.piece(3).Length = 1820;
    w.text2()->setText(QStringLiteral("1815"));
    prompts.answerMessage(Answer::Ok);
    // A step adds to each piece's own length and to the box separately. The box goes 1815 + 10 =
    // 1825 and is cut to 1820, while the pieces go 1820 + 10 = 1830 and 1 + 10 = 11.
    w.button("Command12(2)")->click(); // +10: the box is corrected, the pieces are not
    EXPECT_EQ(w.text2()->text(), QStringLiteral("1820"));
    EXPECT_EQ(w.piece(3).Length, 1830);
    EXPECT_EQ(w.piece(1).Length, 11);
    // The first step takes piece 1 from 11 to 1, and the second leaves it there, since steps do
    // not go below 1. Piece 3 goes 1830, 1820, 1810 and the box 1820, 1810, 1800.
    w.button("Command12(3)")->click(); // -10
    w.button("Command12(3)")->click();
    EXPECT_EQ(w.piece(1).Length, 1);
    EXPECT_EQ(w.text2()->text(), QStringLiteral("1800"));
    w.button("Command12(1)")->click(); // -1 keeps a piece of length 1
    EXPECT_EQ(w.text2()->text(), QStringLiteral("1799"));
    EXPECT_EQ(w.piece(1).Length, 1);
    EXPECT_EQ(w.piece(3).Length, 1809);
    EXPECT_EQ(w.listLines().back(), QStringLiteral("3{ 2x4 } L= 1809"));

    // The calculator gives an absolute length like Enter does, so piece 3 becomes 1200 whatever it
    // was before.
    w.calcAnswers = {1200};
    w.button("Command29")->click();
    EXPECT_EQ(w.piece(3).Length, 1200);
    EXPECT_EQ(w.text2()->text(), QStringLiteral("1200"));
}

TEST_F(EditingTest, LengthsAndSizesPastTheDesignRangeAreRefused)
{
    w.addPiece(1, QStringLiteral("700"));
    const QString refusal = QStringLiteral("扱える範囲(±1000000mm)を超える位置か長さになります。");
    // 5000000 is above both the stock length and the design's range. The range refusal is the
    // message shown, and the value is not cut to the stock length and applied.
    w.text2()->setText(QStringLiteral("5000000"));
    prompts.answerMessage(Answer::Ok);
    sendKey(w.text2(), Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), refusal);
    // The answers are used up in order: 3000000 goes to the length button and 2000000 to the width
    // button, both past the limit of 1000000.
    w.calcAnswers = {3e6f, 2e6f};
    prompts.answerMessage(Answer::Ok);
    w.button("Command29")->click(); // the length from the calculator
    prompts.answerMessage(Answer::Ok);
    w.button("Command41")->click(); // the width from the calculator
    // Three tries give three messages, so each refusal is told once, and neither the piece nor its
    // material has changed.
    EXPECT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(prompts.lastText(), refusal);
    EXPECT_EQ(w.piece(1).Length, 700);
    EXPECT_EQ(w.design->DesignMaterials[1].Width, 89);
}

TEST_F(EditingTest, WidthThroughTheCalculatorChangesTheMaterial)
{
    w.calcAnswers.clear();
    // Without a current piece there is no material to change, so the click must end before the
    // calculator opens; calcTitles at the end of the test would show an extra entry.
    w.button("Command41")->click(); // no piece: not even the calculator
    w.addPiece(1, QStringLiteral("900"));
    const int level = w.history->UndoLevel;
    w.calcAnswers = {0};
    // A cancelled calculator returns 0. The command has to check that before it takes its
    // snapshot, or undo would gain a step that changes nothing.
    w.button("Command41")->click();
    EXPECT_EQ(w.design->DesignMaterials[1].Width, 89);
    EXPECT_EQ(w.history->UndoLevel, level);

    w.calcAnswers = {140, 24};
    // Width and thickness belong to the material and not to the piece, so this changes
    // DesignMaterials[1], and with it whatever else is made of that material.
    w.button("Command41")->click();
    w.button("Command42")->click();
    EXPECT_EQ(w.design->DesignMaterials[1].Width, 140);
    EXPECT_EQ(w.design->DesignMaterials[1].Thickness, 24);
    EXPECT_EQ(w.label("Label10")->text(), QStringLiteral("140"));
    EXPECT_EQ(w.label("Label9")->text(), QStringLiteral("24"));
    // Four clicks but three titles: the first click had no piece and asked nothing, while the
    // cancelled one did ask.
    EXPECT_EQ(w.calcTitles, (std::vector<QString>{QStringLiteral("木材の幅"), QStringLiteral("木材の幅"),
                                                   QStringLiteral("木材の厚み")}));
}

TEST_F(EditingTest, OverlapCheckTellsBothWays)
{
    w.addPiece(0, QStringLiteral("900"));
    prompts.answerMessage(Answer::Ok);
    w.button("Command13")->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("重複した木材は見つかりませんでした。"));
    // Copy puts the new piece exactly on its original, which is the simplest overlap there is.
    w.command2(1)->click();
    w.log.clear();
    prompts.answerMessage(Answer::Ok);
    w.button("Command13")->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("重複した木材はが見つかりました。重複木材は網目で表示されます。"));
    // Finding an overlap rebuilds the 3D scene, because the marked pieces are drawn differently;
    // the marks are set on the pieces before that.
    EXPECT_EQ(w.log, (std::vector<std::string>{"rebuild 2", "render"}));
    EXPECT_EQ(w.piece(1).OverlapMark, 1);
}

TEST_F(EditingTest, MaterialBoxGivesTheMaterialToTheSelectionAndTheCurrentPiece)
{
    for (int i = 0; i < 3; ++i)
        w.addPiece(0, QStringLiteral("500"));
    w.piece(1).Selected = FlagTrue;
    // Piece 1 is selected and piece 3 is current, so both take material 2, and piece 2, which is
    // neither, keeps material 0.
    w.pickMaterial(2);
    EXPECT_EQ(w.piece(1).MaterialIndex, 2);
    EXPECT_EQ(w.piece(2).MaterialIndex, 0);
    EXPECT_EQ(w.piece(3).MaterialIndex, 2);
    EXPECT_EQ(w.listLines()[0], QStringLiteral("1{ コンパネ } L= 500"));

    // After the material editor the lists are refilled and the material handler runs for
    // the current piece's material: the selected pieces take it.
    w.piece(2).Selected = FlagTrue;
    // This runs in place of the material editor and renames a material while it is "open", so the
    // lists must be read again afterwards to show the new name.
    w.onMaterialEditor = [&] { w.design->DesignMaterials[2].Name = QStringLiteral("合板"); };
    w.button("Command9")->click();
    EXPECT_EQ(w.combo1()->currentText(), QStringLiteral("合板"));
    EXPECT_EQ(w.list3()->item(2)->text(), QStringLiteral("合板"));
    EXPECT_EQ(w.piece(2).MaterialIndex, 2);

    // A box left without an entry re-selects the current piece's material once.
    {
        // Signals are blocked so that clearing the box does not run the handler by itself. The
        // block ends with the scope, before materialChosen is called, so that the box can signal
        // again when it is re-selected.
        const QSignalBlocker block(w.combo1());
        w.combo1()->setCurrentIndex(-1);
    }
    w.controller->materialChosen(-1);
    EXPECT_EQ(w.combo1()->currentIndex(), 2);
    w.design->Pieces[3].MaterialIndex = 150; // no entry of the box: nothing is chosen
    {
        const QSignalBlocker block(w.combo1());
        w.combo1()->setCurrentIndex(-1);
    }
    w.controller->materialChosen(-1);
    EXPECT_EQ(w.combo1()->currentIndex(), -1);
}

TEST_F(EditingTest, PickingTheMaterialShownGivesItToTheSelection)
{
    w.addPiece(1, QStringLiteral("500"));
    w.addPiece(0, QStringLiteral("500")); // current, its material shown in the box
    // This condition makes the test meaningful: QComboBox sends currentIndexChanged only when the
    // index moves, so picking the entry already shown must reach the handler by another way.
    ASSERT_EQ(w.combo1()->currentIndex(), 0);
    w.command2(7)->click(); // 全て選択
    w.log.clear();
    w.pickMaterial(0);
    EXPECT_EQ(w.piece(1).MaterialIndex, 0);
    // Both pieces take the material in one pass. If the pick were connected to two signals that
    // both fire, these four calls would appear twice.
    EXPECT_EQ(w.log, (std::vector<std::string>{"redraw", "current", "rebuild 2", "render"})) << "one run of the handler";
}

TEST_F(EditingTest, ListClickMakesTheLineCurrentAndAloneSelected)
{
    for (int i = 0; i < 3; ++i)
        w.addPiece(i, QStringLiteral("500"));
    w.command2(7)->click();
    const int level = w.history->UndoLevel;
    w.log.clear();
    w.list1()->setCurrentRow(0);
    EXPECT_EQ(w.design->CurrentPiece, 1);
    EXPECT_EQ(w.piece(1).Selected, FlagTrue);
    EXPECT_EQ(w.piece(2).Selected, FlagFalse);
    EXPECT_EQ(w.combo1()->currentIndex(), 0);
    // The material box changed, so its handler took a snapshot; the click itself takes none.
    EXPECT_EQ(w.log[0], "redraw");
    EXPECT_EQ(w.history->UndoLevel, level + 1);
}

TEST_F(EditingTest, CheckBoxClickMakesTheLineCurrentBeforeItsCheckToggles)
{
    for (int i = 0; i < 3; ++i)
        w.addPiece(0, QStringLiteral("500"));
    // The list needs a real layout before visualItemRect gives a usable rectangle, so the window
    // is shown first.
    w.root.show();
    QListWidget* list = w.list1();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(0));
    // The style reserves room for a check box only if this feature is set; without it there would
    // be no proper rectangle to aim at.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    // Item views take mouse events on their viewport, and visualItemRect is given in viewport
    // coordinates, so the centre can be used without conversion.
    sendClick(list->viewport(), box.center());

    EXPECT_EQ(w.design->CurrentPiece, 1);
    EXPECT_EQ(w.piece(1).Shown, FlagFalse);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Unchecked);
    // The check's handler marked the new current piece, which it could only do when the
    // line had become current first; a hidden piece has no mesh to mark.
    EXPECT_EQ(w.marks.mark(3), 0);
    EXPECT_EQ(w.piece(1).Selected, FlagTrue);

    sendClick(list->viewport(), box.center());
    EXPECT_EQ(w.piece(1).Shown, FlagTrue);
    EXPECT_EQ(w.marks.mark(1), 1);
    EXPECT_EQ(w.marks.tint(1), MeshTint::Current);
}

TEST_F(EditingTest, RefreshHighlightsOnlyALiveCurrentPiece)
{
    for (int i = 0; i < 12; ++i)
        w.addPiece(0, QStringLiteral("300"));
    // With 12 pieces the valid numbers are 1 to 12; 0 and 13 lie just outside at either end.
    // Neither may highlight a line, and refilling the list must not write a new current piece into
    // the design.
    for (int current : {0, 13}) {
        SCOPED_TRACE(current);
        w.design->CurrentPiece = current;
        w.controller->RefreshPieceList();
        EXPECT_EQ(w.list1()->currentRow(), -1);
        EXPECT_EQ(w.design->CurrentPiece, current);
    }
    const std::vector<QString> lines = w.listLines();
    // This has to stop the test on failure, since the checks below index up to lines[11].
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], QStringLiteral("1{ 2x4 } L= 300"));
    EXPECT_EQ(lines[11], QStringLiteral("12{ 2x4 } L= 300"));
}

TEST_F(EditingTest, PicksInThe3DViewReachTheListAndTheBoxes)
{
    w.addPiece(0, QStringLiteral("300"));
    w.addPiece(2, QStringLiteral("450"));
    w.addPiece(1, QStringLiteral("600"));
    // A plain pick of piece 2, as the 3D view hands it over.
    w.marks.setMark(2, 1);
    // The pick is read from the mesh marks and carried into the design, the list and the boxes:
    // piece 2 is row 1, and its material index 2 is the box's entry.
    w.controller->SelectPickedPiece();
    EXPECT_EQ(w.design->CurrentPiece, 2);
    EXPECT_EQ(w.list1()->currentRow(), 1);
    EXPECT_EQ(w.combo1()->currentIndex(), 2);
    EXPECT_EQ(w.piece(3).Selected, FlagFalse);

    // Shift picks of 1 and 3: the last one becomes current and its length shows.
    w.marks.setMark(1, 1);
    w.marks.setMark(3, 1);
    w.marks.setMark(2, 0);
    // Here the marks decide the whole selection: 1 and 3 are marked and become selected, while
    // piece 2, current until now, loses its flag because its mark is gone.
    w.controller->SyncMultiSelection();
    EXPECT_EQ(w.design->CurrentPiece, 3);
    EXPECT_EQ(w.list1()->currentRow(), 2);
    EXPECT_EQ(w.text2()->text(), QStringLiteral("600"));
    EXPECT_EQ(w.piece(1).Selected, FlagTrue);
    EXPECT_EQ(w.piece(2).Selected, FlagFalse);
}

TEST_F(EditingTest, OtherLanguageTakesItsMessagesFromTheTable)
{
    LanguageTexts& t = application.texts;
    t.LanguageCode = QStringLiteral("UK");
    t.LanguageIndex = 1;
    // Rows are the text numbers and columns the languages, so column 1 has to match LanguageIndex.
    // Giving each text its own number shows which row a message was taken from.
    for (int n : {172, 188, 215, 232, 233})
        t.LanguageTable[n][1] = QStringLiteral("text %1").arg(n);
    // Two answers are queued: one for the length 5000 above the stock length, one for the result
    // of the overlap check.
    prompts.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    w.addPiece(0, QStringLiteral("5000"));
    w.button("Command13")->click();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("text 232\rtext 233"));
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("text 188"));
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("text 172"));
    EXPECT_EQ(prompts.asked()[1].title, QStringLiteral("text 215"));
    // The rows filled above are emptied and the index is put back, so the table is left without
    // this test's texts.
    for (int n : {172, 188, 215, 232, 233})
        t.LanguageTable[n][1].clear();
    t.LanguageIndex = 0;
}
