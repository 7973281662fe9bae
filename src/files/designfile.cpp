// Writing and reading the design file.
#include "designfile.h"

#include "model/design.h"
#include "model/materialfile.h"

#include "platform/atomicfile.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>

namespace {

// The context "designfile" must stay equal to the one in the QT_TRANSLATE_NOOP marks further down,
// or the section names marked there find no translation.
QString tr(const char* text) { return QCoreApplication::translate("designfile", text); }

// The order of the items is the file format: readDimension takes them back one by one, and the h
// values of a start and end pair come before their v values. A change here needs the same change
// there and a new layout tag.
void writeDimension(RecordWriter& out, const DimensionLine& d, int position)
{
    out.number(d.Stage).number(position).number(d.ViewCode);
    out.number(d.LabelPos.h).number(d.LabelPos.v);
    out.number(d.AnchorStart.h).number(d.AnchorEnd.h).number(d.AnchorStart.v).number(d.AnchorEnd.v);
    out.text(d.Axis).number(d.Value);
    out.number(d.LineStart.h).number(d.LineEnd.h).number(d.LineStart.v).number(d.LineEnd.v);
    out.endLine();
}

// Always writes the corners, which readPiece expects for tagged layouts. Selected is left out, so
// a selection does not survive a save and applyLoadedDesign sets a new one.
void writePiece(RecordWriter& out, const PieceRecord& p)
{
    out.number(p.MaterialIndex).number(p.Length).number(p.Orientation).flag(p.Shown != 0);
    out.number(p.X).number(p.Y).number(p.Z);
    for (double c : p.Corners)
        out.number(c);
    out.endLine();
}

// Each call takes the next item, so these statements cannot be reordered. Nothing is checked here:
// the caller asks the reader's ok() once the whole record has been read.
DimensionLine readDimension(RecordReader& r)
{
    // Positions beyond the design range would overflow the dimension drawing.
    const auto pos = [&r] { return r.numberWithin(Capacity::DesignRange); };
    DimensionLine d;
    d.Stage = r.int16();
    // The item still has to be consumed, or the fields after it would shift by one. Dimensions get
    // new positions from their order in the file.
    r.number(); // the record's old position, written for information only
    d.ViewCode = r.int16();
    d.LabelPos.h = pos();
    d.LabelPos.v = pos();
    d.AnchorStart.h = pos();
    d.AnchorEnd.h = pos();
    d.AnchorStart.v = pos();
    d.AnchorEnd.v = pos();
    d.Axis = r.textAtMost(Capacity::NoteText); // "X", "Y" or a note's text
    d.Value = pos();
    d.LineStart.h = pos();
    d.LineEnd.h = pos();
    d.LineStart.v = pos();
    d.LineEnd.v = pos();
    return d;
}

// Without corners the record ends after Z, and Corners keeps the values a new PieceRecord has.
// Reading them anyway would swallow the start of the next piece.
PieceRecord readPiece(RecordReader& r, bool withCorners)
{
    PieceRecord p;
    p.MaterialIndex = r.int16();
    p.Length = static_cast<float>(r.numberWithin(Capacity::DesignRange));
    p.Orientation = r.int16();
    p.Shown = r.flag() ? FlagTrue : FlagFalse;
    p.X = r.numberWithin(Capacity::DesignRange);
    p.Y = r.numberWithin(Capacity::DesignRange);
    p.Z = r.numberWithin(Capacity::DesignRange);
    if (withCorners)
        for (double& c : p.Corners)
            c = r.numberWithin(Capacity::DesignRange);
    return p;
}

// A layout by its first item, or nullopt for a tag this program does not know.
std::optional<DesignLayout> layoutOf(const QString& firstItem)
{
    // An untagged file starts directly with its first piece, so an item without "V" counts as
    // piece data. A file of some other kind is therefore refused later, by the piece checks, and
    // not here.
    if (!firstItem.startsWith(QLatin1Char('V')))
        return DesignLayout::Untagged;
    // The tag that writeDesign puts first must be listed here and lie below
    // NewestReadableTagLimit, or saved designs could not be opened again.
    static const std::pair<const char*, DesignLayout> tags[] = {
        {"V105", DesignLayout::V105}, {"V108", DesignLayout::V108}, {"V10G", DesignLayout::V10G}};
    for (const auto& [tag, layout] : tags)
        if (firstItem == QLatin1String(tag))
            return layout;
    return std::nullopt;
}

// Reads one design file from front to back and serves for a single run(), which uses up the input.
// Items are taken through r_, while in_ tells the line number and the end of the same input.
class Parser {
public:
    Parser(const QByteArray& bytes, const QString& path) : in_(bytes), r_(in_), path_(shownName(path)) {}

