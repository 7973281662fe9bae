// Save, return to the menu, unload and open, driven as the main window drives them,
// with the user's answers scripted.
#include "files/backup.h"
#include "files/filecommands.h"

#include "model/design.h"
#include "model/materialfile.h"
#include "model/undo.h"

#include "platform/atomicfile.h"
#include "platform/codepage.h"

#include "scripted_prompts.h"
#include "testdesign.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The folder comes from a macro joined to "/" at compile time. The name is read as Latin-1, so a
// fixture with a Japanese file name could not be reached this way.
QString fixture(const char* name) { return QStringLiteral(KURVAST_FILES_FIXTURES "/") + QLatin1String(name); }

const QString SaveQuestion = QStringLiteral("現在の作業を保存しますか？");

// The state one main window would own, built afresh for each test by the framework. The commands
// change these members through c, so a test can set or check them directly, without going through
// the context.
struct FileCommandsTest : ::testing::Test {
    // Declared first because the initialisers of folder and c call dir.filePath, and members are
    // initialised in the order of declaration. Its destructor also removes the files a test leaves
    // behind.
    QTemporaryDir dir;
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<DimensionTable> dims = std::make_unique<DimensionTable>();
    std::unique_ptr<UndoHistory> undo = std::make_unique<UndoHistory>();
    DefaultMaterialList defaults;
    QString folder = dir.filePath(QStringLiteral("data"));
    QString fileName, title;
    // Both start away from the values the exit path gives them: ReturnToMenu sets keepRunning to
    // -1 and unloadMainWindow sets startMode to 0, so an unchanged value is noticed.
    int16_t startMode = 2, keepRunning = 0;
    std::array<bool, 3> photos{};
    std::vector<std::string> calls; // hooks in the order they ran
    // Must come after the members it is built from. The first three arguments are the objects
    // behind the smart pointers, so a test changes those objects in place and does not put a new
    // one into the pointer, which c would not follow.
    DesignFileContext c{*design, *dims, *undo, defaults, folder, fileName, title, startMode, keepRunning, photos,
                        dir.filePath(QStringLiteral("user")), FileTexts{}, DesignFileHooks{}};

    FileCommandsTest()
    {
        // Both folders have to exist before a command runs: the saves here go into the data
        // folder, the backups into the user folder. A missing folder is a case of its own, tested
        // with "missing/" and "none/".
        QDir().mkpath(folder);
        QDir().mkpath(c.userFolder);
        makeOnePiece(*design);
        // Makes a hook that adds its name to calls when it runs. The name is kept as a pointer,
        // which is enough because the callers below pass string literals.
        auto record = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        DesignFileHooks& h = c.hooks;
        // The hooks for photos and for the design browser are not set here. A test that needs them
        // installs its own, and can then also decide what they return.
        h.quitEngine3D = record("quit3D");
        h.restartScene3D = record("restart3D");
        h.clearDimensionControls = record("clearDimensions");
        h.refreshPieceList = record("refreshPieceList");
        h.designOpened = record("designOpened");
        h.check3Click = record("check3");
        h.restoreStartWindow = record("startWindow");
    }
    QString path(const QString& name) const { return QDir(folder).filePath(name); }
    // Serialises design and dims as they are at the moment of the call, so it has to be called
    // before a test changes them again after a save. If they cannot be serialised, value() has
    // nothing to give.
    QByteArray expectedBytes() const { return designFileBytes(*design, *dims).value(); }
    // Copies a file into the data folder under the given name and makes the browser hook "choose"
    // it. The hook puts the full name with its extension into both fileName and title, and loading
    // cuts the title down: "shelf.DTF" ends as the title "shelf".
    void browserChooses(const QString& source, const QString& name)
    {
        ASSERT_TRUE(writeFileAtomically(path(name), readWholeFile(source, FileLimit::Design).value()).ok());
        // The name is captured by value because the hook runs after this helper has returned, when
        // the reference would no longer be valid.
        c.hooks.showDesignBrowser = [this, name] {
            fileName = name;
            title = name;
            return true;
        };
    }
};

} // namespace

