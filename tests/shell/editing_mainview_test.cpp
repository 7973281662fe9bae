// Editing in the real main window: the window hands the controller every control it needs
// from its own, the controller uses the window's flags, and a user can add, copy, turn and
// undo there.
#include "editing_support.h"

#include "mainview_support.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Checks the editing controls inside the real main window instead of a form built for the test.
// SetUp opens the window, so each test starts with the controls already handed to the controller.
// One test compares each handed control with its name; the other clicks the buttons and reads the
// results from the design, the lists and the window's state.
struct MainViewEditingTest : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        open();
    }
};

} // namespace

TEST_F(MainViewEditingTest, EveryControlIsFound)
{
    const EditorControls controls = editorControls(window->controls());
    HandedControls found = {
        {controls.Command26, "Command26"}, {controls.cancel_btn, "cancel_btn"}, {controls.Command1, "Command1"},
        {controls.Frame6, "Frame6"},       {controls.Frame7, "Frame7"},         {controls.Frame8, "Frame8"},
        {controls.List3, "List3"},         {controls.List1, "List1"},           {controls.Text1, "Text1"},
        {controls.Text2, "Text2"},         {controls.Combo1, "Combo1"},         {controls.Command29, "Command29"},
        {controls.Command41, "Command41"}, {controls.Command42, "Command42"},   {controls.Command9, "Command9"},
        {controls.Command13, "Command13"}, {controls.Label9, "Label9"},         {controls.Label10, "Label10"},
        {controls.Label12, "Label12"},     {controls.Picture1, "Picture1"},     {controls.Picture5, "Picture5"},
        {controls.Picture6, "Picture6"},
    };
    // Controls of an array carry their index in the name, so Command2[3] must be the control
    // called "Command2(3)". A shifted index would fail here.
    for (int i = 0; i < 9; ++i)
        found.push_back({controls.Command2[i], QStringLiteral("Command2(%1)").arg(i)});
    for (int i = 0; i < 4; ++i)
        found.push_back({controls.Command12[i], QStringLiteral("Command12(%1)").arg(i)});
    expectHandedByName(found);
    EXPECT_NE(editorOf(window.get()), nullptr);
}

TEST_F(MainViewEditingTest, AddCopyTurnAndUndoInTheWindow)
{
    EditorController* editor = editorOf(window.get());
    ASSERT_NE(editor, nullptr);
    addPiece(0, QStringLiteral("910"));
    Design& d = design();
    ASSERT_EQ(d.PieceCount, 1);
    // Pieces are counted from 1, so the first piece is Pieces[1] and the copy made below is
    // Pieces[2].
    EXPECT_EQ(d.Pieces[1].Length, 910);
    EXPECT_TRUE(c("Command2(1)")->isEnabled());
    EXPECT_TRUE(c("Frame8")->isEnabled());
    EXPECT_EQ(c<QComboBox>("Combo1")->currentIndex(), 0);
    EXPECT_FALSE(rebuilds.empty());

    // The first click copies the piece and the second turns the copy, which is why the orientation
    // is read from piece 2.
    c<QAbstractButton>("Command2(1)")->click();
    c<QAbstractButton>("Command2(3)")->click();
    EXPECT_EQ(d.PieceCount, 2);
    EXPECT_EQ(d.Pieces[2].Orientation, 2);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 2);
    EXPECT_TRUE(window->state().DesignReady);

    // Undoes until no step is left, so the test does not depend on how many steps the clicks above
    // recorded.
    while (document->history.UndoLevel > 0)
        c<QAbstractButton>("Command2(4)")->click();
    EXPECT_EQ(d.PieceCount, 0);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 0);
    EXPECT_EQ(c<QLabel>("Label32")->text(), QStringLiteral("0"));

    // This button puts the editor in mode 5, with the zoom bar at 32.
    c<QAbstractButton>("Command2(8)")->click();
    EXPECT_EQ(window->state().EditorMode, 5);
    EXPECT_EQ(c<QScrollBar>("sunpo_zoom")->value(), 32);
}
