// The material list editor's logic: the field check, add, change, delete and copy on
// both lists, the 200-entry limit, pieces renumbered on delete, undo restarted, and
// "Zairyo.dat" after every change of the default list.
#include "model/materialeditor.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "short_write.h"
#include <memory>

namespace {

// Each test gets its own temporary folder, design, undo history, default list and one editor built
// over them. A test usually calls load(), which reads or creates the file, then selects an entry
// or types into the fields, then calls an action and checks the notice it returns. Results are
// read from three sides: the editor's names and selections, the design's records and the bytes on
// disk. The editor is built from the members above it, so they must stay declared before it.
struct MaterialEditorFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    DefaultMaterialList defaults;
    MaterialEditor editor{*design, defaults, *history, dir.path()};
    // Counts the calls of both callbacks, so a test can tell a refusal made before the question
    // from a delete that was asked about and declined.
    int questions = 0;
    std::function<bool()> yes = [this] { ++questions; return true; };
    std::function<bool()> no = [this] { ++questions; return false; };

    QString path() const { return materialFilePath(dir.path()); }
    QByteArray file() const { return readWholeFile(path(), FileLimit::Materials).value(); }
    // The helper returns void because ASSERT_TRUE needs it. A failed write ends only this helper;
    // the test is marked as failed but goes on.
    void writeFile(const QByteArray& bytes) { ASSERT_TRUE(writeFileAtomically(path(), bytes).ok()); }
    // Appends, so a test can start just below or above the limit. The record's order is width,
    // thickness, stock length, price, name, type: these are 39 thick and 89 wide. The file puts
    // thickness before width.
    void addDesignMaterials(int n)
    {
        for (int i = 0; i < n; ++i)
            design->DesignMaterials[design->DesignMaterialCount++] = {89, 39, 1820, 300, QStringLiteral("d%1").arg(i), QStringLiteral("2")};
    }
    // Fills the five fields in the order of the parameters. The material type is not among them;
    // it comes from the editor's type choice.
    void type(const char* name, const char* stock, const char* thickness, const char* width, const char* price)
    {
        editor.setField(FieldName, QString::fromUtf8(name));
        editor.setField(FieldStockLength, QString::fromUtf8(stock));
        editor.setField(FieldThickness, QString::fromUtf8(thickness));
        editor.setField(FieldWidth, QString::fromUtf8(width));
        editor.setField(FieldUnitPrice, QString::fromUtf8(price));
    }
    // Pieces are numbered from 1, hence the increment before use. The new piece also becomes the
    // current one, which is the piece the undo history compares when it decides whether to store a
    // level.
    int addPiece(int16_t material)
    {
        const int n = ++design->PieceCount;
        design->Pieces[n] = {};
        design->Pieces[n].MaterialIndex = material;
        design->Pieces[n].Length = 100;
        design->Pieces[n].Orientation = 1;
        design->CurrentPiece = n;
        return n;
    }
};

// Builds n records in the file's form: name, type, thickness, width, stock length, price. Each
// ends in one line feed, so counting '\n' in the file counts its records.
QByteArray lines(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "\"m" + QByteArray::number(i) + "\",\"2\",19,89,1820,450\r\n";
    return b;
}

} // namespace

TEST_F(MaterialEditorFixture, LoadCreatesTheFileAndShowsTheFirstEntries)
{
    EXPECT_EQ(editor.load().notice, MaterialNotice::None);
    EXPECT_EQ(file(), "\"1x4\",\"1\",19,89,1820,0\r\n\"2x4\",\"1\",39,89,1820,0\r\n\"1x2\",\"1\",19,38,1820,0\r\n"
                      "\"2x6\",\"1\",39,129,1820,0\r\n\"1x6\",\"1\",19,129,1820,0\r\n\"2x2\",\"1\",39,39,1820,0\r\n");
    // A design without materials: an empty design list and the first default's fields.
    EXPECT_TRUE(editor.designNames().isEmpty());
    // -1 stands for no selection. The default list does have a selection, so its first entry fills
    // the fields although the design tab is the open one.
    EXPECT_EQ(editor.designSelection(), -1);
    EXPECT_EQ(editor.defaultSelection(), 0);
    EXPECT_EQ(editor.field(FieldName), "1x4");
    EXPECT_EQ(editor.field(FieldThickness), "19");
    EXPECT_EQ(editor.tab(), MaterialTab::Design);
}

