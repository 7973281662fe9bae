// The start-up as a user meets it: the splash, the start window's buttons and title
// input, the backup offer, a design named on the command line, and the main loop's wait
// for the main window.
#include "shell/common/colourtable.h"
#include "shell/common/controltable.h"
#include "shell/mainloop.h"
#include "shell/common/settings.h"
#include "shell/splash.h"
#include "shell/startchoices.h"
#include "shell/windowdimensions.h"
#include "shell/wizard.h"

#include "mainview_support.h"
#include "scripted_prompts.h"
#include "startup_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <climits>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// What the main window was opened for.
struct Opening {
    // Copied while the window is up, because the session's StartMode is back at 0 by the time the
    // opening call returns. 2 opens an existing file, 1 starts a new design.
    int16_t StartMode;
    QString DesignFolder, DesignFileName, DesignTitle;
};

// Services whose main window notes what it was opened for and is closed by its user
// as soon as it shows; a design it opens is read as one with a single material.
Services notingServices(std::vector<Opening>& openings)
{
    // The replacements below cover what an opening needs. No design file is read, so tests can
    // name paths such as "/work/chair.dtf" that need not exist.
    Services s = quietServices();
    // The lambda keeps a reference to `openings`, so the vector must outlive every copy of these
    // services.
    s.files.attach = [&openings](MainView& w) {
        const AppSession& a = w.appSession();
        openings.push_back({a.StartMode, a.DesignFolder, a.DesignFileName, a.DesignTitle});
        // The close is queued, not called: the window is still being set up inside this step, and
        // the event loop closes it afterwards. That ends the opening call, which otherwise waits
        // for a user.
        QMetaObject::invokeMethod(&w, &QWidget::close, Qt::QueuedConnection);
    };
    // Answering false lets the opening go on to LoadDesign.
    s.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(false); };
    s.files.LoadDesign = [](MainView& w) {
        w.document().design.DesignMaterialCount = 1;
        return Status();
    };
    return s;
}

// Gives each test a start window that has not been loaded yet, on a user folder with settings and
// an application folder with the Japanese language file. Tests call `wizard.load` themselves,
// after preparing files and scripted answers, because load already asks questions and may open the
// main window before it returns.
class StartWindowTest : public FreshStart {
protected:
    void SetUp() override
    {
        // Must come first: it removes the user folder, and would take the settings written below
        // with it.
        FreshStart::SetUp();
        // A test that adds Languageuk.txt has both language files in the folder, and the start
        // window then comes up in English.
        writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"日本語\",\"JP\"\r\n"));
        QDir().mkpath(UserFolder());
        ASSERT_TRUE(SaveSettings(UserFolder(), 1).ok());
    }
    QPushButton* button(const char* name) { return control<QPushButton>(&wizard, QString::fromUtf8(name)); }

    // The order of these three members matters: `services` refers to `openings`, and `wizard` is
    // built on `services`. The wizard sees services replaced after its construction, which lets a
    // test swap in its own browser or attach step.
    std::vector<Opening> openings;
    Services services = notingServices(openings);
    Wizard wizard{*document, windowState, session, application.texts, application.colours, services};
};

} // namespace

