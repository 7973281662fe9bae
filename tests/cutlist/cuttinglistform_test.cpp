// The cutting-list window as a user meets it: the plan drawn after the window appears,
// bars with their labels, the cost box, scrolling to the end, pieces set aside.
#include "form_fixture.h"
#include "pdf_facts.h"
#include "scripted_prompts.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

TEST(CuttingListWindow, DrawsBarsLabelsAndCostAfterAppearing)
{
    FormFixture f(chair());
    f.open();
    // 1x4: 420 * 3 + 380 = 1640 on one bar; 2x4: 800 + 800 on one, 450 + 450 + 400 on a second.
    ASSERT_EQ(f.form->barCount(), 3);
    EXPECT_EQ(f.find<QLabel>("No_Label(3)")->text(), QStringLiteral("3"));
    EXPECT_TRUE(f.find<QLabel>("Label2(1)")->isVisible());
    EXPECT_TRUE(f.find<QLabel>("Label2(2)")->isVisible());
    EXPECT_FALSE(f.find<QLabel>("Label2(3)")->isVisible());
    EXPECT_EQ(f.find<QLabel>("Label3(2)")->text(), QStringLiteral("38mmx89mm"));
    const auto* bar1 = f.find<BarWidget>("Picture1(1)");
    ASSERT_EQ(bar1->pieces().size(), 4u);
    EXPECT_EQ(bar1->pieces()[3].label, QStringLiteral(" (2) 380"));
    EXPECT_GT(f.find<QWidget>("Picture1(3)")->y(), f.find<QWidget>("Picture1(2)")->y());
    const auto& lines = f.find<CostBox>("Picture3")->lines();
    ASSERT_EQ(lines.size(), 5u); // heading, two materials, rule, total
    EXPECT_TRUE(lines[4].runs[0].text.endsWith(QStringLiteral("材料代合計　１，０４６")));
    EXPECT_EQ(f.design->Pieces[1].PartsRow, 1); // the window leaves group numbers
    EXPECT_EQ(f.design->Pieces[9].PartsRow, 2);
    EXPECT_EQ(f.session.DesignTitle, QStringLiteral("None"));
    EXPECT_EQ(f.find<QLabel>("S_NAME")->text(), QStringLiteral("None"));
}

TEST(CuttingListWindow, PrintButtonPrintsThePlanAfterThePrinterChoice)
{
    ScriptedPrompts prompts;
    FormFixture f(chair());
    f.open();
    for (int n = 1; n <= f.design->PieceCount; ++n)
        f.design->Pieces[n].PartsRow = 77;
    prompts.answerPrinter(std::nullopt);
    QTest::mouseClick(f.find<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(f.pdf)); // cancelled: nothing printed, no piece changed
    EXPECT_EQ(f.design->Pieces[1].PartsRow, 77);

    prompts.answerPrinter(QStringLiteral("PDF"));
    QTest::mouseClick(f.find<QPushButton>("Command2"), Qt::LeftButton);
    const PdfFacts facts = readPdf(f.pdf);
    ASSERT_EQ(facts.pages.size(), 1u);
    EXPECT_TRUE(facts.pages[0].text().contains(QStringLiteral("None")));
    EXPECT_EQ(f.design->Pieces[1].PartsRow, 1);
}

TEST(CuttingListWindow, ScrollsToTheTotalOfATallPlan)
{
    // 120 bars of battens run far past the designed 32767 twips of scrolling.
    std::vector<TestPiece> pieces(120, TestPiece{0, 1820});
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {});
    for (size_t i = 0; i < pieces.size(); ++i) {
        d->Pieces[i + 1].Length = 1820;
        d->Pieces[i + 1].MaterialIndex = 0;
    }
    d->PieceCount = 120;
    FormFixture f(std::move(d));
    f.open();
    auto* scroll = f.find<QScrollBar>("VScroll1");
    EXPECT_GT(scroll->maximum(), 32767);
    scroll->triggerAction(QAbstractSlider::SliderToMaximum);
    const auto* box = f.find<QWidget>("Picture3");
    const QPoint bottom = box->mapTo(f.form.get(), QPoint(0, box->height()));
    EXPECT_LE(bottom.y(), f.form->height());
    EXPECT_GE(bottom.y(), 0);
}

TEST(CuttingListWindow, PieceLongerThanItsStockIsReportedAndListed)
{
    ScriptedPrompts prompts;
    prompts.answerMessage(Answer::Ok);
    FormFixture f(makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250}}, {{1, 2400}, {1, 900}, {0, 600}}),
                  LanguageScope::English);
    f.open();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("(1) 1x4  2400mm")));
    EXPECT_EQ(f.form->barCount(), 2); // the other materials are planned normally
    const auto& lines = f.find<CostBox>("Picture3")->lines();
    EXPECT_EQ(lines.back().runs[0].text, QStringLiteral(" (1) 1x4  2400mm"));
}

