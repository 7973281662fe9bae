// Listing, name patterns, initials, sorting and thumbnail placement of the design browser.
#include "browser_fixture.h"
#include "files/browsermodel.h"
#include "files/filelisting.h"

namespace {

// Patterns are separated by ";" and one match is enough. "*" may stand for nothing, as in
// "*棚*.dtf" with a name that begins with 棚. Apart from "*" and "?" the characters mean themselves,
// so "[" opens no character set.
TEST(FilePattern, MatchesAsTheOldListingWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* file;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"plain", "table.dtf", "*.dtf", true},
        {"upper-case extension", "TABLE.DTF", "*.dtf", true},
        {"other extension", "table.dtz", "*.dtf", false},
        {"second of two patterns", "table.dtz", "*.dtf;*.dtz", true},
        {"extension must end the name", "table.dtf.bak", "*.dtf", false},
        {"initial in either case", "apple.dtf", "A*.dtf", true},
        {"other initial", "bench.dtf", "A*.dtf", false},
        {"part anywhere, at the end", "本棚.dtf", "*棚*.dtf", true},
        {"part anywhere, at the start", "棚板.dtf", "*棚*.dtf", true},
        {"question mark is one character", "ab.dtf", "a?.dtf", true},
        {"bracket stands for itself", "[1].dtf", "[*.dtf", true},
        {"dot stands for itself", "abdtf", "ab.dtf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(matchesFilePattern(QString::fromUtf8(c.file), QString::fromUtf8(c.pattern)), c.matches);
    }
}

TEST(FileListing, ListsMatchingFilesAlphabeticallyWithTheLastOneCurrent)
{
    DesignFolder folder;
    for (const char* name : {"b.dtf", "A.dtf", "c.DTF", "notes.txt", "a.dtz"})
        folder.write(QString::fromUtf8(name), "x");
    // A folder whose name fits the pattern. It must not appear, since the listing holds files.
    QDir(folder.path()).mkdir(QStringLiteral("folder.dtf"));

    FileListing listing(QStringLiteral("*.dtf"));
    ASSERT_TRUE(listing.setPath(folder.path()));
    EXPECT_EQ(listing.names(), (QStringList{"A.dtf", "b.dtf", "c.DTF"}));
    EXPECT_EQ(listing.currentName(), QStringLiteral("c.DTF"));

    // The new pattern takes effect at once, without another setPath. "A.dtf" comes before "a.dtz",
    // decided by the last letter.
    listing.setPattern(QStringLiteral("*.dtf;*.dtz"));
    EXPECT_EQ(listing.names(), (QStringList{"A.dtf", "a.dtz", "b.dtf", "c.DTF"}));

    // A folder that is gone leaves the listing as it was.
    EXPECT_FALSE(listing.setPath(folder.file(QStringLiteral("missing"))));
    EXPECT_FALSE(listing.setPath(QString()));
    EXPECT_EQ(listing.path(), folder.path());
    // Four is the count under the second pattern, so the refused paths changed neither the names
    // nor the pattern in use.
    EXPECT_EQ(listing.count(), 4);
}

// The result carries the spelling found on disk, not the one asked for. "img" and "IMG" side by
// side need a file system that tells the cases apart.
TEST(FileListing, FindsNamesWrittenInAnotherCase)
{
    DesignFolder folder;
    folder.write(QStringLiteral("IMG/TableImg0.BMP"), "x");
    folder.write(QStringLiteral("img/tableimg0.bmp"), "y");
    folder.write(QStringLiteral("Chair.DTF"), "z");

    EXPECT_EQ(findEntryIgnoringCase(folder.path(), QStringLiteral("chair.dtf")), folder.file(QStringLiteral("Chair.DTF")));
    // The exact spelling wins where both exist.
    EXPECT_EQ(findFileIgnoringCase(folder.path(), QStringLiteral("img"), QStringLiteral("tableimg0.bmp")),
              folder.file(QStringLiteral("img/tableimg0.bmp")));
    // This spelling fits neither file exactly and both without regard to case. Which one is
    // returned is left open; it just has to be one of them.
    EXPECT_FALSE(findFileIgnoringCase(folder.path(), QStringLiteral("img"), QStringLiteral("TABLEIMG0.bmp")).isEmpty());
    EXPECT_TRUE(findEntryIgnoringCase(folder.path(), QStringLiteral("stool.dtf")).isEmpty());
    EXPECT_TRUE(findFileIgnoringCase(folder.path(), QStringLiteral("pictures"), QStringLiteral("tableimg0.bmp")).isEmpty());
}

