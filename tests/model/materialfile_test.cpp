// The material file: defaults, reading rules, limits and failure paths.
#include "model/design.h"
#include "model/materialfile.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The end of the message when a design's load refuses a file. The tests put it after the path and
// the reason to compare whole messages, so a change of wording has to be made here too.
const QString BuiltInsTaken = QStringLiteral("\rThe design takes the six built-in materials; the file is left as it is.");

// Each test works on "path()" in its own temporary folder. Two readers share that file and treat
// failure differently: LoadMaterialFile() fills a design and, when it fails, gives it the six
// built-in materials along with the error, while ReadDefaultMaterials() fills the editor's list
// and leaves it as it was. Tests write raw bytes to try the readers, and read raw bytes back to
// check what SaveMaterialFile() or the creation of a missing file produced.
struct MaterialFileFixture : ::testing::Test {
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
    QString path() const { return materialFilePath(folder()); }
    void write(const QByteArray& bytes) { ASSERT_TRUE(writeFileAtomically(path(), bytes).ok()); }
    QByteArray lines(int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b += "\"m" + QByteArray::number(i) + "\",\"2\",19,89,1820,450\r\n";
        return b;
    }
    std::unique_ptr<Design> design = std::make_unique<Design>();
};

} // namespace

TEST_F(MaterialFileFixture, MissingFileIsCreatedWithTheSixDefaults)
{
    ASSERT_TRUE(LoadMaterialFile(*design, folder()).ok());
    ASSERT_EQ(design->DesignMaterialCount, 6);
    const char* names[] = {"1x4", "2x4", "1x2", "2x6", "1x6", "2x2"};
    // The three arrays run in parallel, so they must keep one order: entry 3 is the 2x6, 129 wide
    // and 39 thick.
    const double widths[] = {89, 89, 38, 129, 129, 39};
    const double thicknesses[] = {19, 39, 19, 39, 19, 39};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const MaterialRecord& m = design->DesignMaterials[i];
        EXPECT_EQ(m.Name, names[i]);
        EXPECT_EQ(m.Width, widths[i]);
        EXPECT_EQ(m.Thickness, thicknesses[i]);
        EXPECT_EQ(m.StockLength, 1820);
        EXPECT_EQ(m.Type, "1");
        EXPECT_EQ(m.UnitPrice, 0);
    }
    // The file has thickness before width, the reverse of the record, so the 2x4 reads 39,89.
    // Comparing all the bytes also fixes the quotes, the line ends and the absence of decimals.
    EXPECT_EQ(readWholeFile(path(), FileLimit::Materials).value(),
              QByteArray("\"1x4\",\"1\",19,89,1820,0\r\n\"2x4\",\"1\",39,89,1820,0\r\n\"1x2\",\"1\",19,38,1820,0\r\n"
                         "\"2x6\",\"1\",39,129,1820,0\r\n\"1x6\",\"1\",19,129,1820,0\r\n\"2x2\",\"1\",39,39,1820,0\r\n"));
}

TEST_F(MaterialFileFixture, EditorReadOfMissingFileGivesDefaults)
{
    DefaultMaterialList list;
    ASSERT_TRUE(ReadDefaultMaterials(list, folder()).ok());
    // This is the index of the last entry, not a count: 5 means six materials and -1 an empty
    // list. The design's DesignMaterialCount is a true count.
    EXPECT_EQ(list.DefaultMaterialLast, 5);
    EXPECT_TRUE(QFileInfo::exists(path()));
}

TEST_F(MaterialFileFixture, UncreatableFileFallsBackToDefaultsInMemory)
{
    ASSERT_TRUE(QDir().mkpath(path())); // a folder in the file's place
    // The load reports the failure but still leaves a usable design, so a failed status here does
    // not mean an empty material list.
    const Status status = LoadMaterialFile(*design, folder());
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(design->DesignMaterialCount, 6);
}

