// The toolbar's cutting-list button in the main window: a design without pieces says so;
// otherwise the window shows the plan of the sorted pieces, and closing it rebuilds the
// 3D scene and gives the pieces their parts-list rows again while 色分け is ticked.
#include "mainview_support.h"

#include "cutlist/cuttinglistform.h"
#include "event_wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CuttingListButtonTest : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        design().DesignMaterials[0] = {89, 38, 1820, 398, QStringLiteral("2x4"), QStringLiteral("2")};
        design().DesignMaterials[1] = {89, 19, 1820, 250, QStringLiteral("1x4"), QStringLiteral("1")};
        design().DesignMaterialCount = 2;
        open();
        window->show();
    }
    // Adds pieces as the user does: the add panel, a material, a length, the add button.
    void addPieces()
    {
        const struct { int material; const char* length; } pieces[] = {{0, "300"}, {1, "900"}, {0, "600"}};
        for (const auto& p : pieces)
            addPiece(p.material, QString::fromUtf8(p.length));
        ASSERT_EQ(design().PieceCount, 3);
    }
    // Presses the button; the user looks at the drawn plan and closes the window.
    int barsSeenOnPressing()
    {
        int bars = -1;
        QMetaObject::invokeMethod(
            qApp,
            [&bars] {
                auto* form = dynamic_cast<Mokuwari_Form*>(QApplication::activeModalWidget());
                ASSERT_TRUE(form);
                ASSERT_TRUE(QTest::qWaitFor([form] { return form->built(); }, EventWaitMs));
                bars = form->barCount();
                form->close();
            },
            Qt::QueuedConnection);
        c<QAbstractButton>("Command14")->click();
        return bars;
    }
};

} // namespace

TEST_F(CuttingListButtonTest, DesignWithoutPiecesSaysSo)
{
    addPieces();
    design().setPieceCount(0); // as after deleting every piece: the toolbar stays usable
    prompts.answerMessage(Answer::Ok);
    c<QAbstractButton>("Command14")->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("印刷するものがありません。"));
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(CuttingListButtonTest, ShowsThePlanAndGivesTheRowsBackAfterwards)
{
    addPieces();
    c<QAbstractButton>("Check3")->click(); // colouring by part is on
    rebuilds.clear();
    EXPECT_EQ(barsSeenOnPressing(), 2); // 1x4 900 on one bar, 2x4 600 + 300 on another
    // The parts list sorted the pieces: 1x4 first; closing restored the row numbers.
    EXPECT_EQ(design().Pieces[1].Length, 900);
    EXPECT_EQ(design().Pieces[3].PartsRow, 3);
    EXPECT_FALSE(rebuilds.empty());
    EXPECT_EQ(rebuilds.front(), 3);
}

TEST_F(CuttingListButtonTest, UntickedColouringKeepsTheGroupNumbers)
{
    addPieces();
    EXPECT_EQ(barsSeenOnPressing(), 2);
    EXPECT_EQ(design().Pieces[3].PartsRow, 2); // the 2x4 group
}
