// Number helpers; every parse goes through std::from_chars, which ignores the locale.
#include "numbers.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <string>

std::optional<long long> toIntHalfEven(double value, long long min, long long max)
{
    // NaN and the infinities leave here, so the range test below compares finite numbers only.
    if (!std::isfinite(value))
        return std::nullopt;
    // std::nearbyint follows the current rounding mode, which is round-to-nearest-even
    // unless someone changed it; the program never does.
    const double r = std::nearbyint(value);
    // The rounded value is tested, not the one given: with max 10, 10.5 rounds to 10 and passes,
    // while 10.6 rounds to 11 and gives nullopt.
    if (r < static_cast<double>(min) || r > static_cast<double>(max))
        return std::nullopt;
    return static_cast<long long>(r);
}

int roundHalfEven(double value)
{
    // NaN would pass both clamps below, as every comparison with it is false, and converting it to
    // int is undefined.
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(value);
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined. Infinities stay infinite through nearbyint and end at the limits here.
    if (r <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    if (r >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<int>(r);
}

double floorMm(double value) { return std::floor(value); }

namespace {

// The longest prefix of `s` (blanks already removed) that reads as a decimal number.
double parsePrefix(const std::string& s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers, while "", "-" and
    // "." have none and give 0.
    size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    // The number ends before the exponent letter unless at least one digit follows it: "5em" gives
    // 5, "5e2" gives 500. "d" is read as an exponent letter too, so "3d2" gives 300.
    size_t end = i;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) { ++j; ++expDigits; }
        if (expDigits > 0)
            end = j;
    }
    // from_chars accepts a leading "-" but no "+", so a plus is cut off here. s[0] exists because
    // at least one digit was counted.
    std::string number = s.substr(s[0] == '+' ? 1 : 0, end - (s[0] == '+' ? 1 : 0));
    for (char& c : number)
        if (c == 'd' || c == 'D')
            c = 'e';
    double v = 0;
    auto r = std::from_chars(number.data(), number.data() + number.size(), v);
    if (r.ec == std::errc::result_out_of_range)
        return number[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return r.ec == std::errc() ? v : 0;
}

std::string withoutBlanks(const QString& text)
{
    std::string s;
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0x3000))
            continue;
        // A character outside ASCII becomes a control character, which cannot continue a number,
        // so reading stops there just as it does at a letter.
        s.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01');
    }
    return s;
}

} // namespace

double leadingNumber(const QString& text) { return parsePrefix(withoutBlanks(text)); }

// With the "0" in front, "+5" is read as "0+5" and stops at the sign, while ".5" becomes "0.5" and
// keeps its value.
double boxLength(const QString& text) { return leadingNumber(QStringLiteral("0") + text); }

std::optional<double> parseWholeNumber(const QString& text)
{
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return std::nullopt;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    if (*begin == '+')
        ++begin;
    // A leading "." (as old files write values between -1 and 1) is fine for from_chars.
    double v = 0;
    auto r = std::from_chars(begin, end, v);
    // Text left over after the number, as in "12mm", fails the whole text. So does a lone "+",
    // which leaves nothing to parse, and a value a double cannot hold.
    if (r.ec != std::errc() || r.ptr != end)
        return std::nullopt;
    return v;
}

