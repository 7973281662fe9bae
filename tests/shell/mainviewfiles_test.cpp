// The design files in the real main window, as a user goes through them: a new design
// saved, the return to the menu, the design opened again from the start window and from
// the toolbar, the browser cancelled, the backup while the design is open, and the save's
// refusals in the English edition.
#include "files/backup.h"
#include "files/designbrowser.h"
#include "dimensions/dimensionmode.h"
#include "files/designfile.h"

#include "model/design.h"
#include "model/materialfile.h"
#include "model/undo.h"

#include "platform/atomicfile.h"
#include "platform/folders.h"

#include "shell/common/appstate.h"
#include "model/editing/editing.h"
#include "shell/common/language.h"
#include "shell/editionwords.h"
#include "shell/mainview.h"
#include "shell/mainviewfiles.h"

#include "mainview_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compared word for word with the recorded prompt, so a change to the Japanese wording has to be
// made here too. The English tests spell out their own text.
const QString SaveQuestion = QStringLiteral("現在の作業を保存しますか？");

// Acts in the design browser once its modal loop runs: the posted call is the first
// thing that loop handles. A browser that never opens fails the test instead of waiting.
void inBrowser(std::function<void(DesignBrowser&)> act)
{
    // Call this before the step that opens the browser, because that step does not return until
    // the browser closes. The queued connection keeps the call out of the current stack, and each
    // call serves one opening: a test that opens the browser twice posts twice.
    QMetaObject::invokeMethod(
        qApp,
        [act = std::move(act)] {
            // The cast gives null both when no modal widget is up and when the modal widget is
            // some other dialog, so either case is reported as a failure.
            auto* browser = qobject_cast<DesignBrowser*>(QApplication::activeModalWidget());
            if (!browser) {
                ADD_FAILURE() << "the design browser is not open";
                return;
            }
            // The action is expected to close the browser itself, by accepting or rejecting it. If
            // it returns early, as a failed ASSERT inside openInBrowser does, the browser is still
            // visible; rejecting it then ends its modal loop and lets the test go on.
            act(*browser);
            if (browser->isVisible()) {
                ADD_FAILURE() << "the design browser stayed open";
                browser->reject();
            }
        },
        Qt::QueuedConnection);
}

// Picks the row by its exact file name, extension included, and presses the open button. The
// ASSERT macros return from this function alone, not from the test, which is why inBrowser checks
// afterwards that the browser has closed.
void openInBrowser(DesignBrowser& b, const QString& fileName)
{
    auto* list = b.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_NE(list, nullptr);
    // The last argument is the column searched: 1 is the second column, where the file name
    // stands. Exactly one row has to match, so a file listed twice fails as well as one not
    // listed.
    const QList<QTreeWidgetItem*> rows = list->findItems(fileName, Qt::MatchExactly, 1);
    ASSERT_EQ(rows.size(), 1);
    list->setCurrentItem(rows.first());
    b.findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
}

void closeBrowser(DesignBrowser& b) { b.findChild<QAbstractButton*>(QStringLiteral("Command2"))->click(); }

// Runs the main window on the real file services, with the designs in a temporary folder of each
// test's own. Set the title and file name in the session before openWindow, since the window is
// made from what the session holds at that moment.
struct MainViewFilesTest : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        services.files = fileServices();
        session = AppSession{};
        session.DesignFolder = folder;
        QDir().mkpath(folder);
        QDir().mkpath(UserFolder());
    }
    void TearDown() override
    {
        // The temporary folder goes with the fixture object, but what the tests put under
        // UserFolder() does not, so it is removed by hand here.
        MainViewFixture::TearDown();
        (void)deleteBackup(UserFolder());
        // The tests that run after this one in the same process meet no material file of its.
        QFile::remove(materialFilePath(UserFolder()));
    }

    // The main window as the main loop makes it for the session's request.
    void openWindow(int16_t startMode)
    {
        // Mode 1 asks for a new design and mode 2 for the design named in session.DesignFileName.
        // The window may change the value while opening: a request of 2 that cannot be met ends as
        // 1.
        session.StartMode = startMode;
        open().show();
    }
    // Hides the fixture's addPiece of the same name and fixes its first argument at 1, so the
    // tests here pass just the length.
    void addPiece(const char* length) { MainViewFixture::addPiece(1, QString::fromUtf8(length)); }
    QString path(const char* name) const { return QDir(folder).filePath(QString::fromUtf8(name)); }

    // Has to stay above folder, whose initializer calls it: members are initialized in the order
    // they are declared. The data folder itself does not exist until SetUp makes it.
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("data"));
};

} // namespace

