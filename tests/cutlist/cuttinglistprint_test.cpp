// The cutting-list printout read back from its PDF: the frame and bars on the first page,
// rows that never pass the bottom margin, and a cost table that goes on over pages.
#include "cutlist/cuttinglistprint.h"
#include "language_scope.h"
#include "page_ink.h"
#include "pdf_facts.h"
#include "plan_fixture.h"
#include "platform/printdocument.h"
#include "platform/printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The page's bottom margin in points: the scale height (the paper less 100 twips) less
// 1000 units, the scale stretched over the whole A4 page of the PDF printer.
constexpr double BottomMargin = (16838 - 100 - 1000) * (16838.0 / 16738.0) / 20.0;

struct PrintFixture {
    explicit PrintFixture(LanguageScope::Edition e = LanguageScope::Japanese) : language(e) {}
    LanguageScope language;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("cut.pdf"));
    Printers printers{QStringList{}};
    ColourTable colours;

    PdfFacts print(Design& d)
    {
        printers.setPdfOutput(pdf);
        auto doc = PrintDocument::begin(printers, QStringLiteral("cut"));
        const CuttingListPrintInput in{d, colours, QStringLiteral("chair"), QStringLiteral(" 2026/12/12 10:00")};
        drawCuttingList(*doc, in, makeCuttingPlan(d));
        EXPECT_TRUE(doc->endDoc());
        return readPdf(pdf);
    }
    // The page that the printout of one 2x4 of 1000 mm fills; no words when it took more.
    PdfPage printOneBar()
    {
        auto d = makePlanDesign({{"2x4", 1820, 398}}, {{0, 1000}});
        const PdfFacts facts = print(*d);
        EXPECT_EQ(facts.pages.size(), 1u);
        return facts.pages.size() == 1 ? facts.pages[0] : PdfPage{};
    }
};

// The lowest word of a page in points, ignoring nothing.
double lowestWord(const PdfPage& page)
{
    double lowest = 0;
    for (const PdfWord& w : page.words) {
        lowest = std::max(lowest, w.box.bottom());
    }
    return lowest;
}

} // namespace

