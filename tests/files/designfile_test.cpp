// The design file: exact bytes written, the four layouts read, and every refusal.
#include "files/designfile.h"

#include "model/design.h"

#include "platform/atomicfile.h"
#include "platform/codepage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The directory macro has to be a string literal, because it is joined to "/" at compile time; a
// path held in a variable would not build here.
QString fixture(const char* name) { return QStringLiteral(KURVAST_FILES_FIXTURES "/") + QLatin1String(name); }

// Selected, PartsRow and Corners keep their defaults here, so a test that needs them sets them on
// the returned record.
PieceRecord piece(int16_t material, float length, int16_t orientation, double x, double y, double z)
{
    PieceRecord p;
    p.MaterialIndex = material;
    p.Length = length;
    p.Orientation = orientation;
    p.Shown = FlagTrue;
    p.X = x;
    p.Y = y;
    p.Z = z;
    return p;
}

// The ten coordinates all differ, so two columns swapped by the writer or reader show up as a
// changed row. With axis "X", value 100 and record number 1 the row is
// 1,1,2,10,20.5,1,3,2,4,"X",100,5,7,6,8: the file puts both first coordinates of a start and end
// pair before both second ones.
DimensionLine dimension(double value, const QString& axis)
{
    DimensionLine d;
    d.Stage = 1;
    d.ViewCode = 2;
    d.LabelPos = {10, 20.5};
    d.AnchorStart = {1, 2};
    d.AnchorEnd = {3, 4};
    d.LineStart = {5, 6};
    d.LineEnd = {7, 8};
    d.Value = value;
    d.Axis = axis;
    return d;
}

// GoogleTest builds a new fixture object for each test, so every test begins with an empty design
// and an empty dimension table, and no edit leaks from one test to the next.
struct DesignFileTest : ::testing::Test {
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<DimensionTable> dims = std::make_unique<DimensionTable>();

    // The writer can refuse a design, for example for a quote in a text, so this helper is for
    // designs it accepts; value() is taken without a check.
    QByteArray bytes() { return designFileBytes(*design, *dims).value(); }
    // A failed ASSERT returns from this helper but not from the test that called it. The test then
    // goes on with the tables it had before, so later failures in the same test may just follow
    // from the first.
    void load(const QString& path)
    {
        auto loaded = readDesignFile(path);
        ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
        applyLoadedDesign(loaded.value(), *design, *dims);
    }
};

} // namespace

TEST_F(DesignFileTest, EmptyDesignWritesTheThreeHeadings)
{
    // The two counts are written even when they are 0, while [data] carries none: pieces simply
    // run to the end of the file. Lines end in CR LF.
    EXPECT_EQ(bytes(), QByteArray("\"V10G\"\r\n[zairyo], 0\r\n[Sunposen], 0\r\n[data]\r\n"));
}