TEST_F(MainViewFilesTest, SaveReturnToTheMenuAndOpenAgain)
{
    session.DesignTitle = QStringLiteral("shelf");
    openWindow(1);
    addPiece("910");
    // This reference is used again after the window is destroyed and a second one opened, so the
    // design has to outlive the window.
    Design& d = design();
    ASSERT_EQ(d.PieceCount, 1);
    // Pieces are counted from 1 in the design, while the vectors read back from the file start at
    // 0: Pieces[1] here is pieces[0] in the saved data.
    const int16_t material = d.Pieces[1].MaterialIndex;
    const QString materialName = d.DesignMaterials[material].Name;

    // Answers are used up in the order the prompts come, and the click runs through all of them
    // before it returns. So they are scripted first: Yes to the save question, then the path for
    // the file dialog.
    prompts.answerMessage(Answer::Yes).answerSaveFile(path("shelf.dtf"));
    c<QAbstractButton>("save_btn")->click();
    const Result<LoadedDesign> saved = readDesignFile(path("shelf.dtf"));
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    ASSERT_EQ(saved.value().pieces.size(), 1u);
    EXPECT_EQ(saved.value().pieces[0].Length, 910);
    // The index taken from the open design is applied to the file's material list, so this also
    // checks that saving keeps the materials in their order.
    EXPECT_EQ(saved.value().materials.at(static_cast<size_t>(material)).Name, materialName);

    // Back to the menu, declining the second save: the window closes and the design is gone.
    prompts.answerMessage(Answer::Yes).answerMessage(Answer::No);
    c<QAbstractButton>("Command10")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(prompts.asked().back().text, SaveQuestion);
    EXPECT_EQ(session.StartMode, 0);
    EXPECT_EQ(d.PieceCount, 0);
    EXPECT_TRUE(session.DesignFileName.isEmpty());
    // The closed window is hidden but still exists up to here. It is destroyed before openWindow
    // makes the next one.
    window.reset();

    // The start window's browser names the design, and the main window opens it.
    inBrowser([](DesignBrowser& b) { openInBrowser(b, QStringLiteral("shelf.dtf")); });
    // Blocks in the browser's modal loop until the posted call has picked the file. True means a
    // design was chosen, and its name is then in the session.
    ASSERT_TRUE(services.files.openDesignBrowser(nullptr, session));
    ASSERT_EQ(session.DesignFileName, QStringLiteral("shelf.dtf"));
    // The title is given with its extension on purpose of the check below: "shelf.dtf" goes in and
    // the label shows "shelf".
    session.DesignTitle = session.DesignFileName;
    openWindow(2);
    ASSERT_EQ(d.PieceCount, 1);
    EXPECT_EQ(d.Pieces[1].Length, 910);
    EXPECT_EQ(d.CurrentPiece, 1);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 1);
    EXPECT_EQ(c<QComboBox>("Combo1")->currentIndex(), material);
    EXPECT_EQ(c<QLabel>("Label3")->text(), QStringLiteral("shelf"));
    EXPECT_TRUE(c("Command2(1)")->isEnabled());
    EXPECT_EQ(document->history.UndoLevel, 1);
}

