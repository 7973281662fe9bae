// The capture printout of the cutting-list window: pictures fitted to the sheet, one page
// per window-full of bars, the window given back as it was, and a window closed while
// the printout waits.
#include "form_fixture.h"
#include "pdf_facts.h"
#include "scripted_prompts.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>

namespace {

std::unique_ptr<Design> battens(int bars)
{
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {});
    for (int n = 1; n <= bars; ++n)
        d->Pieces[n] = PieceRecord{.Length = 1820, .MaterialIndex = 0};
    d->PieceCount = bars;
    return d;
}

} // namespace

TEST(CapturePrintout, PictureTouchesTheSheetsWidthOrHeight)
{
    struct Case { const char* name; QSizeF picture, expected; };
    const Case cases[] = {
        {"wider than the page", {200, 100}, {1000, 500}},
        {"taller than the page", {100, 400}, {375, 1500}},
        {"same shape", {50, 75}, {1000, 1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fittedPictureSize(c.picture, {1000, 1500}), c.expected);
    }
}

TEST(CapturePrintout, OnePageForAFewBarsAndTheWindowGivenBack)
{
    ScriptedPrompts prompts;
    FormFixture f(chair());
    f.open();
    prompts.answerPrintDialog(ScriptedPrompts::PrintChoice{}).answerMessage(Answer::Ok);
    f.form->PrintCapturedPages();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("印刷を開始しました。"));
    EXPECT_EQ(readPdf(f.pdf).pages.size(), 1u);
    EXPECT_FALSE(f.find<QLabel>("Page_Label")->isVisible());
    EXPECT_TRUE(f.find<QScrollBar>("VScroll1")->isVisible());
    EXPECT_TRUE(f.find<QWidget>("Picture1(3)")->isVisible());
    EXPECT_FALSE(f.find<QLabel>("Label2(3)")->isVisible()); // names stay beside first bars only
}

TEST(CapturePrintout, ATallPlanPrintsAPagePerWindowFull)
{
    ScriptedPrompts prompts;
    FormFixture f(battens(60));
    f.open();
    prompts.answerPrintDialog(ScriptedPrompts::PrintChoice{}).answerMessage(Answer::Ok);
    f.form->PrintCapturedPages();
    // Rows of 510 twips in about 10500 twips of window: some 20 bars a page, the cost box after.
    const size_t pages = readPdf(f.pdf).pages.size();
    EXPECT_GE(pages, 3u);
    EXPECT_LE(pages, 5u);
    EXPECT_EQ(f.find<QLabel>("Page_Label")->text(), QStringLiteral("Page %1").arg(pages));
}

TEST(CapturePrintout, CancelledPrintDialogPrintsNothing)
{
    ScriptedPrompts prompts;
    FormFixture f(chair());
    f.open();
    prompts.answerPrintDialog(std::nullopt).answerMessage(Answer::Ok);
    f.form->PrintCapturedPages();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("印刷はキャンセルされました"));
    EXPECT_FALSE(QFile::exists(f.pdf));
    EXPECT_TRUE(f.find<QScrollBar>("VScroll1")->isVisible());
}

TEST(CapturePrintout, AWindowGoneDuringAWaitIsNotUsedAgain)
{
    ScriptedPrompts prompts;
    FormFixture f(battens(60));
    f.open();
    prompts.answerPrintDialog(ScriptedPrompts::PrintChoice{});
    Mokuwari_Form* form = f.form.release();
    // The user's close arrives while the printout lets the window's events run.
    QMetaObject::invokeMethod(form, &QObject::deleteLater, Qt::QueuedConnection);
    form->PrintCapturedPages();
    EXPECT_FALSE(QFile::exists(f.pdf)); // the unfinished document was abandoned
}

TEST(CapturePrintout, AWindowClosedDuringAWaitEndsThePrintout)
{
    ScriptedPrompts prompts;
    FormFixture f(battens(60));
    f.open();
    prompts.answerPrintDialog(ScriptedPrompts::PrintChoice{}).answerMessage(Answer::Ok);
    QMetaObject::invokeMethod(f.form.get(), &QWidget::close, Qt::QueuedConnection);
    f.form->PrintCapturedPages();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("印刷はキャンセルされました"));
    EXPECT_FALSE(QFile::exists(f.pdf));
    EXPECT_TRUE(f.find<QWidget>("Picture1(60)")->isVisibleTo(f.form.get())); // the bars are given back
}
