// The folder pickers: a cancel gives the start folder back or reports false, and the
// new-folder flag of DirSelect.
#include "platform/folderpicker.h"
#include "platform/filedialogs.h"

#include "scripted_prompts.h"

#include <QDir>
#include <QFileDialog>
#include <gtest/gtest.h>
#include <memory>

// Checks what the folder pickers return and which question they ask, with ScriptedPrompts
// answering in place of a user. BrowseForFolder returns a path and falls back to the start folder
// on a cancel; DirSelect reports a cancel as false and keeps its path. The script records each
// question, so a test can also check the title, the start folder and the new-folder flag.
TEST(FolderPicker, BrowseForFolderGivesTheStartFolderBackOnCancel)
{
    ScriptedPrompts script;
    script.answerFolder(std::nullopt).answerFolder(QStringLiteral("/picked"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("フォルダを指定してください"), QStringLiteral("/start here")),
              QStringLiteral("/start here"));
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("/start here")) << "the picker opens on the start folder";
    EXPECT_EQ(BrowseForFolder(QString(), QStringLiteral("/start here")), QStringLiteral("/picked"));
}

TEST(FolderPicker, DirSelectFlags)
{
    DirSelect fresh;
    EXPECT_TRUE(fresh.ShowNewFolderButton());
    // The value 64 is the new-folder bit, which is set from the start.
    EXPECT_EQ(fresh.Flags(), 64);

    DirSelect a;
    a.setShowNewFolderButton(false);
    // Setting the flags replaces the whole value, so 66 = 64 + 2 brings the button back although
    // it was just switched off.
    a.setFlags(66);
    EXPECT_EQ(a.Flags(), 66);
    EXPECT_TRUE(a.ShowNewFolderButton());

    DirSelect b;
    b.setFlags(66);
    // In the other order only the button's bit is cleared: 66 - 64 = 2.
    b.setShowNewFolderButton(false);
    EXPECT_EQ(b.Flags(), 2);
}

TEST(FolderPicker, DirSelectKeepsItsPathWhenCancelled)
{
    DirSelect picker;
    picker.setSelectedPath(QStringLiteral("/before"));
    picker.setDescription(QStringLiteral("移動先のフォルダを選択してください。"));
    ScriptedPrompts script;
    // The first dialog takes the cancel and the second the folder, so the path must change only
    // after the second.
    script.answerFolder(std::nullopt).answerFolder(QStringLiteral("/after"));
    EXPECT_FALSE(picker.ShowDialog());
    EXPECT_EQ(picker.SelectedPath(), QStringLiteral("/before"));
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("移動先のフォルダを選択してください。"));
    EXPECT_TRUE(script.asked()[0].text.isEmpty()) << "nothing is preselected";
    EXPECT_TRUE(picker.ShowDialog());
    EXPECT_EQ(picker.SelectedPath(), QStringLiteral("/after"));
}

TEST(FolderPicker, NewFolderButtonOnlyWhereTheFlagsAskForIt)
{
    // The data copy dialog's two pickers and the design folder's picker.
    struct Case {
        const char* name;
        int16_t flags; // -1: BrowseForFolder
        bool button;
    };
    const Case cases[] = {
        {"source folder", DirSelect::DontGoBelowDomain, false},
        {"destination folder", DirSelect::DontGoBelowDomain | DirSelect::NewFolderButton, true},
        {"design folder", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompts script;
        // The answer does not matter here; a cancel is enough to have the question recorded.
        script.answerFolder(std::nullopt);
        if (c.flags < 0) {
            (void)BrowseForFolder(QStringLiteral("t"), QStringLiteral("/start"));
        } else {
            DirSelect picker;
            picker.setFlags(c.flags);
            (void)picker.ShowDialog();
        }
        EXPECT_EQ(script.asked()[0].newFolderButton, c.button);
        // The dialog the program shows for such a question.
        std::unique_ptr<QFileDialog> dialog(makeFolderDialog(nullptr, QStringLiteral("t"), QDir::tempPath(), c.button));
        auto* button = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton"));
        ASSERT_NE(button, nullptr);
        // isHidden() is true only for a widget hidden on purpose, so it works although the dialog
        // is never shown.
        EXPECT_EQ(button->isHidden(), !c.button);
        // Hiding the button is not enough: the dialog must also be read-only, which stops new
        // folders being made in other ways.
        EXPECT_EQ(dialog->testOption(QFileDialog::ReadOnly), !c.button);
    }
}
