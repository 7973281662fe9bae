// Photos of the 3D view: the files a photo button and the save write, the buffer the
// save stores, and what a missing device or a failed write leaves.
#include "cutlist/snapshots.h"
#include "platform/filecause.h"

#include "scripted_prompts.h"
#include "short_write.h"
#include "language_scope.h"
#include "app_tables.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, QColor c)
{
    QImage im(size, QImage::Format_RGB32);
    im.fill(c);
    return im;
}

// The members are made in the order they are declared, so home must stay above folder, whose path
// is built from it. Each test gets a fixture of its own, with an empty folder and nothing taken.
struct SnapshotFixture : ::testing::Test {
    AppTables application;
    LanguageScope japanese{LanguageScope::Japanese};
    QTemporaryDir home;
    QString folder = home.filePath(QStringLiteral("designs/chairs"));
    std::array<bool, 3> taken{};
    std::array<QImage, 3> buffers;
    // Smaller than the 400 x 200 view on purpose, so the part of a photo that the picture does not
    // cover can be checked.
    QImage rendered = filled(QSize(300, 150), Qt::red);
    QStringList calls;
    std::array<QImage, 3> thumbnails;
    bool colourByPart = false;
    bool titleIsOwn = true; // no other design's photos carry the title

    // The context works on the fixture's own members: the functions read them when called, and
    // taken and buffers are shared. A test may therefore change rendered or a buffer after it has
    // made the context. The context must not outlive the fixture.
    SnapshotContext context()
    {
        SnapshotContext c{std::span<bool, 3>(taken), buffers};
        c.photoFile = [this](int k) { return folder + QStringLiteral("/img/chairimg%1.bmp").arg(k); };
        c.writeAtOnce = [this] { return titleIsOwn; };
        c.viewSize = [] { return QSize(400, 200); };
        c.renderedImage = [this] { return rendered; };
        c.rebuildAndRender = [this] { calls << QStringLiteral("rebuild"); };
        c.BuildPartsList = [this] { calls << QStringLiteral("parts"); };
        c.check3Click = [this] { calls << QStringLiteral("check3"); };
        c.colourByPart = [this] { return colourByPart; };
        c.showThumbnail = [this](int k, const QImage& photo) { thumbnails[static_cast<size_t>(k)] = photo; };
        return c;
    }
    // Reads the photo back from disk. A missing or unreadable file gives a null image, which some
    // tests look for.
    QImage file(int k) const { return QImage(folder + QStringLiteral("/img/chairimg%1.bmp").arg(k)); }
};

