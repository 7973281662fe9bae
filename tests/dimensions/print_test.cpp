// The dimension drawing on paper: the page fit, and a chair printed to PDF through the
// print button and through the printout with the file name.
#include "mode_fixture.h"

#include "dimensions/dimensionprint.h"
#include "pdf_facts.h"
#include "platform/printdocument.h"
#include "platform/printers.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

// Checks the paper size chosen for a dimension drawing and the PDF that comes out of printing one.
// The page fit is compared with numbers directly. The fixture tests drive a window instead: a
// chair gets its dimensions by clicks, a printer answer is queued, the print button is clicked,
// and the PDF is read back to see where the words stand. Answers have to be queued before the
// click, because the prompts come up while it is handled. The printout tests at the end of the fit
// and button tests set up their own design and text lookup, so that they can change the language.
TEST(DimensionPageFit, FitsTheDrawingToThePageShape)
{
    DimensionExtents e; // W = 900, H = 800, D = 400
    e.MinX = e.MinY = e.MinZ = 0;
    e.MaxX = 900, e.MaxY = 800, e.MaxZ = 400;
    DimensionExtents flat; // no height and no depth
    flat.MinX = flat.MinY = flat.MinZ = 0;
    flat.MaxX = 1000, flat.MaxY = 0, flat.MaxZ = 0;
    // The expected sizes take one side from the drawing and the other from a ratio. In the first
    // row (900 + 400) * 1.2 + 1512 = 3072, and 3072 * 1.4 = 4300.8 is rounded to 4301. In the
    // second the height leads: (800 + 400) * 1.2 + 840 = 2280, and 2280 * 1.4 = 3192. On the
    // square page the width leads again, with 3072 * 0.7 = 2150.
    struct {
        const char* name;
        // A reference, so e and flat have to outlive the loop over the cases.
        const DimensionExtents& extents;
        double labels, pw, ph;
        QSizeF fit, withFile;
    } cases[] = {
        {"portrait, drawing wider", e, 0, 11906, 16838, {3072, 4301}, {2064, 2890}},
        {"landscape, page wider", e, 0, 16838, 11906, {3192, 2280}, {2722, 1944}},
        {"square counts as landscape", e, 0, 12000, 12000, {3072, 2150}, {2064, 1445}},
        {"landscape, wide: the drawing's own width", flat, 0, 16838, 11906, {2712, 1898}, {1704, 1193}},
        {"landscape, wide: labels further out", flat, 4000, 16838, 11906, {4200, 2940}, {1704, 1193}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dimensionPageFit(c.extents, c.labels, c.pw, c.ph), c.fit);
        // This fit takes no label distance, so both flat rows expect 1704 by 1193 here, while the
        // fit above grows from 2712 to 4200.
        EXPECT_EQ(dimensionPageFitWithFile(c.extents, c.pw, c.ph), c.withFile);
    }
    DimensionExtents nothing;
    nothing.MinX = nothing.MinY = nothing.MinZ = 0; // a design of zero size
    nothing.MaxX = nothing.MaxY = nothing.MaxZ = 0;
    // Without width, height or depth the page must still have a height of at least 1, so that it
    // can serve as a divisor.
    EXPECT_GE(dimensionPageFit(nothing, 0, 16838, 11906).height(), 1);
}

namespace {

struct PrintTest : ::testing::Test {
    DimensionWindow w;
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    // Built from dir, so it has to be declared after it.
    QString pdf = dir.filePath(QStringLiteral("drawing.pdf"));

    void SetUp() override
    {
        buildChair(*w.design);
        // With the output file preset, choosing "PDF" asks for no file name, and one printer
        // answer is enough for these tests.
        w.printers.setPdfOutput(pdf);
        w.enter();
        // Overall width below the front view, height right of the side view, depth left
        // of the top view, each label near the middle of its line.
        dimension({0, 700}, {450, 700}, {-225, 60});
        dimension({400, 0}, {400, 700}, {120, -350});
        dimension({0, 0}, {0, 400}, {-250, -200});
    }
    // Draws one dimension by three clicks: two markers, then the label. The label is placed
    // relative to the second marker in canvas units, so {-225, 60} from the right end of a 450
    // wide line lands at its middle, 60 lower. The second point has to be a marker's position,
    // since its marker number is the index that finds the view.
    void dimension(QPointF first, QPointF second, QPointF offset)
    {
        const int view = static_cast<int>(w.mode->state().Markers.ViewCode[static_cast<size_t>(w.markerAt(second.x(), second.y()))]);
        w.clickMarker(first.x(), first.y());
        w.clickMarker(second.x(), second.y());
        w.clickCanvas(canvasPoint(w.mode->state().Layout, view, second.x(), second.y()) + offset);
    }
    // Changes the page of the current printer, so it has to be called before the print button is
    // clicked.
    void setPage(QPageLayout::Orientation o)
    {
        w.printers.setPageLayout(w.printers.currentIndex(),
                                 QPageLayout(QPageSize(QPageSize::A4), o, QMarginsF()));
    }
};

} // namespace