TEST(StartChoices, ForbiddenCharactersAreFoundInTheirOrder)
{
    struct Case {
        const char* title;
        // A null QChar means that the title holds no forbidden character.
        QChar expected;
    };
    // The answer follows the order of the list of forbidden characters, not their place in the
    // title: "a?b=c" gives '=' although '?' stands before it. Spaces and Japanese characters are
    // allowed.
    const Case cases[] = {
        {"椅子", QChar()}, {"椅子.dtf", u'.'}, {"a/b", u'/'}, {"a?b=c", u'='}, {"x\"y\\z", u'"'}, {"本箱 2", QChar()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(forbiddenTitleChar(QString::fromUtf8(c.title)), c.expected);
    }
}

TEST(StartChoices, CommandLineDesigns)
{
    struct Case {
        const char* name;
        // Raw bytes, not text, so that a case can hold a name that is not valid UTF-8.
        const char* arguments;
        CommandLineDesign::Kind kind;
        const char* folder;
        const char* fileName;
    };
    // The length is judged before quotes are dropped: "ab" in its quotes has four characters, so
    // it is not ignored like a.b but refused for its ending. A quote without its partner stays
    // part of the path, which then no longer starts with '/' and is taken from the working folder.
    // ForeignName needs both bytes that are not UTF-8 and the design ending. A name that properly
    // encodes U+FFFD opens, so looking for that character in the decoded text would not be a
    // sufficient test.
    const Case cases[] = {
        {"nothing", "", CommandLineDesign::None, "", ""},
        {"three characters are ignored", "a.b", CommandLineDesign::None, "", ""},
        {"an absolute path", "/work/chair.dtf", CommandLineDesign::Open, "/work", "chair.dtf"},
        {"quotes left around it are dropped", "\"/work/my chair.dtf\"", CommandLineDesign::Open, "/work", "my chair.dtf"},
        {"the ending in any case", "/work/CHAIR.DTF", CommandLineDesign::Open, "/work", "CHAIR.DTF"},
        {"a relative path", "sub/desk.dtf", CommandLineDesign::Open, "/home/u/sub", "desk.dtf"},
        {"a bare name", "desk.dtf", CommandLineDesign::Open, "/home/u", "desk.dtf"},
        {"another ending", "/work/notes.txt", CommandLineDesign::NotADesign, "", ""},
        {"a lone quote is kept", "\"/work/chair.dtf", CommandLineDesign::Open, "/home/u/\"/work", "chair.dtf"},
        {"four characters with the quotes", "\"ab\"", CommandLineDesign::NotADesign, "", ""},
        {"a design named in another code page", "/work/\x92I.dtf", CommandLineDesign::ForeignName, "", ""},
        {"another file named so", "/work/\x92I.txt", CommandLineDesign::NotADesign, "", ""},
        {"a name that holds U+FFFD itself", "/work/x\xef\xbf\xbd.dtf", CommandLineDesign::Open, "/work", "x\xef\xbf\xbd.dtf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the working folder, which is put before paths that do not start
        // with '/'.
        const CommandLineDesign d = parseCommandLine(QByteArray(c.arguments), QStringLiteral("/home/u"));
        EXPECT_EQ(d.kind, c.kind);
        EXPECT_EQ(d.folder, QString::fromUtf8(c.folder));
        EXPECT_EQ(d.fileName, QString::fromUtf8(c.fileName));
    }
    // A path the system cannot take (4,096 bytes), given whole or made so by the working
    // folder, names no file; one byte less is a path.
    const QString longest = QLatin1Char('/') + QString(PATH_MAX - 5, QLatin1Char('a')) + QStringLiteral(".dtf");
    // One slash, PATH_MAX - 5 letters and the four characters of ".dtf" make exactly PATH_MAX. The
    // limit counts the closing null byte, so a path of this length is already one too long.
    ASSERT_EQ(longest.size(), PATH_MAX);
    CommandLineDesign d = parseCommandLine(longest.toUtf8(), QStringLiteral("/"));
    EXPECT_EQ(d.kind, CommandLineDesign::TooLong);
    EXPECT_EQ(d.path, longest);
    // Dropping six characters leaves an argument of 4,090, which is short enough alone. "/aaaa"
    // and the joining slash add six and bring it back to 4,096, so the length has to be checked
    // after the working folder is added.
    d = parseCommandLine(longest.mid(6).toUtf8(), QStringLiteral("/aaaa"));
    EXPECT_EQ(d.kind, CommandLineDesign::TooLong);
    EXPECT_EQ(d.path, QStringLiteral("/aaaa/") + longest.mid(6));
    // One slash and the 4,094 characters left by mid(2) make 4,095, the longest path accepted.
    // Without its slash the file name has PATH_MAX - 2.
    d = parseCommandLine((QLatin1Char('/') + longest.mid(2)).toUtf8(), QStringLiteral("/"));
    EXPECT_EQ(d.kind, CommandLineDesign::Open);
    EXPECT_EQ(d.fileName.size(), PATH_MAX - 2);
}

TEST_F(FreshStart, SplashShowsTheVersionAndClosesAfterTwoAndAHalfSeconds)
{
    writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"日本語\",\"JP\"\r\n"));
    // The splash reads its time through the lambda, so the test moves the clock by assigning `now`
    // and does not wait.
    qint64 now = 1000;
    FrmSplash splash([&] { return now; });
    ASSERT_TRUE(splash.load(appFolder.path(), application.texts));
    EXPECT_EQ(control<QLabel>(&splash, QStringLiteral("lblVersion"))->text(), QStringLiteral("Ver.") + versionNumbers());
    // Loading the splash also makes the user's data folders; the set-up had removed the whole user
    // folder.
    EXPECT_TRUE(QFileInfo(UserFolder() + QStringLiteral("/data/img")).isDir());
    splash.show();
    // Exactly 2500 ms after 1000. The limit must be passed, not just reached, so only 3501 closes
    // the splash.
    now = 3500;
    splash.onTimer();
    EXPECT_TRUE(splash.isVisible()) << "2500 ms have not yet been passed";
    now = 3501;
    splash.onTimer();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(splash.result(), QDialog::Accepted);
}