TEST_F(MaterialEditorFixture, DesignMaterialsShowFirstAndTheTypeComesFromTheFirstDefault)
{
    // The first default has type 3 and the design's material type 2. The choice counts from 0, so
    // the expected 2 means type 3 and shows that the default decides, not the material on display.
    writeFile("\"ply\",\"3\",12,910,1820,1500\r\n\"1x4\",\"1\",19,89,1820,0\r\n");
    design->DesignMaterials[0] = {89, 39, 2438.5, 398, QStringLiteral("2x4"), QStringLiteral("2")};
    design->DesignMaterialCount = 1;
    editor.load();
    EXPECT_EQ(editor.designNames(), QStringList{"2x4"});
    EXPECT_EQ(editor.field(FieldName), "2x4");
    EXPECT_EQ(editor.field(FieldStockLength), "2438.5");
    EXPECT_EQ(editor.field(FieldUnitPrice), "398");
    EXPECT_EQ(editor.typeChoice(), 2);

    // The price is the one number that may be left empty: it is stored as 0, and the field then
    // shows "0". An empty thickness, by contrast, is refused in the field check test.
    type("new", "1820", "12", "910", "");
    ASSERT_EQ(editor.add().notice, MaterialNotice::None);
    EXPECT_EQ(design->DesignMaterials[1].Type, "3"); // every material stored here gets that type
    EXPECT_EQ(design->DesignMaterials[1].UnitPrice, 0);
    EXPECT_EQ(editor.field(FieldUnitPrice), "0");
    EXPECT_EQ(editor.designSelection(), 1);
}

TEST_F(MaterialEditorFixture, FieldCheckRefusesAndStoresNothing)
{
    editor.load();
    // The five fields stand in the order type() takes them. Each row but the last spoils one
    // field, so its notice can come only from that field. The last row spoils all five and must
    // report the name.
    const struct {
        const char* name;
        const char* fields[5];
        MaterialNotice expected;
    } cases[] = {
        {"empty name", {"", "1820", "19", "89", "0"}, MaterialNotice::NameMissing},
        {"name with a quote", {"2\"x4", "1820", "19", "89", "0"}, MaterialNotice::NameHasQuote},
        {"stock length 0", {"a", "0", "19", "89", "0"}, MaterialNotice::StockLengthMissing},
        {"stock length 12a", {"a", "12a", "19", "89", "0"}, MaterialNotice::StockLengthMissing},
        {"empty thickness", {"a", "1820", "", "89", "0"}, MaterialNotice::ThicknessMissing},
        {"width not a number", {"a", "1820", "19", "abc", "0"}, MaterialNotice::WidthMissing},
        {"width infinite", {"a", "1820", "19", "inf", "0"}, MaterialNotice::WidthMissing},
        {"price 12a", {"a", "1820", "19", "89", "12a"}, MaterialNotice::UnitPriceNotNumber},
        {"stock length 1e300", {"a", "1e300", "19", "89", "0"}, MaterialNotice::OutOfRange},
        {"thickness past the range", {"a", "1820", "-1000001", "89", "0"}, MaterialNotice::OutOfRange},
        {"price 3e38", {"a", "1820", "19", "89", "3e38"}, MaterialNotice::OutOfRange},
        {"names come first", {"", "x", "x", "x", "x"}, MaterialNotice::NameMissing},
    };
    // The rows share one editor and one design, so a row that stored its entry by mistake would
    // also upset the count for the rows after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        EXPECT_EQ(editor.add().notice, c.expected);
        EXPECT_EQ(design->DesignMaterialCount, 0);
    }
    // Spaces around a number are accepted: " -12.5 " is stored as -12.5. The width of 1000000
    // still passes, while the table has -1000001 refused as out of range.
    type("minus", " -12.5 ", "-19", "1000000", "-7");
    EXPECT_EQ(editor.add().notice, MaterialNotice::None); // negative numbers pass
    EXPECT_EQ(design->DesignMaterials[0].StockLength, -12.5);
    EXPECT_EQ(design->DesignMaterials[0].UnitPrice, -7);
}