    Result<LoadedDesign> run()
    {
        LoadedDesign d;
        if (in_.atEnd())
            return fail(tr("the file is empty."));
        // The tag is read from a copy, so in_ stays at the start. In an untagged file this first
        // item is the first piece's material number, and readPieces must still find it.
        ItemReader peek = in_;
        const QString first = peek.text().value();
        // Asked before layoutOf, which would call a newer tag merely unknown.
        if (isNewerFormatTag(first))
            return fail(tr("it was written by a newer release (%1).").arg(quotedItem(first)));
        const auto layout = layoutOf(first);
        if (!layout)
            return fail(tr("the version %1 is unknown.").arg(quotedItem(first)));
        d.layout = *layout;
        if (d.layout != DesignLayout::Untagged)
            r_.text();
        // These comparisons rely on DesignLayout being declared in the order Untagged, V105, V108,
        // V10G. A V105 file goes straight from its tag to the pieces, V108 adds the materials and
        // the "[data]" line, and V10G puts the dimensions between those two.
        if (d.layout >= DesignLayout::V108 && !readMaterials(d))
            return failed();
        if (d.layout >= DesignLayout::V10G && !readDimensions(d))
            return failed();
        if (d.layout >= DesignLayout::V108)
            r_.text(); // the "[data]" line
        if (!r_.ok() || !readPieces(d))
            return failed();
        return d;
    }

private:
    Result<LoadedDesign> fail(const QString& why) { return Result<LoadedDesign>::failure(tr("%1 cannot be opened: %2").arg(path_, why)); }
    // A message from the parser's own checks wins; otherwise the reader's error tells what could
    // not be read.
    Result<LoadedDesign> failed() { return fail(error_.isEmpty() ? r_.error() : error_); }
    bool refuse(const QString& why)
    {
        error_ = tr("line %1: %2").arg(in_.line()).arg(why);
        return false;
    }

    // A section count: the heading's text, then a count between 0 and `limit`.
    std::optional<int> sectionCount(int limit, const char* what)
    {
        // The heading is skipped without comparing it; sections are known by their order alone.
        r_.text();
        const int32_t n = r_.int32();
        if (!r_.ok())
            return std::nullopt;
        // The limit itself is allowed. Refusing more here lets applyLoadedDesign copy the lists
        // into the fixed tables without a size check.
        if (n < 0 || n > limit) {
            refuse(tr("%1 %2 where at most %3 can be kept.").arg(n).arg(tr(what)).arg(limit));
            return std::nullopt;
        }
        return n;
    }

    // CP932 has no U+FFFD: a text that holds one held a byte the code page could not read.
    static bool undecoded(const QString& text) { return text.contains(QChar::ReplacementCharacter); }

    bool readMaterials(LoadedDesign& d)
    {
        // The name is only marked for translation here; sectionCount translates it when it builds
        // the message.
        const auto n = sectionCount(Capacity::MaterialSlots, QT_TRANSLATE_NOOP("designfile", "materials"));
        for (int i = 0; n && i < *n && r_.ok(); ++i) {
            // Taken before the record is read, since reading moves the input on. A line with bad
            // bytes in both Name and Type is noted once.
            const int line = in_.line();
            d.materials.push_back(readMaterialLine(r_));
            if (undecoded(d.materials.back().Name) || undecoded(d.materials.back().Type))
                d.undecodedLines.push_back(line);
        }
        // A count of 0 is a valid empty section; a missing count is a failure.
        return n && r_.ok();
    }