// A final ".dtf" in either case is kept in the file name and dropped from the title. Another
// extension counts as part of the name, so "box.txt" becomes the file "box.txt.dtf" with the title
// "box.txt".
TEST_F(FileCommandsTest, ChosenNameGivesFileFolderAndTitle)
{
    struct Case {
        const char* typed;
        const char* file;
        const char* title;
    };
    const Case cases[] = {
        {"Shelf.DTF", "Shelf.DTF", "Shelf"},
        {"box", "box.dtf", "box"},
        {"box.txt", "box.txt.dtf", "box.txt"},
        {"棚.dtf", "棚.dtf", "棚"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        const QString sub = dir.filePath(QStringLiteral("Out"));
        // Emptied for each case so that no file from an earlier one can bring up the overwrite
        // question, which would make three prompts instead of two.
        QDir(sub).removeRecursively();
        QDir().mkpath(sub);
        ScriptedPrompts p;
        // Two blanks before the path and one after it: they must be trimmed, or the file would not
        // be found under the plain name below.
        p.answerMessage(Answer::Yes).answerSaveFile(QStringLiteral("  ") + sub + QLatin1Char('/') + QString::fromUtf8(k.typed) + QStringLiteral(" "));
        EXPECT_EQ(SaveDesignAs(c), SaveOutcome::Saved);
        EXPECT_EQ(folder, sub);
        EXPECT_EQ(title, QString::fromUtf8(k.title));
        EXPECT_EQ(readWholeFile(QDir(sub).filePath(QString::fromUtf8(k.file)), FileLimit::Design).value(), expectedBytes());
        EXPECT_TRUE(fileName.isEmpty()); // the save does not name the design
        // The save question and the save dialog, nothing else: a successful save is not announced.
        ASSERT_EQ(p.asked().size(), 2u);
        EXPECT_EQ(p.asked()[0].text, SaveQuestion);
        EXPECT_EQ(p.asked()[0].buttons, MessageButtons::YesNo);
    }
}

// Each refusal runs through four prompts: the save question, the dialog, the message with the
// reason, and the dialog again. Closing that second dialog gives NotSaved and not Declined,
// because the first answer was Yes.
TEST_F(FileCommandsTest, RefusedNamesBringTheDialogBack)
{
    const QString folderMessage = QStringLiteral("この名前はフォルダです。別の名前を指定してください。");
    const QString accessMessage = QStringLiteral("ディスクに書き込めませんでした。\n");
    struct Case {
        QString typed;
        QString message;
    };
    // The first two leave no name once the extension is taken off. "d" gets its ".dtf" before the
    // test for a folder, so it meets the same folder as "d.dtf". The last has NAME_MAX letters,
    // which would fit alone but not with four more characters.
    const Case cases[] = {
        {QStringLiteral(".dtf"), QStringLiteral("ファイル名が正しくありません。")},
        {QStringLiteral(""), QStringLiteral("ファイル名が正しくありません。")},
        {QStringLiteral("a:b"), QStringLiteral("ファイル名が正しくありません。ファイル名に使用できない記号が含まれています。")},
        // A folder of that name is told as such; there is no overwrite question.
        {QStringLiteral("d.dtf"), folderMessage},
        {QStringLiteral("d"), folderMessage},
        {QStringLiteral("missing/x.dtf"), accessMessage + fileCauseText(FileCause::NotFound, ENOENT)},
        // With ".dtf" the name is longer than the file system takes.
        {QString(NAME_MAX, QLatin1Char('n')), accessMessage + fileCauseText(FileCause::NameTooLong, ENAMETOOLONG)},
    };
    // The folder that the two folder cases run into. It has to be there before the loop.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("d.dtf"))));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed.toStdString());
        title = QStringLiteral("prev");
        ScriptedPrompts p;
        p.answerMessage(Answer::Yes).answerSaveFile(folder + QLatin1Char('/') + k.typed).answerMessage(Answer::Ok).answerSaveFile(std::nullopt);
        EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved) << "the user wanted it saved";
        ASSERT_EQ(p.asked().size(), 4u);
        EXPECT_EQ(p.asked()[2].text, k.message);
        EXPECT_EQ(p.asked()[3].kind, ScriptedPrompts::Kind::SaveFile) << "the save dialog comes back";
        // The Files filter matters: the folder d.dtf fits the pattern too and would otherwise be
        // listed.
        EXPECT_TRUE(QDir(folder).entryList(QStringList{QStringLiteral("*.dtf")}, QDir::Files).isEmpty());
        // Put back because a chosen path can move folder although nothing is saved, and both
        // path() and the next typed path start from it.
        folder = dir.filePath(QStringLiteral("data"));
    }
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("d.dtf"))).isDir());
}

