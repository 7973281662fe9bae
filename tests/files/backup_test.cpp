// The automatic backup: when it writes, where, its failures, and restore and delete.
#include "files/backup.h"
#include "files/designfile.h"

#include "model/design.h"

#include "platform/atomicfile.h"

#include "scripted_prompts.h"
#include "short_write.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Tests the backup of the open design through a timer object whose tick() is called by hand, so
// that no test waits for a minute to pass. The fixture keeps the design and its dimensions on the
// heap and hands both to the backup, so a change made in a test is what the next tick writes.
// Failures are provoked by a folder standing at the backup's path or by a simulated full disk. The
// messages they raise are answered from a script and counted.
struct BackupTest : ::testing::Test {
    QTemporaryDir dir;
    QString user = dir.filePath(QStringLiteral("user"));
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<DimensionTable> dims = std::make_unique<DimensionTable>();
    AutoBackup backup{*design, *dims, user, FileTexts{}};

    // Gives the design one piece and makes it current, which is what lets tick() write. Pieces
    // count from 1 here, while the material sits at index 0.
    void addPiece()
    {
        design->DesignMaterials[0] = {89, 19, 1820, 0, QStringLiteral("1x4"), QStringLiteral("1")};
        design->DesignMaterialCount = 1;
        design->Pieces[1].Length = 910;
        design->Pieces[1].Orientation = 2;
        design->PieceCount = 1;
        design->CurrentPiece = 1;
    }
    // Takes the value unchecked, so a backup has to exist when this is called.
    QByteArray written() { return readWholeFile(backupFilePath(user), FileLimit::Design).value(); }
};

// Answers every message and, the first time, lets the timer fire again from inside the
// message box, as a nested event loop would.
struct ReenteringPrompts : ScriptedPrompts {
    std::function<void()> whileShown;
    Answer message(const QString& text, const QString& title, MessageButtons b, MessageIcon i) override
    {
        // The function is taken out before it runs, so a message raised from inside it would not
        // start it again.
        if (auto f = std::exchange(whileShown, nullptr))
            f();
        return ScriptedPrompts::message(text, title, b, i);
    }
};

} // namespace

TEST_F(BackupTest, WrittenOnlyWithACurrentPieceInTheDesignLayout)
{
    EXPECT_EQ(backupFilePath(user), user + QStringLiteral("/bkp/bkp.dtf"));
    backup.tick();
    EXPECT_FALSE(backupExists(user));
    addPiece();
    backup.tick(); // the "bkp" folder is created on the way
    // Compared with the bytes of a normal design file, so a backup can be read like any other
    // design.
    EXPECT_EQ(written(), designFileBytes(*design, *dims).value());
    design->Pieces[1].Length = 455;
    backup.tick();
    EXPECT_EQ(written(), designFileBytes(*design, *dims).value());
}

TEST_F(BackupTest, TimerRunsEveryMinuteOnceStarted)
{
    EXPECT_FALSE(backup.isActive());
    backup.start();
    EXPECT_TRUE(backup.isActive());
    backup.stop();
    EXPECT_FALSE(backup.isActive());
    EXPECT_EQ(AutoBackup::IntervalMs, 60000);
}

TEST_F(BackupTest, AFailureIsToldOnceUntilABackupSucceeds)
{
    addPiece();
    const QString blocker = backupFilePath(user);
    ASSERT_TRUE(QDir().mkpath(blocker)); // a folder where the file should go
    ScriptedPrompts p;
    // One answer for two ticks: the second failure has to stay silent.
    p.answerMessage(Answer::Ok);
    backup.tick();
    backup.tick();
    ASSERT_EQ(p.asked().size(), 1u);
    EXPECT_EQ(p.lastText(), QStringLiteral("ディスクに書き込めませんでした。\n") + fileCauseText(FileCause::FolderInTheWay, EISDIR));
    ASSERT_TRUE(QDir(blocker).removeRecursively());
    // This success ends the silence, so the failure provoked below is told again.
    backup.tick();
    EXPECT_TRUE(backupExists(user));
    // The file has to go first, because a folder cannot be made where a file stands.
    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir().mkpath(blocker));
    p.answerMessage(Answer::Ok);
    backup.tick();
    EXPECT_EQ(p.asked().size(), 2u);
}

TEST_F(BackupTest, NoSecondBackupWhileOneIsStillRunning)
{
    addPiece();
    const QString blocker = backupFilePath(user);
    ASSERT_TRUE(QDir().mkpath(blocker));
    ReenteringPrompts p;
    p.whileShown = [&] {
        // With the way cleared, the nested tick could write. That no backup exists afterwards
        // shows that it was skipped and that the outer tick does not try again after its message.
        QDir(blocker).removeRecursively();
        backup.tick(); // would write now that the way is free
    };
    p.answerMessage(Answer::Ok);
    backup.tick();
    EXPECT_FALSE(backupExists(user));
}

TEST_F(BackupTest, RestoreCopiesIntoTheDesignFolderAndDeleteRemoves)
{
    addPiece();
    ASSERT_TRUE(writeBackup(user, *design, *dims).ok());
    // Not created here, so the restore has to make the folder itself.
    const QString data = dir.filePath(QStringLiteral("data"));
    const Result<QString> restored = restoreBackup(user, data);
    ASSERT_TRUE(restored.ok());
    EXPECT_EQ(restored.value(), QStringLiteral("bkp.dtf"));
    EXPECT_EQ(readWholeFile(QDir(data).filePath(restored.value()), FileLimit::Design).value(), written());
    EXPECT_TRUE(backupExists(user));
    EXPECT_TRUE(deleteBackup(user).ok());
    EXPECT_FALSE(backupExists(user));
    EXPECT_TRUE(deleteBackup(user).ok()); // none left: no failure
    EXPECT_FALSE(restoreBackup(user, data).ok());
}

// A full disk while the design or its backup is written keeps the file it would replace.
TEST_F(BackupTest, FullDiskKeepsTheDesignFileAndTheBackup)
{
    addPiece();
    const QString designPath = dir.filePath(QStringLiteral("a.dtf"));
    // Needed for the old backup, which is put in place below without going through writeBackup.
    QDir().mkpath(user + QStringLiteral("/bkp"));
    const struct {
        const char* name;
        QString path;
        std::function<bool()> write;
    } cases[] = {
        {"design", designPath, [&] { return writeDesignFile(designPath, *design, *dims).ok(); }},
        {"backup", backupFilePath(user), [&] { return writeBackup(user, *design, *dims).ok(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeFileAtomically(c.path, "old bytes").ok());
        // The write has to report its failure as well as leave the old bytes in place; silence
        // would make the user believe the design was saved.
        EXPECT_EQ(writeWithFullDisk(c.write), ShortWrite::Failed);
        EXPECT_EQ(readWholeFile(c.path, FileLimit::Design).value(), QByteArray("old bytes"));
    }
}