TEST(CuttingListPrintout, FrameBarsAndCostOnOnePage)
{
    PrintFixture f;
    auto d = makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250, 89, 19}},
                            {{1, 420}, {1, 420}, {1, 380}, {0, 800}, {0, 800}, {0, 450}});
    const PdfFacts facts = f.print(*d);
    ASSERT_EQ(facts.pages.size(), 1u);
    const QString text = facts.pages[0].text();
    for (const char* expected : {"材料取り", "chair", "2026/12/12", "(1)", "(2)", "(3)", "19mmx89mm", "材料代合計"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The label number is the parts-list row: 380 is row 2 on the same bar as row 1.
    EXPECT_LT(facts.pages[0].find(QStringLiteral("(2)")).top(), facts.pages[0].find(QStringLiteral("(4)")).top());
}

TEST(CuttingListPrintout, HeaderBarNumbersAndTotalKeepClearOfTheirLines)
{
    // Page units to points: the scale stretched over the A4 page's 11906 twips.
    const auto points = [](double units) { return units * (11906.0 / 11806.0) / 20.0; };
    for (const auto edition : {LanguageScope::Japanese, LanguageScope::English}) {
        const bool english = edition == LanguageScope::English;
        SCOPED_TRACE(english ? "English" : "Japanese");
        PrintFixture f(edition);
        const PdfPage page = f.printOneBar();
        ASSERT_FALSE(page.words.empty());
        // The date's first word lies right of the header's divider at 8825.
        const QRectF date = page.find(english ? QStringLiteral("Date") : QStringLiteral("作成日"));
        ASSERT_FALSE(date.isEmpty());
        EXPECT_GT(date.left(), points(8825) + 1);
        // The bar number stands in the middle of its box from 1845 to 2100.
        const QRectF number = page.find(QStringLiteral("1"));
        ASSERT_FALSE(number.isEmpty());
        EXPECT_NEAR(number.center().x(), points((1845 + 2100) / 2.0), 1);
        if (!english)
            continue;
        // The total's last word (the last of the page's 398.00s) keeps a gap before the
        // cost box's right edge.
        QRectF total;
        for (const PdfWord& w : page.words)
            if (w.text == QStringLiteral("398.00"))
                total = w.box;
        ASSERT_FALSE(total.isEmpty());
        const QImage image = pdfPageImage(f.pdf, 1, 144).convertToFormat(QImage::Format_Grayscale8);
        const double scale = 144 / 72.0;
        const int y = static_cast<int>(total.center().y() * scale);
        int edge = static_cast<int>(total.right() * scale) + 1;
        while (edge < image.width() && qGray(image.pixel(edge, y)) > 128)
            ++edge;
        EXPECT_GE(edge - total.right() * scale, 4) << "the total runs into the box's edge";
    }
}

TEST(CuttingListPrintout, WideBarsStartANewPageInsteadOfPassingTheMargin)
{
    PrintFixture f;
    // Plywood 910 wide: each row is about 4600 twips, three to a page.
    auto d = makePlanDesign({{"ply", 1820, 1280, 910, 12}}, {});
    for (int n = 1; n <= 10; ++n)
        d->Pieces[n] = PieceRecord{.Length = 1800, .MaterialIndex = 0};
    d->PieceCount = 10;
    const PdfFacts facts = f.print(*d);
    ASSERT_GE(facts.pages.size(), 4u);
    for (const PdfPage& page : facts.pages) {
        // A bar's label sits at its top; the bar below it is 4596 twips (230 pt) tall.
        for (const PdfWord& w : page.words) {
            if (w.text.startsWith(QLatin1Char('('))) {
                EXPECT_LE(w.box.top() + 229, BottomMargin + 1) << w.text.toStdString();
            }
        }
    }
}

TEST(CuttingListPrintout, CostTableLongerThanAPageGoesOnOverTheNext)
{
    PrintFixture f(LanguageScope::English);
    auto d = std::make_unique<Design>();
    for (int m = 0; m < 120; ++m) {
        d->DesignMaterials[m] = {20, 10, 1820, 100, QStringLiteral("M%1").arg(m), QStringLiteral("1")};
        d->Pieces[m + 1] = PieceRecord{.Length = 300, .MaterialIndex = static_cast<int16_t>(119 - m)};
    }
    d->PieceCount = 120;
    const PdfFacts facts = f.print(*d);
    ASSERT_GE(facts.pages.size(), 3u);
    for (const PdfPage& page : facts.pages)
        EXPECT_LE(lowestWord(page), BottomMargin + 1);
    EXPECT_TRUE(facts.pages.back().text().contains(QStringLiteral("Total material cost Yen 12,000.00")));
    // The heading's note tells how the cost is reckoned (not the 3D view's tooltip).
    QString heading;
    for (const PdfPage& page : facts.pages)
        heading += page.text() + QLatin1Char(' ');
    EXPECT_TRUE(heading.contains(QStringLiteral("Material cost (from the unit prices of the material list)")))
        << heading.toStdString();
    EXPECT_FALSE(heading.contains(QStringLiteral("Left click")));
}

TEST(CuttingListPrintout, CostHeadingStandsClearOfItsRule)
{
    // The heading's whole line, the other language's 8-point note beside its 10-point words
    // included: the note's brackets and "p" reach below its baseline, and set lower than the
    // words they ran through the rule under the heading.
    for (const auto edition : {LanguageScope::Japanese, LanguageScope::English}) {
        const bool english = edition == LanguageScope::English;
        SCOPED_TRACE(english ? "English" : "Japanese");
        PrintFixture f(edition);
        const PdfPage page = f.printOneBar();
        ASSERT_FALSE(page.words.empty());
        const QRectF heading = page.find(english ? QStringLiteral("Material") : QStringLiteral("材料代"));
        ASSERT_FALSE(heading.isEmpty());
        QRectF line = heading;
        for (const PdfWord& w : page.words)
            if (w.box.center().y() > heading.top() && w.box.center().y() < heading.bottom())
                line |= w.box;
        if (english) {
            ASSERT_GT(line.right(), page.find(QStringLiteral("list)")).left()) << "the note is not on the heading's line";
        }
        const PageInk ink(f.pdf, line.left(), line.right());
        const int rule = ink.ruleBelow(heading.center().y());
        ASSERT_LT(rule, ink.image.height()) << "no rule below the heading";
        int lowest = rule - 1;
        while (lowest > heading.center().y() * ink.scale && ink.in(lowest) == 0)
            --lowest;
        EXPECT_GE((rule - 1 - lowest) / ink.scale, 0.5) << "the heading's ink runs into the rule under it";
    }
}

TEST(CuttingListPrintout, TitleStandsClearOfItsBandsLines)
{
    // The 15-point title in its band 315 units high: the other language's "g" of "Cutting"
    // reached through the band's lower line. A row of white pixels at 288 dpi either side.
    for (const auto edition : {LanguageScope::Japanese, LanguageScope::English}) {
        const bool english = edition == LanguageScope::English;
        SCOPED_TRACE(english ? "English" : "Japanese");
        PrintFixture f(edition);
        const PdfPage page = f.printOneBar();
        const BandClearance c = bandClearance(f.pdf, page, english ? QStringLiteral("Cutting") : QStringLiteral("材料取り"));
        EXPECT_GE(c.above, 0.25) << "the title's ink runs into the band's upper line";
        EXPECT_GE(c.below, 0.25) << "the title's ink runs into the band's lower line";
    }
}

TEST(CuttingListPrintout, CostRowsStandClearOfTheHeadingsRuleAndOfEachOther)
{
    // Read from the page's pixels inside the cost box: below the heading, its rule, then one
    // run of ink for each line of the table (two rows, the dashes, the total), no taller
    // than a line and apart from the ink above it. The fixed-pitch Gothic is one em high:
    // its rows set 1.2 em apart keep 0.2 em (2 points) between them, and set one em apart
    // the rule ran through the first row. Arial's own leading keeps more than a point.
    for (const auto edition : {LanguageScope::Japanese, LanguageScope::English}) {
        const bool english = edition == LanguageScope::English;
        SCOPED_TRACE(english ? "English" : "Japanese");
        PrintFixture f(edition);
        auto d = makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250, 89, 19}}, {{0, 1000}, {1, 900}});
        const PdfFacts facts = f.print(*d);
        ASSERT_EQ(facts.pages.size(), 1u);
        const PdfPage& page = facts.pages[0];
        QRectF heading, firstRow;
        for (const PdfWord& w : page.words) {
            if (heading.isEmpty() && w.text.contains(english ? QStringLiteral("Material") : QStringLiteral("材料代")))
                heading = w.box;
            if (firstRow.isEmpty() && w.text.startsWith(QLatin1Char('[')))
                firstRow = w.box;
        }
        ASSERT_FALSE(heading.isEmpty());
        ASSERT_FALSE(firstRow.isEmpty());
        for (const PdfWord& w : page.words)
            if (w.box.center().y() > firstRow.top() && w.box.center().y() < firstRow.bottom())
                firstRow |= w.box;
        // The band over the first row from just right of its "[", whose upright lies on the
        // box's left edge, to its last word.
        const PageInk ink(f.pdf, firstRow.left() + 1.5, firstRow.right());
        int above = ink.ruleBelow(heading.center().y());
        ASSERT_LT(above, ink.image.height()) << "no rule below the heading";
        while (ink.in(above) >= ink.width() * 9 / 10)
            ++above;
        const double rowGap = english ? 1 : 2; // points
        bool afterRule = true;
        for (const char* line : {"first row", "second row", "dashes", "total"}) {
            SCOPED_TRACE(line);
            int top = above;
            while (top < ink.image.height() && ink.in(top) == 0)
                ++top;
            ASSERT_LT(top, ink.image.height()) << "fewer runs of ink than the table has lines";
            int bottom = top;
            while (bottom < ink.image.height() && ink.in(bottom) > 0)
                ++bottom;
            EXPECT_GE((top - above) / ink.scale, afterRule ? 1 : rowGap)
                << "the ink comes too close to the " << (afterRule ? "rule" : "line") << " above it";
            EXPECT_LE((bottom - top) / ink.scale, 10.5) << "a run of ink taller than a line of 10 points";
            above = bottom;
            afterRule = false;
        }
    }
}