// The two ways out have different outcomes: No gives Declined, while Yes followed by a closed
// dialog gives NotSaved. In both cases the data folder stays wholly empty, so no "img" folder is
// made ahead of a save either.
TEST_F(FileCommandsTest, NoOrCancelSavesNothingAndSaysNothing)
{
    {
        ScriptedPrompts p;
        p.answerMessage(Answer::No);
        EXPECT_EQ(SaveDesignAs(c), SaveOutcome::Declined);
    }
    {
        ScriptedPrompts p;
        p.answerMessage(Answer::Yes).answerSaveFile(std::nullopt);
        EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved);
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// The Japanese edition uses its fixed title even though the table has an entry for it. The English
// edition takes entry 219.
TEST_F(FileCommandsTest, TheSaveDialogIsTitledInTheEditionsLanguage)
{
    struct Case {
        bool japanese;
        const char* title;
    } cases[] = {{true, "保管"}, {false, "Save"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title);
        // Captured by value: the hook stays in the context after this round of the loop, when k is
        // gone.
        c.texts.japanese = [k] { return k.japanese; };
        // Any other entry gives "text" and its number, so a title taken from the wrong place shows
        // which entry was used.
        c.texts.table = [](int n) { return n == 219 ? QStringLiteral("Save") : QStringLiteral("text %1").arg(n); };
        ScriptedPrompts p;
        p.answerMessage(Answer::Yes).answerSaveFile(std::nullopt);
        SaveDesignAs(c);
        ASSERT_EQ(p.asked().size(), 2u);
        EXPECT_EQ(p.asked()[1].kind, ScriptedPrompts::Kind::SaveFile);
        EXPECT_EQ(p.asked()[1].title, QString::fromUtf8(k.title));
    }
}

// Cancel at the overwrite question is not the end of the save: the dialog returns, and the old
// file is untouched. Ok replaces the whole content.
TEST_F(FileCommandsTest, ExistingFileIsOverwrittenOnlyWhenConfirmed)
{
    const QString other = dir.filePath(QStringLiteral("other"));
    QDir().mkpath(other);
    const QString target = QDir(other).filePath(QStringLiteral("a.dtf"));
    ASSERT_TRUE(writeFileAtomically(target, "old").ok());
    // The title is what the dialog proposes as a name, hence the "/t" at the end of the second
    // proposal below.
    title = QStringLiteral("t");
    {
        ScriptedPrompts p;
        p.answerMessage(Answer::Yes).answerSaveFile(target).answerMessage(Answer::Cancel).answerSaveFile(std::nullopt);
        SaveDesignAs(c);
        ASSERT_EQ(p.asked().size(), 4u);
        EXPECT_EQ(p.asked()[2].title, QStringLiteral("注意メッセージ"));
        EXPECT_EQ(p.asked()[2].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(p.asked()[2].icon, MessageIcon::Information);
        EXPECT_EQ(p.asked()[3].text, other + QStringLiteral("/t")); // the new folder is proposed
        EXPECT_EQ(readWholeFile(target, FileLimit::Design).value(), QByteArray("old"));
    }
    ScriptedPrompts p;
    p.answerMessage(Answer::Yes).answerSaveFile(target).answerMessage(Answer::Ok);
    SaveDesignAs(c);
    EXPECT_EQ(readWholeFile(target, FileLimit::Design).value(), expectedBytes());
}

// Texts stand between double quotes in the design file, so one that contains a quote cannot be
// stored as it is. The check comes straight after the Yes; no answer for a save dialog is
// scripted.
TEST_F(FileCommandsTest, TextWithAQuoteIsRefusedBeforeTheDialog)
{
    // Dimension lines are counted from 1, so with a DimensionCount of 1 the line in use is number
    // 1. Materials, by contrast, are counted from 0.
    dims->DimensionLines[1].Value = 999;
    dims->DimensionLines[1].Axis = QStringLiteral("6\" shelf");
    dims->DimensionCount = 1;
    ScriptedPrompts p;
    p.answerMessage(Answer::Yes).answerMessage(Answer::Ok);
    EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved);
    EXPECT_TRUE(p.lastText().contains(QStringLiteral("6\" shelf")));
}

TEST_F(FileCommandsTest, CharactersTheCodePageCannotHoldAreNamedBeforeTheSave)
{
    // Typed or pasted: an accent, an emoji twice and a zero-width space, which shows nothing.
    design->DesignMaterials[0].Name = QStringLiteral("2x4 é");
    dims->DimensionLines[1].Value = 999;
    dims->DimensionLines[1].Axis = QStringLiteral("棚😀\u200B😀");
    dims->DimensionCount = 1;
    // The characters come in the order they are met, materials before dimension lines, and a
    // repeated one is named once: the second emoji adds nothing. The zero-width space is given as
    // its code point because it would be invisible in the message.
    const QString question = QStringLiteral("The characters é 😀 U+200B cannot be kept in a design file, which holds only those "
                                            "of the code page CP932: a save writes \"?\" for each of them. Save all the same?");
    {
        ScriptedPrompts p;
        p.answerMessage(Answer::Yes).answerMessage(Answer::Cancel);
        EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved);
        ASSERT_EQ(p.asked().size(), 2u) << "no save dialog after a cancel";
        EXPECT_EQ(p.asked()[1].text, question);
        EXPECT_EQ(p.asked()[1].buttons, MessageButtons::OkCancel);
        EXPECT_EQ(p.asked()[1].icon, MessageIcon::Warning);
    }
    ScriptedPrompts p;
    // Ok at the warning leads on to the save dialog, so this path has three prompts where the
    // cancelled one had two.
    p.answerMessage(Answer::Yes).answerMessage(Answer::Ok).answerSaveFile(path(QStringLiteral("shelf.dtf")));
    EXPECT_EQ(SaveDesignAs(c), SaveOutcome::Saved);
    ASSERT_EQ(p.asked().size(), 3u);
    EXPECT_EQ(p.asked()[1].text, question);
    const QByteArray saved = readWholeFile(path(QStringLiteral("shelf.dtf")), FileLimit::Design).value();
    EXPECT_TRUE(saved.contains("\"2x4 ?\"")) << saved.toStdString();
    // Three marks for emoji, zero-width space and emoji: the save replaces each occurrence, though
    // the question named the emoji once. An emoji takes two UTF-16 units in a QString but must
    // give a single "?". The expected text is converted because the file holds CP932 bytes.
    EXPECT_TRUE(saved.contains(toCp932(QStringLiteral("\"棚???\"")))) << saved.toStdString();
}