TEST_F(MaterialFileFixture, TypeZeroInFirstLineMakesAllTypesOne)
{
    // The type in the first line decides for the whole file: because it is 0, the second
    // material's 3 becomes 1 as well. Its price of 980 must come through unchanged.
    write("\"a\",\"0\",19,89,1820,0\r\n\"b\",\"3\",12,910,1820,980\r\n");
    ASSERT_TRUE(LoadMaterialFile(*design, folder()).ok());
    ASSERT_EQ(design->DesignMaterialCount, 2);
    EXPECT_EQ(design->DesignMaterials[1].Type, "1");
    EXPECT_EQ(design->DesignMaterials[1].UnitPrice, 980);
    EXPECT_TRUE(readWholeFile(path(), FileLimit::Materials).value().contains("\"3\"")); // the file is not rewritten
}

TEST_F(MaterialFileFixture, JapaneseNamesRoundTripInCp932)
{
    DefaultMaterialList list;
    list.DefaultMaterials[0] = {910, 12, 1820, 980, QStringLiteral("コンパネ"), QStringLiteral("3")};
    list.DefaultMaterialLast = 0;
    ASSERT_TRUE(SaveMaterialFile(list, folder()).ok());
    // The four katakana take two bytes each in CP932, eight in all; UTF-8 would need twelve. The
    // bytes are compared because a round trip alone would also succeed with another encoding.
    EXPECT_EQ(readWholeFile(path(), FileLimit::Materials).value(),
              QByteArray("\"") + QByteArray::fromHex("835283938370836c") + "\",\"3\",12,910,1820,980\r\n");
    DefaultMaterialList back;
    ASSERT_TRUE(ReadDefaultMaterials(back, folder()).ok());
    EXPECT_EQ(back.DefaultMaterialLast, 0);
    EXPECT_EQ(back.DefaultMaterials[0].Name, QStringLiteral("コンパネ"));
}

TEST_F(MaterialFileFixture, LimitOf202Materials)
{
    write(lines(202));
    ASSERT_TRUE(LoadMaterialFile(*design, folder()).ok());
    EXPECT_EQ(design->DesignMaterialCount, 202);

    // One record too many refuses the whole file; it is not cut to 202. The design still holds 202
    // materials from the load above, so a count of 6 shows that the built-in ones replace the old
    // list.
    write(lines(203));
    EXPECT_FALSE(LoadMaterialFile(*design, folder()).ok());
    EXPECT_EQ(design->DesignMaterialCount, 6) << "the six defaults stand in for the refused file";
}

TEST_F(MaterialFileFixture, BadFilesLeaveTheListUnchanged)
{
    struct Case { const char* name; QByteArray bytes; };
    // Each row has one fault: a type that is no number, four items instead of six, and a width of
    // 8x9.
    const Case cases[] = {
        {"type not a number", "\"a\",\"x\",19,89,1820,0\r\n"},
        {"too few items", "\"a\",\"1\",19,89\r\n"},
        {"malformed number", "\"a\",\"1\",19,8x9,1820,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        DefaultMaterialList list;
        // One entry stands in the list beforehand, so the test can see both its count and its
        // content survive. The reader may therefore store nothing until the whole file has proved
        // good.
        list.DefaultMaterialLast = 0;
        list.DefaultMaterials[0].Name = QStringLiteral("kept");
        EXPECT_FALSE(ReadDefaultMaterials(list, folder()).ok());
        EXPECT_EQ(list.DefaultMaterialLast, 0);
        EXPECT_EQ(list.DefaultMaterials[0].Name, "kept");
    }
}

TEST_F(MaterialFileFixture, NameAtItsBoundReadsBackAndALongerOneIsRefused)
{
    // The bound counts characters, not bytes: this one takes two bytes in CP932, so 100 of them
    // fill 200 bytes and must still read back whole.
    const QString atBound = QStringLiteral("材").repeated(Capacity::MaterialName);
    DefaultMaterialList saved;
    saved.DefaultMaterials[0] = {89, 39, 1820, 0, QStringLiteral("2x4"), QStringLiteral("1")};
    saved.DefaultMaterials[1] = {89, 19, 1820, 0, atBound, QStringLiteral("1")};
    saved.DefaultMaterialLast = 1;
    ASSERT_TRUE(SaveMaterialFile(saved, folder()).ok());
    DefaultMaterialList list;
    ASSERT_TRUE(ReadDefaultMaterials(list, folder()).ok());
    EXPECT_EQ(list.DefaultMaterials[1].Name, atBound);

    // The first length is just past the bound. The second shows that a huge name gets the same
    // short message, which does not quote it.
    for (const qsizetype length : {qsizetype{Capacity::MaterialName + 1}, qsizetype{10 * 1024 * 1024}}) {
        SCOPED_TRACE(length);
        write(lines(2) + "\"" + QByteArray(length, 'n') + "\",\"1\",19,89,1820,0\r\n");
        const Status read = LoadMaterialFile(*design, folder());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), QDir::toNativeSeparators(path()) +
                                    QStringLiteral(": Line 3: the material name is longer than 100 characters.") + BuiltInsTaken);
        EXPECT_EQ(design->DesignMaterialCount, 6);
    }
}

