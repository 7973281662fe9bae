// Writer and reader of the comma-separated item format.
#include "textfile.h"

#include "codepage.h"
#include "numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Writes and reads items separated by commas or line ends, with text held as code page 932 bytes.
// RecordWriter gathers the output in one byte array and holds back an error until bytes() is
// called. ItemReader walks its data once from front to back: the typed readers take an item
// through next(), which also consumes the delimiter, and then convert it. A reported failure sets
// failed_, after which next() gives nothing more, so the first bad item ends the reading. Error
// texts name the line counted on the way.
QString fromChars(const char* begin, const char* end) { return QString::fromLatin1(begin, end - begin); }

// Counts the significant digits of a to_chars result (no exponent part).
int significantDigits(const char* begin, const char* end)
{
    // Sign, point and leading zeros do not count, but zeros after the first other digit do: 0.0305
    // has 3 digits and 1500 has 4.
    int digits = 0;
    bool leading = true;
    for (const char* p = begin; p != end && *p != 'e'; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        if (leading && *p == '0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

} // namespace

QString formatFileNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also -0
    // Plain decimal, never an exponent (0.0003, not 3e-04). A value needing more than 15
    // digits is first cut to 15 and then written in the shortest plain form of the cut
    // value, so reading the text back and writing it again gives the same text.
    char buf[400];
    // Without a precision, to_chars gives the shortest digits that read back as the same value.
    // Plain notation of a double stays under 330 characters, so the buffer suffices even for the
    // smallest values.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (significantDigits(buf, r.ptr) > 15) {
        // Precision 14 means one digit before the point and 14 after it, 15 in all. The sum 0.1 +
        // 0.2 prints as 0.30000000000000004, 17 digits; it is cut to 3.00000000000000e-01, read
        // back as 0.3 and written as 0.3.
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
        std::from_chars(buf, r.ptr, value);
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    }
    return fromChars(buf, r.ptr);
}

QString formatFileNumber(float value)
{
    if (value == 0)
        return QStringLiteral("0");
    char buf[80];
    // Formatted as a float, not widened to double: 0.1f gives 0.1, where the double overload would
    // give 0.100000001490116. A float never needs more than 9 digits to read back, so no cut is
    // made.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return fromChars(buf, r.ptr);
}

namespace {

// The first `shown` characters of `text` and "…", or the whole text when it is no longer.
QString cutText(const QString& text, qsizetype shown)
{
    if (text.size() <= shown)
        return text;
    // A surrogate pair is not split: its first half alone is no character.
    const qsizetype cut = text.at(shown - 1).isHighSurrogate() ? shown - 1 : shown;
    return text.left(cut) + QChar(0x2026);
}

} // namespace

QString quotedItem(const QString& item) { return cutText(item, 40); }

QString shownName(const QString& pathOrName) { return cutText(QDir::toNativeSeparators(pathOrName), 260); }

void RecordWriter::separate()
{
    // lineOpen_ tells whether the current line already holds an item. Each item method calls this
    // before it appends, so commas stand only between items.
    if (lineOpen_)
        out_.append(',');
    lineOpen_ = true;
}

QByteArray RecordWriter::cp932(const QString& text)
{
    // What toCp932() lists for this text is merged into unheld_ without repeats, so that list
    // covers everything written so far.
    QStringList unheld;
    const QByteArray bytes = toCp932(text, &unheld);
    for (const QString& c : unheld)
        if (!unheld_.contains(c))
            unheld_ << c;
    return bytes;
}

RecordWriter& RecordWriter::text(const QString& value)
{
    // The format has no escape for a quote: the reader would end the item at the first one, so a"b
    // would come back as a. Only the first such error is kept, and writing goes on so that calls
    // can be chained.
    if (value.contains(QLatin1Char('"')) && error_.isEmpty())
        error_ = QCoreApplication::translate("RecordWriter", "The text %1 holds a double quote, which cannot be stored.").arg(quotedItem(value));
    separate();
    out_.append('"').append(cp932(value)).append('"');
    return *this;
}

RecordWriter& RecordWriter::number(double value)
{
    separate();
    out_.append(formatFileNumber(value).toLatin1());
    return *this;
}

RecordWriter& RecordWriter::number(float value)
{
    separate();
    out_.append(formatFileNumber(value).toLatin1());
    return *this;
}

