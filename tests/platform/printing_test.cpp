// Printing to the PDF printer: the page in twips, text placed by its top-left corner under
// any user scale, pages opened only when drawn on, fonts, colours, and failures that end
// cleanly.
#include "pdf_facts.h"
#include "platform/atomicfile.h"
#include "platform/printdocument.h"
#include "platform/textfile.h"
#include "scripted_prompts.h"
#include "short_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double PointsPerTwip = 1.0 / 20.0;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class PrintingTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    Printers printers{QStringList{}};
    QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    void SetUp() override { printers.setPdfOutput(pdf); }
    std::unique_ptr<PrintDocument> begin() { return PrintDocument::begin(printers, QStringLiteral("test")); }
};

TEST_F(PrintingTest, PageInTwipsFromMillimetres)
{
    auto doc = begin();
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageWidth(), 11906);
    EXPECT_EQ(doc->pageHeight(), 16838);
    // The PDF printer has no margins: the scale starts as the whole page in twips.
    EXPECT_NEAR(doc->ScaleWidth, 11906, 10);
    EXPECT_TRUE(doc->endDoc());

    QPageLayout landscape = printers.pageLayout(printers.currentIndex());
    landscape.setOrientation(QPageLayout::Landscape);
    printers.setPageLayout(printers.currentIndex(), landscape);
    doc = begin();
    EXPECT_EQ(doc->pageWidth(), 16838);
    EXPECT_EQ(doc->pageHeight(), 11906);
    EXPECT_TRUE(doc->endDoc());
}

TEST_F(PrintingTest, TextStandsAtItsTopLeftCornerUnderAnyScale)
{
    auto doc = begin();
    doc->setFont(QStringLiteral("Arial"), 12);
    doc->CurrentX = 1440;
    doc->CurrentY = 2880;
    doc->print(QStringLiteral("Twips"));
    // A non-uniform scale with its top moved: 100 units across, 1000 down, starting at -500.
    doc->setScale(0, -500, 100, 1000);
    const double tall = doc->textHeight(QStringLiteral("Scaled"));
    doc->CurrentX = 50;
    doc->CurrentY = 0;
    doc->print(QStringLiteral("Scaled"));
    ASSERT_TRUE(doc->endDoc());

    const PdfFacts facts = readPdf(pdf);
    ASSERT_EQ(facts.pages.size(), 1u);
    const QRectF twips = facts.pages[0].find(QStringLiteral("Twips"));
    EXPECT_NEAR(twips.left(), 1440 * PointsPerTwip, 1.5);
    EXPECT_NEAR(twips.top(), 2880 * PointsPerTwip, 3);
    const QRectF scaled = facts.pages[0].find(QStringLiteral("Scaled"));
    EXPECT_NEAR(scaled.left(), facts.pages[0].width / 2, 1.5);
    EXPECT_NEAR(scaled.top(), facts.pages[0].height / 2, 3);
    // The font keeps its 12 points whatever the scale: the same height as the unscaled text.
    EXPECT_NEAR(scaled.height(), twips.height(), 0.5);
    EXPECT_NEAR(tall * facts.pages[0].height / 1000, twips.height(), 3);
}