    bool readDimensions(LoadedDesign& d)
    {
        const auto m = sectionCount(Capacity::DimensionLines, QT_TRANSLATE_NOOP("designfile", "dimension lines"));
        for (int i = 0; m && i < *m && r_.ok(); ++i) {
            const int line = in_.line();
            d.dimensions.push_back(readDimension(r_));
            if (undecoded(d.dimensions.back().Axis))
                d.undecodedLines.push_back(line);
        }
        return m && r_.ok();
    }

    bool readPieces(LoadedDesign& d)
    {
        const bool withCorners = d.layout != DesignLayout::Untagged;
        while (!in_.atEnd()) {
            // Checked before reading, so exactly Capacity::Pieces pieces are accepted and the line
            // reported is that of the first one too many.
            if (static_cast<int>(d.pieces.size()) == Capacity::Pieces)
                return refuse(tr("more than %1 pieces.").arg(Capacity::Pieces));
            const int line = in_.line();
            PieceRecord p = readPiece(r_, withCorners);
            // Comes before the range checks, so that an unreadable item is reported as such and
            // not as a wrong material number.
            if (!r_.ok())
                return false;
            // Untagged and V105 files carry no materials, so the number is held against the size
            // of the table and not against a count from the file.
            if (p.MaterialIndex < 0 || p.MaterialIndex >= Capacity::MaterialSlots) {
                // Set directly and not through refuse(), which would name the line the input has
                // reached after this piece.
                error_ = tr("line %1: the material number %2 is outside 0..%3.").arg(line).arg(p.MaterialIndex).arg(Capacity::MaterialSlots - 1);
                return false;
            }
            if (p.Orientation < 1 || p.Orientation > 6) {
                error_ = tr("line %1: the orientation %2 is outside 1..6.").arg(line).arg(p.Orientation);
                return false;
            }
            d.pieces.push_back(p);
        }
        return true;
    }

    // Must be declared before r_, which is constructed from it.
    ItemReader in_;
    RecordReader r_;
    QString path_;
    QString error_;
};

} // namespace

namespace {

// Writes the sections in the order Parser::run reads them. Counts are clamped to the capacities,
// so a count out of range never leads past the tables.
void writeDesign(RecordWriter& out, const Design& design, const DimensionTable& dimensions)
{
    out.text(CurrentDesignTag).endLine();
    const int materials = std::clamp<int>(design.DesignMaterialCount, 0, Capacity::MaterialSlots);
    out.plainLine(QStringLiteral("[zairyo],"), materials);
    // A material named like the deleted-entry mark is written all the same: the count
    // above promises that many lines and pieces refer to materials by position.
    for (int i = 0; i < materials; ++i)
        writeMaterialLine(out, design.DesignMaterials[i]);

    const int count = std::clamp<int>(dimensions.DimensionCount, 0, Capacity::DimensionLines);
    const auto first = dimensions.DimensionLines.begin() + 1;
    // Dimensions with the value 0 are dropped, and this test must match the one in the loop below,
    // since the reader trusts the count. With values 50, 0, 70 the count is 2 and the positions
    // written are 1 and 3; loading puts them at 1 and 2.
    const auto live = std::count_if(first, first + count, [](const DimensionLine& d) { return d.Value != 0; });
    out.plainLine(QStringLiteral("[Sunposen],"), live);
    for (int i = 1; i <= count; ++i)
        if (dimensions.DimensionLines[i].Value != 0)
            writeDimension(out, dimensions.DimensionLines[i], i);

    out.plainLine(QStringLiteral("[data]"));
    const int pieces = std::clamp<int>(design.PieceCount, 0, Capacity::Pieces);
    for (int i = 1; i <= pieces; ++i)
        writePiece(out, design.Pieces[i]);
}

// At most this many characters or lines in a message, then "…": a damaged file or a
// pasted text can hold thousands of them.
constexpr qsizetype ListedAtMost = 20;

// Of 25 items the first 20 are joined, followed by the separator and "…".
QString listed(const QStringList& items, const QString& separator)
{
    return items.size() <= ListedAtMost ? items.join(separator)
                                        : items.first(ListedAtMost).join(separator) + separator + QChar(0x2026);
}

} // namespace

Result<QByteArray> designFileBytes(const Design& design, const DimensionTable& dimensions)
{
    RecordWriter out;
    writeDesign(out, design, dimensions);
    return out.bytes();
}

