// Number rules: halves to even, floor, and the three ways typed text is read.
#include "platform/numbers.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <clocale>
#include <cstdlib>

#include "no_skip.h"

// Both functions must agree on each tie: 2.5 lies between 2 and 3 and goes to the even 2, while
// 3.5 goes to 4.
TEST(Numbers, ConversionRoundsHalvesToEven)
{
    struct Case { double in; long long out; };
    for (Case c : {Case{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(toIntHalfEven(c.in, -100, 100), c.out);
        EXPECT_EQ(roundHalfEven(c.in), c.out);
    }
    EXPECT_FALSE(toIntHalfEven(32767.5, -32768, 32767)); // 32768 is out of a 16-bit range
    // NaN compares false with both bounds, so a check for "too low or too high" alone would let it
    // through; the result must be empty.
    EXPECT_FALSE(toIntHalfEven(std::nan(""), -1, 1));
}

TEST(Numbers, FloorGoesTowardsMinusInfinity)
{
    // Cutting off the decimals would give -2 here; only a negative fraction tells floor from
    // truncation.
    EXPECT_EQ(floorMm(-2.5), -3);
    EXPECT_EQ(floorMm(2.9), 2);
}

TEST(Numbers, TypedTextRules)
{
    // A sign separates the first two readings: "+5" leads with 5 but gives a box length of 0.
    // `whole` is empty when the text is not a number from end to end, so "12.5mm" gives 12.5, 12.5
    // and nothing.
    struct Case { const char* name; QString text; double leading; double box; std::optional<double> whole; };
    const Case cases[] = {
        {"plain", "1820", 1820, 1820, 1820},
        {"empty", "", 0, 0, std::nullopt},
        {"unit after number", "12.5mm", 12.5, 12.5, std::nullopt},
        {"minus", "-200", -200, 0, -200},
        {"plus", "+5", 5, 0, 5},
        {"blank inside", "1 820", 1820, 1820, std::nullopt},
        {"leading blanks", "  30", 30, 30, 30},
        {"letters", "abc", 0, 0, std::nullopt},
        {"decimal comma is not a point", "12,5", 12, 12, std::nullopt},
        {"point first", ".5", 0.5, 0.5, 0.5},
        {"exponent", "1e3", 1000, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.leading);
        EXPECT_DOUBLE_EQ(boxLength(c.text), c.box);
        EXPECT_EQ(parseWholeNumber(c.text), c.whole);
    }
}

namespace {

// Sets LC_NUMERIC to German, whose decimal sign is a comma: the system's de_DE.UTF-8
// when it is installed, else one compiled into `dir` (glibc looks in LOCPATH first).
bool useGermanNumbers(const QTemporaryDir& dir)
{
    // A failed setlocale returns null and leaves the locale as it was, so the fallback starts from
    // an unchanged state.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), dir.filePath(QStringLiteral("de_DE.UTF-8"))});
    // Waits up to two minutes. The outcome is not checked here, because the last setlocale fails
    // if no usable locale was made.
    localedef.waitForFinished(120000);
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
}

} // namespace

TEST(Numbers, ReadingIgnoresTheUserLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that `old` points to.
    const std::string saved = old ? old : "C";
    QTemporaryDir dir;
    if (!useGermanNumbers(dir))
        SKIP_UNLESS_REQUIRED("no decimal-comma locale could be made (localedef and the locales data are missing)");
    // Proves that the comma locale is in force: strtod stops at the point and gives 12. Without
    // this, the checks below could pass under a point locale and show nothing.
    ASSERT_EQ(std::strtod("12.5", nullptr), 12.0) << "the locale reads a comma, as the user's would";
    EXPECT_DOUBLE_EQ(leadingNumber("12.5"), 12.5);
    EXPECT_EQ(parseWholeNumber("0.25"), 0.25);
    std::setlocale(LC_NUMERIC, saved.c_str());
    qunsetenv("LOCPATH");
}

// Unlike the conversion to integers, 2.5 becomes 3 here. The second argument is the most decimals
// shown, as trailing zeros are dropped: 12.50 with 2 gives "12.5".
TEST(Numbers, DisplayRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(formatDisplayNumber(2.5, 0), "3");
    EXPECT_EQ(formatDisplayNumber(-2.5, 0), "-3");
    EXPECT_EQ(formatDisplayNumber(12.50, 2), "12.5");
    EXPECT_EQ(formatDisplayNumber(800, 1), "800");
}

TEST(Numbers, FormatPatterns)
{
    struct Case { const char* name; double value; const char* pattern; const char* expected; };
    // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
    // 1.00; "1.01" needs rounding of the decimal digits. A carry can also add a digit group, as
    // 999.995 becomes "1,000.00".
    const Case cases[] = {
        {"thousands", 1234567, "#,###,##0", "1,234,567"},
        {"half away from zero", 2.5, "##0", "3"},
        {"negative half away from zero", -2.5, "#0", "-3"},
        {"zero keeps its 0 placeholder", 0, "##,##0", "0"},
        {"leading literal blank", 980, " ##,##0", " 980"},
        {"forced decimals", 3, " ##0.#0", " 3.00"},
        {"decimals rounded, halves up", 1234.125, " #,##0.#0", " 1,234.13"},
        {"longer than the pattern", 123456, "#0", "123456"},
        {"suffix literal", 19, "###0mm", "19mm"},
        {"beyond 64-bit integers", 1e20, "#0", "100000000000000000000"},
        {"separator written without decimals", 455, "###0.#", "455."},
        {"one decimal", 455.5, "###0.#", "455.5"},
        {"a half as the user reads it", 1.005, "0.#0", "1.01"},
        {"rounding carries", 999.995, "#,##0.#0", "1,000.00"},
        {"whole number hides zero", 0, "#", ""},
        {"minus zero", -0.01, "#0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatNumberPattern(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
    }
}