TEST_F(FreshStart, SplashOfTheEnglishEdition)
{
    writeAppFile(QStringLiteral("Languageuk.txt"),
                 englishFileWith(QStringLiteral("0,\"くるばす\",\"Kurvast\"\r\n1,\"\",\" V1\"\r\n2,\"\",\"for Linux\"\r\n3,\"\",\"Version\"\r\n")));
    FrmSplash splash;
    ASSERT_TRUE(splash.load(appFolder.path(), application.texts));
    // The word before the number is text 3 of the language file, where the Japanese splash has
    // "Ver.".
    EXPECT_EQ(control<QLabel>(&splash, QStringLiteral("lblVersion"))->text(), QStringLiteral("Version ") + versionNumbers());
    EXPECT_EQ(control<QLabel>(&splash, QStringLiteral("lblProductName"))->text(), QStringLiteral("Kurvast"));
    // isHidden tells that the picture itself was hidden. isVisible would be false for every child
    // here, since the splash is never shown.
    EXPECT_TRUE(control<QLabel>(&splash, QStringLiteral("Picture1"))->isHidden());
}

TEST_F(StartWindowTest, LoadReadsSettingsAndColours)
{
    // Replaces the settings from the set-up. The value under "#texture_on" decides Check1, and the
    // folder is taken as it is written.
    writeUserFile(QStringLiteral("app.sys"), "#system path\r\n1\r\n\"/old\"\r\n#texture_on\r\n 0\r\n");
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("くるばすV1"));
    EXPECT_EQ(session.DesignFolder, QStringLiteral("/old"));
    EXPECT_FALSE(control<QCheckBox>(&wizard, QStringLiteral("Check1"))->isChecked());
    // The user folder had no colour table, so loading writes one, with a line for each of its 200
    // entries.
    EXPECT_EQ(readUserFile(QStringLiteral("color.tbl")).count('\n'), 200);
    EXPECT_TRUE(control<QWidget>(&wizard, QStringLiteral("Command6"))->isHidden());
    EXPECT_TRUE(openings.empty());
}

TEST_F(StartWindowTest, EnglishCaptionsComeFromTheTexts)
{
    writeAppFile(QStringLiteral("Languageuk.txt"),
                 englishFileWith(QStringLiteral("0,\"くるばす\",\"Kurvast\"\r\n1,\"\",\" V1\"\r\n48,\"\",\"New design\"\r\n127,\"\",\"Start\"\r\n")));
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    // The window title joins texts 0 and 1, so the space has to come from the " V1" record.
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Kurvast V1"));
    EXPECT_EQ(button("Command1")->text(), QStringLiteral("New design"));
    // None of the four added records gives this caption; the language file before them must supply
    // it.
    EXPECT_EQ(control<QCheckBox>(&wizard, QStringLiteral("Check1"))->text(), QStringLiteral("Use DirectX rendering engine"));
}