TEST_F(DesignFileTest, WriterBytesInCp932WithDeletedDimensionsLeftOut)
{
    // The record holds width before thickness, the file thickness before width. That is why 89, 38
    // here becomes 38,89 in the expected row; 298, the unit price, stays last.
    design->DesignMaterials[0] = {89, 38, 1820, 298, QStringLiteral("コンパネ"), QStringLiteral("3")};
    design->DesignMaterialCount = 1;
    // Materials are counted from slot 0 but pieces and dimension lines from slot 1, so the first
    // piece goes in Pieces[1] and its material index 0 means DesignMaterials[0].
    design->Pieces[1] = piece(0, 455.5f, 4, -50, 0.25, 800);
    design->Pieces[1].Corners = {0, 1, 2, 3, 4, 5, 6, 7, 8.5};
    design->Pieces[1].Selected = FlagTrue;
    design->Pieces[1].PartsRow = 7; // not stored
    design->PieceCount = 1;
    for (int i = 1; i <= 6; ++i)
        dims->DimensionLines[i] = dimension(i == 2 || i == 5 ? 0 : 100 * i, QStringLiteral("X"));
    // Replaces the sixth line made by the loop with a note: value 999, and the note's text in the
    // Axis field.
    dims->DimensionLines[6] = dimension(999, QStringLiteral("メモ 1"));
    dims->DimensionCount = 6;

    // The rows keep their table numbers 1, 3, 4 and 6, so the writer leaves gaps where deleted
    // lines were. The whole text is converted to code page 932 because the comparison is on bytes,
    // not characters.
    const QByteArray expected = toCp932(QStringLiteral(
        "\"V10G\"\r\n"
        "[zairyo], 1\r\n"
        "\"コンパネ\",\"3\",38,89,1820,298\r\n"
        "[Sunposen], 4\r\n"
        "1,1,2,10,20.5,1,3,2,4,\"X\",100,5,7,6,8\r\n"
        "1,3,2,10,20.5,1,3,2,4,\"X\",300,5,7,6,8\r\n"
        "1,4,2,10,20.5,1,3,2,4,\"X\",400,5,7,6,8\r\n"
        "1,6,2,10,20.5,1,3,2,4,\"メモ 1\",999,5,7,6,8\r\n"
        "[data]\r\n"
        "0,455.5,4,#TRUE#,-50,0.25,800,0,1,2,3,4,5,6,7,8.5\r\n"));
    EXPECT_EQ(bytes(), expected);

    // Reading renumbers the four live records 1..4.
    auto loaded = parseDesignFile(expected, QStringLiteral("x.dtf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    // A current dimension left from before the load would point into the new table at an unrelated
    // record, so applying a design has to put it back to 0.
    dims->CurrentDimension = 3;
    applyLoadedDesign(loaded.value(), *design, *dims);
    EXPECT_EQ(dims->DimensionCount, 4);
    EXPECT_EQ(dims->CurrentDimension, 0);
    // Slot 2 now holds what was record 3, hence 300, and slot 4 holds the note that was record 6.
    // The numbers stored in the file do not decide the slot.
    EXPECT_EQ(dims->DimensionLines[2].Value, 300);
    EXPECT_EQ(dims->DimensionLines[4].Axis, QStringLiteral("メモ 1"));
    // PartsRow was 7 before the load. The file has no column for it, so applying must clear it
    // instead of leaving the old value on the new piece.
    EXPECT_EQ(design->Pieces[1].PartsRow, 0);
}

TEST_F(DesignFileTest, FixtureReadsBackToTheSameBytes)
{
    load(fixture("v10g.dtf"));
    EXPECT_EQ(bytes(), readWholeFile(fixture("v10g.dtf"), FileLimit::Design).value());
}

TEST_F(DesignFileTest, TextsWithBytesThatAreNotCp932AreReadAndTheirLinesNamed)
{
    // Line 3 holds FF in a material's name, line 5 80 as its type, line 8 a lead byte
    // whose second byte no character has, in a note.
    auto loaded = readDesignFile(fixture("notcp932.dtf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    // Line numbers count from 1 over the whole file, headings included. Bad bytes do not refuse
    // the file; they are reported here so that the caller can tell which texts changed.
    EXPECT_EQ(loaded.value().undecodedLines, (std::vector<int>{3, 5, 8}));
    applyLoadedDesign(loaded.value(), *design, *dims);
    EXPECT_EQ(design->DesignMaterials[0].Name, QStringLiteral("2x4\uFFFD"));
    // The lead byte alone turns into U+FFFD. The byte after it is read again as a character of its
    // own, here @, so one bad byte does not swallow its neighbour.
    EXPECT_EQ(dims->DimensionLines[2].Axis, QStringLiteral("棚\uFFFD@のメモ"));
    // The replacement character stands in more than one text but is listed once: the result holds
    // distinct characters, not occurrences.
    EXPECT_EQ(charactersTheDesignFileCannotHold(*design, *dims), QStringList{QStringLiteral("\uFFFD")});
    QByteArray saved = readWholeFile(fixture("notcp932.dtf"), FileLimit::Design).value();
    // Builds the expected output: U+FFFD has no code in the file's encoding and is written as a
    // question mark. replace() changes every match in the file, so the fixture must not hold these
    // three byte values inside good characters, or the comparison would fail.
    saved.replace("\xff", "?").replace("\x80", "?").replace("\x85", "?");
    EXPECT_EQ(bytes(), saved);
    EXPECT_TRUE(readDesignFile(fixture("v10g.dtf")).value().undecodedLines.empty());
}

TEST_F(DesignFileTest, EveryLayoutIsRead)
{
    // One row per layout, with the counts that layout can carry. A layout without a materials or
    // dimensions section must load as 0, not keep what was in the tables.
    struct Case {
        const char* file;
        DesignLayout layout;
        int materials, dimensions;
        double corner8; // Corners[8] of piece 2; untagged files hold none
    };
    const Case cases[] = {
        {"untagged.dtf", DesignLayout::Untagged, 0, 0, 0},
        {"v105.dtf", DesignLayout::V105, 0, 0, 8},
        {"v108.dtf", DesignLayout::V108, 3, 0, 8},
        {"v10g.dtf", DesignLayout::V10G, 3, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        design = std::make_unique<Design>();
        // An untagged file has no corner columns, so the loader must write zeros over the 42s.
        // With a clean design a loader that skipped the corners would pass unnoticed.
        design->Pieces[2].Corners.fill(42); // leftovers of an earlier design
        // The dimension table is not rebuilt between cases, so this stale count proves that
        // loading a layout without dimension lines empties it.
        dims->DimensionCount = 9;
        auto loaded = readDesignFile(fixture(c.file));
        ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
        EXPECT_EQ(loaded.value().layout, c.layout);
        applyLoadedDesign(loaded.value(), *design, *dims);
        EXPECT_EQ(design->DesignMaterialCount, c.materials);
        EXPECT_EQ(dims->DimensionCount, c.dimensions);
        ASSERT_EQ(design->PieceCount, 2);
        // Which piece is selected is not stored in the file. After a load the first piece becomes
        // the current and selected one, and piece 2 is checked below to be unselected.
        EXPECT_EQ(design->CurrentPiece, 1);
        EXPECT_EQ(design->Pieces[1].Selected, FlagTrue);
        EXPECT_EQ(design->Pieces[1].Shown, FlagTrue);
        const PieceRecord& p = design->Pieces[2];
        EXPECT_EQ(p.Length, 1820);
        EXPECT_EQ(p.Orientation, 3);
        EXPECT_EQ(p.Shown, FlagFalse);
        EXPECT_EQ(p.Selected, FlagFalse);
        EXPECT_EQ(p.X, 100.25);
        EXPECT_EQ(p.Y, -38);
        EXPECT_EQ(p.Z, 455.5);
        EXPECT_EQ(p.Corners[8], c.corner8);
    }
    // These checks after the loop look at the design loaded last, so v10g.dtf has to stay the last
    // case: it is the one with both materials and dimension lines.
    EXPECT_EQ(design->DesignMaterials[1].Name, QStringLiteral("コンパネ"));
    EXPECT_EQ(design->DesignMaterials[1].Thickness, 12);
    EXPECT_EQ(design->DesignMaterials[1].Width, 910);
    EXPECT_EQ(dims->DimensionLines[2].Axis, QStringLiteral("棚板のメモ"));
    EXPECT_EQ(dims->DimensionLines[1].LineEnd.v, 320);
}

TEST_F(DesignFileTest, NumbersAtTheRangeAreWrittenPlainAndReadBack)
{
    // Both ends of the range belong to it. They must be written as 1000000, not as 1e+06, and the
    // reader must accept exactly what the writer produced.
    design->DesignMaterials[0] = {1000000, -1000000, 1000000, -1000000, QStringLiteral("m"), QStringLiteral("1")};
    design->DesignMaterialCount = 1;
    design->Pieces[1] = piece(0, 1000000.0f, 1, -1000000, 1000000, 0.5);
    design->PieceCount = 1;
    const QByteArray written = bytes();
    EXPECT_TRUE(written.contains("\"m\",\"1\",-1000000,1000000,1000000,-1000000\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("0,1000000,1,#TRUE#,-1000000,1000000,0.5,")) << written.toStdString();
    EXPECT_TRUE(parseDesignFile(written, QStringLiteral("edge.dtf")).ok());
}

TEST_F(DesignFileTest, QuoteInATextIsRefusedAndTheOldFileKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dtf"));
    // Saves the still empty design first, so that there is an old file to lose. The refusal has to
    // come before that file is touched, which the byte comparison at the end checks.
    ASSERT_TRUE(writeDesignFile(path, *design, *dims).ok());
    const QByteArray before = readWholeFile(path, FileLimit::Design).value();
    // Texts are enclosed in quotes in the file, so a quote inside one would end it early. The
    // writer refuses the design and names the text instead of escaping it.
    dims->DimensionLines[1] = dimension(999, QStringLiteral("2\" board"));
    dims->DimensionCount = 1;
    const Status s = writeDesignFile(path, *design, *dims);
    ASSERT_FALSE(s.ok());
    EXPECT_TRUE(s.error().contains(QStringLiteral("2\" board")));
    EXPECT_EQ(readWholeFile(path, FileLimit::Design).value(), before);
}

TEST(DesignFileTag, NewerReleasesSortAtOrAfterV200)
{
    // The order is that of character codes, not of version numbers. V3 is newer because 3 sorts
    // after the 2 of V200, V10G is older because 1 sorts before it, and v105 is newer because a
    // small v sorts after a capital V. Plain numbers sort before V, so untagged files do not count
    // as newer.
    const std::pair<const char*, bool> cases[] = {
        {"V200", true}, {"V300", true}, {"v105", true}, {"V3", true},
        {"V10G", false}, {"V108", false}, {"V105", false}, {"V1", false}, {"0", false}, {"-3", false},
    };
    for (const auto& [tag, newer] : cases) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(isNewerFormatTag(QString::fromLatin1(tag)), newer);
    }
    // The first item comes back without its quotes. An untagged file begins straight with a piece,
    // so its first item is a number instead of a tag.
    EXPECT_EQ(readFirstItem(fixture("v200.dtf")).value(), QStringLiteral("V200"));
    EXPECT_EQ(readFirstItem(fixture("untagged.dtf")).value(), QStringLiteral("1"));
}

namespace {

// Builds a valid file with the given number of rows in each section; the counts in the headings
// always match the rows. materialIndex goes into every piece and is not tied to the number of
// materials, so the index limit can be tested alone.
QByteArray v10g(int materials, int dimensions, int pieces, int materialIndex = 0)
{
    QByteArray b = "\"V10G\"\r\n[zairyo], " + QByteArray::number(materials) + "\r\n";
    for (int i = 0; i < materials; ++i)
        b += "\"m\",\"1\",19,89,1820,0\r\n";
    b += "[Sunposen], " + QByteArray::number(dimensions) + "\r\n";
    for (int i = 0; i < dimensions; ++i)
        b += "1," + QByteArray::number(i + 1) + ",1,0,0,0,0,0,0,\"X\",10,0,0,0,0\r\n";
    b += "[data]\r\n";
    for (int i = 0; i < pieces; ++i)
        b += QByteArray::number(materialIndex) + ",600,1,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    return b;
}

} // namespace

TEST(DesignFileLimits, FullTablesAreReadAndOneMoreIsRefused)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        bool ok;
    };
    const QByteArray onePiece = v10g(1, 0, 1);
    // Each limit is tested at its last good value and one past it. Index 201 is read although the
    // file has one material, since the bound is the table's 202 slots, 0 to 201, and not the count
    // loaded. Cutting 8 bytes removes ",0,0,0" and the line end, so the piece lacks three corners.
    // The first 40 bytes of the materials case stop just before the first material's last number.
    const Case cases[] = {
        {"202 materials", v10g(202, 0, 1), true},
        {"203 materials", v10g(203, 0, 1), false},
        {"1000 dimension lines", v10g(1, 1000, 1), true},
        {"1001 dimension lines", v10g(1, 1001, 1), false},
        {"500 pieces", v10g(1, 0, 500), true},
        {"501 pieces", v10g(1, 0, 501), false},
        {"material index 201", v10g(1, 0, 1, 201), true},
        {"material index 202", v10g(1, 0, 1, 202), false},
        {"material index -1", v10g(1, 0, 1, -1), false},
        {"negative material count", v10g(0, 0, 0).replace("[zairyo], 0", "[zairyo],-1"), false},
        {"trailing empty lines", onePiece + "\r\n\r\n", true},
        {"no pieces", v10g(0, 0, 0), true},
        {"ends inside a piece", onePiece.left(onePiece.size() - 8), false},
        {"ends inside the materials", v10g(2, 0, 0).left(40), false},
        {"ends before the dimension lines", v10g(1, 2, 0).left(60), false},
        {"text after the last piece", onePiece + "\"end\"\r\n", false},
        {"unknown tag V109", QByteArray(v10g(0, 0, 0)).replace("V10G", "V109"), false},
        {"unknown tag V10H", QByteArray(v10g(0, 0, 0)).replace("V10G", "V10H"), false},
        {"newer tag", QByteArray(v10g(0, 0, 0)).replace("V10G", "V300"), false},
        {"empty file", QByteArray(), false},
        {"blank lines only", QByteArray("\r\n\r\n"), false},
        {"untagged text", QByteArray("\"x\",600\r\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto loaded = parseDesignFile(c.bytes, QStringLiteral("/d/shelf.dtf"));
        EXPECT_EQ(loaded.ok(), c.ok) << loaded.error().toStdString();
        if (!c.ok) {
            // Every refusal begins with the path as it was passed in, so the message tells the
            // user which file is meant.
            EXPECT_TRUE(loaded.error().startsWith(QStringLiteral("/d/shelf.dtf cannot be opened: "))) << loaded.error().toStdString();
        }
    }
}

// Numbers no design can hold (they crashed the views' drawing) are refused with the line.
TEST(DesignFileLimits, NumbersOutsideTheDesignRangeAreRefused)
{
    const QByteArray piece = "0,600,1,#TRUE#,0,0,0,0,0,0,0,0,0,0,0,0";
    const QByteArray material = "\"m\",\"1\",19,89,1820,0";
    const QByteArray dimension = "1,1,1,0,0,0,0,0,0,\"X\",10,0,0,0,0";
    // Puts each record on a fixed line: the material on 3, the dimension line on 5 and the piece
    // on 7. The expected messages below depend on these numbers.
    const auto file = [&](const QByteArray& m, const QByteArray& d, const QByteArray& p) {
        return "\"V10G\"\r\n[zairyo], 1\r\n" + m + "\r\n[Sunposen], 1\r\n" + d + "\r\n[data]\r\n" + p + "\r\n";
    };
    // Works on a copy, so the template stays whole for the next case. A pattern that matches
    // nothing would leave a valid piece, so the patterns must follow any change to the template.
    const auto withPiece = [&](const char* from, const char* to) { return file(material, dimension, QByteArray(piece).replace(from, to)); };
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error; // "" when the file is read
    };
    // The comparison with nan is false for both limits, so a check written as "below the minimum
    // or above the maximum" would let it in. 3e38 still fits a float but is far outside the range.
    // Negative lengths and material sizes within the range are accepted. The number and
    // orientation refusals begin with "Line" and "line", and the comparison is exact.
    const Case cases[] = {
        {"at the range", withPiece("0,0,0,0,0,0,0,0", "1000000,-1000000,0,0,0,0,0,0"), ""},
        {"negative length kept for repair", withPiece("0,600,", "0,-600,"), ""},
        {"x of 1e300", withPiece("#TRUE#,0,", "#TRUE#,1e300,"), "Line 7: a number from -1000000 to 1000000 expected."},
        {"y just past the range", withPiece("#TRUE#,0,0,", "#TRUE#,0,-1000000.5,"), "Line 7: a number from -1000000 to 1000000 expected."},
        {"z nan", withPiece("#TRUE#,0,0,0,", "#TRUE#,0,0,nan,"), "Line 7: a number from -1000000 to 1000000 expected."},
        {"length 3e38", withPiece("0,600,", "0,3e38,"), "Line 7: a number from -1000000 to 1000000 expected."},
        {"last corner inf", file(material, dimension, piece.chopped(1) + "inf"), "Line 7: a number from -1000000 to 1000000 expected."},
        {"orientation 99", withPiece("600,1,", "600,99,"), "line 7: the orientation 99 is outside 1..6."},
        {"orientation -5", withPiece("600,1,", "600,-5,"), "line 7: the orientation -5 is outside 1..6."},
        {"orientation 0", withPiece("600,1,", "600,0,"), "line 7: the orientation 0 is outside 1..6."},
        {"material width 1e300", file("\"m\",\"1\",19,1e300,1820,0", dimension, piece), "Line 3: a number from -1000000 to 1000000 expected."},
        {"unit price -inf", file("\"m\",\"1\",19,89,1820,-inf", dimension, piece), "Line 3: a number from -1000000 to 1000000 expected."},
        {"negative material numbers pass", file("\"m\",\"1\",-19,-89,-1820,-5", dimension, piece), ""},
        {"dimension line end 1e300", file(material, "1,1,1,0,0,0,0,0,0,\"X\",10,0,1e300,0,0", piece), "Line 5: a number from -1000000 to 1000000 expected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto loaded = parseDesignFile(c.bytes, QStringLiteral("a.dtf"));
        // An empty expected message means that the file must load, so one field gives both the
        // outcome and the text.
        EXPECT_EQ(loaded.ok(), *c.error == 0) << loaded.error().toStdString();
        if (*c.error) {
            EXPECT_EQ(loaded.error().toStdString(), std::string("a.dtf cannot be opened: ") + c.error);
        }
    }
}

TEST(DesignFileLimits, BoundedTextsPastTheirBoundAreRefusedWithTheirLine)
{
    // The second material's name or type, or a note, on line 4 or 6.
    enum Field { Name, Type, Note };
    const auto file = [](Field field, const QString& text) {
        const QByteArray t = toCp932(text);
        return "\"V10G\"\r\n[zairyo], 2\r\n\"2x4\",\"1\",39,89,1820,0\r\n\"" + (field == Name ? t : "1x4") + "\",\"" +
               (field == Type ? t : "1") + "\",19,89,1820,0\r\n[Sunposen], 1\r\n1,1,0,0,0,0,0,0,0,\"" +
               (field == Note ? t : "memo") + "\",999,0,0,0,0\r\n[data]\r\n";
    };
    // The loaded lists count from 0, unlike the dimension table they are later applied to, so the
    // single note is at(0) and the second material at(1).
    const auto read = [](Field field, const LoadedDesign& d) {
        return field == Name ? d.materials.at(1).Name : field == Type ? d.materials.at(1).Type : d.dimensions.at(0).Axis;
    };
    const char* nameTooLong = "Line 4: the material name is longer than 100 characters.";
    const char* typeTooLong = "Line 4: the material type is longer than 100 characters.";
    const char* noteTooLong = "Line 6: a text of at most 1000 characters expected.";
    struct Case {
        const char* name;
        Field field;
        QString text;
        const char* refusal; // nullptr when the file is read
    };
    // The bounds count characters, not bytes: 100 two-byte characters take 200 bytes in the file
    // and still pass, while 101 one-byte characters are refused.
    const Case cases[] = {
        {"name at the bound, two bytes a character", Name, QStringLiteral("材").repeated(Capacity::MaterialName), nullptr},
        {"name one past the bound", Name, QStringLiteral("材").repeated(Capacity::MaterialName) + QLatin1Char('x'), nameTooLong},
        {"name one past the bound in one-byte characters", Name, QString(Capacity::MaterialName + 1, QLatin1Char('x')), nameTooLong},
        {"name of 5 MB", Name, QString(5 * 1024 * 1024, QLatin1Char('x')), nameTooLong},
        {"type at the bound", Type, QLatin1Char('1') + QString(Capacity::MaterialType - 1, QLatin1Char('0')), nullptr},
        {"type one past the bound", Type, QString(Capacity::MaterialType + 1, QLatin1Char('1')), typeTooLong},
        {"note at the bound, two bytes a character", Note, QStringLiteral("棚").repeated(Capacity::NoteText), nullptr},
        {"note one past the bound", Note, QString(Capacity::NoteText + 1, QLatin1Char('x')), noteTooLong},
        // A note of megabytes held the dimension drawing for seconds and took gigabytes.
        {"note of 20 MB", Note, QString(20 * 1024 * 1024, QLatin1Char('x')), noteTooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto loaded = parseDesignFile(file(c.field, c.text), QStringLiteral("a.dtf"));
        // Has to be an ASSERT, since the lines below take value() or error() according to the
        // expected outcome and would take the wrong one after a mismatch.
        ASSERT_EQ(loaded.ok(), c.refusal == nullptr) << loaded.error().toStdString();
        if (!c.refusal)
            EXPECT_EQ(read(c.field, loaded.value()), c.text);
        else
            EXPECT_EQ(loaded.error().toStdString(), std::string("a.dtf cannot be opened: ") + c.refusal);
    }
}

TEST(DesignFileLimits, RefusalNamesTheReason)
{
    auto loaded = parseDesignFile(v10g(1, 0, 501), QStringLiteral("a.dtf"));
    EXPECT_EQ(loaded.error().toStdString(), "a.dtf cannot be opened: line 506: more than 500 pieces.");
    loaded = parseDesignFile(QByteArray(v10g(0, 0, 0)).replace("V10G", "V109"), QStringLiteral("a.dtf"));
    EXPECT_EQ(loaded.error().toStdString(), "a.dtf cannot be opened: the version V109 is unknown.");
}

TEST(DesignFileLimits, RefusalQuotesOnlyTheStartOfALongTag)
{
    // A first item of megabytes, quoted whole, held the message box for most of a minute.
    const QByteArray letters(20 * 1024 * 1024, 'A');
    struct Case {
        const char* name;
        QByteArray tag;
        const char* expected;
    };
    // The cut start keeps the tag's first characters and ends in an ellipsis; a short tag is
    // quoted without one. The third character of V10A… does not matter for its age: 1 before 2
    // already makes it unknown, not newer.
    const Case cases[] = {
        {"unknown version", "V10" + letters, "a.dtf cannot be opened: the version V10AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA… is unknown."},
        {"newer release", "V3" + letters, "a.dtf cannot be opened: it was written by a newer release (V3AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA…)."},
        {"short tag whole", "V10H", "a.dtf cannot be opened: the version V10H is unknown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file holds nothing after the tag. The expected messages speak of the version, so the
        // tag must be judged before any heading is looked for.
        const auto loaded = parseDesignFile("\"" + c.tag + "\"\r\n", QStringLiteral("a.dtf"));
        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().toStdString(), c.expected);
    }
}

TEST_F(DesignFileTest, FullTablesRoundTripByteForByte)
{
    // Every slot is filled with different values. The price 1e6 / (i + 3) starts at 333333.33…,
    // which stays inside the range and has no short decimal form, so rounding in the writer is
    // exercised.
    for (int i = 0; i < Capacity::MaterialSlots; ++i)
        design->DesignMaterials[i] = {89 + i * 0.5, 19, 1820, 1e6 / (i + 3), QStringLiteral("材%1").arg(i), QStringLiteral("2")};
    design->DesignMaterialCount = Capacity::MaterialSlots;
    for (int i = 1; i <= Capacity::Pieces; ++i) {
        // The remainders keep the piece valid: material indexes wrap to 0 at piece 202, and
        // orientations run through 1 to 6. Thirds, tenths and very small numbers test how the
        // writer formats fractions.
        design->Pieces[i] = piece(static_cast<int16_t>(i % Capacity::MaterialSlots), 600.1f + i, static_cast<int16_t>(1 + i % 6), i / 3.0, -i * 0.1, 1e-5 * i);
        design->Pieces[i].Corners[i % 9] = -i / 7.0;
    }
    design->PieceCount = Capacity::Pieces;
    // Every fifth line is a note with 999, the others have i / 9. No value is 0, so none counts as
    // deleted and the file keeps the full table.
    for (int i = 1; i <= Capacity::DimensionLines; ++i)
        dims->DimensionLines[i] = dimension(i % 5 ? i / 9.0 : 999, i % 5 ? QStringLiteral("Y") : QStringLiteral("メモ%1").arg(i));
    dims->DimensionCount = Capacity::DimensionLines;

    const QByteArray first = bytes();
    auto loaded = parseDesignFile(first, QStringLiteral("full.dtf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error().toStdString();
    // Loads into new tables, so that anything the file failed to carry is missing in the second
    // output instead of being covered by the first design's data.
    auto again = std::make_unique<Design>();
    auto againDims = std::make_unique<DimensionTable>();
    applyLoadedDesign(loaded.value(), *again, *againDims);
    const QByteArray second = designFileBytes(*again, *againDims).value();
    // Finds the first differing byte, so that a failure prints some 80 bytes around it and not two
    // whole files.
    qsizetype at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at])
        ++at;
    // Both checks are needed: the second one alone would pass if the second output merely had
    // extra bytes at its end.
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(at, first.size()) << "differs at: " << first.mid(at - 40, 80).toStdString() << "\n vs " << second.mid(at - 40, 80).toStdString();
    // 500 % 9 is 5, the corner set for this piece. -500 / 7 is written as -71.4285714285714, so
    // what is read back differs slightly from the original and an exact comparison would be wrong.
    EXPECT_NEAR(again->Pieces[500].Corners[500 % 9], -500 / 7.0, 1e-12); // 15 significant digits are kept
    // Length is a float and, unlike the corners, has to come back exactly.
    EXPECT_EQ(again->Pieces[499].Length, 600.1f + 499);
}
