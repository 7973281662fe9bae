// The photos and the assembly button in the main window as a user meets them: photos
// taken with the panel's buttons, stored by the save, and back in the buffers and the
// thumbnails when the design is opened again.
#include "mainview_support.h"

#include "model/capacities.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/mainviewfiles.h"
#include "shell/view3dwindow.h"
#include "view3d/engine/direct3drm.h"
#include "event_wait.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the main window with button clicks and scripted prompt answers, then compares the photo
// files on disk with the document's buffers and the thumbnails. The session and a temporary folder
// carry a design from one window to the next: a test saves, sets session.DesignFileName and opens
// a second window. Start mode 1 is used for a new design and 2 to open the named file. Photos lie
// in the folder's "img" subfolder under the design's title and a number from 0 to 2.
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
        // Default values first, so that only the fields set below differ from a new session.
        session = AppSession{};
        session.DesignFolder = folder;
        session.DesignTitle = QStringLiteral("chair");
        QDir().mkpath(folder);
        QDir().mkpath(UserFolder());
    }
    // TearDown also runs after a skipped SetUp. The skip returns before the base fixture is set
    // up, so the same check keeps the base from being torn down without it.
    void TearDown() override
    {
        if (engineHasOpenGL())
            MainViewFixture::TearDown();
    }
    void openWindow(int16_t startMode)
    {
        // The old window is destroyed before the next one is built. The new one opens with the
        // start mode set here, so the session must be complete before this call.
        window.reset();
        session.StartMode = startMode;
        open().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), EventWaitMs));
    }
    void addPiece(const char* length) { MainViewFixture::addPiece(1, QString::fromUtf8(length)); }
    // The answers are queued before the click, because the click returns only when the save has
    // run. With `again` a third answer follows the file name, for the question about replacing the
    // file.
    void save(bool again = false)
    {
        prompts.answerMessage(Answer::Yes).answerSaveFile(QDir(folder).filePath(QStringLiteral("chair.dtf")));
        if (again)
            prompts.answerMessage(Answer::Ok); // the file is replaced
        c<QAbstractButton>("save_btn")->click();
    }
    // A missing or unreadable file gives a null image, so isNull() serves as the check that no
    // photo was written.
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
    // Photos 0 and 2 are taken and 1 is left out, so a photo stored under a shifted number would
    // show.
    c<QAbstractButton>("Command3(0)")->click();
    c<QAbstractButton>("Command3(2)")->click();
    EXPECT_EQ(photo(0).size(), viewSize()) << "a photo button writes the whole view";
    EXPECT_FALSE(c<QLabel>("Image1(2)")->pixmap().isNull());
    EXPECT_TRUE(c<QLabel>("Image1(1)")->pixmap().isNull());

    // Read into memory before the save, which may write the file again.
    const QImage taken = photo(2);
    save();
    EXPECT_EQ(photo(0).size(), viewSize()) << "the save stores the whole photo, not a corner";
    EXPECT_TRUE(photo(1).isNull()) << "photo 1 was never taken";
    EXPECT_EQ(photo(2), taken);
    const QImage stored = photo(2);

    // Opened again in a new window: thumbnails and buffers hold the stored photos, and
    // a save writes the same pictures back even where the files had gone.
    session.DesignFileName = QStringLiteral("chair.dtf");
    openWindow(2);
    EXPECT_EQ(window->document().PhotoTaken, (std::array<bool, 3>{true, false, true}));
    EXPECT_FALSE(c<QLabel>("Image1(0)")->pixmap().isNull());
    EXPECT_TRUE(window->document().PhotoBuffers[1].isNull());
    // With the file gone, the picture can only come back from the buffer filled at the open.
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("img/chairimg2.bmp"))));
    save(true);
    EXPECT_EQ(photo(2), stored);
}

// No photo button is clicked here: the save itself makes photo 0 and its thumbnail, yet does not
// mark it as taken, and Check3 is off again afterwards.
TEST_F(AssemblyWindow, TheFirstSaveTakesPhotoZeroAndTheColouringComesBack)
{
    openWindow(1);
    addPiece("910");
    save();
    EXPECT_EQ(photo(0).size(), viewSize());
    EXPECT_FALSE(window->document().PhotoTaken[0]) << "the next save takes it again";
    EXPECT_FALSE(c<QAbstractButton>("Check3")->isChecked());
    EXPECT_FALSE(c<QLabel>("Image1(0)")->pixmap().isNull());
}

