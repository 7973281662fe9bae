// The shared item format: what the writer writes, and what the reader takes back.
#include "platform/codepage.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>
#include <cmath>

// Exercises the record writer, the item reader and the helpers that format numbers and shorten
// long texts, all on byte arrays in memory. Items are chained onto a writer, and bytes() then
// gives either the finished bytes or an error. The reader takes items back strictly in order, so
// each expectation relies on the reads before it. The last test joins both halves by feeding
// written bytes straight to a reader.
TEST(RecordWriter, WritesItemsAsTheFilesHoldThem)
{
    RecordWriter w;
    w.text(QStringLiteral("V10G")).endLine();
    // The 6 comes out with a space before it, while -2 has its minus sign directly after the
    // comma.
    w.plainLine(QStringLiteral("[zairyo],"), 6);
    w.plainLine(QStringLiteral("[x],"), -2);
    // Text stays quoted even when it looks like a number, so "1" and 39 differ in the bytes.
    w.text(QStringLiteral("2x4")).text(QStringLiteral("1")).number(39.0).number(89.5).number(1820.0f).number(0.1f).flag(true).flag(false).endLine();
    w.plainLine(QStringLiteral("[data]"));
    EXPECT_EQ(w.bytes().value(), QByteArray("\"V10G\"\r\n[zairyo], 6\r\n[x],-2\r\n\"2x4\",\"1\",39,89.5,1820,0.1,#TRUE#,#FALSE#\r\n[data]\r\n"));
}

TEST(RecordWriter, NumberForms)
{
    struct Case { const char* name; double value; const char* text; };
    // Negative zero must lose its sign, and neither small nor large values may turn to exponent
    // form: 1e15 is written with all its sixteen digits.
    const Case doubles[] = {
        {"integral", 800, "800"}, {"negative integral", -50, "-50"}, {"negative zero", -0.0, "0"},
        {"short fraction", 455.5, "455.5"}, {"fifteen digits at most", 1.0 / 3.0, "0.333333333333333"},
        {"tenth", 0.1, "0.1"},
        {"small, without exponent", 0.0003, "0.0003"}, {"large integral", 123456789012345.0, "123456789012345"},
        {"sixteen digits cut to fifteen", 3e-5 * 10 + 1e-20, "0.0003"}, {"1e15", 1e15, "1000000000000000"},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatFileNumber(c.value), QString::fromLatin1(c.text));
    }
    // The float argument matters: widened to double and cut to fifteen digits, 0.1f would read
    // 0.100000001490116.
    EXPECT_EQ(formatFileNumber(0.1f), "0.1");
    EXPECT_EQ(formatFileNumber(1.0f / 3.0f), "0.33333334"); // shortest form that reads back exactly
    EXPECT_EQ(formatFileNumber(455.5f), "455.5");
    EXPECT_EQ(formatFileNumber(0.0003f), "0.0003");
}

TEST(RecordWriter, RefusesTextWithDoubleQuote)
{
    RecordWriter w;
    // The chain carries on past the refused text; the failure is only looked for in bytes().
    w.text(QStringLiteral("a\"b")).endLine();
    auto bytes = w.bytes();
    ASSERT_FALSE(bytes.ok());
    EXPECT_TRUE(bytes.error().contains(QStringLiteral("a\"b")));
}

TEST(RecordWriter, RefusalQuotesALongTextByItsStart)
{
    RecordWriter w;
    // The quote stands after a million letters, so the message cannot show it and must still stay
    // short.
    w.text(QString(1'000'000, QLatin1Char('n')) + QLatin1Char('"')).endLine();
    const auto bytes = w.bytes();
    ASSERT_FALSE(bytes.ok());
    EXPECT_EQ(bytes.error(), QStringLiteral("The text ") + QString(40, QLatin1Char('n')) + QChar(0x2026) +
                                 QStringLiteral(" holds a double quote, which cannot be stored."));
}

TEST(QuotedItem, KeepsAShortItemAndCutsALongOneWhole)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character in two halves
    struct Case {
        const char* name;
        QString item, expected;
    };
    // In the last case the character fills units 40 and 41. A cut at 40 would keep half of it, so
    // the result stops at 39.
    const Case cases[] = {
        {"empty", {}, {}},
        {"at the bound", QString(40, QLatin1Char('a')), QString(40, QLatin1Char('a'))},
        {"one past", QString(41, QLatin1Char('a')), QString(40, QLatin1Char('a')) + QChar(0x2026)},
        {"pair across the cut", QString(39, QLatin1Char('a')) + face + QStringLiteral("bc"),
         QString(39, QLatin1Char('a')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedItem(c.item), c.expected);
    }
}