// The order is photo 0 taken, design file written, photos stored. The two hooks check it from
// inside by looking for s.dtf: absent in the first, present in the second.
TEST_F(FileCommandsTest, PhotoZeroIsTakenBeforeTheDesignAndStoredAfterIt)
{
    c.hooks.takeFirstSnapshot = [this] {
        calls.push_back("take0"); // may reorder the pieces: before the file is written
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("s.dtf"))));
        return Status();
    };
    c.hooks.saveSnapshot = [this](int k) {
        calls.push_back("save" + std::to_string(k));
        // The "img" folder did not exist before, so the save has to make it before it calls this
        // hook.
        EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("img"))).isDir());
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("s.dtf"))));
        // Photo 2 fails on purpose. The user is told, but the design file is already complete and
        // stays, and the file still becomes the design's own.
        return k == 2 ? Status::failure(QStringLiteral("snapshot 2 failed")) : Status();
    };
    QString own;
    c.ownDesignFile = &own;
    // Photo 1 has no flag and is skipped, which leaves "save0" and "save2". Photo 0 is stored
    // although its flag was off at the start, since it has just been taken.
    photos = {false, false, true};
    ScriptedPrompts p;
    p.answerMessage(Answer::Yes).answerSaveFile(path(QStringLiteral("s"))).answerMessage(Answer::Ok);
    SaveDesignAs(c);
    EXPECT_EQ(calls, (std::vector<std::string>{"take0", "save0", "save2"}));
    EXPECT_EQ(p.lastText(), QStringLiteral("snapshot 2 failed"));
    EXPECT_EQ(readWholeFile(path(QStringLiteral("s.dtf")), FileLimit::Design).value(), expectedBytes());
    EXPECT_EQ(own, path(QStringLiteral("s.dtf"))) << "its photos are this design's from now on";
}

// The opposite failure to the test above: taking photo 0 succeeds and the design file fails. No
// photo may then be stored, as there is no design file for it to belong to.
TEST_F(FileCommandsTest, ADesignFileThatCannotBeWrittenLeavesNoPhoto)
{
    c.hooks.takeFirstSnapshot = [] { return Status(); };
    c.hooks.saveSnapshot = [this](int) {
        calls.push_back("save");
        return Status();
    };
    ScriptedPrompts p;
    // A name longer than the file system takes: the write fails after the snapshot is taken.
    p.answerMessage(Answer::Yes).answerSaveFile(path(QString(NAME_MAX, QLatin1Char('d')) + QStringLiteral(".dtf")));
    p.answerMessage(Answer::Ok).answerSaveFile(std::nullopt); // told it failed; cancelled
    EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved);
    EXPECT_TRUE(calls.empty());
}