QString formatDisplayNumber(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale; // halves away from zero
    QString s = QString::number(rounded, 'f', decimals);
    // Zeros are cut only behind a point; without this test "800" at 0 decimals would shrink to
    // "8".
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A small negative value can round to zero and keep its sign: -0.004 at 2 decimals becomes
    // "-0.00", is cut to "-0" and shown as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

namespace {

struct NumberPattern {
    QString prefix, suffix;
    int minWholeDigits = 0; // the "0" placeholders of the whole part
    int decimals = 0;       // all placeholders after "."
    int minDecimals = 0;    // up to the last "0" after "."
    bool thousands = false;
    bool point = false;     // the pattern has a "."; it is written even without decimals
};

bool isPlaceholder(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0'); }

// Splits a pattern into prefix, number part and suffix. A "." bounds the number part as a
// placeholder does, but a "," does not, so a comma before the first placeholder is printed as
// prefix. Without any placeholder or point the whole pattern is the prefix and the number follows
// it.
NumberPattern readPattern(const QString& pattern)
{
    NumberPattern p;
    qsizetype first = 0, last = pattern.size() - 1;
    while (first < pattern.size() && !isPlaceholder(pattern[first]) && pattern[first] != QLatin1Char('.'))
        ++first;
    while (last >= first && !isPlaceholder(pattern[last]) && pattern[last] != QLatin1Char('.'))
        --last;
    p.prefix = pattern.left(first);
    p.suffix = pattern.mid(last + 1);
    bool afterPoint = false;
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('.')) {
            afterPoint = true;
            p.point = true;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            p.thousands = true;
        } else if (isPlaceholder(c)) {
            if (afterPoint) {
                ++p.decimals;
                // Holds the position of the last "0", so a "#" before it is shown as well: ".#0"
                // needs 2 decimals, ".0#" needs 1.
                if (c == QLatin1Char('0'))
                    p.minDecimals = p.decimals;
            } else if (c == QLatin1Char('0')) {
                ++p.minWholeDigits;
            }
        }
    }
    return p;
}

// The digits of |value| rounded half away from zero to `decimals` places, at least one
// digit before them. Rounding works on the shortest decimal text of the value, so 1.005
// rounds to 1.01 as the user reads it, not to 1.00 as its binary value would.
QString roundedDigits(double value, int decimals)
{
    // Large enough for any finite double in fixed notation: the largest has 309 digits before the
    // point, the smallest a little over 320 after it.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, r.ptr);
    const auto dot = text.find('.');
    std::string digits = dot == std::string::npos ? text : text.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    // One digit decides, since halves go away from zero whatever follows. The test comes before
    // resize, which cuts that digit off.
    const bool roundUp = static_cast<int>(frac.size()) > decimals && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    digits += frac;
    if (roundUp) {
        auto i = static_cast<int>(digits.size()) - 1;
        // Carries through trailing nines. 9.995 at 2 decimals has the digits "999", which turn to
        // "000" and get a "1" in front: "1000", read by the caller as 10.00.
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i];
    }
    while (static_cast<int>(digits.size()) < decimals + 1)
        digits.insert(digits.begin(), '0');
    return QString::fromStdString(digits);
}

QString groupThousands(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: in "1235" three remain at i = 1,
        // giving "1,235". The test of i keeps "123" from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

} // namespace

QString formatNumberPattern(double value, const QString& pattern)
{
    const NumberPattern p = readPattern(pattern);
    // roundedDigits needs a finite value, as it would take the letters of "inf" or "nan" for
    // digits.
    if (!std::isfinite(value))
        return p.prefix + QString::number(value) + p.suffix;
    // The digits carry no point; the last p.decimals of them are the decimals.
    const QString digits = roundedDigits(value, p.decimals);
    QString whole = digits.left(digits.size() - p.decimals);
    QString decimals = digits.right(p.decimals);
    while (decimals.size() > p.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // Without a "0" placeholder before the point a zero whole part is left out: "#.0" of 0.5 gives
    // ".5", and "#" of 0 gives no digit.
    if (whole == QLatin1String("0") && p.minWholeDigits == 0)
        whole.clear();
    while (whole.size() < p.minWholeDigits)
        whole.prepend(QLatin1Char('0'));
    // Grouping follows the padding, so filled-in zeros are grouped too: "0,000" of 5 gives
    // "0,005".
    if (p.thousands)
        whole = groupThousands(whole);
    // The sign needs a nonzero digit after rounding, so -0.001 in "0.0" is "0.0" and not "-0.0".
    const bool negative = value < 0 && digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString text = (negative ? QStringLiteral("-") : QString()) + whole;
    if (p.point)
        text += QLatin1Char('.') + decimals;
    return p.prefix + text + p.suffix;
}