TEST(ShownName, KeepsAPathABoxCanHoldAndCutsALongerOneWhole)
{
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct Case {
        const char* name;
        QString path, expected;
    };
    // The bound here is 260 units. With 259 letters before the pair, the cut again falls back by
    // one rather than split it.
    const Case cases[] = {
        {"at the bound", QString(260, QLatin1Char('a')), QString(260, QLatin1Char('a'))},
        {"one past", QString(261, QLatin1Char('a')), QString(260, QLatin1Char('a')) + QChar(0x2026)},
        {"a megabyte", QString(1024 * 1024, QLatin1Char('a')), QString(260, QLatin1Char('a')) + QChar(0x2026)},
        {"pair across the cut", QString(259, QLatin1Char('a')) + face + QStringLiteral("bc"),
         QString(259, QLatin1Char('a')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownName(c.path), c.expected);
    }
}

TEST(RecordWriter, JapaneseTextInCp932)
{
    RecordWriter w;
    w.text(QStringLiteral("コンパネ")).endLine();
    // Four characters of two bytes each make the eight bytes in hex; the quotes and the line end
    // stay single bytes.
    EXPECT_EQ(w.bytes().value(), QByteArray("\"") + QByteArray::fromHex("835283938370836c") + "\"\r\n");
}

TEST(ItemReader, ReadsAcrossCommasAndLineEnds)
{
    // The comma inside the quotes belongs to its item, spaces before an item are skipped, and .5
    // needs no leading zero.
    ItemReader in(QByteArray("\"V10G\"\r\n[zairyo], 6\r\n\"a, b\",  12.5,-3,#TRUE#,#FALSE#,.5\r\n[data]\r\n"));
    EXPECT_EQ(in.text().value(), "V10G");
    EXPECT_EQ(in.text().value(), "[zairyo]");
    EXPECT_EQ(in.int16().value(), 6);
    EXPECT_EQ(in.text().value(), "a, b");
    EXPECT_EQ(in.number().value(), 12.5);
    EXPECT_EQ(in.int32().value(), -3);
    EXPECT_TRUE(in.flag().value());
    EXPECT_FALSE(in.flag().value());
    EXPECT_EQ(in.single().value(), 0.5f);
    EXPECT_FALSE(in.atEnd());
    EXPECT_EQ(in.text().value(), "[data]");
    EXPECT_TRUE(in.atEnd());
}

TEST(ItemReader, ItemsMayBreakAcrossLinesAnywhere)
{
    ItemReader in(QByteArray("1,2\r\n3\r\n"));
    EXPECT_EQ(in.int16().value(), 1);
    EXPECT_EQ(in.int16().value(), 2);
    EXPECT_EQ(in.int16().value(), 3);
    EXPECT_TRUE(in.atEnd());
}

TEST(ItemReader, ErrorsNameTheLineAndStick)
{
    ItemReader in(QByteArray("1\r\nabc,2\r\n"));
    EXPECT_TRUE(in.number().ok());
    auto bad = in.number();
    ASSERT_FALSE(bad.ok());
    EXPECT_TRUE(bad.error().contains(QStringLiteral("Line 2")));
    // A valid 2 follows the bad item, yet the next read still fails.
    EXPECT_FALSE(in.number().ok()); // stays failed
}

TEST(ItemReader, BlankLinesBeforeAnItemAreNotItsLine)
{
    // A record after blank lines is named by its own line, in the reader's own failures
    // and in those its callers word with line().
    ItemReader in(QByteArray("1\r\n\r\n  \r\n\r\n\"abcdef\",x\r\n"));
    EXPECT_TRUE(in.number().ok());
    EXPECT_EQ(in.line(), 5);
    EXPECT_EQ(in.textAtMost(3).error(), QStringLiteral("Line 5: a text of at most 3 characters expected."));

    ItemReader tooLong(QByteArray("\r\n\r\n\"abcdef\"\r\n"));
    // In the caller's own wording, %1 takes the line and %2 the limit.
    EXPECT_EQ(tooLong.textAtMost(3, QStringLiteral("Line %1: longer than %2.")).error(), QStringLiteral("Line 3: longer than 3."));
    ItemReader notANumber(QByteArray("1\r\n\r\n\r\nx\r\n"));
    EXPECT_TRUE(notANumber.number().ok());
    EXPECT_EQ(notANumber.number().error(), QStringLiteral("Line 4: a number expected."));
}

TEST(ItemReader, PastTheEndIsAnError)
{
    ItemReader in(QByteArray("\"x\"\r\n"));
    EXPECT_TRUE(in.text().ok());
    // The line end after the last item does not count as an empty item.
    EXPECT_FALSE(in.number().ok());
}

TEST(ItemReader, OutOfRangeIntegersAreRefused)
{
    ItemReader in(QByteArray("40000,1e300\r\n"));
    EXPECT_FALSE(in.int16().ok());
    // A fresh reader is needed because a failure sticks. 1e300 fits a double but lies far beyond
    // the largest float, about 3.4e38.
    ItemReader in2(QByteArray("1e300\r\n"));
    EXPECT_FALSE(in2.single().ok());
}

TEST(TextFile, WriteThenReadRoundTrips)
{
    // None of these has more than twelve significant digits, so the limit of fifteen loses
    // nothing.
    const double values[] = {800, -50, 0.1, 1820.25, 1e-7, 123456789.123, -0.0625};
    RecordWriter w;
    for (double v : values)
        w.number(v);
    w.text(QStringLiteral("材料①")).number(0.3f).endLine();
    ItemReader in(w.bytes().value());
    for (double v : values)
        EXPECT_DOUBLE_EQ(in.number().value(), v);
    EXPECT_EQ(in.text().value(), QStringLiteral("材料①"));
    // Read back with single(), since 0.3f does not equal the double 0.3.
    EXPECT_EQ(in.single().value(), 0.3f);
    EXPECT_TRUE(in.atEnd());
}