// a.dtf points to b.dtf and b.dtf back to a.dtf, so following them never reaches a file. The
// targets are written without a folder and are therefore resolved from where the links lie.
TEST_F(FileCommandsTest, ASaveThroughLinksThatLoopIsToldInWords)
{
    ASSERT_TRUE(QFile::link(QStringLiteral("b.dtf"), path(QStringLiteral("a.dtf"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("a.dtf"), path(QStringLiteral("b.dtf"))));
    ScriptedPrompts p;
    p.answerMessage(Answer::Yes).answerSaveFile(path(QStringLiteral("a.dtf")));
    p.answerMessage(Answer::Ok).answerSaveFile(std::nullopt); // told it failed; cancelled
    EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved);
    // The third of the four prompts is the error message. A looping link does not count as an
    // existing file, so there is no overwrite question in between.
    ASSERT_EQ(p.asked().size(), 4U);
    EXPECT_EQ(p.asked()[2].text, QStringLiteral("ディスクに書き込めませんでした。\nThe links to it loop or are too many."));
    // The failed save has not put a plain file in the place of the link.
    EXPECT_EQ(QFileInfo(path(QStringLiteral("a.dtf"))).symLinkTarget(), path(QStringLiteral("b.dtf")));
}

TEST_F(FileCommandsTest, EnglishEditionTakesTheLanguageTable)
{
    c.texts.japanese = [] { return false; };
    // Each text carries its own number, so the expected pairs below say exactly which table entry
    // was used for which part.
    c.texts.table = [](int n) { return QStringLiteral("text%1").arg(n); };
    design->PieceCount = 0;
    ScriptedPrompts p;
    p.answerMessage(Answer::Ok);
    saveButtonClicked(c);
    // Added to the same script, which goes on after the answers already used. The three commands
    // thus leave one list of four prompts.
    p.answerMessage(Answer::Yes).answerSaveFile(std::nullopt);
    design->PieceCount = 1;
    saveButtonClicked(c);
    p.answerMessage(Answer::No);
    EXPECT_FALSE(ReturnToMenu(c));
    // In order: nothing to save, the save question, the save dialog, the menu question. A message
    // is given as text and title, the dialog as title and proposed path. The path ends in "/"
    // because the design has no title yet.
    const std::vector<std::pair<QString, QString>> expected = {
        {"text164", "text219"}, {"text183", "text219"}, {"text219", folder + "/"}, {"text182", "text185"}};
    ASSERT_EQ(p.asked().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& q = p.asked()[i];
        // The dialog keeps its caption in title and its path in text, the other way round from the
        // messages in the table, so the two are swapped for it.
        EXPECT_EQ(q.kind == ScriptedPrompts::Kind::SaveFile ? q.title : q.text, expected[i].first);
        EXPECT_EQ(q.kind == ScriptedPrompts::Kind::SaveFile ? q.text : q.title, expected[i].second);
    }
}

// The failure text comes from the hook and is shown as it is in both editions. The table offers an
// entry 185, but the prompt is given an empty title and not that text.
TEST_F(FileCommandsTest, APhotoThatCannotBeSavedIsToldUnderTheDefaultTitle)
{
    c.hooks.takeFirstSnapshot = [] { return Status(); };
    c.hooks.saveSnapshot = [](int) { return Status::failure(QStringLiteral("The picture could not be saved.")); };
    for (const bool japanese : {true, false}) {
        SCOPED_TRACE(japanese);
        c.texts.japanese = [japanese] { return japanese; };
        c.texts.table = [](int n) { return n == 185 ? QStringLiteral("Kurvast") : QStringLiteral("text%1").arg(n); };
        ScriptedPrompts p;
        // A different file name for each edition: the second save would otherwise find the first
        // one's file and ask about overwriting it.
        p.answerMessage(Answer::Yes).answerSaveFile(path(japanese ? QStringLiteral("j") : QStringLiteral("e"))).answerMessage(Answer::Ok);
        SaveDesignAs(c);
        EXPECT_EQ(p.lastText(), QStringLiteral("The picture could not be saved."));
        // No title of its own in either edition: the box shows the edition's default.
        EXPECT_EQ(p.asked().back().title, QString());
    }
}

// With no pieces the button stops at one message and never reaches the save question.
TEST_F(FileCommandsTest, SaveButtonWithoutPiecesOnlyTells)
{
    design->PieceCount = 0;
    ScriptedPrompts p;
    p.answerMessage(Answer::Ok);
    saveButtonClicked(c);
    EXPECT_EQ(p.lastText(), QStringLiteral("保存するものがありません。"));
}

TEST_F(FileCommandsTest, ReturnToMenuClearsTheDesignAndUnloadAsksNothingMore)
{
    // Written so that the unload at the end has a backup to remove.
    ASSERT_TRUE(writeBackup(c.userFolder, *design, *dims).ok());
    fileName = QStringLiteral("a.dtf");
    title = QStringLiteral("a");
    // Values other than zero, so that the checks below prove a reset and not just the initial
    // state.
    dims->DimensionCount = 3;
    dims->CurrentDimension = 2;
    defaults.DefaultMaterialLast = 5;
    {
        ScriptedPrompts p;
        // No at the first question changes nothing, and the save question is not reached.
        p.answerMessage(Answer::No);
        EXPECT_FALSE(ReturnToMenu(c));
        EXPECT_EQ(design->PieceCount, 1);
    }
    ScriptedPrompts p;
    // Yes to leaving, No to saving: a declined save does not keep the user in the design.
    p.answerMessage(Answer::Yes).answerMessage(Answer::No);
    ASSERT_TRUE(ReturnToMenu(c));
    ASSERT_EQ(p.asked().size(), 2u);
    EXPECT_EQ(p.asked()[0].text, QStringLiteral("メインメニューに戻リますか?"));
    EXPECT_EQ(p.asked()[1].text, SaveQuestion);
    EXPECT_TRUE(fileName.isEmpty());
    EXPECT_TRUE(title.isEmpty());
    EXPECT_EQ(design->PieceCount, 0);
    EXPECT_EQ(design->CurrentPiece, 0);
    EXPECT_EQ(design->DesignMaterialCount, 0);
    EXPECT_EQ(defaults.DefaultMaterialLast, 0);
    EXPECT_EQ(dims->DimensionCount, 0);
    EXPECT_EQ(dims->CurrentDimension, 0);
    EXPECT_EQ(keepRunning, -1);
    // The script has no answers left. Going back to the menu has already emptied the design, so
    // closing the window has nothing more to ask.
    unloadMainWindow(c);
    EXPECT_EQ(startMode, 0);
    EXPECT_FALSE(backupExists(c.userFolder));
    // The list covers both commands, with the 3D engine stopped once in all and the start window
    // last.
    EXPECT_EQ(calls, (std::vector<std::string>{"quit3D", "startWindow"}));
}

// A save that fails does not stop the close. The chosen folder "none" does not exist, the user
// confirms the message and cancels the dialog, and the unload still clears the name and removes
// the backup.
TEST_F(FileCommandsTest, UnloadOfANamedDesignAsksOnceAndClosesEvenWhenTheSaveFails)
{
    ASSERT_TRUE(writeBackup(c.userFolder, *design, *dims).ok());
    AutoBackup timer(*design, *dims, c.userFolder, FileTexts{});
    // Started first, so that the check for an inactive timer below proves that the unload stopped
    // it. A timer left running could write again after the backup has been removed.
    timer.start();
    c.autoBackup = &timer;
    fileName = QStringLiteral("a.dtf");
    ScriptedPrompts p;
    p.answerMessage(Answer::Yes).answerSaveFile(dir.filePath(QStringLiteral("none/a.dtf"))).answerMessage(Answer::Ok).answerSaveFile(std::nullopt);
    unloadMainWindow(c);
    ASSERT_EQ(p.asked().size(), 4u);
    EXPECT_EQ(p.asked()[2].text, QStringLiteral("ディスクに書き込めませんでした。\n") + fileCauseText(FileCause::NotFound, ENOENT));
    EXPECT_TRUE(fileName.isEmpty());
    EXPECT_EQ(startMode, 0);
    EXPECT_FALSE(backupExists(c.userFolder));
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(calls.back(), "startWindow");
}

// Photos are looked up by title without regard to case: "shelf" finds SHELFImg0.BMP and
// shelfimg2.bmp. The file otherimg1.bmp belongs to another design, so photo 1 is absent and its
// flag must go off.
TEST_F(FileCommandsTest, OpenReplacesTheDesignAndFindsSnapshotsInAnyCase)
{
    browserChooses(fixture("v10g.dtf"), QStringLiteral("shelf.DTF"));
    QDir().mkpath(path(QStringLiteral("img")));
    for (const char* f : {"img/shelfimg2.bmp", "img/otherimg1.bmp"})
        ASSERT_TRUE(writeFileAtomically(path(QLatin1String(f)), "BM").ok());
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path(QStringLiteral("img/SHELFImg0.BMP")), "BMP"));
    // The buffers of the previous design: none of them may be saved into this one.
    std::array<QImage, 3> buffers{red, red, red};
    c.photoBuffers = &buffers;
    std::vector<std::pair<int, QString>> shown;
    // Called for all three photos. An absent one arrives with an empty path, which is recorded as
    // "" and lets the window clear that picture.
    c.hooks.showSnapshot = [&](int k, const QString& f) { shown.push_back({k, QFileInfo(f).fileName()}); };
    photos = {true, true, true};
    dims->DimensionCount = 7;
    ScriptedPrompts p;
    loadButtonClicked(c);
    EXPECT_EQ(title, QStringLiteral("shelf"));
    EXPECT_EQ(fileName, QStringLiteral("shelf.DTF"));
    EXPECT_EQ(design->PieceCount, 2);
    EXPECT_EQ(design->CurrentPiece, 1);
    EXPECT_EQ(design->DesignMaterialCount, 3);
    EXPECT_EQ(dims->DimensionCount, 2);
    // Photo 2 counts as present because its file exists, although two bytes are no picture. The
    // flag follows the file, the buffer follows its content.
    EXPECT_EQ(photos, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(shown, (std::vector<std::pair<int, QString>>{{0, "SHELFImg0.BMP"}, {1, ""}, {2, "shelfimg2.bmp"}}));
    EXPECT_EQ(buffers[0].size(), QSize(4, 3)) << "the stored photo, for the next save";
    EXPECT_TRUE(buffers[1].isNull());
    EXPECT_TRUE(buffers[2].isNull()) << "a file that is no picture gives an empty buffer";
    // The 3D engine is stopped before the design changes and started again once the new one is in
    // place.
    EXPECT_EQ(calls, (std::vector<std::string>{"quit3D", "clearDimensions", "refreshPieceList", "designOpened", "restart3D", "check3"}));
    // The loaded design is itself the first undo state, stored at index 1 with its two pieces, so
    // undo cannot lead back into the previous design.
    EXPECT_EQ(undo->UndoLevel, 1);
    EXPECT_EQ(undo->UndoPieceCounts[1], 2);
}