TEST_F(MainViewFilesTest, ToolbarOpenKeepsUnsavedEditsWhenTheBrowserIsCancelled)
{
    // A minimal design file: the number after a section name counts its records, so there is one
    // material, no dimension line, and then one piece whose second field, 600, is its length.
    ASSERT_TRUE(writeFileAtomically(path("bench.dtf"),
                                    "\"V10G\"\r\n[zairyo], 1\r\n\"2x4\",\"2\",38,89,1820,298\r\n[Sunposen], 0\r\n[data]\r\n"
                                    "1,600,1,#TRUE#,0,800,0,0,0,0,0,0,0,0,0,0\r\n")
                    .ok());
    session.DesignFileName = session.DesignTitle = QStringLiteral("bench.dtf");
    openWindow(2);
    Design& d = design();
    ASSERT_EQ(d.PieceCount, 1);
    // This piece exists in memory but not in the file, so the piece count tells the two outcomes
    // apart: 2 while the edits are kept, 1 once the file has been read again.
    addPiece("300"); // an edit not saved yet
    ASSERT_EQ(d.PieceCount, 2);

    inBrowser(closeBrowser);
    c<QAbstractButton>("load_btn")->click();
    EXPECT_EQ(d.PieceCount, 2);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 2);
    EXPECT_EQ(session.DesignFileName, QStringLiteral("bench.dtf")); // still named
    // No answer has been scripted up to here: opening the browser and cancelling it must not ask
    // anything.
    EXPECT_TRUE(prompts.asked().empty());

    inBrowser([](DesignBrowser& b) { openInBrowser(b, QStringLiteral("bench.dtf")); });
    c<QAbstractButton>("load_btn")->click();
    EXPECT_EQ(d.PieceCount, 1);
    EXPECT_EQ(d.Pieces[1].Length, 600);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 1);
    EXPECT_EQ(c<QListWidget>("List1")->currentRow(), 0);
    EXPECT_EQ(c<QLabel>("Label3")->text(), QStringLiteral("bench"));
    // The same level as after a first open, so the edit made before the reload leaves no step
    // behind in the history.
    EXPECT_EQ(document->history.UndoLevel, 1);
}

// A click as the window system delivers it.
void click(QWidget* w, QPointF at)
{
    // The position is in the widget's own coordinates and is mapped to the screen for the event.
    // The press reports the left button as held; the release reports no button held, since by then
    // it is up. sendEvent delivers both before it returns.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &release);
}

TEST_F(MainViewFilesTest, DimensionLinesComeBackWithTheDesign)
{
    session.DesignTitle = QStringLiteral("rail");
    openWindow(1);
    addPiece("910");
    // Brings up the dimension mode, whose corner markers are looked up by name below; the same
    // button is used again after the reload to show the stored line.
    c<QAbstractButton>("Command2(8)")->click();
    DimensionMode* mode = window->findChild<DimensionMode*>(QStringLiteral("DimensionMode"));
    ASSERT_NE(mode, nullptr);
    // The front view's top corners, left and right: the rail's length.
    click(window->findChild<QWidget*>(QStringLiteral("sunpo_x_pic(1)")), {3, 3});
    click(window->findChild<QWidget*>(QStringLiteral("sunpo_x_pic(3)")), {3, 3});
    // Two clicks choose the ends and the third, on the drawing box, places the line. The value is
    // measured from the piece, so a 910 long rail gives 910.
    click(c("sunpo_box6"), {300, 300});
    ASSERT_EQ(document->dimensions.DimensionCount, 1);
    EXPECT_EQ(document->dimensions.DimensionLines[1].Value, 910);
    c<QAbstractButton>("Command36")->click();

    prompts.answerMessage(Answer::Yes).answerSaveFile(path("rail.dtf"));
    c<QAbstractButton>("save_btn")->click();
    // With the value in memory spoiled, the 910 on the label at the end can come from nowhere but
    // the file.
    document->dimensions.DimensionLines[1].Value = 0; // changed after the save
    inBrowser([](DesignBrowser& b) { openInBrowser(b, QStringLiteral("rail.dtf")); });
    c<QAbstractButton>("load_btn")->click();
    ASSERT_EQ(document->dimensions.DimensionCount, 1);
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("sunpo_x_pic(1)")), nullptr); // the old markers went

    // The label is looked up after the mode is entered again, so its text shows the dimension line
    // as loaded, not a widget left from before.
    c<QAbstractButton>("Command2(8)")->click();
    auto* label = window->findChild<QLabel*>(QStringLiteral("sunpo_LBL(1)"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("910"));
}

