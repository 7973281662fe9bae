// Copying old designs with their snapshots: the copy run on its own and the dialog as
// the user works it.
#include "browser_fixture.h"
#include "files/datacopy.h"
#include "files/datacopydialog.h"
#include "platform/filecause.h"
#include "platform/folders.h"
#include "scripted_prompts.h"
#include "shell/common/appstate.h"
#include "app_tables.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cerrno>

namespace {

// Tests copying designs and their snapshot pictures from one folder to another, first through the
// copy function and then through its dialog. The function tests fill two temporary folders with
// dated files, run a copy and compare the counts, the failures, the message and the files that
// result. The dialog tests type into its boxes and click its buttons, with folder choices and
// messages answered from a script queued before each click. Dates matter throughout: the choice to
// copy newer designs only rests on them, so files are written with fixed days. The language is set
// to Japanese because the messages are compared word for word.
class CopyRunTest : public ::testing::Test {
protected:
    void SetUp() override { application.texts.LanguageCode = QStringLiteral("JP"); }
    AppTables application;
    DesignFolder source, destination;
};

TEST_F(CopyRunTest, PlainCopyTakesDesignsWithTheirSnapshotsAndDates)
{
    source.write(QStringLiteral("desk.dtf"), "new desk", day(5));
    source.picture(QStringLiteral("deskimg0.bmp"), Qt::red);
    // Folder and file name are in capitals here, yet the copy is looked for below as
    // img/deskimg1.bmp: the picture is found in any case and written in lower case.
    source.picture(QStringLiteral("IMG/DESKIMG1.BMP"), Qt::blue);
    source.write(QStringLiteral("shelf.dtz"), "shelf", day(4));
    // Newer than the source, day 9 against day 5, and spelled differently. A plain copy has to
    // replace it all the same.
    destination.write(QStringLiteral("Desk.DTF"), "newer desk", day(9));

    const CopyRunResult r = copyDesigns(source.path(), destination.path(), {"desk.dtf", "shelf.dtz"}, false);
    EXPECT_EQ(r.copies, 2);
    // A plain copy counts a replaced file as a copy, so the two designs give 2 and 0 although one
    // of them existed.
    EXPECT_EQ(r.overwrites, 0);
    EXPECT_TRUE(r.failures.isEmpty()) << r.failures.join(QLatin1Char('\n')).toStdString();
    // Without "only when newer" the destination's file is replaced, under its own spelling.
    EXPECT_EQ(destination.read(QStringLiteral("Desk.DTF")), "new desk");
    // A second file beside Desk.DTF would leave two designs whose names differ just in case.
    EXPECT_FALSE(destination.exists(QStringLiteral("desk.dtf")));
    // The copy takes over the source's date. Without that, a later run for newer designs would
    // compare against the time of copying.
    EXPECT_EQ(QFileInfo(destination.file(QStringLiteral("Desk.DTF"))).lastModified(), day(5));
    EXPECT_TRUE(destination.exists(QStringLiteral("deskimg0.bmp")));
    EXPECT_TRUE(destination.exists(QStringLiteral("img/deskimg1.bmp"))) << "the img folder is made";
    EXPECT_EQ(destination.read(QStringLiteral("shelf.dtz")), "shelf");
    EXPECT_EQ(copyRunMessage(r), QStringLiteral("2 件がコピーされ 0件のデータが上書きされました。"));
}

// Four designs cover the cases: one absent from the destination, one older there, one of the same
// date and one newer there. The first counts as a copy, the second as an overwrite, and the other
// two stay as they are.
TEST_F(CopyRunTest, NewerOnlyCopiesMissingAndReplacesOlderDesigns)
{
    source.write(QStringLiteral("missing.dtf"), "m", day(5));
    source.write(QStringLiteral("older.dtf"), "o2", day(5));
    source.picture(QStringLiteral("olderimg0.bmp"), Qt::red);
    source.picture(QStringLiteral("img/olderimg2.bmp"), Qt::blue);
    source.write(QStringLiteral("same.dtf"), "s2", day(5));
    source.write(QStringLiteral("later.dtf"), "l2", day(5));
    destination.write(QStringLiteral("older.dtf"), "o1", day(4));
    destination.write(QStringLiteral("same.dtf"), "s1", day(5));
    destination.write(QStringLiteral("later.dtf"), "l1", day(6));

    const CopyRunResult r = copyDesigns(source.path(), destination.path(),
                                        {"missing.dtf", "older.dtf", "same.dtf", "later.dtf"}, true);
    EXPECT_EQ(r.copies, 1);
    EXPECT_EQ(r.overwrites, 1);
    EXPECT_EQ(copyRunMessage(r), QStringLiteral("1 件がコピーされ 1件のデータが上書きされました。"));
    EXPECT_EQ(destination.read(QStringLiteral("older.dtf")), "o2");
    // Equal dates do not count as newer, so "s1" stays although the contents differ.
    EXPECT_EQ(destination.read(QStringLiteral("same.dtf")), "s1");
    EXPECT_EQ(destination.read(QStringLiteral("later.dtf")), "l1");
    // A replacement puts the pictures found beside the design into the img folder.
    EXPECT_TRUE(destination.exists(QStringLiteral("img/olderimg0.bmp")));
    EXPECT_FALSE(destination.exists(QStringLiteral("olderimg0.bmp")));
    EXPECT_TRUE(destination.exists(QStringLiteral("img/olderimg2.bmp")));

    // A second run finds nothing newer.
    const CopyRunResult again = copyDesigns(source.path(), destination.path(), {"missing.dtf", "older.dtf"}, true);
    // The first run gave both files the source's date, day 5, so now they compare as equal and
    // nothing is left to do.
    EXPECT_EQ(copyRunMessage(again), QStringLiteral("データが選択されていないか、対象となる新しいデータはありませんでした。"));
}

TEST_F(CopyRunTest, FailedCopiesAreReportedNotCountedAndDestroyNothing)
{
    source.write(QStringLiteral("good.dtf"), "g", day(5));
    source.write(QStringLiteral("blocked.dtf"), "b", day(5));
    // A folder where the file should go makes the write fail, even as root.
    QDir(destination.path()).mkdir(QStringLiteral("blocked.dtf"));

    // The two designs that fail come before the good one, which shows that a failure does not end
    // the run.
    const CopyRunResult r = copyDesigns(source.path(), destination.path(), {"blocked.dtf", "gone.dtf", "good.dtf"}, false);
    EXPECT_EQ(r.copies, 1);
    ASSERT_EQ(r.failures.size(), 2);
    EXPECT_TRUE(r.failures[0].contains(QStringLiteral("blocked.dtf")));
    EXPECT_TRUE(r.failures[1].contains(QStringLiteral("gone.dtf")));
    // The folder in the way has to survive the failed write.
    EXPECT_TRUE(QFileInfo(destination.file(QStringLiteral("blocked.dtf"))).isDir());
    EXPECT_EQ(destination.read(QStringLiteral("good.dtf")), "g");
    const QString message = copyRunMessage(r);
    EXPECT_TRUE(message.startsWith(QStringLiteral("1 件がコピーされ 0件のデータが上書きされました。\r\r次のファイルはコピーできませんでした。")));
    EXPECT_TRUE(message.contains(QStringLiteral("gone.dtf")));

    // A destination that is no folder receives nothing, anywhere.
    const CopyRunResult nowhere = copyDesigns(source.path(), QString(), {"good.dtf"}, false);
    EXPECT_EQ(nowhere.copies, 0);
    EXPECT_EQ(nowhere.failures.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/good.dtf")));
}

TEST_F(CopyRunTest, ADesignThatIsALoopOfLinksIsToldAsOneInAnyCaseAndWhenOnlyNewerOnesAreCopied)
{
    // "Desk.dtf" -> "other" -> "Desk.dtf": there, but without a date or a byte to read.
    ASSERT_TRUE(QFile::link(QStringLiteral("other"), source.file(QStringLiteral("Desk.dtf"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("Desk.dtf"), source.file(QStringLiteral("other"))));
    destination.write(QStringLiteral("desk.dtf"), "kept", day(4));
    // The design is asked for as "desk.dtf", but the message names it as it is spelled on the
    // disk.
    const QString told = QStringLiteral("Cannot read %1: %2")
                             .arg(source.file(QStringLiteral("Desk.dtf")), fileCauseText(FileCause::LinkLoop, ELOOP));
    // With newer designs only, there is no date to compare. The design must still be reported and
    // not be passed over as one that is not newer.
    for (const bool newerOnly : {false, true}) {
        SCOPED_TRACE(newerOnly);
        const CopyRunResult r = copyDesigns(source.path(), destination.path(), {"desk.dtf"}, newerOnly);
        EXPECT_EQ(r.copies + r.overwrites, 0);
        EXPECT_EQ(r.failures.join(QLatin1Char('\n')).toStdString(), told.toStdString());
        EXPECT_EQ(destination.read(QStringLiteral("desk.dtf")), "kept");
    }
}

TEST(CopyFolders, SameFolderIsRecognisedThroughOtherSpellings)
{
    DesignFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("data")));
    QFile::link(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("link")));
    EXPECT_TRUE(isSameFolder(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("./data/"))));
    EXPECT_TRUE(isSameFolder(folder.file(QStringLiteral("data")), folder.file(QStringLiteral("link"))));
    EXPECT_FALSE(isSameFolder(folder.file(QStringLiteral("data")), folder.path()));
    // A folder that does not exist is not the same as any other, even when both paths are spelled
    // alike.
    EXPECT_FALSE(isSameFolder(folder.file(QStringLiteral("gone")), folder.file(QStringLiteral("gone"))));
}