TEST_F(StartWindowTest, NewDesignTitleIsAskedUntilItIsValid)
{
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    // A fixed place makes the input box's place predictable. At 15 twips to the pixel, 400 and 800
    // twips are 26.7 and 53.3, rounded to 27 and 53, which gives 327 and 253.
    wizard.move(300, 200);
    ScriptedPrompts script;
    // The refused title leads to a message and then to the same question again, so three prompts
    // are used up in this order.
    script.answerInput(QStringLiteral("a/b")).answerMessage(Answer::Ok).answerInput(QStringLiteral("椅子"));
    button("Command1")->click();
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[0].text, QStringLiteral("作品のタイトルを入れてください。(椅子、机、本箱など)"));
    EXPECT_EQ(script.asked()[0].title, QStringLiteral("タイトル名"));
    // 400 and 800 twips in from the window's corner, each time it is asked.
    EXPECT_EQ(script.asked()[0].place, QPoint(327, 253));
    EXPECT_EQ(script.asked()[2].place, QPoint(327, 253));
    EXPECT_EQ(script.asked()[1].text, QStringLiteral("名前が正しくありません。タイトル名に[ / ]の文字は使えません。"));
    // The first box starts empty; the second offers the refused title again, so the user can
    // correct it instead of retyping it.
    EXPECT_EQ(script.proposedInputs(), (std::vector<QString>{QString(), QStringLiteral("a/b")}));
    EXPECT_EQ(session.DesignFileName, QStringLiteral("椅子"));
    EXPECT_EQ(session.DesignTitle, QStringLiteral("椅子"));
    EXPECT_EQ(session.StartMode, 1);
    // The set-up had put 5 here, so 0 shows that accepting a title starts the design afresh.
    EXPECT_EQ(document->design.DesignMaterialCount, 0);
    EXPECT_TRUE(wizard.isHidden());
}

TEST_F(StartWindowTest, EnglishRefusedTitleIsToldInEnglish)
{
    // Its box names no title: the start-up's default title, as every such box of the
    // edition shows (StartUpTitlesTheUntitledBoxesByTheEdition).
    ASSERT_TRUE(QFile::copy(QStringLiteral(KURVAST_RESOURCES_DIR "/Languageuk.txt"), appFolder.filePath(QStringLiteral("Languageuk.txt"))));
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    ScriptedPrompts script;
    // The nullopt cancels the second question; without it the asking would go on until a valid
    // title came.
    script.answerInput(QStringLiteral("a/b")).answerMessage(Answer::Ok).answerInput(std::nullopt);
    button("Command1")->click();
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[1].text, QStringLiteral("The name is not valid. The title cannot contain [ / ]."));
    EXPECT_TRUE(script.asked()[1].title.isEmpty()) << "no title of its own";
}

TEST_F(StartWindowTest, CancelledTitleChangesNothing)
{
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    // No answer stands for Cancel, and the empty string for OK with nothing typed. Both end the
    // asking and leave the material count of 5 from the set-up.
    for (std::optional<QString> answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        ScriptedPrompts script;
        script.answerInput(answer);
        button("Command1")->click();
        EXPECT_EQ(session.StartMode, 0);
        EXPECT_EQ(document->design.DesignMaterialCount, 5);
    }
}

TEST_F(StartWindowTest, BrowserClosedWithoutChoiceKeepsWaiting)
{
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    // Replaced after the wizard was built and loaded, which works because the wizard looks the
    // service up when the button is pressed.
    services.files.openDesignBrowser = [](QWidget*, AppSession&) { return false; };
    button("Command2")->click();
    EXPECT_EQ(session.StartMode, 0);
    services.files.openDesignBrowser = [](QWidget*, AppSession& chosen) {
        // The browser sets only the file name. The wizard itself copies it to the title and sets
        // StartMode to 2.
        chosen.DesignFileName = QStringLiteral("desk.dtf");
        return true;
    };
    button("Command2")->click();
    EXPECT_EQ(session.StartMode, 2);
    EXPECT_EQ(session.DesignTitle, QStringLiteral("desk.dtf"));
}