TEST_F(MaterialFileFixture, TypeIsBoundedAndQuotedByItsStart)
{
    const QString shown = QDir::toNativeSeparators(path());
    struct Case {
        const char* name;
        QByteArray type;
        QString expected; // the refusal, or empty when the file reads
    };
    // Length is checked before the value: 101 ones form a number but are refused as too long. The
    // 100 x's pass the length check and fail as a number, and the message then quotes only the
    // first 40 of them and an ellipsis. The type at its bound begins with 1 because a first type
    // of zero would be replaced by "1".
    const Case cases[] = {
        {"type at its bound", "1" + QByteArray(Capacity::MaterialType - 1, '0'), {}},
        {"type past its bound", QByteArray(Capacity::MaterialType + 1, '1'),
         shown + QStringLiteral(": Line 1: the material type is longer than 100 characters.") + BuiltInsTaken},
        // A type of megabytes held the opening of a design for most of a minute.
        {"type of 10 MB", QByteArray(10 * 1024 * 1024, 't'),
         shown + QStringLiteral(": Line 1: the material type is longer than 100 characters.") + BuiltInsTaken},
        {"long type not a number", QByteArray(Capacity::MaterialType, 'x'),
         shown + QStringLiteral(": the type ") + QString(40, QLatin1Char('x')) + QChar(0x2026) +
             QStringLiteral(" is not a number.") + BuiltInsTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("\"2x4\",\"" + c.type + "\",39,89,1820,0\r\n");
        design->DesignMaterialCount = 1;
        const Status read = LoadMaterialFile(*design, folder());
        if (c.expected.isEmpty()) {
            ASSERT_TRUE(read.ok()) << read.error().toStdString();
            // The type is kept as text, so all 100 digits must still be there.
            EXPECT_EQ(design->DesignMaterials[0].Type.size(), Capacity::MaterialType);
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.error(), c.expected);
        }
    }
}

