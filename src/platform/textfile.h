// The sequential text format shared by every file of the program: CR LF lines of
// comma-separated items, texts in double quotes, plain decimal numbers, #TRUE#/#FALSE#.
// Text is stored in CP932. The writer builds the bytes; atomicfile.h writes them.
#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// Numbers as the files hold them: integral values without a decimal point, a 32-bit
// float in its shortest form (at most 7 significant digits), a 64-bit float with at
// most 15 significant digits.
QString formatFileNumber(double value);
QString formatFileNumber(float value);

// An item of a file as a message quotes it: the whole item when it is short, else its
// first 40 characters and "…". A message that held a whole item of megabytes (a damaged
// file) would keep the message box laying it out for minutes.
QString quotedItem(const QString& item);
// A path or a name as a message shows it, in the system's separators: whole up to 260
// characters (two to four lines of a message box), else its first 260 characters and
// "…". A path of megabytes (joined arguments, a damaged settings file) kept the box
// laying it out for most of a minute, and taller than the screen.
QString shownName(const QString& pathOrName);

class RecordWriter {
public:
    // Items of a record line, separated by single commas.
    RecordWriter& text(const QString& value);
    RecordWriter& number(double value);
    RecordWriter& number(float value);
    RecordWriter& number(long long value);
    RecordWriter& number(int value) { return number(static_cast<long long>(value)); }
    RecordWriter& number(int16_t value) { return number(static_cast<long long>(value)); }
    RecordWriter& flag(bool value);
    // Ends the record line with CR LF.
    RecordWriter& endLine();

    // A plain line: the text without quotes, e.g. "[data]".
    RecordWriter& plainLine(const QString& line);
    // A plain line with a count: "[zairyo]," and 6 give "[zairyo], 6" (a blank before a
    // non-negative number, the minus sign in its place otherwise).
    RecordWriter& plainLine(const QString& tag, long long count);

    // The file's bytes, or the first error: a text holding a double quote cannot be
    // stored (the format has no escape), so it is refused rather than written wrongly.
    Result<QByteArray> bytes() const;
    // The characters of the texts that CP932 cannot hold, each once in the order met:
    // the bytes hold "?" for each of them.
    const QStringList& unheldCharacters() const { return unheld_; }

private:
    void separate();
    QByteArray cp932(const QString& text);
    QByteArray out_;
    QStringList unheld_;
    bool lineOpen_ = false;
    QString error_;
};

// Reads a file as a stream of items separated by commas and line ends. Every read
// returns the item or an error text naming what was expected; after an error the
// reader stays failed.
class ItemReader {
public:
    explicit ItemReader(QByteArray cp932Bytes);

    // True when only blanks and line ends are left.
    bool atEnd() const;

    Result<QString> text();
    // A text of at most `maxCharacters` characters; a longer one fails with `tooLong`, its
    // %1 the line and %2 the bound, or by default with a message naming both.
    Result<QString> textAtMost(int maxCharacters, const QString& tooLong = {});
    Result<double> number();
    Result<float> single();
    // A finite number within -limit..limit; others fail with a message naming the line.
    Result<double> numberWithin(double limit);
    Result<int16_t> int16();
    Result<int32_t> int32();
    Result<bool> flag();

    // Line number (from 1) of the next item, for messages: blank lines before it are
    // passed over, so a record is named by its own line.
    int line();
    // The line of the last item read when its opening double quote was never closed, so
    // the item ran to the end of the file; 0 otherwise. Most files take such an item as it
    // stands; a reader that must refuse a cut file asks here.
    int unclosedQuoteLine() const { return unclosedQuoteLine_; }

private:
    // Passes over blanks and line ends up to the next item.
    void skipBlanks();
    // The raw item and whether it was quoted.
    bool next(QByteArray& item, bool& quoted);
    QString failure(const QString& what);
    QByteArray data_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int unclosedQuoteLine_ = 0;
    bool failed_ = false;
};

// Reads a record as one unit: plain values from an ItemReader, keeping the first
// failure, so a caller checks ok() once after the record instead of after every item.
class RecordReader {
public:
    explicit RecordReader(ItemReader& in) : in_(in) {}

    QString text() { return take(in_.text()); }
    QString textAtMost(int maxCharacters, const QString& tooLong = {}) { return take(in_.textAtMost(maxCharacters, tooLong)); }
    double number() { return take(in_.number()); }
    float single() { return take(in_.single()); }
    double numberWithin(double limit) { return take(in_.numberWithin(limit)); }
    int16_t int16() { return take(in_.int16()); }
    int32_t int32() { return take(in_.int32()); }
    bool flag() { return take(in_.flag()); }

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    ItemReader& items() { return in_; }

private:
    template <typename T>
    T take(Result<T> r)
    {
        if (!r) {
            if (error_.isEmpty())
                error_ = r.error();
            return T{};
        }
        return r.take();
    }
    ItemReader& in_;
    QString error_;
};