RecordWriter& RecordWriter::number(long long value)
{
    separate();
    out_.append(QByteArray::number(value));
    return *this;
}

RecordWriter& RecordWriter::flag(bool value)
{
    separate();
    out_.append(value ? "#TRUE#" : "#FALSE#");
    return *this;
}

RecordWriter& RecordWriter::endLine()
{
    out_.append("\r\n");
    lineOpen_ = false;
    return *this;
}

RecordWriter& RecordWriter::plainLine(const QString& line)
{
    // Ends a line left open by item calls, so the plain text starts on a line of its own.
    if (lineOpen_)
        endLine();
    out_.append(cp932(line)).append("\r\n");
    return *this;
}

RecordWriter& RecordWriter::plainLine(const QString& tag, long long count)
{
    // A space takes the place of the sign: tag N gives "N 5" for 5 and "N-5" for -5.
    QString line = tag + (count >= 0 ? QStringLiteral(" ") : QString()) + QString::number(count);
    return plainLine(line);
}

Result<QByteArray> RecordWriter::bytes() const
{
    // An error met anywhere in the writing withholds the whole output.
    if (!error_.isEmpty())
        return Result<QByteArray>::failure(error_);
    return out_;
}

ItemReader::ItemReader(QByteArray cp932Bytes) : data_(std::move(cp932Bytes)) {}

bool ItemReader::atEnd() const
{
    // Looks ahead without moving pos_. The byte 0x1A counts as blank here but not in skipBlanks(),
    // so a loop over the items should ask this before it calls for the next one.
    for (qsizetype p = pos_; p < data_.size(); ++p) {
        char c = data_[p];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\x1a')
            return false;
    }
    return true;
}