TEST_F(MainViewFilesTest, SaveUnderAFolderNameSaysSoAndShowsTheDialogAgain)
{
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    // Declared after words, so it is destroyed first and the translator is uninstalled while it
    // still exists. Being a scope guard, it also runs when an ASSERT leaves the test early.
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    ASSERT_TRUE(QDir().mkpath(path("d.dtf")));
    session.DesignTitle = QStringLiteral("d");
    openWindow(1);
    addPiece("450");
    // Two paths are refused and the third is accepted. Each refusal takes one Ok and is followed
    // by another file dialog, so the script alternates between paths and messages.
    prompts.answerMessage(Answer::Yes)
        .answerSaveFile(path("d.dtf")) // a folder of that name: not a design to overwrite
        .answerMessage(Answer::Ok)
        .answerSaveFile(path("missing/d.dtf")) // a folder that is not there
        .answerMessage(Answer::Ok)
        .answerSaveFile(path("e.dtf"));
    c<QAbstractButton>("save_btn")->click();
    QStringList told;
    // Both kinds of prompt go into one list, with the dialogs marked, so that their order is
    // checked along with their texts.
    for (const ScriptedPrompts::Question& q : prompts.asked())
        told << (q.kind == ScriptedPrompts::Kind::SaveFile ? QStringLiteral("dialog ") + q.text : q.text);
    // The dialog's text is the path it proposes, without the extension. It starts as "d" in the
    // design folder, and after the try in the missing folder it proposes "missing/d", the place
    // last entered.
    EXPECT_EQ(told, (QStringList{SaveQuestion, "dialog " + path("d"), "この名前はフォルダです。別の名前を指定してください。",
                                 "dialog " + path("d"), "ディスクに書き込めませんでした。\nフォルダまたはファイルがありません。",
                                 "dialog " + path("missing/d")}));
    EXPECT_TRUE(QFileInfo(path("d.dtf")).isDir());
    EXPECT_TRUE(readDesignFile(path("e.dtf")).ok());
}

TEST_F(MainViewFilesTest, EnglishSaveTellsEachRefusalInItsOwnWords)
{
    // Starting from empty texts keeps anything loaded earlier out of the result. The texts and the
    // translator are both in place before the window opens.
    application.texts = LanguageTexts{};
    application.texts.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
    // What the refusals need on disk: an ordinary file used as if it were a folder, an existing
    // file whose bytes are known, and a folder with a design's name.
    ASSERT_TRUE(writeFileAtomically(path("plain"), "not a folder").ok());
    ASSERT_TRUE(writeFileAtomically(path("old.dtf"), "kept").ok());
    ASSERT_TRUE(QDir().mkpath(path("box.dtf")));
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    session.DesignTitle = QStringLiteral("stool");
    openWindow(1);
    addPiece("450");
    // Each refusal leads back to the file dialog, and so does Cancel at the overwrite question.
    // The final nullopt is the dialog itself being cancelled, which ends the save without a
    // further message.
    prompts.answerMessage(Answer::Yes)
        .answerSaveFile(folder + QLatin1Char('/')) // no name
        .answerMessage(Answer::Ok)
        .answerSaveFile(path("a:b"))
        .answerMessage(Answer::Ok)
        .answerSaveFile(path("box.dtf")) // a folder of that name
        .answerMessage(Answer::Ok)
        .answerSaveFile(path("plain/stool")) // a file where the folder should be: the write fails
        .answerMessage(Answer::Ok)
        .answerSaveFile(path("old.dtf")) // a design of that name is there: not overwritten
        .answerMessage(Answer::Cancel)
        .answerSaveFile(std::nullopt);
    c<QAbstractButton>("save_btn")->click();
    QStringList told;
    // The file dialogs are left out here, so the list holds the save question and the five
    // refusals.
    for (const ScriptedPrompts::Question& q : prompts.asked())
        if (q.kind == ScriptedPrompts::Kind::Message)
            told << q.text;
    EXPECT_EQ(told, (QStringList{"Save the current design?", "The file name is not valid.",
                                 "The file name is not valid: it holds a character that cannot be used in a file name.",
                                 "This name is a folder. Choose another name.",
                                 "The file could not be written to the disk.\nThe folder or file does not exist.",
                                 "A design of this name is already there. Do you want to overwrite it?"}));
    // The file still holds its first bytes, so declining the overwrite left it untouched.
    EXPECT_EQ(readWholeFile(path("old.dtf"), FileLimit::Design).value(), QByteArray("kept"));
}

