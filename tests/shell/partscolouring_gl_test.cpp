// The box 色分け (Check3) as a user meets it with the 3D view drawn: ticking it colours
// the pieces by part in both 2D views and in 3D at once; unticking gives the plain
// colours back at once.
#include "mainview_support.h"

#include "shell/view3dwindow.h"
#include "view3d/engine/direct3drm.h"
#include "event_wait.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb RowOne = qRgb(0, 200, 0); // a green nothing else in the views is drawn in

bool greenish(QRgb p) { return qGreen(p) > 60 && qRed(p) < 40 && qBlue(p) < 40; }

int greenPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += greenish(image.pixel(x, y));
    return n;
}

struct PartsColouringWindow : MainViewFixture {
    void SetUp() override
    {
        if (!engineHasOpenGL())
            GTEST_SKIP() << "no OpenGL context can be made here (run under Xvfb)";
        MainViewFixture::SetUp();
        services.view3d = view3DServices();
        application.colours.FillColors[1] = fromQColor(QColor(RowOne));
        open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), EventWaitMs));
        for (int i = 0; i < 3; ++i)
            addPiece(0, QStringLiteral("900"));
        ASSERT_EQ(design().PieceCount, 3);
    }
    void TearDown() override
    {
        if (engineHasOpenGL())
            MainViewFixture::TearDown();
    }
    int green2D() { return greenPixels(c("Picture6")->grab().toImage()) + greenPixels(c("Picture5")->grab().toImage()); }
    int green3D() { return greenPixels(Engine3D().Image()); }
};

TEST_F(PartsColouringWindow, TickAndUntickColourEveryViewAtOnce)
{
    ASSERT_EQ(green2D(), 0);
    ASSERT_EQ(green3D(), 0);
    auto* box = c<QAbstractButton>("Check3");
    box->click();
    EXPECT_GT(green2D(), 0);
    EXPECT_GT(green3D(), 100);
    box->click();
    EXPECT_EQ(green2D(), 0);
    EXPECT_EQ(green3D(), 0);
}

TEST_F(PartsColouringWindow, TickingDropsTheTransparency)
{
    c<QAbstractButton>("Check1")->click(); // 透過
    ASSERT_DOUBLE_EQ(window->state().MeshAlpha, 0.6);
    c<QAbstractButton>("Check3")->click();
    EXPECT_DOUBLE_EQ(window->state().MeshAlpha, 1.0);
    EXPECT_TRUE(c<QAbstractButton>("Check1")->isChecked()); // the box stays as it was
}

} // namespace