// "apple" and "Anvil" share one A. The full-width ｂ is raised to Ｂ but stays apart from the plain
// B. The result is in character order, which puts the full-width letter after か.
TEST(BrowserFilter, InitialsAreUpperCasedAndDistinct)
{
    const QStringList names{"apple.dtf", "Anvil.dtf", "2x4.dtf", "かご.dtf", "ｂｏｘ.dtf", "bench.dtf"};
    EXPECT_EQ(initialsOf(names), (QStringList{"2", "A", "B", "か", "Ｂ"}));
}

// The second argument is the text of the "all" entry, and choosing it gives the plain pattern.
// Other text gets "*.dtf" added, so a typed "*棚" becomes "*棚*.dtf" and finds the character
// anywhere in the name.
TEST(BrowserFilter, PatternFromTheInitialsBox)
{
    const QString all = QStringLiteral(" すべて");
    EXPECT_EQ(filterPattern(all, all), QStringLiteral("*.dtf"));
    EXPECT_EQ(filterPattern(QStringLiteral("A"), all), QStringLiteral("A*.dtf"));
    EXPECT_EQ(filterPattern(QStringLiteral("*棚"), all), QStringLiteral("*棚*.dtf"));
}

// rowOrder returns row numbers and leaves the rows alone. The dates are written year first with
// leading zeros, so comparing them as text gives the order in time.
TEST(BrowserSort, ClicksOnAHeaderSortAndFlip)
{
    const std::vector<ListRow> rows{
        {"", "b.dtf", "2024/05/03 10:00:00"},
        {"", "A.dtf", "2024/05/01 10:00:00"},
        {"", "c.dtf", "2024/05/02 10:00:00"},
    };
    ListSort sort;
    EXPECT_EQ(rowOrder(rows, sort), (std::vector<int>{0, 1, 2})) << "listing order until the first click";
    sort.clickColumn(2);
    EXPECT_EQ(rowOrder(rows, sort), (std::vector<int>{1, 2, 0})) << "oldest first";
    sort.clickColumn(2);
    EXPECT_EQ(rowOrder(rows, sort), (std::vector<int>{0, 2, 1})) << "newest first";
    // A click on another column changes the column but not the direction. Descending names are c,
    // b, A, which are rows 2, 0 and 1.
    sort.clickColumn(1);
    EXPECT_EQ(rowOrder(rows, sort), (std::vector<int>{2, 0, 1})) << "by name, order kept descending";

    ListSort fresh;
    // Column 0 is already the sort column, so the first click on it counts as a second one and
    // flips the direction.
    fresh.clickColumn(0);
    EXPECT_TRUE(fresh.descending) << "the first column is the sort column from the start";
}

