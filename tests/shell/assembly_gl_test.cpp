// The photos and the assembly button in the main window as a user meets them: photos
// taken with the panel's buttons, stored by the save, and back in the buffers and the
// thumbnails when the design is opened again.
#include "mainview_support.h"

#include "platform/folders.h"
#include "platform/twips.h"
#include "shell/mainviewfiles.h"
#include "shell/view3dwindow.h"
#include "view3d/engine/direct3drm.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct AssemblyWindow : MainViewFixture {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("data"));

    void SetUp() override
    {
        if (!engineHasOpenGL())
            GTEST_SKIP() << "no OpenGL context can be made here (run under Xvfb)";
        MainViewFixture::SetUp();
        services.view3d = view3DServices();
        services.files = fileServices();
        session() = AppSession{};
        session().DesignFolder = folder;
        session().DesignTitle = QStringLiteral("chair");
        QDir().mkpath(folder);
        QDir().mkpath(UserFolder());
    }
    void TearDown() override
    {
        if (engineHasOpenGL())
            MainViewFixture::TearDown();
    }
    void openWindow(int16_t startMode)
    {
        window.reset();
        session().StartMode = startMode;
        open().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void addPiece(const char* length) { MainViewFixture::addPiece(1, QString::fromUtf8(length)); }
    void save(bool again = false)
    {
        prompts.answerMessage(Answer::Yes).answerSaveFile(QDir(folder).filePath(QStringLiteral("chair.dtf")));
        if (again)
            prompts.answerMessage(Answer::Ok); // the file is replaced
        c<QAbstractButton>("save_btn")->click();
    }
    QImage photo(int k) const { return QImage(QDir(folder).filePath(QStringLiteral("img/chairimg%1.bmp").arg(k))); }
    QSize viewSize() { return c("Picture1")->contentsRect().size(); }
};

TEST_F(AssemblyWindow, PhotosAreStoredBySaveAndComeBackWithTheDesign)
{
    openWindow(1);
    addPiece("910");
    addPiece("455.5");
    c<QAbstractButton>("Command11")->click();
    EXPECT_TRUE(c("pict_up")->isVisible());
    EXPECT_TRUE(c<QAbstractButton>("Check3")->isChecked());
    c<QAbstractButton>("Command3(0)")->click();
    c<QAbstractButton>("Command3(2)")->click();
    EXPECT_EQ(photo(0).size(), viewSize()) << "a photo button writes the whole view";
    EXPECT_FALSE(c<QLabel>("Image1(2)")->pixmap().isNull());
    EXPECT_TRUE(c<QLabel>("Image1(1)")->pixmap().isNull());

    const QImage taken = photo(2);
    save();
    EXPECT_EQ(photo(0).size(), viewSize()) << "the save stores the whole photo, not a corner";
    EXPECT_TRUE(photo(1).isNull()) << "photo 1 was never taken";
    EXPECT_EQ(photo(2), taken);
    const QImage stored = photo(2);

    // Opened again in a new window: thumbnails and buffers hold the stored photos, and
    // a save writes the same pictures back even where the files had gone.
    session().DesignFileName = QStringLiteral("chair.dtf");
    openWindow(2);
    EXPECT_EQ(window->state().PhotoTaken, (std::array<bool, 3>{true, false, true}));
    EXPECT_FALSE(c<QLabel>("Image1(0)")->pixmap().isNull());
    EXPECT_TRUE(window->state().PhotoBuffers[1].isNull());
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("img/chairimg2.bmp"))));
    save(true);
    EXPECT_EQ(photo(2), stored);
}

TEST_F(AssemblyWindow, TheFirstSaveTakesPhotoZeroAndTheColouringComesBack)
{
    openWindow(1);
    addPiece("910");
    save();
    EXPECT_EQ(photo(0).size(), viewSize());
    EXPECT_FALSE(window->state().PhotoTaken[0]) << "the next save takes it again";
    EXPECT_FALSE(c<QAbstractButton>("Check3")->isChecked());
    EXPECT_FALSE(c<QLabel>("Image1(0)")->pixmap().isNull());
}

TEST_F(AssemblyWindow, CancelHidesThePanelAndGivesThePlainColoursBack)
{
    openWindow(1);
    addPiece("910");
    c<QAbstractButton>("Command11")->click();
    ASSERT_TRUE(c("pict_up")->isVisible());
    c<QAbstractButton>("Check3")->click(); // colouring off while the panel is open
    c<QAbstractButton>("Command28")->click();
    EXPECT_FALSE(c("pict_up")->isVisible());
    EXPECT_FALSE(window->state().ColourByPart);
}

} // namespace