// Makes a trial write and discards its bytes, so the answer covers exactly the texts a save would
// write. The text of a dimension with value 0 is not among them.
QStringList charactersTheDesignFileCannotHold(const Design& design, const DimensionTable& dimensions)
{
    RecordWriter out;
    writeDesign(out, design, dimensions);
    return out.unheldCharacters();
}

QString unheldCharactersQuestion(const QStringList& characters)
{
    QStringList shown;
    for (const QString& c : characters) {
        // A character that shows nothing (a zero-width space, a control) is named by its code.
        const char32_t code = c.toUcs4().value(0);
        // Spaces count as printable for Qt and need their own test: a no-break space is shown as
        // "U+00A0".
        const bool visible = QChar::isPrint(code) && QChar::category(code) != QChar::Separator_Space;
        shown << (visible ? c : QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper());
    }
    return tr("The characters %1 cannot be kept in a design file, which holds only those of the code page CP932: a save writes \"?\" for each of them. Save all the same?")
        .arg(listed(shown, QStringLiteral(" ")));
}

QString undecodedLinesText(const QString& path, const std::vector<int>& lines)
{
    QStringList numbers;
    for (int line : lines)
        numbers << QString::number(line);
    return tr("%1 holds bytes that are not characters of the code page CP932 (lines %2). They are shown as \"�\", and a save writes \"?\" for each of them.")
        .arg(shownName(path), listed(numbers, QStringLiteral(", ")));
}

// The bytes are complete before the path is touched, so a design that cannot be encoded leaves an
// existing file as it was.
WriteStatus writeDesignFile(const QString& path, const Design& design, const DimensionTable& dimensions)
{
    auto bytes = designFileBytes(design, dimensions);
    if (!bytes)
        return WriteStatus::failure(0, bytes.error());
    return writeFileAtomically(path, bytes.value());
}

Result<QString> readFirstItem(const QString& path)
{
    auto bytes = readWholeFile(path, FileLimit::Design);
    if (!bytes)
        return Result<QString>::failure(bytes.error());
    ItemReader in(bytes.take());
    if (in.atEnd())
        return Result<QString>::failure(tr("%1 cannot be opened: the file is empty.").arg(shownName(path)));
    return in.text();
}

// Compares as text, character by character, not by a number within the tag.
bool isNewerFormatTag(const QString& firstItem) { return firstItem >= NewestReadableTagLimit; }

Result<LoadedDesign> parseDesignFile(const QByteArray& bytes, const QString& pathForMessages)
{
    return Parser(bytes, pathForMessages).run();
}

Result<LoadedDesign> readDesignFile(const QString& path)
{
    auto bytes = readWholeFile(path, FileLimit::Design);
    if (!bytes)
        return Result<LoadedDesign>::failure(bytes.error());
    return parseDesignFile(bytes.value(), path);
}

// Expects lists within the capacities, as the parser ensures. Entries beyond the new counts keep
// their old contents, so the counts decide what belongs to the design.
void applyLoadedDesign(const LoadedDesign& loaded, Design& design, DimensionTable& dimensions)
{
    std::copy(loaded.materials.begin(), loaded.materials.end(), design.DesignMaterials.begin());
    design.DesignMaterialCount = static_cast<int16_t>(loaded.materials.size());

    // Dimensions and pieces are numbered from 1, materials from 0: three pieces fill Pieces[1] to
    // Pieces[3].
    std::copy(loaded.dimensions.begin(), loaded.dimensions.end(), dimensions.DimensionLines.begin() + 1);
    dimensions.DimensionCount = static_cast<int32_t>(loaded.dimensions.size());
    dimensions.CurrentDimension = 0;

    std::copy(loaded.pieces.begin(), loaded.pieces.end(), design.Pieces.begin() + 1);
    design.PieceCount = static_cast<int32_t>(loaded.pieces.size());
    // The first piece becomes current and is marked as selected, keeping the two in step; 0 stands
    // for no piece in an empty design.
    design.CurrentPiece = design.PieceCount > 0 ? 1 : 0;
    if (design.CurrentPiece == 1)
        design.Pieces[1].Selected = FlagTrue;
}