// The dialog is built together with the fixture, before SetUp sets the language and fills the
// folders, so it is load() that has to read them. Members are destroyed in reverse order: the
// dialog goes before the prompts, the folder and the texts.
class CopyDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.texts.LanguageCode = QStringLiteral("JP");
        QDir().mkpath(userData());
        old.write(QStringLiteral("chair.dtf"), "c", day(2));
        old.picture(QStringLiteral("img/chairimg0.bmp"), Qt::red);
        old.write(QStringLiteral("table.dtf"), "t", day(2));
        dialog.load();
        dialog.show();
    }
    // Removes the whole user folder, so that designs copied by one test are not met by the next.
    void TearDown() override { QDir(UserFolder()).removeRecursively(); }
    static QString userData() { return UserFolder() + QStringLiteral("/data"); }
    // Finds a widget by its object name. An unknown name is reported but the test goes on, and
    // callers use the pointer at once, so the name and the type have to match the dialog.
    template <typename T = QWidget>
    T* find(const char* name)
    {
        T* w = dialog.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void click(const char* name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    QStringList listed(const char* name)
    {
        QStringList names;
        auto* list = find<QListWidget>(name);
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        return names;
    }

    AppTables application;
    DesignFolder old;
    ScriptedPrompts prompts;
    DataCopyDialog dialog;
};

TEST_F(CopyDialogTest, CopiesTheSelectedDesignsIntoTheUserDataFolder)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("データのコピー"));
    // No "data" folder beside the program: the user's folder is shown instead.
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), UserFolder());
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), userData());
    EXPECT_TRUE(find<QCheckBox>("Check1")->isChecked());

    // The click below opens the folder question and returns after it is answered, so the answer
    // has to be waiting.
    prompts.answerFolder(old.path());
    click("Command1");
    EXPECT_EQ(prompts.asked().back().title, QStringLiteral("元データがあるフォルダを選択してください。"));
    EXPECT_EQ(listed("File1"), (QStringList{"chair.dtf", "table.dtf"}));

    // Nothing is selected yet, so this run copies nothing and says so.
    prompts.answerMessage(Answer::Ok);
    click("OKButton");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("データが選択されていないか、対象となる新しいデータはありませんでした。"));

    // Selects both listed designs, as the count of 2 below shows.
    click("Command3");
    prompts.answerMessage(Answer::Ok);
    click("OKButton");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("2 件がコピーされ 0件のデータが上書きされました。"));
    EXPECT_EQ(listed("File2"), (QStringList{"chair.dtf", "table.dtf"}));
    EXPECT_TRUE(QFileInfo::exists(userData() + QStringLiteral("/img/chairimg0.bmp")));
    EXPECT_EQ(find<QListWidget>("File1")->selectedItems().size(), 2) << "the selection stays";
}

TEST_F(CopyDialogTest, SourceBoxFallsBackAndSameFolderIsRefused)
{
    // A path that names no folder, as while it is being typed. The source box goes back to the
    // user's folder.
    find<QLineEdit>("Text1")->setText(old.file(QStringLiteral("gon")));
    EXPECT_EQ(find<QLineEdit>("Text1")->text(), UserFolder());

    find<QLineEdit>("Text1")->setText(old.path());
    prompts.answerFolder(old.path());
    click("Command2");
    EXPECT_EQ(find<QLineEdit>("Text2")->text(), old.path());
    click("Command3");
    prompts.answerMessage(Answer::Ok);
    click("OKButton");
    EXPECT_EQ(prompts.lastText(), sameFolderMessage());
    // Copying a file onto itself could empty it, so its content is checked after the refusal.
    EXPECT_EQ(old.read(QStringLiteral("chair.dtf")), "c");

    // A destination box naming no folder shows an empty list.
    find<QLineEdit>("Text2")->setText(old.file(QStringLiteral("nothing")));
    EXPECT_TRUE(listed("File2").isEmpty());
}

} // namespace