TEST_F(StartWindowTest, QuitWritesTheSettings)
{
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    // A folder picked during the session must not reach the settings file: the text expected below
    // still names the data folder.
    session.DesignFolder = QStringLiteral("/elsewhere");
    control<QCheckBox>(&wizard, QStringLiteral("Check1"))->setChecked(false);
    wizard.show();
    wizard.close(); // the close box acts as the quit button
    EXPECT_EQ(session.KeepRunning, 0);
    // StartMode is 1 after a new title as well, so it cannot tell quitting from a new design;
    // KeepRunning can.
    EXPECT_EQ(session.StartMode, 1);
    EXPECT_EQ(readUserFile(QStringLiteral("app.sys")),
              "#system path\r\n1\r\n\"" + (UserFolder() + QStringLiteral("/data")).toUtf8() + "\"\r\n#texture_on\r\n 0\r\n");
}

TEST_F(StartWindowTest, BackupOffer)
{
    const QString data = UserFolder() + QStringLiteral("/data");
    struct Case {
        const char* name;
        Answer answer;
        bool userHasBkp; // DesignFolder already holds a "bkp.dtf" of the user's
        // Null when nothing is to be opened.
        const char* opened;
    };
    const Case cases[] = {
        {"Yes copies and opens", Answer::Yes, false, "bkp.dtf"},
        {"Yes never replaces the user's bkp.dtf", Answer::Yes, true, "bkp1.dtf"},
        {"No deletes the backup", Answer::No, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openings.clear();
        session = AppSession{};
        // Clears the copy restored by the case before; a "bkp.dtf" left there would push the next
        // restore to another name.
        QDir(data).removeRecursively();
        writeUserFile(QStringLiteral("bkp/bkp.dtf"), "backup");
        if (c.userHasBkp)
            writeUserFile(QStringLiteral("data/BKP.dtf"), "mine");
        // Each case needs a start window of its own, since the offer is made while it loads.
        Wizard w(*document, windowState, session, application.texts, application.colours, services);
        ScriptedPrompts script;
        script.answerMessage(c.answer);
        // With Yes, the main window opens and closes inside this call, so `openings` is already
        // filled when it returns.
        ASSERT_TRUE(w.load({}, appFolder.path()));
        EXPECT_EQ(script.asked()[0].text, QStringLiteral("前回の終了処理が原因で、バックアップデータが残っています。復元しますか？"));
        if (c.opened) {
            ASSERT_EQ(openings.size(), 1u);
            EXPECT_EQ(openings[0].StartMode, 2);
            EXPECT_EQ(openings[0].DesignFolder, data);
            // The user's file is "BKP.dtf", yet the restored copy becomes "bkp1.dtf": names that
            // differ only in case count as taken, even where the file system keeps them apart.
            EXPECT_EQ(openings[0].DesignFileName, QString::fromUtf8(c.opened));
            EXPECT_EQ(openings[0].DesignTitle, QString::fromUtf8(c.opened));
            EXPECT_EQ(readUserFile(QStringLiteral("data/") + QString::fromUtf8(c.opened)), "backup");
        } else {
            EXPECT_TRUE(openings.empty());
            // With No the backup is removed, so it is not offered again.
            EXPECT_FALSE(QFileInfo::exists(UserFolder() + QStringLiteral("/bkp/bkp.dtf")));
        }
        if (c.userHasBkp) {
            EXPECT_EQ(readUserFile(QStringLiteral("data/BKP.dtf")), "mine");
        }
        EXPECT_EQ(session.StartMode, 0) << "the start window waits after the main window";
    }
}

TEST_F(StartWindowTest, BackupTooLargeToRestoreIsToldAndKept)
{
    const QString backup = UserFolder() + QStringLiteral("/bkp/bkp.dtf");
    // Makes the folder and an empty file, which the resize below then stretches.
    writeUserFile(QStringLiteral("bkp/bkp.dtf"), "");
    QFile sparse(backup);
    // One byte over the limit. Growing the file this way writes no data, so the test stays quick
    // and normally takes up no 64 MB on disk.
    ASSERT_TRUE(sparse.resize(FileLimit::Design + 1));
    ScriptedPrompts script;
    script.answerMessage(Answer::Yes).answerMessage(Answer::Ok);
    ASSERT_TRUE(wizard.load({}, appFolder.path()));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[1].text, QStringLiteral("Cannot read %1: it is larger than 64 MB.").arg(backup));
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(QFileInfo(backup).size(), FileLimit::Design + 1) << "offered again at the next start";
}

