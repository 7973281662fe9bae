// Text choice by language and the colour packing of the colour table file.
#include "shell/common/appstate.h"

#include <gtest/gtest.h>

TEST(AppState, TextFollowsTheLanguage)
{
    Application application;
    LanguageTexts& t = languageTexts();
    t.LanguageTable[5][1] = QStringLiteral("Save");
    t.LanguageIndex = 1;
    t.LanguageCode = QStringLiteral("JP");
    EXPECT_EQ(uiText(5, QStringLiteral("保存")), QStringLiteral("保存"));
    t.LanguageCode = QStringLiteral("UK");
    EXPECT_EQ(uiText(5, QStringLiteral("保存")), QStringLiteral("Save"));
    EXPECT_EQ(uiText(301, QStringLiteral("保存")), QString());
    EXPECT_EQ(uiText(-1, QStringLiteral("保存")), QString());
}

TEST(AppState, ColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(toQColor(0x563412u), QColor(0x12, 0x34, 0x56));
}