// A photo button writes at once only under a title that is no other design's: a new
// design given a saved design's title, or the newer file refused at the open, must
// leave that design's photo alone until the user confirms the overwrite.
TEST_F(AssemblyWindow, APhotoNeverReplacesAnotherDesignsPhoto)
{
    openWindow(1);
    addPiece("910");
    save(); // the saved design "chair"
    window.reset();
    const QByteArray chairFile = readWholeFile(QDir(folder).filePath(QStringLiteral("chair.dtf")), FileLimit::Design).value();
    // A plain blue picture of 64 by 48 is easy to tell from a photo of the view, so comparing with
    // it shows whether a file was overwritten.
    QImage stored(64, 48, QImage::Format_RGB32);
    stored.fill(Qt::blue);

    enum class Start { FreshTitle, SavedTitle, Opened, OpenedSavedAsBench, RefusedNewerFile };
    struct Case {
        const char* name;
        Start start;
        const char* photoFile;  // where photo 1 goes once it is written
        bool writtenAtOnce;
    } cases[] = {
        {"a new design with a fresh title", Start::FreshTitle, "img/stoolimg1.bmp", true},
        {"a new design with a saved design's title", Start::SavedTitle, "img/chairimg1.bmp", false},
        {"the design opened", Start::Opened, "img/chairimg1.bmp", true},
        {"the design opened and saved as another", Start::OpenedSavedAsBench, "img/benchimg1.bmp", true},
        {"a newer file refused at the open", Start::RefusedNewerFile, "img/chairimg1.bmp", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from the same files. Without this a "bench.dtf" or a photo left by the
        // case before could change what counts as another design's title.
        QDir(QDir(folder).filePath(QStringLiteral("img"))).removeRecursively();
        QDir().mkpath(QDir(folder).filePath(QStringLiteral("img")));
        for (const QString& f : QDir(folder).entryList(QDir::Files))
            QFile::remove(QDir(folder).filePath(f));
        QByteArray file = chairFile;
        // The added first line is what makes the open refuse the file as newer; the rest is the
        // saved design unchanged.
        if (k.start == Start::RefusedNewerFile)
            file = "\"V300\"\r\n" + chairFile;
        ASSERT_TRUE(writeFileAtomically(QDir(folder).filePath(QStringLiteral("chair.dtf")), file).ok());
        // All three of the chair's photos are laid down, so that the check of photo 0 below and
        // the final count of files have something to go by.
        for (int p = 0; p < 3; ++p)
            ASSERT_TRUE(stored.save(QDir(folder).filePath(QStringLiteral("img/chairimg%1.bmp").arg(p)), "BMP"));
        session.DesignFolder = folder;
        session.DesignTitle = QLatin1String(k.start == Start::FreshTitle ? "stool" : "chair");
        session.DesignFileName = QStringLiteral("chair.dtf");
        const bool opens = k.start == Start::Opened || k.start == Start::OpenedSavedAsBench;
        if (k.start == Start::RefusedNewerFile)
            prompts.answerMessage(Answer::Ok); // the newer file opens as a new design
        // The refused file also starts in mode 2, since the refusal happens during the open. It
        // then goes on as a new design, which is why it gets a piece below like the two started in
        // mode 1.
        openWindow(opens || k.start == Start::RefusedNewerFile ? 2 : 1);
        if (!opens)
            addPiece("455");
        // Saving under another name moves the design to the title "bench", so the next photo must
        // go to "benchimg1.bmp" and leave the chair's files alone.
        if (k.start == Start::OpenedSavedAsBench) {
            prompts.answerMessage(Answer::Yes).answerSaveFile(QDir(folder).filePath(QStringLiteral("bench.dtf")));
            c<QAbstractButton>("save_btn")->click();
        }
        c<QAbstractButton>("Command11")->click();
        c<QAbstractButton>("Command3(1)")->click();
        const QString written = QDir(folder).filePath(QLatin1String(k.photoFile));
        // Existing is not enough, because the chair's photo 1 is there from the start as the blue
        // picture. For "stool" and "bench" the file appears only when the button writes it.
        EXPECT_EQ(QFileInfo::exists(written) && QImage(written) != stored, k.writtenAtOnce) << "after the photo";
        EXPECT_FALSE(c<QLabel>("Image1(1)")->pixmap().isNull()) << "the thumbnail shows the photo";
        EXPECT_TRUE(window->document().PhotoTaken[1]);
        EXPECT_EQ(QImage(QDir(folder).filePath(QStringLiteral("img/chairimg0.bmp"))), stored);
        // Only the saved title and the refused newer file go on; for them the photo has so far
        // been held in the window alone.
        if (k.writtenAtOnce)
            continue;
        EXPECT_EQ(QImage(written), stored) << "the other design's photo is untouched";

        // A No to the first question ends the save, so no file name is queued.
        prompts.answerMessage(Answer::No);
        c<QAbstractButton>("save_btn")->click();
        EXPECT_EQ(QImage(written), stored) << "after declining the save";
        prompts.answerMessage(Answer::Yes).answerSaveFile(QDir(folder).filePath(QStringLiteral("chair.dtf")));
        // The Cancel answers the question about replacing "chair.dtf". The file dialog then comes
        // up again, and the empty answer closes it.
        prompts.answerMessage(Answer::Cancel).answerSaveFile(std::nullopt);
        c<QAbstractButton>("save_btn")->click();
        EXPECT_EQ(QImage(written), stored) << "after declining the overwrite";
        save(true);
        EXPECT_EQ(QImage(written).size(), viewSize()) << "after confirming the overwrite";
        // Still three files: the confirmed save replaces the photo in place and adds none.
        EXPECT_EQ(QDir(QDir(folder).filePath(QStringLiteral("img"))).entryList(QDir::Files).size(), 3);
    }
}

TEST_F(AssemblyWindow, APhotoOpenedInAnotherLetterCaseIsSavedUnderItsOwnName)
{
    openWindow(1);
    addPiece("910");
    save();
    const QDir img(QDir(folder).filePath(QStringLiteral("img")));
    // Only the case of the letters changes. On a file system that tells cases apart, a save under
    // the usual name would leave two files, which the list below would show.
    ASSERT_TRUE(QFile::rename(img.filePath(QStringLiteral("chairimg0.bmp")), img.filePath(QStringLiteral("chairImg0.BMP"))));
    session.DesignFileName = QStringLiteral("chair.dtf");
    openWindow(2);
    EXPECT_TRUE(window->document().PhotoTaken[0]);
    c<QAbstractButton>("Command11")->click();
    c<QAbstractButton>("Command3(0)")->click();
    save(true);
    EXPECT_EQ(img.entryList(QDir::Files), QStringList{QStringLiteral("chairImg0.BMP")});
    EXPECT_EQ(QImage(img.filePath(QStringLiteral("chairImg0.BMP"))).size(), viewSize());
}

TEST_F(AssemblyWindow, ASaveRefusedForAFolderOfItsNameWritesNoPhoto)
{
    openWindow(1);
    addPiece("910");
    c<QAbstractButton>("Command11")->click();
    c<QAbstractButton>("Command3(1)")->click(); // "chair" is no design's yet: written at once
    ASSERT_TRUE(QDir().mkpath(QDir(folder).filePath(QStringLiteral("d.dtf"))));
    prompts.answerMessage(Answer::Yes).answerSaveFile(QDir(folder).filePath(QStringLiteral("d.dtf")));
    prompts.answerMessage(Answer::Ok).answerSaveFile(std::nullopt); // told that the name is a folder
    c<QAbstractButton>("save_btn")->click();
    // The list must hold this one name: neither a photo 0, which a first save would take, nor any
    // photo under the refused name may appear.
    EXPECT_EQ(QDir(QDir(folder).filePath(QStringLiteral("img"))).entryList(QDir::Files),
              QStringList{QStringLiteral("chairimg1.bmp")});
}

TEST_F(AssemblyWindow, CancelHidesThePanelAndGivesThePlainColoursBack)
{
    openWindow(1);
    addPiece("910");
    c<QAbstractButton>("Command11")->click();
    ASSERT_TRUE(c("pict_up")->isVisible());
    // Opening the panel had switched Check3 on. With it already off, the cancel must still end in
    // plain colours and not flip the colouring on again.
    c<QAbstractButton>("Check3")->click(); // colouring off while the panel is open
    c<QAbstractButton>("Command28")->click();
    EXPECT_FALSE(c("pict_up")->isVisible());
    EXPECT_FALSE(window->state().ColourByPart);
}

} // namespace
