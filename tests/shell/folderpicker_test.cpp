// The folder pickers: a cancel gives the start folder back or reports false, and the
// new-folder flag of DirSelect.
#include "platform/folderpicker.h"

#include "scripted_prompts.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(fresh.Flags(), 64);

    DirSelect a;
    a.setShowNewFolderButton(false);
    a.setFlags(66);
    EXPECT_EQ(a.Flags(), 66);
    EXPECT_TRUE(a.ShowNewFolderButton());

    DirSelect b;
    b.setFlags(66);
    b.setShowNewFolderButton(false);
    EXPECT_EQ(b.Flags(), 2);
}

TEST(FolderPicker, DirSelectKeepsItsPathWhenCancelled)
{
    DirSelect picker;
    picker.setSelectedPath(QStringLiteral("/before"));
    picker.setDescription(QStringLiteral("移動先のフォルダを選択してください。"));
    ScriptedPrompts script;
    script.answerFolder(std::nullopt).answerFolder(QStringLiteral("/after"));
    EXPECT_FALSE(picker.ShowDialog());
    EXPECT_EQ(picker.SelectedPath(), QStringLiteral("/before"));
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("移動先のフォルダを選択してください。"));
    EXPECT_TRUE(script.asked()[0].text.isEmpty()) << "nothing is preselected";
    EXPECT_TRUE(picker.ShowDialog());
    EXPECT_EQ(picker.SelectedPath(), QStringLiteral("/after"));
}