void ItemReader::skipBlanks()
{
    // Lines are counted at LF, so CR LF counts once.
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t' || data_[pos_] == '\r' || data_[pos_] == '\n')) {
        if (data_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
}

int ItemReader::line()
{
    // Moves to the next item first, so the result is the line where that item starts. After a
    // failure nothing moves and the line stays the one reported.
    if (!failed_)
        skipBlanks();
    return line_;
}

bool ItemReader::next(QByteArray& item, bool& quoted)
{
    item.clear();
    quoted = false;
    if (failed_)
        return false;
    // Blanks and the line ends left between items are skipped.
    skipBlanks();
    if (pos_ >= data_.size())
        return false;
    if (data_[pos_] == '"') {
        quoted = true;
        // Searching bytes cannot split a character: the second byte of a two-byte cp932 character
        // is 0x40 or above, so it is never a quote, comma or line end. Without a closing quote the
        // item takes all remaining data, and unclosedQuoteLine_ keeps the line it was met on;
        // otherwise that is 0.
        const qsizetype close = data_.indexOf('"', pos_ + 1);
        const qsizetype end = close < 0 ? data_.size() : close;
        unclosedQuoteLine_ = close < 0 ? line_ : 0;
        item = data_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = close < 0 ? data_.size() : close + 1;
        // Anything between the closing quote and the delimiter is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != '\r' && data_[pos_] != '\n')
            ++pos_;
        item = data_.mid(start, pos_ - start).trimmed();
        unclosedQuoteLine_ = 0;
    }
    // Consume the delimiter: a comma, or one line end (CR LF, CR or LF).
    if (pos_ < data_.size()) {
        // Taking the delimiter now leaves pos_ behind it: in "1,2 CR LF 3", reading the 2 leaves
        // pos_ at the 3 and line_ already one higher. Readers that name the item's own line in an
        // error therefore save it before next().
        if (data_[pos_] == ',') {
            ++pos_;
        } else {
            if (data_[pos_] == '\r')
                ++pos_;
            if (pos_ < data_.size() && data_[pos_] == '\n') {
                ++pos_;
                ++line_;
            }
        }
    }
    return true;
}

QString ItemReader::failure(const QString& what)
{
    // Stops all further reading. The text uses line_ as it stands, so a caller that wants the
    // item's line puts it back first.
    failed_ = true;
    return QCoreApplication::translate("ItemReader", "Line %1: %2 expected.").arg(line_).arg(what);
}

Result<QString> ItemReader::text()
{
    QByteArray item;
    bool quoted;
    if (!next(item, quoted))
        return Result<QString>::failure(failure(QCoreApplication::translate("ItemReader", "a text")));
    return fromCp932(item);
}

Result<QString> ItemReader::textAtMost(int maxCharacters, const QString& tooLong)
{
    QByteArray item;
    bool quoted;
    const int line = this->line();
    if (!next(item, quoted))
        return Result<QString>::failure(failure(QCoreApplication::translate("ItemReader", "a text")));
    // A character takes one or two bytes in the code page: a longer item is refused
    // before it is decoded.
    if (item.size() <= 2 * qsizetype{maxCharacters}) {
        QString value = fromCp932(item);
        if (value.size() <= maxCharacters)
            return value;
    }
    line_ = line;
    // A caller's own message gets the line as its first place marker and the limit as its second.
    if (!tooLong.isEmpty()) {
        failed_ = true;
        return Result<QString>::failure(QString(tooLong).arg(line).arg(maxCharacters));
    }
    return Result<QString>::failure(
        failure(QCoreApplication::translate("ItemReader", "a text of at most %1 characters").arg(maxCharacters)));
}

Result<double> ItemReader::number()
{
    QByteArray item;
    bool quoted;
    const int line = this->line();
    if (!next(item, quoted))
        return Result<double>::failure(failure(QCoreApplication::translate("ItemReader", "a number")));
    // The quoted form is not checked, so a number in quotes is read like a bare one.
    if (auto v = parseWholeNumber(QString::fromLatin1(item)))
        return *v;
    line_ = line;
    return Result<double>::failure(failure(QCoreApplication::translate("ItemReader", "a number")));
}

Result<float> ItemReader::single()
{
    auto v = number();
    if (!v)
        return Result<float>::failure(v.error());
    // Checked before the cast, because converting a double beyond the range of float is undefined.
    if (std::fabs(v.value()) > std::numeric_limits<float>::max())
        return Result<float>::failure(failure(QCoreApplication::translate("ItemReader", "a number in range")));
    return static_cast<float>(v.value());
}

Result<double> ItemReader::numberWithin(double limit)
{
    const int line = line_;
    auto v = number();
    if (!v)
        return v;
    if (std::isfinite(v.value()) && std::fabs(v.value()) <= limit)
        return v;
    line_ = line;
    // The one argument fills both markers: a limit of 100 reads "a number from -100 to 100".
    const QString bound = formatFileNumber(limit);
    return Result<double>::failure(failure(QCoreApplication::translate("ItemReader", "a number from -%1 to %1").arg(bound)));
}

Result<int16_t> ItemReader::int16()
{
    auto v = number();
    if (!v)
        return Result<int16_t>::failure(v.error());
    // The value arrives as a double, and the bounds passed here are those of the target type, on
    // which the narrowing cast below relies.
    auto i = toIntHalfEven(v.value(), INT16_MIN, INT16_MAX);
    if (!i)
        return Result<int16_t>::failure(failure(QCoreApplication::translate("ItemReader", "a small whole number")));
    return static_cast<int16_t>(*i);
}

Result<int32_t> ItemReader::int32()
{
    auto v = number();
    if (!v)
        return Result<int32_t>::failure(v.error());
    auto i = toIntHalfEven(v.value(), INT32_MIN, INT32_MAX);
    if (!i)
        return Result<int32_t>::failure(failure(QCoreApplication::translate("ItemReader", "a whole number")));
    return static_cast<int32_t>(*i);
}

Result<bool> ItemReader::flag()
{
    QByteArray item;
    bool quoted;
    if (!next(item, quoted))
        return Result<bool>::failure(failure(QStringLiteral("#TRUE# or #FALSE#")));
    // Upper-casing a copy accepts #true# as well; the number fallback below uses the item as it
    // was read, and any value other than 0 counts as true.
    const QByteArray upper = item.toUpper();
    if (upper == "#TRUE#")
        return true;
    if (upper == "#FALSE#")
        return false;
    // Old files may hold a flag as a number (-1 true, 0 false).
    if (auto v = parseWholeNumber(QString::fromLatin1(item)))
        return *v != 0;
    return Result<bool>::failure(failure(QStringLiteral("#TRUE# or #FALSE#")));
}
