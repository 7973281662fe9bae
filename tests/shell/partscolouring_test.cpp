// The box 色分け (Check3) in the main window: ticking it numbers the parts, puts the piece
// list in the new order and colours the 2D outlines by row; unticking gives the plain
// colours back; a design without pieces says so.
#include "mainview_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Colours no other part of the views uses, for rows 1..3.
constexpr WinColor RowColours[] = {0x00C800, 0xC80064, 0x6400C8};

struct PartsColouringTest : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        for (int r = 1; r <= 3; ++r)
            application.colours.FillColors[r] = RowColours[r - 1];
        open();
        window->show();
        window->layOut();
    }
    // Pixels of a row's colour in both 2D views.
    int pixelsOfRow(int row)
    {
        const QColor colour = toQColor(RowColours[row - 1]);
        int n = 0;
        for (const char* view : {"Picture6", "Picture5"}) {
            const QImage image = c(view)->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y) == colour;
        }
        return n;
    }
    QAbstractButton* check3() { return c<QAbstractButton>("Check3"); }
};

TEST_F(PartsColouringTest, TickingNumbersThePartsAndColoursTheViews)
{
    addPiece(0, QStringLiteral("300"));
    addPiece(1, QStringLiteral("900"));
    addPiece(0, QStringLiteral("600"));
    addPiece(0, QStringLiteral("300"));
    ASSERT_EQ(design().PieceCount, 4);
    c<QListWidget>("List1")->setCurrentRow(2); // the 600 mm piece is current
    ASSERT_EQ(design().CurrentPiece, 3);
    EXPECT_EQ(pixelsOfRow(1) + pixelsOfRow(2) + pixelsOfRow(3), 0);
    rebuilds.clear();

    check3()->click();
    ASSERT_TRUE(check3()->isChecked());
    const float lengths[] = {900, 600, 300, 300};
    const int rows[] = {1, 2, 3, 3};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(design().Pieces[i].Length, lengths[i - 1]);
        EXPECT_EQ(design().Pieces[i].PartsRow, rows[i - 1]);
        // Line k of the piece list names piece k + 1 in the new order.
        const QString line = c<QListWidget>("List1")->item(i - 1)->text();
        EXPECT_TRUE(line.startsWith(QString::number(i)) && line.endsWith(QStringLiteral(" %1").arg(lengths[i - 1])))
            << line.toStdString();
    }
    EXPECT_EQ(document->partsList.PartsListCount, 3);
    EXPECT_EQ(document->partsList.PartsListCounts[3], 2);
    EXPECT_EQ(design().CurrentPiece, 2);
    EXPECT_EQ(c<QListWidget>("List1")->currentRow(), 1);
    EXPECT_EQ(rebuilds, std::vector<int>{4});
    for (int r = 1; r <= 3; ++r)
        EXPECT_GT(pixelsOfRow(r), 0) << "row " << r;

    check3()->click();
    EXPECT_EQ(pixelsOfRow(1) + pixelsOfRow(2) + pixelsOfRow(3), 0);
    EXPECT_EQ(design().Pieces[1].PartsRow, 1); // the rows stay until the next build
    EXPECT_EQ(rebuilds, (std::vector<int>{4, 4}));
}

TEST_F(PartsColouringTest, TheWindowShownAgainDrawsInPlainColours)
{
    addPiece(0, QStringLiteral("300"));
    addPiece(1, QStringLiteral("900"));
    check3()->click();
    ASSERT_GT(pixelsOfRow(1) + pixelsOfRow(2), 0);

    // Back to the start window, then the same pieces open in a new showing.
    const auto numbered = std::make_shared<Design>(design());
    window.reset();
    session.StartMode = 2;
    services.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(false); };
    services.files.LoadDesign = [numbered](MainView& w) {
        w.document().design = *numbered;
        return Status();
    };
    open();
    window->show();
    window->layOut();
    ASSERT_EQ(design().PieceCount, 2);
    EXPECT_FALSE(check3()->isChecked());
    EXPECT_EQ(pixelsOfRow(1) + pixelsOfRow(2) + pixelsOfRow(3), 0);
}

TEST_F(PartsColouringTest, NothingToShowWithoutPieces)
{
    prompts.answerMessage(Answer::Ok);
    rebuilds.clear();
    check3()->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("表示するものがありません。"));
    EXPECT_EQ(document->partsList.PartsListCount, 0);
    EXPECT_TRUE(rebuilds.empty());
}

} // namespace