TEST_F(PrintingTest, CurrentPositionAfterText)
{
    auto doc = begin();
    doc->setScale(100, 0, 10000, 10000);
    doc->CurrentX = 500;
    const double width = doc->textWidth(QStringLiteral("abc"));
    const double line = doc->textHeight(QString());
    EXPECT_GT(width, 0);
    EXPECT_GT(line, 0);
    EXPECT_DOUBLE_EQ(doc->textHeight(QStringLiteral("a\nb")), 2 * line);
    doc->print(QStringLiteral("abc"), LineEnd::Stay);
    EXPECT_DOUBLE_EQ(doc->CurrentX, 500 + width);
    EXPECT_DOUBLE_EQ(doc->CurrentY, 0);
    doc->print(QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(doc->CurrentX, 100);
    EXPECT_DOUBLE_EQ(doc->CurrentY, line);
    doc->print(QString());
    EXPECT_DOUBLE_EQ(doc->CurrentY, 2 * line);
    EXPECT_TRUE(doc->endDoc());
}

TEST_F(PrintingTest, NewPageOnlyWhenDrawnOn)
{
    auto doc = begin();
    doc->newPage(); // nothing on page 1 yet: no blank page
    doc->print(QStringLiteral("one"));
    doc->newPage();
    doc->newPage();
    doc->print(QStringLiteral("two"));
    doc->newPage(); // directly before the end: no empty page
    ASSERT_TRUE(doc->endDoc());
    const PdfFacts facts = readPdf(pdf);
    ASSERT_EQ(facts.pages.size(), 2u);
    EXPECT_EQ(facts.pages[0].text(), QStringLiteral("one"));
    EXPECT_EQ(facts.pages[1].text(), QStringLiteral("two"));
}

TEST_F(PrintingTest, FontsAreMappedAndEmbedded)
{
    auto doc = begin();
    doc->setFont(QStringLiteral("ＭＳ ゴシック"), 10);
    doc->print(QStringLiteral("材料 2x4"));
    doc->setFont(QStringLiteral("Arial"), 10, false, true);
    doc->print(QStringLiteral("Italic"));
    ASSERT_TRUE(doc->endDoc());
    const PdfFacts facts = readPdf(pdf);
    QStringList names;
    for (const auto& f : facts.fonts) {
        names << f.name;
        EXPECT_TRUE(f.embedded) << f.name.toStdString();
    }
    EXPECT_TRUE(names.join(' ').contains(QStringLiteral("IPAGothic"))) << names.join(' ').toStdString();
    EXPECT_TRUE(names.join(' ').contains(QStringLiteral("LiberationSans-Italic"))) << names.join(' ').toStdString();
    EXPECT_EQ(facts.pages[0].text(), QStringLiteral("材料 2x4 Italic"));
}

// The two half-width columns of a full-width glyph keep columns aligned in the fixed font.
TEST_F(PrintingTest, FixedFontFullWidthIsTwoColumns)
{
    auto doc = begin();
    doc->setFont(QStringLiteral("ＭＳ ゴシック"), 10);
    EXPECT_NEAR(doc->textWidth(QStringLiteral("　２")), doc->textWidth(QStringLiteral("1234")), 1);
    EXPECT_TRUE(doc->endDoc());
}

TEST_F(PrintingTest, BoxesLinesAndPicturesInTheirColours)
{
    auto doc = begin();
    doc->setScale(0, 0, 100, 100);
    doc->filledBox(10, 10, 30, 30, Qt::red);
    doc->FillTransparent = false;
    doc->FillColor = Qt::blue;
    doc->box(40, 10, 60, 30, Qt::black);
    doc->DrawWidth = 40;
    doc->line(10, 50, 90, 50, Qt::green);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(235, 221, 158));
    doc->picture(image, 10, 70, 20, 20);
    ASSERT_TRUE(doc->endDoc());

    const QImage page = pdfPageImage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    auto at = [&](double x, double y) { return page.pixelColor(int(x * page.width() / 100), int(y * page.height() / 100)); };
    EXPECT_EQ(at(20, 20), QColor(Qt::red));
    EXPECT_EQ(at(50, 20), QColor(Qt::blue));
    EXPECT_EQ(at(50, 50), QColor(Qt::green));
    EXPECT_EQ(at(20, 80), QColor(235, 221, 158));
    EXPECT_EQ(at(80, 80), QColor(Qt::white));
}

// The message of a failed write: "Cannot write <file>: <cause>" after the printout's own words.
QString failedWrite(const Printers& printers, const QString& file, FileCause cause, int error)
{
    return printers.texts.failed + QStringLiteral("\r")
         + QStringLiteral("Cannot write %1: %2").arg(shownName(file), fileCauseText(cause, error));
}