TEST_F(StartWindowTest, DesignNamedOnTheCommandLine)
{
    ScriptedPrompts script;
    // Answers for the three boxes that precede the opening. Cancel in the second does not stop it:
    // the design is still opened once.
    script.answerMessage(Answer::Ok).answerMessage(Answer::Cancel).answerMessage(Answer::Ok);
    // A path with a space arrives as two arguments. They are joined again with a space, giving
    // "/work/my chair.DTF".
    ASSERT_TRUE(wizard.load({"/work/my", "chair.DTF"}, appFolder.path()));
    ASSERT_EQ(script.asked().size(), 3u);
    EXPECT_EQ(script.asked()[0].text, QLatin1Char('(') + UserFolder() + QLatin1Char(')'));
    EXPECT_EQ(script.asked()[1].text, QStringLiteral("(my chair.DTF)"));
    EXPECT_EQ(script.asked()[2].text, UserFolder() + QStringLiteral("[my chair.DTF]"));
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].StartMode, 2);
    EXPECT_EQ(openings[0].DesignFolder, QStringLiteral("/work"));
    EXPECT_EQ(openings[0].DesignFileName, QStringLiteral("my chair.DTF"));
}

TEST_F(StartWindowTest, ADesignNamedInAnotherCodePageIsToldByWhatIsWrongWithItsName)
{
    // "棚.dtf" unpacked from an archive made on Windows keeps its CP932 bytes, no UTF-8.
    // The file is there: the message is about its name, and no box names it missing.
    QTemporaryDir folder;
    const QByteArray raw = QFile::encodeName(folder.path()) + "/\x92I.dtf";
    // Made with fopen because a QString cannot carry the lone byte 0x92 unchanged; the raw bytes
    // must reach the file system as they are.
    std::FILE* file = std::fopen(raw.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    // True keeps the program going with its start window, unlike a file of another kind, for which
    // load returns false.
    EXPECT_TRUE(wizard.load({raw}, appFolder.path())) << "the start window waits";
    ASSERT_EQ(script.asked().size(), 1u);
    // The byte that cannot be decoded is shown as U+FFFD, while the 'I' after it is plain ASCII
    // and stays.
    EXPECT_EQ(script.lastText(), QStringLiteral("%1: the name is not written in the system's characters (UTF-8), so the "
                                                "file cannot be reached. Rename it and try again.")
                                     .arg(folder.filePath(QStringLiteral("\uFFFDI.dtf"))));
    EXPECT_EQ(script.asked()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(openings.empty());
}

TEST_F(StartWindowTest, LongArgumentsAreToldShortAtOnce)
{
    // Fifteen arguments of 100 KB, or the designs of a whole folder, joined: the boxes
    // took a minute and more to appear, taller than the screen.
    const QByteArrayList hostile(15, QByteArray(100 * 1024, 'x') + ".dtf");
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    EXPECT_TRUE(wizard.load(hostile, appFolder.path())) << "the start window waits";
    ASSERT_EQ(script.asked().size(), 1u);
    const QString joined = QString::fromLatin1(hostile.join(' '));
    // The name is cut to its first 260 characters and an ellipsis, so the box's text stays short
    // whatever was given.
    EXPECT_EQ(script.lastText(), QStringLiteral("Cannot read %1: The name is too long.").arg(joined.left(260) + QChar(0x2026)));
    EXPECT_TRUE(openings.empty());

    // A long path the system takes is opened; its boxes show it cut.
    const QString name = QString(1000, QLatin1Char('n')) + QStringLiteral(".dtf");
    ScriptedPrompts again;
    again.answerMessage(Answer::Ok).answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    ASSERT_TRUE(wizard.load({(QStringLiteral("/work/") + name).toUtf8()}, appFolder.path()));
    ASSERT_EQ(again.asked().size(), 3u);
    const QString cut = name.left(260) + QChar(0x2026);
    EXPECT_EQ(again.asked()[1].text, QLatin1Char('(') + cut + QLatin1Char(')'));
    EXPECT_EQ(again.asked()[2].text, UserFolder() + QLatin1Char('[') + cut + QLatin1Char(']'));
    ASSERT_EQ(openings.size(), 1u);
    // The cut is for display only; the design is opened under its full name.
    EXPECT_EQ(openings[0].DesignFileName, name);
}

TEST_F(StartWindowTest, SettingsFolderPastTheSystemsLengthGivesTheDefaultFolder)
{
    // A design folder of 900 KB with a backup left behind: the restore's failure quoted
    // it whole and froze the program before its box came.
    const QByteArray folder = "/" + QByteArray(900 * 1024, 'f');
    const QByteArray forms[] = {
        "#system path\r\n1\r\n\"" + folder + "\"\r\n#texture_on\r\n 1\r\n",
        "\"" + folder + "\"\r\n", // the design browser's one-line form
    };
    for (const QByteArray& settings : forms) {
        // Only the end of the settings goes into the trace, as a failure would otherwise print the
        // whole 900 KB.
        SCOPED_TRACE(settings.right(30).toStdString());
        openings.clear();
        session = AppSession{};
        writeUserFile(QStringLiteral("app.sys"), settings);
        writeUserFile(QStringLiteral("bkp/bkp.dtf"), "backup");
        Wizard w(*document, windowState, session, application.texts, application.colours, services);
        ScriptedPrompts script;
        script.answerMessage(Answer::Yes);
        ASSERT_TRUE(w.load({}, appFolder.path()));
        // No box quotes the folder whole: a text of 900 KB is what froze the program.
        for (const auto& question : script.asked())
            EXPECT_LT(question.text.size(), 1000) << question.text.left(80).toStdString();
        ASSERT_EQ(openings.size(), 1u);
        // A folder longer than the system can take is dropped for the default one, and the backup
        // is restored there.
        EXPECT_EQ(openings[0].DesignFolder, UserFolder() + QStringLiteral("/data"));
        EXPECT_EQ(readUserFile(QStringLiteral("data/bkp.dtf")), "backup");
        // Otherwise the second form would find the name taken and restore to "bkp1.dtf".
        QFile::remove(UserFolder() + QStringLiteral("/data/bkp.dtf"));
    }
}

TEST_F(StartWindowTest, OtherFileOnTheCommandLineEndsTheProgram)
{
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    // False tells the caller to end the program, so the message is the last thing the user sees.
    EXPECT_FALSE(wizard.load({"/work/notes.txt"}, appFolder.path()));
    EXPECT_EQ(script.lastText(), QStringLiteral("くるばすのデータではありません。\rプログラムを停止します。"));
    EXPECT_TRUE(openings.empty());
}

TEST_F(StartWindowTest, WaitEndsWhenTheMainWindowIsClosed)
{
    // A window whose closing steps did not run leaves StartMode at 2: the wait still
    // ends, and the start window then waits instead of reopening the main window.
    session.StartMode = 2;
    // Returns only after the main window has closed, which the queued close in the attach step
    // brings about.
    runMainWindow(*document, windowState, session, application.colours, services);
    EXPECT_EQ(openings.size(), 1u);
    EXPECT_EQ(session.StartMode, 0);
}

namespace {

// The main window's attach step `noteOpening`, after which the user quits at the start
// window once the main window is gone.
std::function<void(MainView&)> quitAtTheStartWindowAfter(std::function<void(MainView&)> noteOpening)
{
    // The step is moved into the closure, so it lives as long as the attach service that holds it.
    return [noteOpening = std::move(noteOpening)](MainView& w) {
        noteOpening(w);
        // By the time `destroyed` is sent the MainView part of the object is gone, so the inner
        // lambda captures nothing and must not use `w`. The click is queued so that it runs from
        // the event loop, after the destruction is over. The start window is looked up by its
        // object name because these tests have no pointer to the one the main loop uses.
        QObject::connect(&w, &QObject::destroyed, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("Wizard"))
                    QMetaObject::invokeMethod(control<QPushButton>(top, QStringLiteral("Command3")), &QPushButton::click,
                                              Qt::QueuedConnection);
        });
    };
}

} // namespace