TEST(CuttingListWindow, PiecesOfAMaterialWithoutStockLengthAreToldToNeedOne)
{
    struct Case {
        LanguageScope::Edition edition;
        const char *tooLong, *noStock;
    } cases[] = {
        {LanguageScope::Japanese, "定尺より長いため材料取りできない部材（材料代に含まれません）:",
         "最大長のない材料の部材（「材料の登録・変更」で入れてください）:"},
        {LanguageScope::English, "Pieces longer than their stock length (not in the material cost):",
         "Pieces whose material has no stock length (set one with Edit materials):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noStock);
        ScriptedPrompts prompts;
        prompts.answerMessage(Answer::Ok);
        // 1x4 has no stock length; the 2x4 piece of 2400 is longer than its 1820.
        FormFixture f(makePlanDesign({{"2x4", 1820, 398}, {"1x4", 0, 250}}, {{1, 600}, {0, 2400}, {0, 900}}), c.edition);
        f.open();
        const QStringList expected{QString::fromUtf8(c.tooLong), QStringLiteral(" (2) 2x4  2400mm"),
                                   QString::fromUtf8(c.noStock), QStringLiteral(" (1) 1x4  600mm")};
        EXPECT_EQ(prompts.lastText(), expected.join(QLatin1Char('\n')));
        const auto& lines = f.find<CostBox>("Picture3")->lines();
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[lines.size() - 2].runs[0].text, expected[2]);
    }
}

TEST(CuttingListWindow, MaterialSizeOfAWideBoardFitsItsLabel)
{
    FormFixture f(makePlanDesign({{"ply", 1820, 2500, 900, 12}}, {{0, 1800}}), LanguageScope::English);
    f.open();
    const auto* size = f.find<QLabel>("Label3(1)");
    EXPECT_EQ(size->text(), QStringLiteral("12mmx900mm"));
    // A framed label starts its text half an "x" inside the frame.
    const QFontMetrics fm(size->font());
    EXPECT_LE(fm.horizontalAdvance(QLatin1Char('x')) / 2 + fm.horizontalAdvance(size->text()), size->contentsRect().width());
}

TEST(CuttingListWindow, AMaterialNamedLikeMarkupIsShownAsWritten)
{
    // A name too long for its label, cut short there and whole in the tooltip and the
    // screen reader's name.
    const char* name = "<h1 style=font-size:150px>Oak & ash, planed on four sides";
    FormFixture f(makePlanDesign({{name, 1820, 2500, 89, 38}}, {{0, 1000}}));
    f.open();
    const auto* label = f.find<QLabel>("Label2(1)");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    ASSERT_FALSE(label->toolTip().isEmpty()) << "the name was not cut short";
    QTextDocument tip;
    if (Qt::mightBeRichText(label->toolTip()))
        tip.setHtml(label->toolTip());
    else
        tip.setPlainText(label->toolTip());
    EXPECT_EQ(tip.toPlainText(), QString::fromUtf8(name));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(QAccessible::Name), QString::fromUtf8(name));
    EXPECT_EQ(read->text(QAccessible::Description), QString::fromUtf8(name));
}

TEST(CuttingListWindow, ALanguageFilesTitleIsShownAndPrintedAsWritten)
{
    // A "[*]", which Qt takes for the mark of a changed document, and a "&".
    ScriptedPrompts prompts;
    FormFixture f(chair(), LanguageScope::English);
    const QString title = QStringLiteral("Kurvast [*] &a");
    f.language.texts().LanguageTable[222][1] = title;
    f.open();
    ASSERT_TRUE(f.form->windowHandle());
    EXPECT_EQ(f.form->windowHandle()->title().toStdString(), title.toStdString());
    // The printout of the window's pictures is named by its title.
    prompts.answerPrintDialog(ScriptedPrompts::PrintChoice{}).answerMessage(Answer::Ok);
    f.form->PrintCapturedPages();
    EXPECT_EQ(readPdf(f.pdf).title.toStdString(), title.toStdString());
}

TEST(CuttingListWindow, ThinMaterialGetsBarsAsTallAsTheSizeLabel)
{
    FormFixture f(makePlanDesign({{"lath", 1820, 100, 10, 5}}, {{0, 1000}}));
    f.open();
    EXPECT_EQ(f.find<QWidget>("Picture1(1)")->height(), f.find<QWidget>("Label3(1)")->height());
    EXPECT_EQ(f.find<BarWidget>("Picture1(1)")->pieces()[0].pointSize, 10);
}
