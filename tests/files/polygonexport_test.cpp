// The polygon export: vertex and face lines in print zones, and the design's box.
#include "files/polygonexport.h"

#include "model/design.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compares the polygon text of a small in-memory design line by line. The constructor supplies one
// material, add() appends pieces made of it, and lines() runs the export and splits its text. The
// export also fills the shared box, so box values mean something only after it has run. Tests
// change pieces between calls and expect text and box to be worked out anew.
struct PolygonExportTest : ::testing::Test {
    std::unique_ptr<Design> design = std::make_unique<Design>();
    DesignBox box;

    PolygonExportTest()
    {
        // Lying flat along X: width 20 is the depth, thickness 50 the height.
        design->DesignMaterials[0] = {20, 50, 1820, 0, QStringLiteral("m"), QStringLiteral("1")};
        design->DesignMaterialCount = 1;
    }
    void add(double x, double y, double z, float length)
    {
        // The count is raised first, so the first piece takes slot 1 and slot 0 is left alone.
        PieceRecord& p = design->Pieces[++design->PieceCount];
        p = PieceRecord{};
        p.X = x;
        p.Y = y;
        p.Z = z;
        p.Length = length;
        p.Orientation = 1;
    }
    QList<QByteArray> lines(QChar point = QLatin1Char('.'))
    {
        // The text ends in a line feed, so the split leaves an empty last item, which is checked
        // and dropped. Carriage returns stay in the lines.
        QList<QByteArray> l = polygonTextBytes(*design, box, point).split('\n');
        EXPECT_EQ(l.takeLast(), QByteArray());
        return l;
    }
};

} // namespace

TEST_F(PolygonExportTest, OnePieceIsCentredOnTheOrigin)
{
    add(0, 0, 0, 100);
    const QList<QByteArray> l = lines();
    ASSERT_EQ(l.size(), 1 + 8 + 1 + 12);
    EXPECT_EQ(l[0], "g\r");
    // The extents 100, 50 and 20 put the centre at 50, 25, 10, which is subtracted from the corner
    // 0, 0, 0.
    EXPECT_EQ(l[1], "v             -50           -25           -10 \r");
    EXPECT_EQ(l[8], "v              50            25            10 \r");
    EXPECT_EQ(l[9], "g POLYGON\r");
    EXPECT_EQ(l[10], "f              3             2             1 \r");
    EXPECT_EQ(l[21], "f              7             5             6 \r");
    EXPECT_EQ(box.MaxX, 100);
    EXPECT_EQ(box.MinY, 0);
    EXPECT_EQ(box.CenterZ, 10);
}

TEST_F(PolygonExportTest, SecondPieceNumbersItsVerticesFromNine)
{
    add(0, 0, 0, 100);
    add(100, 0, 0, 100);
    const QList<QByteArray> l = lines();
    ASSERT_EQ(l.size(), 1 + 16 + 1 + 24);
    // Face lines start at index 18, and the first piece owns 12 of them. Its 3, 2, 1 become 11,
    // 10, 9 by adding 8.
    EXPECT_EQ(l[18 + 12], "f              11            10            9 \r");
    EXPECT_EQ(l[41], "f              15            13            14 \r");
}

TEST_F(PolygonExportTest, BoxRules)
{
    add(-300, -100, -100, 100); // X + length stays below 0
    lines();
    EXPECT_EQ(box.MaxX, 0); // the maxima start at 0
    EXPECT_EQ(box.MinX, -300);
    // Midway between -300 and the maximum held at 0, not the piece's own middle of -250.
    EXPECT_EQ(box.CenterX, -150);
    design->PieceCount = 0;
    EXPECT_EQ(lines(), (QList<QByteArray>{"g\r", "g POLYGON\r"}));
    EXPECT_EQ(box.MinX, 9999999);
}

TEST_F(PolygonExportTest, FractionsUseTheGivenSeparatorWithoutALeadingZero)
{
    add(0, 0, 0, 101); // centre 50.5
    const QList<QByteArray> l = lines(QLatin1Char(','));
    EXPECT_EQ(l[1], "v             -50,5         -25           -10 \r");
    design->Pieces[1].Length = 100.5f;
    EXPECT_EQ(lines()[2], "v              50.25        -25           -10 \r");
    design->Pieces[1].Length = 1;
    EXPECT_EQ(lines()[1].left(18), "v             -.5 ");
}

TEST_F(PolygonExportTest, ExportWritesSaveDtfInTheDesignFolder)
{
    QTemporaryDir dir;
    add(0, 0, 0, 100);
    ASSERT_TRUE(ExportPolygonText(*design, dir.path(), box).ok());
    EXPECT_TRUE(readWholeFile(QDir(dir.path()).filePath(QStringLiteral("Save.dtf")), FileLimit::Design).value().startsWith("g\r\nv "));
}
