// Text choice by language and the colour packing of the colour table file.
#include "platform/printerdialog.h"
#include "shell/common/appstate.h"
#include "app_tables.h"

#include <QPushButton>

#include <gtest/gtest.h>

// Checks how a text number and the language code pick the wording shown, and how a colour is
// packed into one integer. Each text test builds an AppTables and edits its texts member; uiText
// and printerTexts take no table, so what they return depends on those edits being made before the
// call. Code "JP" gives the Japanese wording, which uiText receives as its second argument, and
// "UK" the column of LanguageTable chosen by LanguageIndex.
TEST(AppState, TextFollowsTheLanguage)
{
    AppTables application;
    LanguageTexts& t = application.texts;
    t.LanguageTable[6][1] = QStringLiteral("Save");
    t.LanguageIndex = 1;
    t.LanguageCode = QStringLiteral("JP");
    EXPECT_EQ(uiText(6, QStringLiteral("保存")), QStringLiteral("保存"));
    t.LanguageCode = QStringLiteral("UK");
    EXPECT_EQ(uiText(6, QStringLiteral("保存")), QStringLiteral("Save"));
}

TEST(AppStateDeathTest, ATextOffTheListStopsWithItsNumberInEitherMode)
{
    // The threadsafe style runs the test again in a new process for each death check, so the
    // tables are rebuilt there before the call that must stop.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AppTables application;
    LanguageTexts& t = application.texts;
    // Number 89 gets a text so that an empty entry cannot be the reason for the stop.
    t.LanguageTable[89][1] = QStringLiteral("unused");
    t.LanguageIndex = 1;
    for (const char* code : {"JP", "UK"}) {
        SCOPED_TRACE(code);
        t.LanguageCode = QString::fromLatin1(code);
        EXPECT_DEATH(uiText(89, QStringLiteral("x")), "Text 89 is not on the list");
        EXPECT_DEATH(uiText(301, QStringLiteral("x")), "Text 301 is not on the list");
        EXPECT_DEATH(uiText(-1, QStringLiteral("x")), "Text -1 is not on the list");
    }
}

TEST(AppState, ColoursKeepRedInTheLowByte)
{
    // Red stays in the lowest byte: 0x12 + (0x34 << 8) + (0x56 << 16) = 0x563412.
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(toQColor(0x563412u), QColor(0x12, 0x34, 0x56));
}

TEST(AppState, PrinterChoiceInTheEditionsLanguage)
{
    AppTables application;
    LanguageTexts& t = application.texts;
    t.LanguageCode = QStringLiteral("UK");
    t.LanguageIndex = 1;
    const std::pair<int, const char*> texts[] = {{198, "Choose a printer"}, {125, "Properties"}, {126, "Print"}, {33, "Cancel"}};
    for (auto [n, text] : texts)
        t.LanguageTable[n][1] = QString::fromUtf8(text);
    Printers printers{QStringList{}};
    printers.texts = printerTexts();
    Dialog1 english(printers);
    EXPECT_EQ(english.windowTitle(), QStringLiteral("Choose a printer"));
    EXPECT_EQ(english.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(), QStringLiteral("Properties"));
    EXPECT_EQ(english.findChild<QPushButton*>(QStringLiteral("Command1"))->text(), QStringLiteral("Print"));
    EXPECT_EQ(english.findChild<QPushButton*>(QStringLiteral("CancelButton"))->text(), QStringLiteral("Cancel"));
    t.LanguageCode = QStringLiteral("JP");
    // The texts are fetched again after the code changes, before the second dialog is built from
    // them.
    printers.texts = printerTexts();
    Dialog1 japanese(printers);
    EXPECT_EQ(japanese.windowTitle(), QStringLiteral("プリンターの選択と用紙設定"));
    EXPECT_EQ(japanese.findChild<QPushButton*>(QStringLiteral("OKButton"))->text(), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ"));
}
