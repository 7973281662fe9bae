// The assembly material list: its rows in fixed fields, the window filled once at its
// first showing, and the print button that prints the window and closes it.
#include "cutlist/materiallistform.h"
#include "language_scope.h"
#include "pdf_facts.h"
#include "plan_fixture.h"
#include "platform/printers.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(MaterialList, RowsInFixedFieldsThatWidenForLongNumbers)
{
    LanguageScope jp;
    // The sizes print as thickness, width, length. The first material takes the fixture's defaults
    // of 38 and 89; the last has decimals in both.
    auto d = makePlanDesign({{"2x4", 1820, 398}, {"Plywood panel 12", 1820, 1280, 910, 12}, {"hp", 1820, 10, 89.5, 19.05}},
                            {{0, 455}, {1, 1234.5f}, {2, 600}});
    struct Case { const char* name; int piece; const char* expected; };
    // The name field is 12 characters, so "Plywood panel 12" loses its last four. Numbers are not
    // cut: 1234.5 needs more than its field, and that row comes out one character longer than the
    // other two.
    const Case cases[] = {
        {"plain", 1, "  1  2x4              38mm x   89mm x    455mm  "},
        {"long name cut to 12, a long length shown whole", 2, "  2  Plywood pane     12mm x  910mm x  1234.5mm  "},
        {"decimals as the value needs", 3, "  3  hp            19.05mm x 89.5mm x    600mm  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(materialListRow(*d, c.piece), QString::fromUtf8(c.expected));
    }
}

TEST(MaterialList, FilledOnceAtTheFirstShowing)
{
    // Declared first, so the texts are there before the window is made and until after it is gone.
    LanguageScope jp;
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {{0, 455}, {0, 600}});
    AppSession session;
    session.DesignTitle = QStringLiteral("bench");
    List_Form form(*d, session, nullptr);
    form.show();
    // Checked straight after show() with no waiting: the rows are filled within the first showing.
    ASSERT_TRUE(form.filled());
    // Label4(0) is the heading, so piece n stands in Label4(n), and Label4(2) is the piece of 600.
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("Label4(0)"))->text().startsWith(QStringLiteral("No.  材料名")));
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("Label4(2)"))->text().contains(QStringLiteral("600mm")));
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("Label4(2)"))->isVisible());
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("作品名"))->text(), QStringLiteral("bench"));
    d->Pieces[2].Length = 700; // a later showing changes nothing
    form.hide();
    form.show();
    EXPECT_TRUE(form.findChild<QLabel*>(QStringLiteral("Label4(2)"))->text().contains(QStringLiteral("600mm")));

    // With no pieces the heading is still made, but no row label. findChild gives null for a name
    // that does not exist.
    auto empty = makePlanDesign({{"2x4", 1820, 398}}, {});
    List_Form none(*empty, session, nullptr);
    none.show();
    EXPECT_TRUE(none.findChild<QLabel*>(QStringLiteral("Label4(0)")));
    EXPECT_FALSE(none.findChild<QLabel*>(QStringLiteral("Label4(1)")));
}

TEST(MaterialList, PrintButtonPrintsEveryRowAndCloses)
{
    LanguageScope jp;
    // Declared before the printers and the form, so the folder that takes the PDF is removed after
    // both are gone.
    QTemporaryDir dir;
    Printers printers{QStringList{}};
    // With an empty printer list, the PDF file is the only output set here.
    printers.setPdfOutput(dir.filePath(QStringLiteral("list.pdf")));
    std::vector<TestPiece> many(80, TestPiece{0, 455});
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {});
    // makePlanDesign takes its pieces as a braced list, too long to write out for 80, so the
    // records are filled directly. PieceCount must then be set by hand, or the list would count no
    // pieces.
    for (int n = 1; n <= 80; ++n)
        d->Pieces[n] = PieceRecord{.Length = 455, .MaterialIndex = 0};
    d->PieceCount = 80;
    AppSession session;
    List_Form form(*d, session, &printers);
    form.show();
    // mouseClick delivers its events before it returns, so the closed window and its result can be
    // read on the next lines.
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The window holds about 18 rows; the other 62 follow on two more pages.
    EXPECT_EQ(readPdf(dir.filePath(QStringLiteral("list.pdf"))).pages.size(), 3u);
}
