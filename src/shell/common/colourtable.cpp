// Default colours, and reading and writing "color.tbl".
#include "colourtable.h"

#include "model/capacities.h"

#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/textfile.h"


namespace {

// Makes the default colours and carries the table to and from "color.tbl", one line of fill and
// text colour for each number from 1. Two generating runs fill entries 0..40 and 41..200, and the
// text colours are then derived from the fills. Loading starts from the table as passed in: a
// missing file is created from it, and an unreadable one leaves it alone.
constexpr WinColor rgb(int red, int green, int blue)
{
    return static_cast<WinColor>(red) | (static_cast<WinColor>(green) << 8) | (static_cast<WinColor>(blue) << 16);
}

// Numbers 0..40: warm colours stepping through red, green and blue offsets.
void firstRun(ColourTable& table)
{
    // Entry 0 gets (158, 60, 114) and entry 1 (158, 95, 174). The loops could run 6 * 3 * 4 = 72
    // times; the return after entry 40 ends them.
    int a = 128, b = 0, c = 64, i = 0;
    for (int l1 = 0; l1 <= 200; l1 += 40) {
        for (int l2 = 0; l2 <= 180; l2 += 90) {
            for (int l3 = 0; l3 <= 180; l3 += 60) {
                table.FillColors[i] = rgb((a + l2 + 30) % 255, (b + l1 + 60) % 255, (c + l3 + 50) % 255);
                if (++i > 40)
                    return;
                b += 35;
            }
            c += 30;
            b = 0;
        }
        c = 0;
        a += 30;
    }
}

// Numbers 41..200. A is never reset, so later passes wrap around through the modulo.
void secondRun(ColourTable& table)
{
    // Entry 41 becomes (136, 68, 0): its blue is 221 + 34 = 255, which the modulo turns into 0.
    // The return after entry 200 keeps the index inside the array.
    int a = 221, b = 34, c = 34, i = 41;
    for (int l1 = 34; l1 <= 238; l1 += 34) {
        for (int l2 = 34; l2 <= 238; l2 += 51) {
            for (int l3 = 34; l3 <= 238; l3 += 34) {
                table.FillColors[i] = rgb((c + l3 + 68) % 255, (b + l1) % 255, (a + l2) % 255);
                if (++i > 200)
                    return;
                b += 85;
            }
            a += 68;
            b = 0;
        }
        c = 17;
    }
}

QString tablePath(const QString& userFolder) { return userFolder + QStringLiteral("/color.tbl"); }

} // namespace

// The text colours must come last, as they are computed from the fills. The XOR inverts red and
// blue and every other bit of green: fill (136, 68, 0) gives text (119, 238, 255).
void ResetColorTable(ColourTable& table)
{
    firstRun(table);
    secondRun(table);
    for (int n = 1; n <= Capacity::Colours; ++n)
        table.TextColors[n] = table.FillColors[n] ^ 0xFFAAFFu;
}

// A failed write of the new file is ignored, since the table in memory stays usable.
void LoadColorTable(const QString& userFolder, ColourTable& table)
{
    const QString path = tablePath(userFolder);
    if (isMissingFile(path)) {
        (void)SaveColorTable(userFolder, table);
        return;
    }
    Result<QByteArray> bytes = readWholeFile(path, FileLimit::Colours);
    if (bytes)
        readColorTableBytes(bytes.value(), table);
}

// A file of three items sets colour 1 from the first two; colour 2 has a fill but no text, so it
// and all later ones get the missing-entry colours. An item that is no valid number stops the
// reading instead, and the entries from there on keep their values.
void readColorTableBytes(const QByteArray& bytes, ColourTable& table)
{
    ItemReader reader(bytes);
    for (int n = 1; n <= Capacity::Colours; ++n) {
        if (reader.atEnd()) {
            // A short file: this entry and every later one get the missing-entry colours.
            table.FillColors[n] = MissingFillColor;
            table.TextColors[n] = MissingTextColor;
            continue;
        }
        Result<int32_t> fill = reader.int32();
        if (fill && reader.atEnd()) {
            table.FillColors[n] = MissingFillColor;
            table.TextColors[n] = MissingTextColor;
            continue;
        }
        Result<int32_t> text = reader.int32();
        if (!fill || !text)
            return;
        table.FillColors[n] = static_cast<WinColor>(fill.value());
        table.TextColors[n] = static_cast<WinColor>(text.value());
    }
}

Status SaveColorTable(const QString& userFolder, const ColourTable& table)
{
    RecordWriter w;
    for (int n = 1; n <= Capacity::Colours; ++n)
        w.number(static_cast<long long>(static_cast<int32_t>(table.FillColors[n])))
            .number(static_cast<long long>(static_cast<int32_t>(table.TextColors[n])))
            .endLine();
    Result<QByteArray> bytes = w.bytes();
    if (!bytes)
        return Status::from(bytes);
    return writeFileAtomically(tablePath(userFolder), bytes.value());
}
