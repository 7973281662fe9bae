// CP932 conversion: the bytes Windows files hold, and what cannot be held.
#include "platform/codepage.h"

#include <gtest/gtest.h>

TEST(Codepage, PlywoodNameHasWindowsBytes)
{
    EXPECT_EQ(toCp932(QStringLiteral("コンパネ")).toHex(), QByteArray("835283938370836c"));
    EXPECT_EQ(fromCp932(QByteArray::fromHex("835283938370836c")), QStringLiteral("コンパネ"));
}

TEST(Codepage, WindowsOnlyCharactersRoundTrip)
{
    // ～ and ① differ between CP932 and plain Shift_JIS.
    for (const QString& s : {QStringLiteral("～"), QStringLiteral("①"), QStringLiteral("－"), QStringLiteral("2x4 材料")}) {
        SCOPED_TRACE(s.toStdString());
        EXPECT_EQ(fromCp932(toCp932(s)), s);
    }
}

TEST(Codepage, UnstorableCharacterBecomesQuestionMark)
{
    EXPECT_EQ(toCp932(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(toCp932(QStringLiteral("é")), QByteArray("?"));
}

TEST(Codepage, BadBytesDoNotStopReading)
{
    const QString s = fromCp932(QByteArray("ab\x80" "cd"));
    EXPECT_TRUE(s.startsWith(QStringLiteral("ab")));
    EXPECT_TRUE(s.endsWith(QStringLiteral("cd")));
}