TEST_F(MaterialEditorFixture, LimitOfTwoHundredOnEveryWayIn)
{
    // Both lists start at 199, so one add brings each to exactly 200 and the next must be refused.
    // The copy is tried at the same point, because it appends to a list just as add() does.
    writeFile(lines(199));
    addDesignMaterials(199);
    editor.load();
    type("x", "1820", "19", "89", "0");
    ASSERT_EQ(editor.add().notice, MaterialNotice::None);
    EXPECT_EQ(design->DesignMaterialCount, 200);
    EXPECT_EQ(editor.add().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(editor.copyToDesign().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(design->DesignMaterialCount, 200);

    editor.setTab(MaterialTab::Defaults);
    ASSERT_EQ(editor.add().notice, MaterialNotice::None);
    // The count is taken from the file, not from the editor's list, so it also shows that the
    // accepted add was saved and the refused ones were not.
    EXPECT_EQ(file().count('\n'), 200);
    EXPECT_EQ(editor.add().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(editor.copyToDefaults().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(file().count('\n'), 200);
}

TEST_F(MaterialEditorFixture, ListsFromFilesAboveTheLimitTakeNoMore)
{
    // The file reader accepts up to 202 records, so a list can already be past the editor's limit
    // when it is loaded. The limit must therefore hold for any count of 200 or more; a test for
    // exactly 200 would let 201 and 202 grow further.
    writeFile(lines(202));
    addDesignMaterials(201);
    editor.load();
    EXPECT_EQ(editor.defaultNames().size(), 202);
    type("x", "1820", "19", "89", "0");
    EXPECT_EQ(editor.add().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(editor.copyToDesign().notice, MaterialNotice::LimitReached);
    editor.setTab(MaterialTab::Defaults);
    EXPECT_EQ(editor.add().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(editor.copyToDefaults().notice, MaterialNotice::LimitReached);
    EXPECT_EQ(design->DesignMaterialCount, 201);
    // The refused calls must neither rewrite the file nor cut it down to 200 records.
    EXPECT_EQ(file(), lines(202));
}

TEST_F(MaterialEditorFixture, ChangeStoresTheSelectedEntryAndSelectsTheLast)
{
    addDesignMaterials(3);
    editor.load();
    // Select first, then type: change() stores the text of the fields into whichever entry is
    // selected.
    editor.selectDesign(1);
    type("changed", "2000", "20", "90", "10");
    ASSERT_EQ(editor.change().notice, MaterialNotice::None);
    EXPECT_EQ(editor.designNames(), (QStringList{"d0", "changed", "d2"}));
    EXPECT_EQ(design->DesignMaterials[1].StockLength, 2000);
    // The selection moves to the last entry, not the changed one: index 2 of three materials here,
    // and index 5 of the six defaults below. The fields follow it and show that entry.
    EXPECT_EQ(editor.designSelection(), 2);
    EXPECT_EQ(editor.field(FieldName), "d2");

    editor.setTab(MaterialTab::Defaults);
    editor.selectDefault(0);
    type("1x4 long", "3650", "19", "89", "820");
    ASSERT_EQ(editor.change().notice, MaterialNotice::None);
    EXPECT_TRUE(file().startsWith("\"1x4 long\",\"1\",19,89,3650,820\r\n\"2x4\""));
    EXPECT_EQ(editor.defaultSelection(), 5);
}

TEST_F(MaterialEditorFixture, DeletingADesignMaterialRenumbersThePieces)
{
    addDesignMaterials(5);
    // Material 2 will be deleted. Piece a lies below it and keeps 0, while b and c lie above it
    // and move down by one, from 3 to 2 and from 4 to 3. No piece uses material 2, or the delete
    // would be refused.
    const int a = addPiece(0), b = addPiece(3), c = addPiece(4);
    editor.load();
    editor.selectDesign(2);
    ASSERT_EQ(editor.remove(yes).notice, MaterialNotice::None);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(editor.designNames(), (QStringList{"d0", "d1", "d3", "d4"}));
    EXPECT_EQ(design->Pieces[a].MaterialIndex, 0);
    EXPECT_EQ(design->Pieces[b].MaterialIndex, 2);
    EXPECT_EQ(design->Pieces[c].MaterialIndex, 3);
    // After a delete the entry before it is selected, so deleting 2 selects 1.
    EXPECT_EQ(editor.designSelection(), 1);
    EXPECT_EQ(editor.field(FieldName), "d1");

    // In use: refused without the question; first entry: no selection afterwards.
    editor.selectDesign(3);
    // Entry 3 is now "d4", which piece c uses under its new number. The callback would agree, so
    // the unchanged question count shows that use is checked before asking.
    EXPECT_EQ(editor.remove(yes).notice, MaterialNotice::InUse);
    EXPECT_EQ(questions, 1);
    editor.selectDesign(1);
    EXPECT_EQ(editor.remove(no).notice, MaterialNotice::None);
    EXPECT_EQ(design->DesignMaterialCount, 4);
    // Piece a still uses material 0. Moving it to 1 frees the first entry for the delete below.
    design->Pieces[a].MaterialIndex = 1;
    editor.selectDesign(0);
    ASSERT_EQ(editor.remove(yes).notice, MaterialNotice::None);
    EXPECT_EQ(editor.designSelection(), -1);
    EXPECT_EQ(editor.designNames(), (QStringList{"d1", "d3", "d4"}));
}

TEST_F(MaterialEditorFixture, UndoAfterADeleteCannotGiveBackOldMaterialNumbers)
{
    addDesignMaterials(3);
    const int p = addPiece(2);
    // Both levels stored here hold the piece with material 2. After the delete only materials 0
    // and 1 remain, so giving back either level would leave the piece with a number past the end
    // of the list.
    PushUndoSnapshot(*design, *history);
    design->Pieces[p].Length = 500;
    PushUndoSnapshot(*design, *history);
    editor.load();
    editor.selectDesign(0);
    ASSERT_EQ(editor.remove(yes).notice, MaterialNotice::None);
    EXPECT_EQ(design->Pieces[p].MaterialIndex, 1);
    // The delete drops the old levels and stores the renumbered design as the only one. The first
    // undo therefore gives material 1 and length 500, and the second finds nothing.
    EXPECT_EQ(history->UndoLevel, 1);
    EXPECT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_EQ(design->Pieces[p].MaterialIndex, 1);
    EXPECT_EQ(design->Pieces[p].Length, 500);
    EXPECT_FALSE(UndoLastEdit(*design, *history));
}

TEST_F(MaterialEditorFixture, NothingSelectedDoesNothing)
{
    editor.load();
    EXPECT_EQ(editor.remove(yes).notice, MaterialNotice::None);
    EXPECT_EQ(editor.copyToDefaults().notice, MaterialNotice::None);
    // The fields are valid, so change() is not stopped by the field check but by the missing
    // selection. None is also the notice for success, so the counts below have to show that
    // nothing happened.
    type("x", "1", "1", "1", "1");
    EXPECT_EQ(editor.change().notice, MaterialNotice::None);
    EXPECT_EQ(questions, 0);
    EXPECT_EQ(design->DesignMaterialCount, 0);
    EXPECT_EQ(editor.defaultNames().size(), 6);
}

TEST_F(MaterialEditorFixture, DeletingEveryDefaultLeavesAReadableEmptyFile)
{
    writeFile("\"a\",\"1\",19,89,1820,0\r\n\"b\",\"1\",39,89,1820,0\r\n");
    editor.load();
    editor.setTab(MaterialTab::Defaults);
    editor.selectDefault(1);
    ASSERT_EQ(editor.remove(yes).notice, MaterialNotice::None);
    EXPECT_EQ(file(), "\"a\",\"1\",19,89,1820,0\r\n");
    EXPECT_EQ(editor.defaultSelection(), 0);
    ASSERT_EQ(editor.remove(yes).notice, MaterialNotice::None);
    EXPECT_EQ(file(), "");
    EXPECT_EQ(editor.defaultSelection(), -1);

    // A second editor on the same folder stands for opening the editor again. The empty file must
    // read as an empty list; a missing file would bring back the six built-in materials.
    MaterialEditor again(*design, defaults, *history, dir.path());
    EXPECT_EQ(again.load().notice, MaterialNotice::None);
    EXPECT_TRUE(again.defaultNames().isEmpty());
    again.setTab(MaterialTab::Defaults);
    // With no first default to take a type from, the new entry gets type "1". The price is not set
    // here and is saved as 0.
    again.setField(FieldName, QStringLiteral("c"));
    for (MaterialField f : {FieldStockLength, FieldThickness, FieldWidth})
        again.setField(f, QStringLiteral("5"));
    ASSERT_EQ(again.add().notice, MaterialNotice::None);
    EXPECT_EQ(file(), "\"c\",\"1\",5,5,5,0\r\n");
}

TEST_F(MaterialEditorFixture, CopiesCarryAllSixFields)
{
    // The two records differ in all six fields, so a field left out or swapped in a copy shows up.
    // The copied 2x4 must also keep its own type 2 instead of taking type 3 from the first
    // default.
    writeFile("\"ply\",\"3\",12,910,1820,1500\r\n");
    design->DesignMaterials[0] = {89, 39, 2438, 398, QStringLiteral("2x4"), QStringLiteral("2")};
    design->DesignMaterialCount = 1;
    editor.load();
    ASSERT_EQ(editor.copyToDefaults().notice, MaterialNotice::None);
    EXPECT_EQ(file(), "\"ply\",\"3\",12,910,1820,1500\r\n\"2x4\",\"2\",39,89,2438,398\r\n");
    EXPECT_EQ(editor.defaultNames(), (QStringList{"ply", "2x4"}));
    // A copy is appended, but the selection stays where it was. That is why copyToDesign() below
    // takes "ply", entry 0, and not the 2x4 just added.
    EXPECT_EQ(editor.defaultSelection(), 0);

    editor.setTab(MaterialTab::Defaults);
    ASSERT_EQ(editor.copyToDesign().notice, MaterialNotice::None);
    ASSERT_EQ(design->DesignMaterialCount, 2);
    const MaterialRecord& m = design->DesignMaterials[1];
    EXPECT_EQ(m.Name, "ply");
    EXPECT_EQ(m.Type, "3");
    EXPECT_EQ(m.Thickness, 12);
    EXPECT_EQ(m.Width, 910);
    EXPECT_EQ(m.StockLength, 1820);
    EXPECT_EQ(m.UnitPrice, 1500);
    EXPECT_EQ(editor.designSelection(), 0);
}

TEST_F(MaterialEditorFixture, AnUnreadableFileIsNeverOverwritten)
{
    const QByteArray broken = "\"a\",\"1\",19,oops,1820,0\r\n";
    writeFile(broken);
    addDesignMaterials(1);
    const MaterialOutcome loaded = editor.load();
    EXPECT_EQ(loaded.notice, MaterialNotice::DefaultsUnreadable);
    EXPECT_FALSE(loaded.detail.isEmpty());
    EXPECT_TRUE(editor.defaultNames().isEmpty());
    // The list in memory is empty after the failed read, so saving it with one new entry would
    // replace the user's whole file. Every call tried here that would write the defaults is
    // refused for that reason.
    EXPECT_EQ(editor.copyToDefaults().notice, MaterialNotice::DefaultsUnreadable);
    editor.setTab(MaterialTab::Defaults);
    type("x", "1", "1", "1", "1");
    EXPECT_EQ(editor.add().notice, MaterialNotice::DefaultsUnreadable);
    EXPECT_EQ(file(), broken);
    // The design's list still works.
    editor.setTab(MaterialTab::Design);
    EXPECT_EQ(editor.add().notice, MaterialNotice::None);
    EXPECT_EQ(design->DesignMaterialCount, 2);
}

TEST_F(MaterialEditorFixture, AFailedSaveKeepsListAndFileInStep)
{
    // The folder makes the file impossible to create, so load() reports SaveFailed rather than
    // DefaultsUnreadable. Later changes are thus still tried and fail at the save itself.
    ASSERT_TRUE(QDir().mkpath(path())); // a folder where the file should go
    EXPECT_EQ(editor.load().notice, MaterialNotice::SaveFailed);
    EXPECT_EQ(editor.defaultNames().size(), 6); // the defaults in memory
    editor.setTab(MaterialTab::Defaults);
    type("x", "1", "1", "1", "1");
    const MaterialOutcome added = editor.add();
    EXPECT_EQ(added.notice, MaterialNotice::SaveFailed);
    EXPECT_FALSE(added.detail.isEmpty());
    // The new entry must not stay in memory when it could not be saved, or the list would show
    // seven entries that no file holds. The failed delete below must likewise keep both its entry
    // and the selection.
    EXPECT_EQ(editor.defaultNames().size(), 6);
    editor.selectDefault(2);
    EXPECT_EQ(editor.remove(yes).notice, MaterialNotice::SaveFailed);
    EXPECT_EQ(editor.defaultNames().size(), 6);
    EXPECT_EQ(editor.defaultSelection(), 2);
}

TEST_F(MaterialEditorFixture, FullDiskKeepsTheMaterialFileAndSaysSo)
{
    ASSERT_EQ(editor.load().notice, MaterialNotice::None);
    // Kept to compare with the file after the failed save. The callback below returns false when
    // add() reports SaveFailed, and that is the result the test expects.
    const QByteArray before = file();
    editor.setTab(MaterialTab::Defaults);
    type("x", "1", "1", "1", "1");
    // The file is already larger than the child may write.
    EXPECT_EQ(writeWithFullDisk([&] { return editor.add().notice != MaterialNotice::SaveFailed; }), ShortWrite::Failed);
    // A save that runs out of space must leave the old bytes whole, not a shortened file.
    EXPECT_EQ(file(), before);
}