TEST_F(PrintTest, ThePrintButtonPrintsTheTitleBlockAndEveryValue)
{
    for (auto o : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(o);
        setPage(o);
        prompts.answerPrinter(QStringLiteral("PDF"));
        w.control("Command35")->click();
        EXPECT_TRUE(w.widget("Picture9")->isVisible());
        const PdfFacts facts = readPdf(pdf);
        // Fatal, because pages[0] is read next.
        ASSERT_EQ(facts.pages.size(), 1u);
        const PdfPage& page = facts.pages[0];
        EXPECT_EQ(page.width > page.height, o == QPageLayout::Landscape);
        for (const char* word : {"寸法図", "作品名", "chair", "作成日"})
            EXPECT_FALSE(page.find(QString::fromUtf8(word)).isEmpty()) << word;
        const QRectF width = page.find(QStringLiteral("450"));
        const QRectF height = page.find(QStringLiteral("700"));
        const QRectF depth = page.find(QStringLiteral("400"));
        // A word that is not found gives an empty rectangle, and comparing its edges below would
        // prove nothing.
        ASSERT_FALSE(width.isEmpty() || height.isEmpty() || depth.isEmpty()) << page.text().toStdString();
        EXPECT_LT(width.right(), height.left()); // the side view lies right of the front view
        EXPECT_LT(depth.bottom(), width.top());  // the top view above the front view
        EXPECT_LT(page.find(QStringLiteral("寸法図")).bottom(), depth.top());
        // Embedded fonts let the Japanese words show on a computer that lacks them.
        for (const auto& f : facts.fonts)
            EXPECT_TRUE(f.embedded) << f.name.toStdString();
        // Removed so that the landscape pass cannot read the portrait PDF if its own printing
        // wrote nothing.
        QFile::remove(pdf);
    }
}

TEST_F(PrintTest, ADimensionWellBelowTheDrawingStaysOnTheLandscapePage)
{
    // The landscape fit leaves little room under the front view; a label placed a few
    // centimetres lower on screen must still print.
    dimension({0, 700}, {411, 700}, {-200, 300});
    setPage(QPageLayout::Landscape);
    prompts.answerPrinter(QStringLiteral("PDF"));
    w.control("Command35")->click();
    const PdfFacts facts = readPdf(pdf);
    ASSERT_EQ(facts.pages.size(), 1u);
    const PdfPage& page = facts.pages[0];
    for (const char* value : {"411", "450", "700", "400"}) {
        const QRectF at = page.find(QString::fromLatin1(value));
        ASSERT_FALSE(at.isEmpty()) << value << ": " << page.text().toStdString();
        // The whole rectangle of the text has to lie on the page. The three dimensions from SetUp
        // are checked too, as making room for the low label must not push them off.
        EXPECT_TRUE(QRectF(0, 0, page.width, page.height).contains(at)) << value;
    }
    EXPECT_LT(page.find(QStringLiteral("450")).bottom(), page.find(QStringLiteral("411")).top());
}

TEST(DimensionPrintout, TheOtherEditionsTitleLabelStandsApartFromTheName)
{
    auto design = std::make_unique<Design>();
    buildChair(*design);
    const auto table = std::make_unique<DimensionTable>();
    DimensionExtents e;
    e.MinX = e.MinY = e.MinZ = 0;
    e.MaxX = 450, e.MaxY = 700, e.MaxZ = 400;
    DimensionPrintInput in{*design, *table, e};
    // "Title" comes without a trailing blank, unlike "Date ", so the gap before the name cannot
    // come from the text itself.
    in.text = [](int n, const QString& jp) {
        switch (n) {
        case 85: return QStringLiteral("Title");
        case 156: return QStringLiteral("Date ");
        case 177: return QStringLiteral("Dimension drawing");
        default: return jp;
        }
    };
    in.designTitle = QStringLiteral("chair");
    // A fixed time keeps the printed date independent of the day the test runs.
    in.now = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    QTemporaryDir dir;
    Printers printers{QStringList{}};
    printers.setPdfOutput(dir.filePath(QStringLiteral("drawing.pdf")));
    DimensionLayout layout;
    for (bool withFile : {false, true}) {
        SCOPED_TRACE(withFile);
        auto doc = PrintDocument::begin(printers, QStringLiteral("drawing"));
        ASSERT_TRUE(doc);
        ASSERT_TRUE(withFile ? PrintDimensionDrawingWithFile(*doc, in, layout) : PrintDimensionDrawing(*doc, in, layout));
        // The document object is still alive here, so the print function has to have finished the
        // file before it returns.
        const PdfFacts facts = readPdf(dir.filePath(QStringLiteral("drawing.pdf")));
        ASSERT_EQ(facts.pages.size(), 1u);
        const QRectF label = facts.pages[0].find(QStringLiteral("Title"));
        const QRectF name = facts.pages[0].find(QStringLiteral("chair"));
        ASSERT_FALSE(label.isEmpty() || name.isEmpty()) << facts.pages[0].text().toStdString();
        EXPECT_LT(label.right(), name.left());
    }
}