TEST_F(StartWindowTest, StartUpTitlesTheUntitledBoxesByTheEdition)
{
    // The three boxes that name a design given at start name no title of their own.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        // Without a user folder the start-up first asks its migration question, which the first
        // scripted answer declines.
        QDir(UserFolder()).removeRecursively();
        QTemporaryDir folder;
        const QString language = english ? QStringLiteral("Languageuk.txt") : QStringLiteral("Language.txt");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KURVAST_RESOURCES_DIR "/") + language, folder.filePath(language)));
        // Kept so that it can be put back after the round; otherwise the second round would wrap
        // the step that is already wrapped and quit twice.
        const auto noteOpening = services.files.attach;
        services.files.attach = quitAtTheStartWindowAfter(noteOpening);
        // Clears the texts of the Japanese round, so that the English round shows only what it
        // loads itself.
        application.texts = LanguageTexts{};
        ScriptedPrompts script;
        script.answerMessage(Answer::No).answerMessage(Answer::Ok).answerMessage(Answer::Ok).answerMessage(Answer::Ok);
        qint64 splashClock = 0;
        EXPECT_EQ(runMainLoop({"/work/chair.dtf"}, folder.path(), application.texts, application.colours,
                              *document, windowState, session, services, [&] { return splashClock += 1000; }),
                  0);
        services.files.attach = noteOpening;
        ASSERT_EQ(script.asked().size(), 4u);
        // Starts at 1 because question 0 is the migration question, not one of the three boxes
        // that name the design.
        for (size_t i = 1; i < 4; ++i)
            EXPECT_EQ(script.asked()[i].title, english ? QStringLiteral("Kurvast") : QString()) << script.asked()[i].text.toStdString();
    }
}