TEST_F(MainViewFilesTest, EnglishSaveOfNothingAndReturnToTheMenuSayWhatTheyAre)
{
    application.texts = LanguageTexts{};
    application.texts.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
    openWindow(1);
    addPiece("450");
    c<QAbstractButton>("Command2(2)")->click(); // the only piece deleted: the save button stays
    ASSERT_EQ(design().PieceCount, 0);
    // Two answers are enough: with no pieces the save stops at its message, before any file
    // dialog, and the No keeps the return to the menu from going on to a second question.
    prompts.answerMessage(Answer::Ok).answerMessage(Answer::No);
    c<QAbstractButton>("save_btn")->click();
    c<QAbstractButton>("Command10")->click();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, QStringLiteral("There is nothing to save."));
    EXPECT_EQ(prompts.asked()[0].title, QStringLiteral("Save"));
    EXPECT_EQ(prompts.asked()[1].text, QStringLiteral("Return to the main menu?"));
    EXPECT_EQ(prompts.asked()[1].title, QStringLiteral("Kurvast"));
}

TEST_F(MainViewFilesTest, BackupWhileOpenAndGoneAfterTheClose)
{
    session.DesignTitle = QStringLiteral("box");
    openWindow(1);
    MainViewFiles* files = filesOf(window.get());
    ASSERT_NE(files, nullptr);
    EXPECT_TRUE(files->backup().isActive());
    // The tick is called directly, so the test does not wait for a timer.
    files->backup().tick(); // no piece yet: nothing to keep
    EXPECT_FALSE(backupExists(UserFolder()));

    addPiece("450");
    files->backup().tick();
    ASSERT_TRUE(backupExists(UserFolder()));
    // The backup has to hold the very bytes a save of the current design would write, dimension
    // lines included. Nothing may change the design between the tick and this comparison.
    EXPECT_EQ(readWholeFile(backupFilePath(UserFolder()), FileLimit::Design).value(),
              designFileBytes(design(), document->dimensions).value());

    // A named design offers its save on closing; the backup goes whatever the answer.
    session.DesignFileName = QStringLiteral("box.dtf");
    prompts.answerMessage(Answer::No);
    window->close();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_FALSE(backupExists(UserFolder()));
    // The window object still exists after close(), so files can still be read here; a
    // window.reset() above this line would leave it dangling.
    EXPECT_FALSE(files->backup().isActive());
    EXPECT_EQ(session.StartMode, 0);
    EXPECT_TRUE(session.DesignFileName.isEmpty());
}

