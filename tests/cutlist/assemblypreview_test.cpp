// The assembly drawing preview: where its rows go, what they say, the message of an
// empty design, the pieces put back on closing and its print button.
#include "assembly_fixture.h"

#include "pdf_facts.h"
#include "platform/twips.h"
#include "shell/common/controltable.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using PreviewTest = AssemblyFixture;

QLabel* label(const QWidget& w, const QString& name) { return w.findChild<QLabel*>(name); }

TEST_F(PreviewTest, RowsFillColumnsBesideEachOtherWithoutCoveringOne)
{
    addRows(40);
    Prev_Form preview(context());
    preview.load();
    preview.fill();
    const struct {
        int row;
        double left, top; // twips from the heading line's top
    } cases[] = {{1, 1500, 316}, {11, 1500, 3476}, {12, 6405, 316}, {23, 6405, 3792}, {24, 11310, 316}, {40, 16215, 1580}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const QLabel* row = label(preview, controlName("Label4", c.row));
        const QLabel* swatch = label(preview, controlName("Label6", c.row));
        ASSERT_TRUE(row && swatch);
        EXPECT_EQ(row->pos(), QPoint(twipsToPixels(c.left), twipsToPixels(c.top)));
        EXPECT_EQ(swatch->pos(), QPoint(twipsToPixels(c.left - 315), twipsToPixels(c.top)));
        EXPECT_EQ(swatch->palette().color(QPalette::Window), toQColor(colours.FillColors[static_cast<size_t>(c.row)]));
    }
    const QString heading = label(preview, QStringLiteral("Label4(0)"))->text();
    EXPECT_EQ(heading, QStringLiteral("材料名      長さ     本数    "));
    for (const QString& copy : {QStringLiteral("Label4x"), QStringLiteral("Label4x(2)"), QStringLiteral("Label4x(3)")}) {
        SCOPED_TRACE(copy.toStdString());
        ASSERT_TRUE(label(preview, copy));
        EXPECT_EQ(label(preview, copy)->text(), heading);
    }
    EXPECT_FALSE(label(preview, QStringLiteral("Label4x(4)")));
    EXPECT_TRUE(preview.filled());
}

TEST_F(PreviewTest, RowsKeepEveryDigitOfALengthAndEightCharactersOfAName)
{
    design->DesignMaterials[1].Name = QStringLiteral("SPF1x4long");
    addPiece(*design, 0, 0, 0, 12000, 1, 0);
    addPiece(*design, 0, 0, 0, 455.5f, 1, 1);
    addPiece(*design, 0, 0, 0, 455.5f, 3, 1);
    BuildPartsList(*design, parts);
    for (bool english : {false, true}) {
        SCOPED_TRACE(english);
        if (english)
            useEnglish();
        Prev_Form preview(context());
        preview.load();
        preview.fill();
        const QString unit = english ? QStringLiteral(" pcs ") : QStringLiteral("本 ");
        EXPECT_EQ(label(preview, controlName("Label4", 1))->text(), QStringLiteral("SPF1x4lo  455.5mm    2") + unit);
        EXPECT_EQ(label(preview, controlName("Label4", 2))->text(), QStringLiteral("2x4       12000mm    1") + unit);
        EXPECT_EQ(label(preview, controlName("Label6", 2))->text(), QStringLiteral("  2  "));
        EXPECT_EQ(label(preview, QStringLiteral("作品名"))->text(), QStringLiteral("chair"));
        EXPECT_EQ(label(preview, QStringLiteral("ファイル名"))->text(), QStringLiteral("chair.dtf"));
        EXPECT_EQ(label(preview, QStringLiteral("Label2"))->text(), english ? QStringLiteral("File name") : QStringLiteral("ファイル名"));
        EXPECT_EQ(label(preview, QStringLiteral("Label5"))->text(), english ? QStringLiteral("Assembly drawing") : QStringLiteral("組み図"));
    }
}

TEST_F(PreviewTest, AnEmptyDesignIsToldAndClosingWritesNothingBack)
{
    design->Pieces[1].X = 123; // left over from a larger design
    prompts.answerMessage(Answer::Ok);
    Prev_Form preview(context());
    preview.load();
    preview.show();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("表示するものがありません。"));
    EXPECT_FALSE(preview.filled());
    EXPECT_FALSE(label(preview, controlName("Label4", 1)));
    design->Pieces[1].X = 7;
    preview.close();
    EXPECT_EQ(design->Pieces[1].X, 7);
}

TEST_F(PreviewTest, ClosingPutsThePiecesBackAsTheyWereWhenFilledAndClearsThePhotos)
{
    addRows(3);
    const auto before = design->Pieces;
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    Prev_Form preview(context({red, QImage(), QImage()}));
    preview.load();
    preview.show();
    preview.show(); // a second activation fills nothing again
    EXPECT_FALSE(label(preview, QStringLiteral("Image1(0)"))->pixmap().isNull());
    design->Pieces[2].X = 999;
    std::swap(design->Pieces[1], design->Pieces[3]);
    preview.close();
    EXPECT_EQ(design->Pieces[1].Length, before[1].Length);
    EXPECT_EQ(design->Pieces[2].X, before[2].X);
    EXPECT_TRUE(label(preview, QStringLiteral("Image1(0)"))->pixmap().isNull());
}

TEST_F(PreviewTest, ThePrintButtonPrintsThePreviewsPhotosAndRows)
{
    addRows(2);
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    Prev_Form preview(context({red, QImage(), QImage()}));
    preview.load();
    preview.show();
    prompts.answerPrinter(QStringLiteral("PDF"));
    QTest::mouseClick(preview.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    const PdfFacts facts = readPdf(pdf);
    ASSERT_EQ(facts.pages.size(), 1u);
    EXPECT_TRUE(facts.pages[0].text().contains(QStringLiteral("組み図")));
    EXPECT_TRUE(facts.pages[0].text().contains(QStringLiteral("chair")));
    EXPECT_TRUE(preview.isVisible()) << "the preview stays open";
    // Photo 0 in its square, photo 1 never taken: a blank square.
    const QImage page = pdfPageImage(pdf, 1, 60);
    const double pxPerTwip = page.width() / 11906.0;
    const int S = static_cast<int>(std::nearbyint((11806 - 1400) / 3.0));
    const auto at = [&](double x, double y) { return page.pixelColor(int(x * pxPerTwip), int(y * pxPerTwip)); };
    const QColor photo = at(720 + S / 2, 975 + S / 2), blank = at(770 + S + S / 2, 975 + S / 2);
    EXPECT_TRUE(photo.red() > 240 && photo.green() < 20) << photo.name().toStdString();
    EXPECT_TRUE(blank.red() > 240 && blank.green() > 240) << blank.name().toStdString();
}

} // namespace