// Unreadable bytes are a warning and not a refusal: the design opens, with U+FFFD in their place.
// The message gives the full path and the numbers of the lines concerned.
TEST_F(FileCommandsTest, AFileWithBytesThatAreNotCp932OpensAndNamesTheirLines)
{
    const QString told = QStringLiteral("%1 holds bytes that are not characters of the code page CP932 (lines 3, 5, 8). "
                                        "They are shown as \"\uFFFD\", and a save writes \"?\" for each of them.")
                             .arg(path(QStringLiteral("old.dtf")));
    // By the load button, then as the start-up opens a design.
    browserChooses(fixture("notcp932.dtf"), QStringLiteral("old.dtf"));
    ScriptedPrompts p;
    p.answerMessage(Answer::Ok);
    loadButtonClicked(c);
    ASSERT_EQ(p.asked().size(), 1u);
    EXPECT_EQ(p.lastText(), told);
    EXPECT_EQ(p.asked()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(design->PieceCount, 2);
    EXPECT_EQ(design->DesignMaterials[0].Name, QStringLiteral("2x4\uFFFD"));

    // Set to a wrong count so that the 2 at the end can only come from reading the file again.
    design->PieceCount = 1;
    // A second script made while the first still exists: the prompt of LoadDesign goes to this
    // one. No browser is involved; the file is found by the names the first load left behind.
    ScriptedPrompts start;
    start.answerMessage(Answer::Ok);
    ASSERT_TRUE(LoadDesign(c).ok());
    ASSERT_EQ(start.asked().size(), 1u);
    EXPECT_EQ(start.lastText(), told);
    EXPECT_EQ(design->PieceCount, 2);
}

// Both fixtures end up with the six default materials, the last at index 5. They open without any
// message, and the second replaces the first under the same name.
TEST_F(FileCommandsTest, OldFilesOpenWithTheDefaultMaterials)
{
    for (const char* f : {"untagged.dtf", "v105.dtf"}) {
        SCOPED_TRACE(f);
        browserChooses(fixture(f), QStringLiteral("old.dtf"));
        ScriptedPrompts p;
        loadButtonClicked(c);
        EXPECT_EQ(design->PieceCount, 2);
        ASSERT_EQ(design->DesignMaterialCount, 6);
        EXPECT_EQ(design->DesignMaterials[5].Name, QStringLiteral("2x2"));
    }
}

TEST_F(FileCommandsTest, RefusedFilesLeaveTheOpenDesignAlone)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message; // a fixed text, or "" for the reader's own message
    };
    // The damaged cases are made from this good file. The copies matter because replace() changes
    // the array it is called on. A search text that is not in the fixture would leave a valid
    // file, and the case would fail because it opens.
    const QByteArray good = readWholeFile(fixture("v10g.dtf"), FileLimit::Design).value();
    // "nan" and "1e300" can both be read as floating-point numbers, so these two cases need a
    // check of the value and not just of the form. Cutting off the last five bytes leaves a file
    // that ends too early.
    const Case cases[] = {
        {"newer release", readWholeFile(fixture("v200.dtf"), FileLimit::Design).value(), "このデータは最新のバージョンでしか編集できません。読み込みを中止します。"},
        {"unknown tag", readWholeFile(fixture("v109.dtf"), FileLimit::Design).value(), ""},
        {"cut short", good.left(good.size() - 5), ""},
        {"a position of 1e300", QByteArray(good).replace("0,1820,3,#FALSE#,100.25,", "0,1820,3,#FALSE#,1e300,"), ""},
        {"a length of nan", QByteArray(good).replace("0,1820,3,", "0,nan,3,"), ""},
        {"orientation 99", QByteArray(good).replace("0,1820,3,", "0,1820,99,"), ""},
    };
    // Settings of the open design that a half-finished load would overwrite.
    dims->DimensionCount = 4;
    photos = {true, false, false};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(writeFileAtomically(path(QStringLiteral("bad.dtf")), k.bytes).ok());
        c.hooks.showDesignBrowser = [this] {
            fileName = title = QStringLiteral("bad.dtf");
            return true;
        };
        ScriptedPrompts p;
        p.answerMessage(Answer::Ok);
        loadButtonClicked(c);
        if (*k.message)
            EXPECT_EQ(p.lastText(), QString::fromUtf8(k.message));
        else
            EXPECT_TRUE(p.lastText().contains(QStringLiteral("bad.dtf cannot be opened"))) << p.lastText().toStdString();
        EXPECT_EQ(design->PieceCount, 1);
        EXPECT_EQ(design->DesignMaterials[0].Name, QStringLiteral("2x4"));
        EXPECT_EQ(dims->DimensionCount, 4);
        EXPECT_EQ(photos[0], true);
        // No hook has run, so the 3D engine was not stopped: the file is judged before anything of
        // the open design is touched.
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(FileCommandsTest, BrowserClosedWithoutAFileChangesNothing)
{
    // The open design was saved as x.dtf and edited since: the file on disk holds another
    // design, which a cancelled browser must not read over the edits.
    ASSERT_TRUE(writeFileAtomically(path(QStringLiteral("x.dtf")), readWholeFile(fixture("v10g.dtf"), FileLimit::Design).value()).ok());
    struct Case {
        const char* name;
        bool clearsName;
    };
    // Whether the browser leaves the name or clears it, its return value of false decides. In the
    // first case the name still points to a readable file that must not be loaded.
    const Case cases[] = {{"names kept", false}, {"name cleared", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        fileName = QStringLiteral("x.dtf");
        title = QStringLiteral("x");
        c.hooks.showDesignBrowser = [this, k] {
            if (k.clearsName)
                fileName.clear();
            return false;
        };
        ScriptedPrompts p;
        loadButtonClicked(c);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(design->PieceCount, 1);
        EXPECT_EQ(design->Pieces[1].Length, 600);
        EXPECT_EQ(design->DesignMaterials[0].Name, QStringLiteral("2x4"));
    }
}

// The file is valid but has zero materials, zero dimension lines and no pieces. Pieces are counted
// from 1, so a CurrentPiece of 0 means none; leaving it at 1 would point to a piece that does not
// exist.
TEST_F(FileCommandsTest, LoadDesignOfAFileWithoutPiecesLeavesNoCurrentPiece)
{
    ASSERT_TRUE(writeFileAtomically(path(QStringLiteral("empty.dtf")), "\"V10G\"\r\n[zairyo], 0\r\n[Sunposen], 0\r\n[data]\r\n").ok());
    fileName = title = QStringLiteral("empty");
    // The version test also completes fileName with ".dtf", and LoadDesign then runs with the
    // completed name.
    ASSERT_EQ(IsNewerFormatFile(c).value(), false);
    EXPECT_EQ(fileName, QStringLiteral("empty.dtf"));
    ASSERT_TRUE(LoadDesign(c).ok());
    EXPECT_EQ(design->PieceCount, 0);
    EXPECT_EQ(design->CurrentPiece, 0);
    EXPECT_EQ(design->DesignMaterialCount, 6); // the file held none: the defaults
}

TEST_F(FileCommandsTest, VersionGateOfTheStartUp)
{
    ASSERT_TRUE(writeFileAtomically(path(QStringLiteral("new.DTF")), readWholeFile(fixture("v200.dtf"), FileLimit::Design).value()).ok());
    fileName = title = QStringLiteral("new.DTF");
    EXPECT_EQ(IsNewerFormatFile(c).value(), true);
    EXPECT_EQ(fileName, QStringLiteral("new.DTF")); // the name already ends in ".dtf"
    fileName = title = QStringLiteral("gone");
    // A file that cannot be read is an error and not "false", so the start-up can tell it from a
    // file of a known format. The load fails as well and leaves the one piece in place.
    const Result<bool> missing = IsNewerFormatFile(c);
    EXPECT_FALSE(missing.ok());
    EXPECT_FALSE(LoadDesign(c).ok());
    EXPECT_EQ(design->PieceCount, 1);
    title.clear(); // no design named: nothing to test, nothing to read
    EXPECT_EQ(IsNewerFormatFile(c).value(), false);
    EXPECT_TRUE(LoadDesign(c).ok());
    EXPECT_EQ(design->PieceCount, 1);
}