TEST_F(StartWindowTest, MainLoopRunsFromSplashToQuit)
{
    // A fresh home: the migration question, then the design named on the command line
    // opens before the start window waits; the user then quits at the start window.
    QDir(UserFolder()).removeRecursively();
    // Notes the opening and then presses quit at the start window, without which the main loop
    // would never return.
    services.files.attach = quitAtTheStartWindowAfter(services.files.attach);
    ScriptedPrompts script;
    script.answerMessage(Answer::No);
    script.answerMessage(Answer::Ok).answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    // The splash's clock runs a second for each look at it, so the 2.5 s pass at once.
    qint64 splashClock = 0;
    EXPECT_EQ(runMainLoop({"/work/chair.dtf"}, AppFolder(), application.texts, application.colours, *document,
                          windowState, session, services, [&] { return splashClock += 1000; }), 0);
    // If the splash starts its count at 1000, it is still up at 3000, 2000 ms later, and closes at
    // 4000.
    EXPECT_GT(splashClock, 2500) << "the splash stays until its clock has passed 2.5 s";
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].DesignFolder, QStringLiteral("/work"));
    EXPECT_EQ(openings[0].DesignFileName, QStringLiteral("chair.dtf"));
    EXPECT_EQ(session.KeepRunning, 0);
    // Five lines: two headings, the 1, the folder and the texture value. They show that quitting
    // wrote the settings into a user folder that did not exist at the start.
    EXPECT_EQ(readUserFile(QStringLiteral("app.sys")).count('\n'), 5);
    EXPECT_EQ(readUserFile(QStringLiteral("color.tbl")).count('\n'), 200);
}