TEST_F(SnapshotFixture, PhotoButtonWritesTheWholeViewAndTheSaveStoresTheSame)
{
    SnapshotContext c = context();
    ASSERT_TRUE(takePhoto(c, 1).ok()); // the folder and its parents are made
    const QImage written = file(1);
    // The photo has the size of the view, not of the picture. The points at x = 350 and y = 180
    // lie right of and below the 300 x 150 picture.
    ASSERT_EQ(written.size(), QSize(400, 200));
    EXPECT_EQ(written.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(written.pixelColor(350, 10), QColor(Qt::black)) << "black where the picture does not reach";
    EXPECT_EQ(written.pixelColor(10, 180), QColor(Qt::black));
    EXPECT_TRUE(taken[1]);
    EXPECT_EQ(thumbnails[1].size(), written.size());

    // The save stores the photo as the button wrote it, not a corner of it.
    ASSERT_TRUE(SaveSnapshot(c, 1).ok());
    // Compares whole images: the buffer must hold all that the button wrote, or the save would
    // replace the good file with a lesser one.
    EXPECT_EQ(file(1), written);
}

TEST_F(SnapshotFixture, TheColouringDecidesHowTheSceneIsBuiltBeforeThePhoto)
{
    for (bool byPart : {false, true}) {
        SCOPED_TRACE(byPart);
        // The fixture lives through both rounds, so the calls of the first have to go before the
        // second.
        calls.clear();
        colourByPart = byPart;
        SnapshotContext c = context();
        ASSERT_TRUE(takePhoto(c, 0).ok());
        // Two steps in either case: colouring by part builds the parts list and then the scene,
        // the other colouring builds the scene twice. The order counts, since the list comes
        // before the scene that shows its colours.
        EXPECT_EQ(calls, (QStringList{byPart ? QStringLiteral("parts") : QStringLiteral("rebuild"), QStringLiteral("rebuild")}));
    }
}

TEST_F(SnapshotFixture, TakingAPhotoAgainReplacesItsFile)
{
    SnapshotContext c = context();
    ASSERT_TRUE(takePhoto(c, 2).ok());
    rendered = filled(QSize(300, 150), Qt::blue);
    ASSERT_TRUE(takePhoto(c, 2).ok());
    EXPECT_EQ(file(2).pixelColor(5, 5), QColor(Qt::blue));
    // One file in the folder: the second photo leaves no temporary file or numbered copy beside
    // it.
    EXPECT_EQ(QDir(folder + QStringLiteral("/img")).entryList(QDir::Files).size(), 1);
}

TEST_F(SnapshotFixture, FullDiskKeepsThePreviousPhoto)
{
    SnapshotContext c = context();
    ASSERT_TRUE(takePhoto(c, 1).ok());
    rendered = filled(QSize(300, 150), Qt::blue);
    // A bitmap is far larger than the child may write.
    EXPECT_EQ(writeWithFullDisk([&] { return takePhoto(c, 1).ok(); }), ShortWrite::Failed);
    // Still the red photo. Emptying the old file before the new one was complete would have lost
    // it.
    EXPECT_EQ(file(1).pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(SnapshotFixture, ADeviceThatNeverStartedGivesABlackPicture)
{
    // A null image stands for a view that rendered nothing. The size then comes from viewSize
    // alone, and taking the photo still succeeds.
    rendered = QImage();
    SnapshotContext c = context();
    ASSERT_TRUE(takePhoto(c, 0).ok());
    EXPECT_EQ(file(0).size(), QSize(400, 200));
    EXPECT_EQ(file(0).pixelColor(5, 5), QColor(Qt::black));
}

TEST_F(SnapshotFixture, FirstSnapshotIsInPartColoursAndLeavesPhotoZeroUntaken)
{
    SnapshotContext c = context();
    ASSERT_TRUE(TakeFirstSnapshot(c).ok());
    // TakeFirstSnapshot goes through the check3 step and not through rebuildAndRender, and it does
    // so although colourByPart is false here.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("parts"), QStringLiteral("check3")}));
    EXPECT_FALSE(taken[0]);
    EXPECT_TRUE(file(0).isNull()) << "the save writes it once the design file is written";
    EXPECT_EQ(buffers[0].size(), QSize(400, 200));
    EXPECT_EQ(thumbnails[0].size(), QSize(400, 200));
}

TEST_F(SnapshotFixture, APhotoOfAnotherDesignsTitleWaitsInItsBufferForTheSave)
{
    titleIsOwn = false;
    SnapshotContext c = context();
    ASSERT_TRUE(takePhoto(c, 1).ok());
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/img/chairimg1.bmp")));
    EXPECT_TRUE(taken[1]);
    EXPECT_EQ(buffers[1].size(), QSize(400, 200));
    EXPECT_EQ(thumbnails[1].pixelColor(10, 10), QColor(Qt::red)) << "the thumbnail shows it from the buffer";
    // writeAtOnce still answers false here. It holds back only the photo button; SaveSnapshot
    // writes the buffer all the same.
    ASSERT_TRUE(SaveSnapshot(c, 1).ok());
    EXPECT_EQ(file(1).size(), QSize(400, 200));
}

TEST_F(SnapshotFixture, AnEmptyBufferNeverReplacesAStoredPhoto)
{
    SnapshotContext c = context();
    ASSERT_TRUE(takePhoto(c, 2).ok());
    // SaveSnapshot takes an empty buffer as nothing to store: it reports success and leaves the
    // file alone.
    buffers[2] = QImage(); // a photo found on opening that could not be read
    ASSERT_TRUE(SaveSnapshot(c, 2).ok());
    EXPECT_EQ(file(2).size(), QSize(400, 200));
}

TEST_F(SnapshotFixture, AFailedWriteIsReportedAndKeepsTheBuffer)
{
    // A folder where the file should go: the write fails even as root.
    const QString photo = folder + QStringLiteral("/img/chairimg0.bmp");
    // The name must be exactly the one photoFile gives for photo 0, or the write would go
    // elsewhere and succeed.
    ASSERT_TRUE(QDir().mkpath(photo));
    SnapshotContext c = context();
    const Status s = takePhoto(c, 0);
    ASSERT_FALSE(s.ok());
    // The message, the file and why it could not be written.
    EXPECT_EQ(s.error(), QStringLiteral("写真を保存できませんでした。\n") + photo + QLatin1Char('\n')
                             + fileCauseText(FileCause::FolderInTheWay, EISDIR));
    EXPECT_FALSE(buffers[0].isNull()) << "the next save still has the photo";
    EXPECT_FALSE(thumbnails[0].isNull()) << "the photo was taken; only its file is missing";
}

} // namespace
