// The assembly drawing on paper: nothing to print, a cancelled printer choice, a list
// longer than a page, and numbers and lengths that keep every digit.
#include "assembly_fixture.h"

#include "cutlist/assemblyprint.h"
#include "page_ink.h"
#include "pdf_facts.h"

#include <QFile>

namespace {

struct PrintTest : AssemblyFixture {
    PreviewTextTable texts;
    void SetUp() override
    {
        AssemblyFixture::SetUp();
        texts = previewTexts();
    }
    bool print(bool japanese = true)
    {
        texts = previewTexts();
        return printAssemblyDrawing(printers, AssemblyPrintInput{*design, parts, colours, texts, QStringLiteral("chair"),
                                                                {}, japanese, QStringLiteral(" 2026/12/12 19:30")});
    }
};

TEST_F(PrintTest, AnEmptyDesignIsToldWithoutAPrinterChoice)
{
    prompts.answerMessage(Answer::Ok);
    EXPECT_FALSE(print());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("表示するものがありません。"));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, ACancelledPrinterChoicePrintsNothing)
{
    addRows(2);
    prompts.answerPrinter(std::nullopt);
    EXPECT_FALSE(print());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintTest, ALongListGoesOnOnTheNextPageWithoutTheHeadings)
{
    useEnglish();
    addRows(60);
    prompts.answerPrinter(QStringLiteral("PDF"));
    ASSERT_TRUE(print(false));
    const PdfFacts facts = readPdf(pdf);
    ASSERT_EQ(facts.pages.size(), 2u);
    const PdfPage& first = facts.pages[0];
    const PdfPage& second = facts.pages[1];
    EXPECT_FALSE(first.find(QStringLiteral("Assembly")).isEmpty());
    EXPECT_FALSE(first.find(QStringLiteral("Material")).isEmpty());
    EXPECT_TRUE(second.find(QStringLiteral("Material")).isEmpty());
    EXPECT_TRUE(second.find(QStringLiteral("Assembly")).isEmpty());
    // The last row is on page 2; rows there start at 1000 twips (50 pt) from the top.
    const QRectF last = second.find(QStringLiteral("60"));
    ASSERT_FALSE(last.isEmpty());
    EXPECT_FALSE(second.find(QStringLiteral("101mm")).isEmpty()) << second.text().toStdString();
    double top = 1e9;
    for (const PdfWord& w : second.words)
        top = std::min(top, w.box.top());
    EXPECT_NEAR(top, 50, 5);
}

TEST_F(PrintTest, RowNumbersAndLengthsKeepEveryDigit)
{
    addRows(123, 10000);
    design->Pieces[design->PieceCount].Length = 455.5f; // the shortest, last row
    BuildPartsList(*design, parts);
    prompts.answerPrinter(QStringLiteral("PDF"));
    ASSERT_TRUE(print());
    const PdfFacts facts = readPdf(pdf);
    QString all;
    for (const PdfPage& p : facts.pages)
        all += p.text() + QLatin1Char(' ');
    EXPECT_TRUE(all.contains(QStringLiteral("１２３"))) << "row 123 keeps its hundreds";
    EXPECT_TRUE(all.contains(QStringLiteral("10123mm")));
    EXPECT_TRUE(all.contains(QStringLiteral("455.5mm")));
    EXPECT_TRUE(all.contains(QStringLiteral("x1")));
}

TEST_F(PrintTest, TitleStandsClearOfItsBandsLines)
{
    // The 15-point title in its band 315 units high: the other language's "y" and "g"
    // reached through the band's lower line. A row of white pixels at 288 dpi either side.
    addRows(2);
    for (const bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        if (!japanese)
            useEnglish();
        prompts.answerPrinter(QStringLiteral("PDF"));
        ASSERT_TRUE(print(japanese));
        const PdfFacts facts = readPdf(pdf);
        ASSERT_FALSE(facts.pages.empty());
        const BandClearance c =
            bandClearance(pdf, facts.pages[0], japanese ? QStringLiteral("組み図") : QStringLiteral("Assembly"));
        EXPECT_GE(c.above, 0.25) << "the title's ink runs into the band's upper line";
        EXPECT_GE(c.below, 0.25) << "the title's ink runs into the band's lower line";
    }
}

} // namespace