TEST_F(PrintingTest, FailedWritesAreToldWithTheirCauseAndLeaveWhatWasThere)
{
    // Failures a write meets even as root: the draft cannot be made beside the PDF, or the
    // finished draft cannot take the PDF's place (permission bits do not stop root).
    const QString noFolder = dir.filePath(QStringLiteral("none/out.pdf"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out.pdf")));
    const struct {
        const char* name;
        QString file;
        bool begins; // the draft is made and drawn on
        QString told;
    } cases[] = {
        {"a missing folder", noFolder, false, failedWrite(printers, noFolder, FileCause::NotFound, ENOENT)},
        {"a folder in the PDF's place", pdf, true, failedWrite(printers, pdf, FileCause::FolderInTheWay, EISDIR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        printers.setPdfOutput(c.file);
        ScriptedPrompts script;
        script.answerMessage(Answer::Ok);
        auto doc = begin();
        ASSERT_EQ(bool(doc), c.begins);
        if (doc) {
            doc->print(QStringLiteral("x"));
            EXPECT_FALSE(doc->endDoc());
        }
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.lastText().toStdString(), c.told.toStdString());
        EXPECT_TRUE(QFileInfo(pdf).isDir());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

void drawSample(PrintDocument& doc)
{
    doc.setFont(QStringLiteral("ＭＳ ゴシック"), 10);
    for (int i = 0; i < 20; ++i)
        doc.print(QStringLiteral("材料 %1 2x4 1820").arg(i));
    doc.newPage();
    doc.box(1000, 1000, 5000, 5000);
}

TEST_F(PrintingTest, AFullDiskIsToldWithItsCauseAndKeepsTheOlderPdf)
{
    // The engine writes the PDF itself and says nothing of a write that fails; the cause
    // must still reach the user, wherever the printout is cut. The whole printout's size
    // tells where "partway" is.
    {
        auto doc = begin();
        drawSample(*doc);
        ASSERT_TRUE(doc->endDoc());
    }
    const long whole = long(QFileInfo(pdf).size());
    writeFile(pdf, "older");
    const struct {
        const char* name;
        long limit; // the largest file the child may write
    } cases[] = {
        {"at the first bytes", 16},
        {"partway", whole / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The child tells its message through a pipe: no file of it may grow.
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        // The signal a write past the limit raises has its default action, as under
        // "ulimit -f", and the program's start keeps it from ending the printout.
        const ShortWrite outcome = writeWithFullDisk(
            [&] {
                failWritesPastTheFileSizeLimit();
                ScriptedPrompts script;
                script.answerMessage(Answer::Ok);
                auto doc = begin();
                bool printed = false;
                if (doc) {
                    drawSample(*doc);
                    printed = doc->endDoc();
                }
                const QByteArray text = script.lastText().toUtf8();
                return ::write(told[1], text.constData(), size_t(text.size())) == text.size() && printed;
            },
            c.limit, SizeSignal::Default);
        ::close(told[1]);
        QFile fromChild;
        ASSERT_TRUE(fromChild.open(told[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        EXPECT_EQ(outcome, ShortWrite::Failed);
        EXPECT_EQ(QString::fromUtf8(fromChild.readAll()).toStdString(),
                  failedWrite(printers, pdf, FileCause::DiskFull, EFBIG).toStdString());
        EXPECT_EQ(fileBytes(pdf), "older");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
    }
}

TEST_F(PrintingTest, AFailureWithNoCauseNamesThePdf)
{
    writeFile(pdf, "older");
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    auto doc = begin();
    ASSERT_TRUE(doc);
    doc->print(QStringLiteral("x"));
    // Another hand puts a file of its own in the draft's place: read back, the draft is no
    // whole PDF, though no write failed.
    const QStringList drafts = QDir(dir.path()).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(drafts.size(), 1);
    ASSERT_TRUE(QFile::remove(dir.filePath(drafts.front())));
    writeFile(dir.filePath(drafts.front()), "%PDF-1.4 cut short");
    EXPECT_FALSE(doc->endDoc());
    EXPECT_EQ(script.lastText(), printers.texts.failed + QStringLiteral("\r") + shownName(pdf));
    EXPECT_EQ(fileBytes(pdf), "older");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
}

TEST_F(PrintingTest, AbandonedDocumentLeavesNoPdfAndAnOlderOneWhole)
{
    {
        auto doc = begin();
        doc->print(QStringLiteral("half"));
    }
    EXPECT_FALSE(QFile::exists(pdf));

    writeFile(pdf, "older");
    {
        auto doc = begin();
        doc->print(QStringLiteral("half"));
    }
    EXPECT_EQ(fileBytes(pdf), "older");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
}

TEST_F(PrintingTest, DraftIsDrawnBesideThePdfAndRenamedIntoPlace)
{
    // Drawn beside the PDF under the atomic write's temporary name, a draft of a killed
    // printout is found by that write's clean-up; renamed, the PDF is written once.
    writeFile(pdf, "older");
    auto doc = begin();
    ASSERT_TRUE(doc);
    doc->print(QStringLiteral("x"));
    const QStringList drafts = QDir(dir.path()).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_TRUE(isAtomicWriteTemporary(drafts.front()));
    const ino_t draftInode = inodeOf(dir.filePath(drafts.front()));
    ASSERT_TRUE(doc->endDoc());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
    EXPECT_EQ(inodeOf(pdf), draftInode);
    EXPECT_TRUE(fileBytes(pdf).startsWith("%PDF"));
}

TEST_F(PrintingTest, PdfPrinterAsksForItsFile)
{
    printers.setPdfOutput({});
    ScriptedPrompts script;
    script.answerSaveFile(dir.filePath(QStringLiteral("chosen"))).answerSaveFile(std::nullopt);
    auto doc = begin();
    ASSERT_TRUE(doc);
    doc->print(QStringLiteral("x"));
    EXPECT_TRUE(doc->endDoc());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("chosen.pdf"))));
    // Cancelling the question prints nothing and says nothing more; it proposed the last folder.
    EXPECT_FALSE(begin());
    EXPECT_EQ(script.asked()[1].text, dir.path() + QStringLiteral("/test.pdf"));
}

TEST_F(PrintingTest, ReplacingAPdfIsAskedAboutTheFinalName)
{
    printers.setPdfOutput({});
    const QString older = dir.filePath(QStringLiteral("plan.pdf"));
    writeFile(older, "older");
    const QString question = QStringLiteral("plan.pdf already exists.\nDo you want to replace it?");
    {
        // The name is chosen without ".pdf"; declining brings the dialog back on that name,
        // and closing it prints nothing.
        ScriptedPrompts script;
        script.answerSaveFile(dir.filePath(QStringLiteral("plan"))).answerMessage(Answer::No).answerSaveFile(std::nullopt);
        EXPECT_FALSE(begin());
        ASSERT_EQ(script.asked().size(), 3u);
        EXPECT_EQ(script.asked()[1].kind, ScriptedPrompts::Kind::Message);
        EXPECT_EQ(script.asked()[1].text, question);
        EXPECT_EQ(script.asked()[1].buttons, MessageButtons::YesNo);
        EXPECT_EQ(script.asked()[2].kind, ScriptedPrompts::Kind::SaveFile);
        EXPECT_EQ(script.asked()[2].text, older);
        EXPECT_EQ(fileBytes(older), "older");
    }
    {
        ScriptedPrompts script;
        script.answerSaveFile(older).answerMessage(Answer::Yes);
        auto doc = begin();
        ASSERT_TRUE(doc);
        doc->print(QStringLiteral("x"));
        EXPECT_TRUE(doc->endDoc());
        EXPECT_TRUE(fileBytes(older).startsWith("%PDF"));
    }
    {
        // A new name asks nothing.
        ScriptedPrompts script;
        script.answerSaveFile(dir.filePath(QStringLiteral("other.pdf")));
        auto doc = begin();
        ASSERT_TRUE(doc);
        EXPECT_TRUE(doc->endDoc());
        EXPECT_EQ(script.asked().size(), 1u);
    }
}

TEST_F(PrintingTest, PrintDialogsOrientationAndCopiesReachThePrintout)
{
    ScriptedPrompts script;
    script.answerPrintDialog(ScriptedPrompts::PrintChoice{QPageLayout::Landscape, 3}).answerPrintDialog(std::nullopt);
    ASSERT_TRUE(prompts().printDialog(printers));
    EXPECT_EQ(printers.copies(printers.currentIndex()), 3);
    auto doc = begin();
    EXPECT_EQ(doc->pageWidth(), 16838);
    EXPECT_TRUE(doc->endDoc());
    EXPECT_FALSE(prompts().printDialog(printers)); // cancelled: nothing changes
    EXPECT_EQ(printers.copies(printers.currentIndex()), 3);
}

} // namespace