TEST_F(MainViewFilesTest, StartUpOpensTheRequestOrStartsANewDesign)
{
    // One design request and what the window should make of it. A file that cannot be opened is
    // expected to give one message and an empty new design, not a window without a design.
    struct Case {
        const char* name;
        const char* fileName;
        QByteArray bytes; // empty: no file
        int pieces;
        const char* message; // part of the one message shown, "" for none
    };
    // The material count is 0, so the materials have to come from the defaults. The two pieces let
    // a case damage one and see what happens to the other.
    const QByteArray v10g = "\"V10G\"\r\n[zairyo], 0\r\n[Sunposen], 0\r\n[data]\r\n"
                            "1,600,1,#TRUE#,0,800,0,0,0,0,0,0,0,0,0,0\r\n"
                            "2,900,2,#TRUE#,0,800,0,0,0,0,0,0,0,0,0,0\r\n";
    // The damaged cases alter a copy of the good file. For "a length of nan" just the second piece
    // changes, yet 0 pieces are expected, not 1: a single bad value refuses the whole file.
    const Case cases[] = {
        {"upper-case extension", "Table.DTF", v10g, 2, ""},
        {"name without extension", "Table", v10g, 2, ""},
        {"newer release", "new.dtf", "\"V200\"\r\n", 0, "このデータは最新のバージョンでしか編集できません。新規モードで開きます。"},
        {"missing file", "gone.dtf", {}, 0, "gone.dtf"},
        {"a position of 1e300", "far.dtf", QByteArray(v10g).replace("#TRUE#,0,800", "#TRUE#,1e300,800"), 0, "far.dtf"},
        {"a length of nan", "nan.dtf", QByteArray(v10g).replace("2,900,", "2,nan,"), 0, "nan.dtf"},
        {"orientation 99", "turned.dtf", QByteArray(v10g).replace("2,900,2,", "2,900,99,"), 0, "turned.dtf"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString name = QString::fromUtf8(k.fileName);
        // The file is written with the design extension while the session keeps the name as given,
        // so for "Table" the window has to complete the name itself.
        if (!k.bytes.isEmpty()) {
            ASSERT_TRUE(writeFileAtomically(QDir(folder).filePath(withDesignExtension(name)), k.bytes).ok());
        }
        session.DesignFileName = session.DesignTitle = name;
        // The list of prompts grows over all the cases, so each one is judged by the growth: by 1
        // when a message is expected, by 0 otherwise.
        const size_t asked = prompts.asked().size();
        if (*k.message)
            prompts.answerMessage(Answer::Ok);
        openWindow(2);
        EXPECT_EQ(design().PieceCount, k.pieces);
        EXPECT_EQ(c<QListWidget>("List1")->count(), k.pieces);
        EXPECT_GT(design().DesignMaterialCount, 0); // the default materials when the file had none
        EXPECT_EQ(prompts.asked().size(), asked + (*k.message ? 1 : 0));
        if (*k.message) {
            EXPECT_TRUE(prompts.lastText().contains(QString::fromUtf8(k.message))) << prompts.lastText().toStdString();
        }
        // Opening was requested with 2. A refused file turns the request into 1, a new design;
        // "new.dtf" ends that way, while "Table" stays at 2.
        EXPECT_EQ(session.StartMode, k.pieces > 0 ? 2 : 1);
        window.reset();
        // The design outlives the window, so it is emptied here; otherwise the pieces of one case
        // could be counted in the next.
        design() = Design{};
    }
}

TEST_F(MainViewFilesTest, ADesignNamedLikeMarkupShowsItsTitleAsWritten)
{
    const QString name = QStringLiteral("<h1 style=font-size:150px>Big & Co");
    const QByteArray v10g = "\"V10G\"\r\n[zairyo], 0\r\n[Sunposen], 0\r\n[data]\r\n"
                            "1,600,1,#TRUE#,0,800,0,0,0,0,0,0,0,0,0,0\r\n";
    ASSERT_TRUE(writeFileAtomically(QDir(folder).filePath(withDesignExtension(name)), v10g).ok());
    session.DesignFileName = session.DesignTitle = name;
    openWindow(2);
    ASSERT_EQ(design().PieceCount, 1);
    auto* title = c<QLabel>("Label3");
    // QLabel by default guesses whether its text is rich text, and text() returns the same string
    // either way. That is why the format and the height needed are checked as well.
    EXPECT_EQ(title->text(), name);
    // Drawn as markup, the title stood in letters 150 pixels high, cut off by its label.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_LE(title->sizeHint().height(), title->height());
}

TEST_F(MainViewFilesTest, ARefusedMaterialFileIsToldOnceAndTheDesignTakesTheSixDefaults)
{
    // The messages show the path with the system's own separators, so the expected text is built
    // the same way.
    const QString file = QDir::toNativeSeparators(materialFilePath(UserFolder()));
    const QString taken = QStringLiteral("\rThe design takes the six built-in materials; the file is left as it is.");
    const struct {
        const char* name;
        QByteArray bytes;
        QString told;
    } refusals[] = {
        {"a type that is no number", "\"2x4\",\"x\",39,89,1820,0\r\n", file + QStringLiteral(": the type x is not a number.") + taken},
        // Read as no materials, it listed the pieces with blank names.
        {"an empty file", "", file + QStringLiteral(": The file holds no record.") + taken},
    };
    // An older design names no materials of its own: it takes the defaults.
    ASSERT_TRUE(writeFileAtomically(path("stool.dtf"), "\"V105\"\r\n0,600,1,#TRUE#,0,800,0,0,0,0,0,0,0,0,0,0\r\n"
                                                       "2,900,1,#TRUE#,0,700,0,0,0,0,0,0,0,0,0,0\r\n")
                    .ok());
    // The number of prompts already accounted for. It runs on through both refusals and all three
    // ways of opening.
    size_t seen = 0;
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(writeFileAtomically(materialFilePath(UserFolder()), r.bytes).ok());
        // Checks one opening: exactly one new message with the expected text, the six defaults in
        // the design, and the file unchanged. An ASSERT in here leaves the lambda, not the test,
        // so the later openings are still tried.
        const auto opened = [&](const char* how) {
            SCOPED_TRACE(how);
            ASSERT_EQ(prompts.asked().size(), seen + 1) << "told once";
            seen = prompts.asked().size();
            EXPECT_EQ(prompts.lastText(), r.told);
            const Design& d = design();
            ASSERT_EQ(d.DesignMaterialCount, 6);
            EXPECT_EQ(d.DesignMaterials[0].Name, QStringLiteral("1x4"));
            // Holds for the stored design and is skipped for the new one, which has no pieces. The
            // first field of the stored pieces, 0 and 2, is their material, listed as 1x4 and 1x2.
            if (d.PieceCount == 2) {
                EXPECT_TRUE(c<QListWidget>("List1")->item(0)->text().contains(QStringLiteral("1x4")));
                EXPECT_TRUE(c<QListWidget>("List1")->item(1)->text().contains(QStringLiteral("1x2")));
            }
            // Read back raw and compared byte by byte, so a refused file replaced by the defaults
            // would be noticed.
            QFile f(materialFilePath(UserFolder()));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), r.bytes);
        };

        // A design given at start, or chosen at the start window: the open and the window's load.
        document->design = Design{};
        session.StartMode = 2;
        session.DesignFileName = session.DesignTitle = QStringLiteral("stool.dtf");
        // The message comes up while the window opens, so its answer has to be waiting. One is
        // scripted, as the two readings together may tell the refusal once.
        prompts.answerMessage(Answer::Ok);
        openWindow(2);
        ASSERT_EQ(design().PieceCount, 2);
        opened("opened at start");

        // The toolbar's open command.
        inBrowser([](DesignBrowser& b) { openInBrowser(b, QStringLiteral("stool.dtf")); });
        prompts.answerMessage(Answer::Ok);
        c<QAbstractButton>("load_btn")->click();
        opened("opened from the toolbar");
        // The window goes before the design it shows is replaced by an empty one.
        window.reset();

        // A new design.
        document->design = Design{};
        session.DesignTitle = QStringLiteral("bench");
        prompts.answerMessage(Answer::Ok);
        openWindow(1);
        opened("new design");
        window.reset();
    }
}
