// The printer choice window through its controls: the list, the answer, the page setup,
// and the keys and close that must not print.
#include "platform/printerdialog.h"
#include "scripted_prompts.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PrinterDialogTest : public ::testing::Test {
protected:
    Printers printers{QStringList{QStringLiteral("Office"), QStringLiteral("Hall"), QStringLiteral("Office")}};

    QComboBox* combo(Dialog1& d) { return d.findChild<QComboBox*>(QStringLiteral("Combo1")); }
    void press(Dialog1& d, const char* name) { QTest::mouseClick(d.findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton); }
    // A name picked from the drop-down list, as the user does it.
    void pick(Dialog1& d, int index)
    {
        combo(d)->setCurrentIndex(index);
        emit combo(d)->activated(index);
    }
};

TEST_F(PrinterDialogTest, OpensWithThePrintersAndTheCurrentOne)
{
    Dialog1 d(printers);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("プリンターの選択と用紙設定"));
    ASSERT_EQ(combo(d)->count(), 4);
    EXPECT_EQ(combo(d)->itemText(3), QStringLiteral("PDF"));
    EXPECT_EQ(combo(d)->currentText(), QStringLiteral("PDF"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    for (auto* b : d.findChildren<QPushButton*>())
        EXPECT_FALSE(b->autoDefault() || b->isDefault()) << b->objectName().toStdString();
}

TEST_F(PrinterDialogTest, StartWithoutTouchingKeepsTheCurrentPrinter)
{
    printers.PrinterDialogResult = -1;
    Dialog1 d(printers);
    d.show();
    press(d, "Command1");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printers.PrinterDialogResult, 0);
    EXPECT_EQ(printers.currentName(), QStringLiteral("PDF"));
}

TEST_F(PrinterDialogTest, CancelAfterPickingKeepsThePickedPrinter)
{
    Dialog1 d(printers);
    d.show();
    pick(d, 1);
    EXPECT_EQ(printers.currentName(), QStringLiteral("Hall"));
    press(d, "CancelButton");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printers.PrinterDialogResult, -1);
    EXPECT_EQ(printers.currentIndex(), 1);
    // The next showing lists the printers anew and shows the one chosen.
    Dialog1 again(printers);
    EXPECT_EQ(combo(again)->count(), 4);
    EXPECT_EQ(combo(again)->currentText(), QStringLiteral("Hall"));
}

TEST_F(PrinterDialogTest, TypedNamesChooseTheLastOfEqualNamesOrNothing)
{
    Dialog1 d(printers);
    d.show();
    combo(d)->setEditText(QStringLiteral("Office"));
    press(d, "Command1");
    EXPECT_EQ(printers.currentIndex(), 2);

    Dialog1 other(printers);
    other.show();
    combo(other)->setEditText(QStringLiteral("office")); // names are compared case by case
    press(other, "Command1");
    EXPECT_EQ(printers.currentIndex(), 2);
    EXPECT_EQ(printers.PrinterDialogResult, 0);
}

TEST_F(PrinterDialogTest, EnterAndEscapeDoNothingAndClosingCancels)
{
    Dialog1 d(printers);
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(combo(d), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(printers.PrinterDialogResult, 0);
    d.close(); // the window manager's close
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(printers.PrinterDialogResult, -1);
}

TEST_F(PrinterDialogTest, PropertiesSetUpThePageOfTheNamedPrinter)
{
    ScriptedPrompts script;
    QPageLayout landscape = printers.pageLayout(1);
    landscape.setOrientation(QPageLayout::Landscape);
    script.answerPageSetup(landscape).answerPageSetup(std::nullopt);
    Dialog1 d(printers);
    d.show();
    combo(d)->setEditText(QStringLiteral("Hall"));
    press(d, "OKButton");
    EXPECT_EQ(script.lastText(), QStringLiteral("Hall"));
    EXPECT_EQ(printers.pageLayout(1).orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printers.currentName(), QStringLiteral("PDF")); // the current printer stays
    EXPECT_TRUE(d.isVisible());
    press(d, "OKButton"); // cancelled: the page stays as it was
    EXPECT_EQ(printers.pageLayout(1).orientation(), QPageLayout::Landscape);
    combo(d)->setEditText(QStringLiteral("Nobody")); // no such printer: nothing is asked
    press(d, "OKButton");
    EXPECT_EQ(script.asked().size(), 2u);
}

} // namespace