TEST_F(MaterialFileFixture, RefusedFileStaysAsItIsAndTheDesignTakesTheSixDefaults)
{
    const QByteArray refused[] = {
        lines(203),
        "\"a\",\"x\",19,89,1820,0\r\n",        // a type that is no number
        "\"a\",\"1\",19,89\r\n",               // too few items
        "\"a\",\"1\",19,8x9,1820,0\r\n",       // a malformed number
    };
    const std::vector<MaterialRecord> defaults = builtInDefaultMaterials();
    for (const QByteArray& bytes : refused) {
        // Only the first 40 bytes go into the trace, since the first case is 203 lines long.
        SCOPED_TRACE(bytes.left(40).toStdString());
        write(bytes);
        // A new design for each file, so the six materials found below cannot be left over from
        // the round before.
        auto fresh = std::make_unique<Design>(); // a design that starts without materials
        const Status read = LoadMaterialFile(*fresh, folder());
        ASSERT_FALSE(read.ok());
        // The reasons differ from case to case, so only the fixed parts are compared: the path at
        // the start and the note on the built-in materials at the end.
        EXPECT_TRUE(read.error().startsWith(QDir::toNativeSeparators(path()))) << read.error().toStdString();
        EXPECT_TRUE(read.error().endsWith(BuiltInsTaken)) << read.error().toStdString();
        ASSERT_EQ(fresh->DesignMaterialCount, 6);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(fresh->DesignMaterials[i].Name, defaults[i].Name);
            EXPECT_EQ(fresh->DesignMaterials[i].Width, defaults[i].Width);
            EXPECT_EQ(fresh->DesignMaterials[i].Thickness, defaults[i].Thickness);
        }
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes) << "the refused file is left for the user to mend";
    }
}

TEST_F(MaterialFileFixture, EmptyFileGivesTheDesignTheSixDefaultsAndTheEditorAnEmptyList)
{
    // A design without materials listed its pieces with blank names; the editor, though,
    // keeps the empty list the user made by deleting every default, to add to it again.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(" \r\n\r\n  ")}) {
        SCOPED_TRACE(bytes.toStdString());
        // A file of nothing but spaces and line ends must be treated like one of zero bytes:
        // neither holds a record.
        write(bytes);
        auto fresh = std::make_unique<Design>();
        const Status read = LoadMaterialFile(*fresh, folder());
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), QDir::toNativeSeparators(path()) + QStringLiteral(": The file holds no record.") + BuiltInsTaken);
        EXPECT_EQ(fresh->DesignMaterialCount, 6);
        EXPECT_EQ(fresh->DesignMaterials[0].Name, QStringLiteral("1x4"));
        EXPECT_EQ(readWholeFile(path(), FileLimit::Materials).value(), bytes);

        DefaultMaterialList list;
        // The same bytes are no error for the editor, whose list simply ends up empty with a last
        // index of -1.
        ASSERT_TRUE(ReadDefaultMaterials(list, folder()).ok());
        EXPECT_EQ(list.DefaultMaterialLast, -1);
    }
}

TEST_F(MaterialFileFixture, SavingDropsDeletedEntriesAndReplacesTheFile)
{
    // The old file is longer than the new one, so any line left over from it would show in the
    // comparison below.
    write(lines(5));
    DefaultMaterialList list;
    list.DefaultMaterials[0] = {89, 39, 1820, 0, QStringLiteral("2x4"), QStringLiteral("2")};
    // A deleted entry may stay in the list under this name. Saving skips it, so a list whose last
    // index is 1 gives a file of one record.
    list.DefaultMaterials[1] = {1, 1, 1, 1, DeletedMaterialName, QStringLiteral("1")};
    list.DefaultMaterialLast = 1;
    ASSERT_TRUE(SaveMaterialFile(list, folder()).ok());
    EXPECT_EQ(readWholeFile(path(), FileLimit::Materials).value(), QByteArray("\"2x4\",\"2\",39,89,1820,0\r\n"));
}

TEST_F(MaterialFileFixture, NameWithDoubleQuoteIsRefusedAndFileKept)
{
    // Names are written between double quotes, so a quote inside one would end it early when read
    // back. The name must be checked before the file is touched, which the unchanged record below
    // shows.
    write(lines(1));
    DefaultMaterialList list;
    list.DefaultMaterials[0] = {89, 39, 1820, 0, QStringLiteral("2\"x4"), QStringLiteral("2")};
    list.DefaultMaterialLast = 0;
    EXPECT_FALSE(SaveMaterialFile(list, folder()).ok());
    EXPECT_EQ(readWholeFile(path(), FileLimit::Materials).value(), lines(1));
}