TEST(DimensionPrintout, EachEditionNamesTheDocumentAsItsPageHeadsIt)
{
    const struct {
        const char* edition;
        TextLookup text;
        const char* name;
    } cases[] = {
        {"Japanese", [](int, const QString& jp) { return jp; }, "寸法図"},
        {"English", [](int n, const QString& jp) { return n == 177 ? QStringLiteral("Dimension drawing") : jp; },
         "Dimension drawing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        DimensionWindow w(c.text);
        buildChair(*w.design);
        w.enter();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
        ScriptedPrompts prompts;
        // No output file is preset in this window, so the "PDF" choice is followed by a question
        // for the file name, and both answers are needed.
        prompts.answerPrinter(QStringLiteral("PDF")).answerSaveFile(pdf);
        w.control("Command35")->click();
        ASSERT_FALSE(prompts.asked().empty());
        // The text of the save question is the proposed path. It carries the document's name,
        // while the file is written to the path answered.
        EXPECT_EQ(QFileInfo(prompts.asked().back().text).fileName().toStdString(), std::string(c.name) + ".pdf");
        const PdfFacts facts = readPdf(pdf);
        ASSERT_EQ(facts.pages.size(), 1u);
        EXPECT_EQ(facts.title.toStdString(), c.name);
        // Looks for the first word: "Dimension" in English, and the whole name in Japanese, which
        // has no blank.
        EXPECT_FALSE(facts.pages[0].find(QString::fromUtf8(c.name).section(QLatin1Char(' '), 0, 0)).isEmpty());
    }
}

TEST_F(PrintTest, ACancelledChoicePrintsNothing)
{
    prompts.answerPrinter(std::nullopt);
    w.control("Command35")->click();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(w.widget("Picture9")->isVisible());
}

TEST_F(PrintTest, TheToolPanelComesBackWhenPrintingFails)
{
    QDir(dir.path()).mkdir(QStringLiteral("drawing.pdf")); // a folder where the file should go
    prompts.answerPrinter(QStringLiteral("PDF")).answerMessage(Answer::Ok);
    w.control("Command35")->click();
    EXPECT_TRUE(w.widget("Picture9")->isVisible());
    EXPECT_EQ(prompts.asked().size(), 2u); // the choice, then the failure
}

TEST_F(PrintTest, TheSecondPrintoutNamesTheFileAndPrintsTheNotes)
{
    // Records count from 1, so the raised count is also the index of the new one: 4 after the
    // three dimensions of SetUp.
    const int n = ++w.table.DimensionCount;
    w.table.DimensionLines[static_cast<size_t>(n)] = {3, {}, {}, {}, {}, 999, {300, 1800}, "Oiled", 0};
    setPage(QPageLayout::Portrait);
    // Called directly and without a queued answer, so this printout must go to the preset file
    // unasked.
    w.mode->PrintDimensionDrawingWithFile();
    const PdfFacts facts = readPdf(pdf);
    ASSERT_EQ(facts.pages.size(), 1u);
    const PdfPage& page = facts.pages[0];
    EXPECT_FALSE(page.find(QStringLiteral("File:chair.dtf")).isEmpty()) << page.text().toStdString();
    EXPECT_FALSE(page.find(QStringLiteral("Oiled")).isEmpty());
    const QRectF width = page.find(QStringLiteral("450")), depth = page.find(QStringLiteral("400"));
    ASSERT_FALSE(width.isEmpty() || depth.isEmpty()) << page.text().toStdString();
    EXPECT_LT(depth.bottom(), width.top()); // the top view above the front view
}
