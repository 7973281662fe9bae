// The cutting-list printout read back from its PDF: the frame and bars on the first page,
// rows that never pass the bottom margin, and a cost table that goes on over pages.
#include "cutlist/cuttinglistprint.h"
#include "language_scope.h"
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
        auto d = makePlanDesign({{"2x4", 1820, 398}}, {{0, 1000}});
        const PdfFacts facts = f.print(*d);
        ASSERT_EQ(facts.pages.size(), 1u);
        const PdfPage& page = facts.pages[0];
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

TEST(CuttingListPrintout, CostRowsStandClearOfTheHeadingsRuleAndOfEachOther)
{
    // Read from the page's pixels inside the cost box: below the heading, its rule, then
    // one run of ink for each row, each with blank pixels above and below it. The
    // Japanese fixed-pitch Gothic is one em high: set one em apart, the rows' brackets
    // touched, and the rule ran through the first row.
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
        constexpr int Dpi = 144;
        const double scale = Dpi / 72.0;
        const QImage image = pdfPageImage(f.pdf, 1, Dpi).convertToFormat(QImage::Format_Grayscale8);
        // The band from the rows' left edge over the width of the heading, inside the box.
        // The box's left edge lies a pixel before the rows' left edge.
        const int left = static_cast<int>(firstRow.left() * scale) + 3, right = static_cast<int>(heading.right() * scale);
        const auto inkIn = [&](int y) {
            int ink = 0;
            for (int x = left; x < right; ++x)
                ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
            return ink;
        };
        int y = static_cast<int>(heading.center().y() * scale);
        while (y < image.height() && inkIn(y) < (right - left) * 9 / 10)
            ++y;
        ASSERT_LT(y, image.height()) << "no rule below the heading";
        while (inkIn(y) >= (right - left) * 9 / 10)
            ++y;
        // Below the rule: a blank row, then the first row's ink, a blank row, the second's.
        for (const char* row : {"first", "second"}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(inkIn(y), 0) << "ink touches what lies above it at pixel row " << y;
            while (y < image.height() && inkIn(y) == 0)
                ++y;
            const int top = y;
            while (y < image.height() && inkIn(y) > 0)
                ++y;
            EXPECT_LT(y - top, 20 * scale) << "a row of ink taller than a line of 10 points";
        }
    }
}