// Cells are counted from 1 and run down before they run across: cell n lies in column (n - 1) / 4
// and row (n - 1) % 4. Cell 4 is thus the bottom of the first column and cell 5 the top of the
// second.
TEST(Thumbnails, CellsFillColumnsOfFour)
{
    using namespace Thumbnails;
    EXPECT_EQ(cellTopLeft(1), QPoint(0, 0));
    EXPECT_EQ(cellTopLeft(4), QPoint(0, 3 * CellHeight));
    EXPECT_EQ(cellTopLeft(5), QPoint(CellWidth, 0));

    // A started column counts in full: 21 files need 6 columns, 25 need 7. The strip is never
    // narrower than 6 columns, and the scroll range is the number of columns beyond those 6, so 24
    // files give 0 and 25 give 1.
    struct Case {
        int files, columns, width, scrollMax;
    } cases[] = {
        {0, 0, 6 * CellWidth, 0}, {1, 1, 6 * CellWidth, 0},  {21, 6, 6 * CellWidth, 0},
        {24, 6, 6 * CellWidth, 0}, {25, 7, 7 * CellWidth, 1}, {28, 7, 7 * CellWidth, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        EXPECT_EQ(columnsInUse(c.files), c.columns);
        EXPECT_EQ(stripWidth(c.files), c.width);
        EXPECT_EQ(scrollMaximum(c.files), c.scrollMax);
    }
}

// A photo in another spelling is accepted unless a design of that spelling exists. "stool" may
// take STOOLimg2.bmp, as there is no STOOL design, but "Chair" may not take chairImg0.BMP, which
// belongs to chair.dtf.
TEST(PhotoFiles, FoundInAnyLetterCaseButNeverAnotherDesignsPhoto)
{
    DesignFolder folder;
    for (const char* f : {"chair.dtf", "Chair.DTF", "stool.dtf", "table.dtf"})
        folder.write(QString::fromUtf8(f), "x");
    // Table has two candidates for photo 0 in the same folder, to show that the exact spelling is
    // preferred, and its photo 1 lies in the second folder, IMG.
    for (const char* f : {"img/chairImg0.BMP", "img/Chairimg1.bmp", "img/STOOLimg2.bmp", "img/tableimg0.bmp",
                          "img/TableImg0.bmp", "IMG/tableIMG1.bmp"})
        folder.write(QString::fromUtf8(f), "BM");
    struct Case {
        const char* name;
        const char* title;
        int k;
        const char* expected; // "" when none
    } cases[] = {
        {"ending in another case", "chair", 0, "img/chairImg0.BMP"},
        {"title in another case, that design being there", "Chair", 0, ""},
        {"the other design's own spelling", "Chair", 1, "img/Chairimg1.bmp"},
        {"not taken for the design of the other spelling", "chair", 1, ""},
        {"title in another case, no design of it", "stool", 2, "img/STOOLimg2.bmp"},
        {"the exact spelling before the others", "table", 0, "img/tableimg0.bmp"},
        {"an IMG folder counts too", "table", 1, "IMG/tableIMG1.bmp"},
        {"none", "table", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString found = findPhotoFile(folder.path(), QString::fromUtf8(c.title), c.k);
        const QString expected = *c.expected ? folder.path() + QLatin1Char('/') + QString::fromUtf8(c.expected) : QString();
        EXPECT_EQ(found, expected);
    }
}

// The colour tells where the picture came from: red lies in the image folder, blue beside the
// design. "both" has the two and must give red.
TEST(Thumbnails, SnapshotFromImgFolderThenBesideTheDesign)
{
    DesignFolder folder;
    folder.picture(QStringLiteral("img/bothimg0.bmp"), Qt::red);
    folder.picture(QStringLiteral("bothimg0.bmp"), Qt::blue);
    folder.picture(QStringLiteral("IMG/UPPERIMG0.BMP"), Qt::red);
    folder.picture(QStringLiteral("besideimg0.bmp"), Qt::blue);
    // This text does not begin with "BM", so the file is passed over and the blue picture beside
    // the design is used. The garbage file below does begin with it but cannot be decoded, and it
    // has no second picture, so the result is empty.
    folder.write(QStringLiteral("img/brokenimg0.bmp"), "not a bitmap");
    folder.picture(QStringLiteral("brokenimg0.bmp"), Qt::blue);
    folder.write(QStringLiteral("img/garbageimg0.bmp"), "BM garbage");

    struct Case {
        const char* design;
        QColor expected; // invalid: no picture
    } cases[] = {
        {"both.dtf", Qt::red},   {"upper.dtf", Qt::red},  {"beside.dtf", Qt::blue},
        {"broken.dtf", Qt::blue}, {"garbage.dtf", QColor()}, {"none.dtf", QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        const QImage image = Thumbnails::loadSnapshot(folder.path(), QString::fromUtf8(c.design));
        // A default QColor is invalid and marks the cases without a picture. They end here because
        // a null image has no pixel to read.
        if (!c.expected.isValid()) {
            EXPECT_TRUE(image.isNull());
            continue;
        }
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixelColor(0, 0), c.expected);
    }
}

} // namespace
