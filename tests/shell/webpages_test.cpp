// The version check against a small HTTP server of the test's own, and the pages
// opened in the system's browser, recorded instead of started.
#include "platform/folders.h"
#include "mainview_support.h"
#include "scripted_prompts.h"
#include "shell/common/appstate.h"
#include "shell/common/systemopen.h"
#include "shell/mainview.h"
#include "shell/mainviewassembly.h"
#include "shell/mainviewstate.h"
#include "shell/editionwords.h"
#include "shell/webpages.h"
#include "app_tables.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// The deadline of the checks whose server answers: the program's few seconds run out on
// a machine busy enough, and the check says "No reply in time" where the server's answer
// belongs. No machine takes minutes, and the few checks of one test still end within the
// test runner's limit, so a server that stopped answering fails by its reply.
constexpr int AnswerDeadlineMs = 2 * 60 * 1000;

// Answers every request with one status and body, or never answers when silent.
class HttpServer {
public:
    // The server lives in the test's own thread, so it accepts and answers only while the code
    // under test runs an event loop during its wait. The response is put together once, here, and
    // each connection gets the same bytes.
    HttpServer(int status, QByteArray body, bool silent = false)
    {
        // No port is given, so the system picks a free one; host() reads it back, and tests
        // running side by side do not collide.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        // Content-Length is taken from the body itself, so an empty body, as in the HTTP 500 case,
        // is announced as 0 and the client does not wait for more.
        const QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/plain\r\n"
                                    + "Content-Length: " + QByteArray::number(body.size())
                                    + "\r\nConnection: close\r\n\r\n" + body;
        QObject::connect(&server_, &QTcpServer::newConnection, [this, response, silent] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied until nextPendingConnection() gives null.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, response, silent] {
                    request_ += socket->readAll();
                    // A request may arrive in pieces. Nothing is sent before the blank line that
                    // ends its headers; a silent server stops here even then and leaves the
                    // connection open.
                    if (!request_.contains("\r\n\r\n") || silent)
                        return;
                    socket->write(response);
                    // disconnectFromHost() closes only after the written bytes have gone out, so
                    // the response is not cut short.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    // The path of the last request ("GET /path HTTP/1.1").
    QByteArray path() const { return request_.split(' ').value(1); }

private:
    QTcpServer server_;
    QByteArray request_;
};

// Whatever a check does to the outside is appended to `steps`: "save", "open <address>" or "end".
// Comparing the whole list therefore tests the order of the actions and also that no further one
// happened.
class VersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests start as the Japanese edition, which decides the message texts, the version
        // file and the update page. A test for the other edition overwrites this.
        application.texts.LanguageCode = QStringLiteral("JP");
        setSystemOpener([this](const QUrl& url) {
            steps << QStringLiteral("open ") + url.toString();
            return true;
        });
    }
    // The callbacks hold `this` and read `saved` when they are called, so a test can change the
    // save's outcome between two checks.
    VersionCheckActions actions()
    {
        return {[this] {
                    steps << QStringLiteral("save");
                    return saved;
                },
                [this] { steps << QStringLiteral("end"); }};
    }

    AppTables application;
    // The opener set in SetUp points into this fixture. Resetting it when the fixture goes keeps a
    // later test from calling into a destroyed object.
    OnScopeExit opener{[] { setSystemOpener({}); }};
    ScriptedPrompts prompts;
    QStringList steps;
    QString host;      // the support server's
    bool saved = true; // what the save offer reports
};

// Major counts 100000, minor 1000 and revision 1: 1.2.7 gives 100000 + 2000 + 7 = 102007. Versions
// then compare as plain numbers, as long as the revision stays below 1000 and the minor below 100.
TEST(VersionReply, NumberOfTheProgramsOwnVersion)
{
    EXPECT_EQ(versionNumber({1, 2, 7}), 102007);
    EXPECT_EQ(versionNumber({2, 0, 13}), 200013);
}

// Blanks and line ends are skipped even between digits, so "102 008" reads as 102008, and reading
// stops at the first other character. A reply with no digits before that point gives no value
// instead of 0, which could pass for a very old version.
TEST(VersionReply, ReadsTheNumberAtTheStart)
{
    struct Case {
        const char* name;
        QByteArray reply;
        std::optional<double> version;
    } cases[] = {
        {"plain", "102007", 102007},
        {"leading blank", " 102008", 102008},
        {"line end after it", "102008\r\n", 102008},
        {"line feed before it", "\n102008", 102008},
        {"blank inside", "102 008", 102008},
        {"text after it", "102008 released", 102008},
        {"letter before it", "v102008", std::nullopt},
        {"empty", "", std::nullopt},
        {"an error page", "<html>Not found</html>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(versionFromReply(c.reply), c.version);
    }
}

TEST_F(VersionCheckTest, NewerVersionOffersTheUpdate)
{
    // One above the running version, so the test holds whatever version is built: 1.2.7 would be
    // offered 102008. The line end checks that a text file's ending does no harm.
    HttpServer server(200, QByteArray::number(versionNumber(currentVersion()) + 1) + "\r\n");
    host = server.host();

    // The answer has to be queued before the call, because the question is asked and answered
    // inside runVersionCheck.
    prompts.answerMessage(Answer::No);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    EXPECT_EQ(server.path(), "/soft/kurvasti/ver.txt");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("新しいバージョンが発行されています。すぐに適用しますか？"));
    EXPECT_EQ(prompts.asked().back().buttons, MessageButtons::YesNo);
    EXPECT_TRUE(steps.isEmpty()) << "No leaves the design open and unsaved";

    prompts.answerMessage(Answer::Yes);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    // The order matters: the design is saved before the update page opens, and the program ends
    // last.
    EXPECT_EQ(steps, (QStringList{"save", "open " + QUrl::fromLocalFile(AppFolder() + "/verup.html").toString(), "end"}));
}

TEST_F(VersionCheckTest, UpdateStopsWhereTheSaveOrTheUpdatePageFails)
{
    HttpServer server(200, QByteArray::number(versionNumber(currentVersion()) + 1));
    host = server.host();
    const QString page = "open " + QUrl::fromLocalFile(AppFolder() + "/verup.html").toString();
    // The save the user asked for was not written: the design stays open, no update page.
    saved = false;
    prompts.answerMessage(Answer::Yes);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    // Neither the page nor "end" follows the failed save, so the unsaved design is not lost.
    EXPECT_EQ(steps, QStringList{"save"});

    // The update page cannot be opened: say so and stay.
    saved = true;
    steps.clear();
    setSystemOpener([this](const QUrl& url) {
        steps << QStringLiteral("open ") + url.toString();
        return false;
    });
    // Two boxes come up in this run: Yes answers the update offer, Ok closes the message about the
    // page.
    prompts.answerMessage(Answer::Yes).answerMessage(Answer::Ok);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    // The page was tried, but without "end": the program closes only once the update page is
    // really open.
    EXPECT_EQ(steps, (QStringList{"save", page}));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("更新ページを開けませんでした。")));
}

TEST_F(VersionCheckTest, PagesSaySoWhenNoBrowserStarts)
{
    setSystemOpener([](const QUrl&) { return false; });
    const QString host = QStringLiteral("support.test");
    prompts.answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    EXPECT_FALSE(openOnlineManual(host));
    // The message carries the full address on its second line, so the user can still open the page
    // by hand.
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Webブラウザを起動できませんでした。\rhttp://support.test/soft/kurvasti/help/v1_2/frame.htm"));
    EXPECT_FALSE(openHomePage(host));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Webブラウザを起動できませんでした。\rhttp://support.test/"));
}

TEST_F(VersionCheckTest, SameVersionIsUpToDate)
{
    HttpServer server(200, QByteArray::number(versionNumber(currentVersion())));
    host = server.host();
    prompts.answerMessage(Answer::Cancel);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    const ProgramVersion v = currentVersion();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("現在のバージョン Ver.%1.%2.%3は最新版です。").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(prompts.asked().back().buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(VersionCheckTest, FailedChecksSayWhyAndNeverPassForUpToDate)
{
    // The causes are expected in Japanese, so the edition's translator must be installed.
    // `uninstall` is declared after `words` and so runs first, taking the translator out before it
    // is destroyed.
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    // Nothing listening on this port.
    QTcpServer closed;
    // Listening and closing again yields a port number that was free a moment ago, so a connection
    // to it is refused at once instead of running into the deadline.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString closedHost = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    struct Case {
        const char* name;
        int status; // 0: no server
        QByteArray body;
        const char* cause; // in the Japanese edition's words, never Qt's English
    } cases[] = {
        {"no version file", 404, "102999", "サーバーにバージョン情報のファイルがありません。"},
        {"server error", 500, "", "通信に失敗しました。(HTTP 500)"},
        {"not a version", 200, "v102999", "応答がバージョン番号ではありません。"},
        {"no server", 0, "", "サーバーに接続できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpServer server(c.status, c.body);
        // Status 0 sends the check to the closed port; the server made for that round is not
        // asked.
        host = c.status == 0 ? closedHost : server.host();
        prompts.answerMessage(Answer::Ok);
        runVersionCheck(host, actions(), AnswerDeadlineMs);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("バージョン情報を取得できませんでした。\r") + QString::fromUtf8(c.cause));
    }
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(VersionCheckTest, ServerThatNeverAnswersTimesOut)
{
    // The server holds the connection open and never answers: only the deadline ends the
    // wait, and the reply says so. A deadline that never fired would hang the test.
    HttpServer silent(200, "102999", true);
    // The short deadline of 300 ms is meant to run out here, unlike AnswerDeadlineMs, which should
    // not.
    const Result<QByteArray> reply = fetchText(QUrl(QStringLiteral("http://") + silent.host() + "/ver.txt"), 300);
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), QStringLiteral("No reply in time"));
    // A timeout counts as a failed check, not as proof that the version is current.
    EXPECT_EQ(judgeVersionReply(reply), VersionVerdict::Failed);
}

TEST_F(VersionCheckTest, OtherEditionAsksForItsOwnFileAndPage)
{
    // LanguageIndex picks the column of the table, so the texts go into column 1. Row 6 is the
    // box's title, row 174 the up-to-date message and row 175 the update question.
    LanguageTexts& t = application.texts;
    t.LanguageCode = QStringLiteral("UK");
    t.LanguageIndex = 1;
    t.LanguageTable[6][1] = QStringLiteral("Version");
    t.LanguageTable[174][1] = QStringLiteral("You have the latest version:");
    t.LanguageTable[175][1] = QStringLiteral("A new version is out. Update now?");

    HttpServer same(200, QByteArray::number(versionNumber(currentVersion())));
    host = same.host();
    prompts.answerMessage(Answer::Ok);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    EXPECT_EQ(same.path(), "/soft/kurvasti/ver_en.txt");
    const ProgramVersion v = currentVersion();
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("You have the latest version: Ver.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision));
    EXPECT_EQ(prompts.asked().back().title, QStringLiteral("Version"));

    HttpServer newer(200, "999999");
    host = newer.host();
    prompts.answerMessage(Answer::Yes);
    runVersionCheck(host, actions(), AnswerDeadlineMs);
    EXPECT_EQ(prompts.asked().back().title, QStringLiteral("Version"));
    // Step 0 is the save and step 1 the page. value() gives an empty string if the list is too
    // short, so the check fails without an out-of-range access.
    EXPECT_EQ(steps.value(1), "open " + QUrl::fromLocalFile(AppFolder() + "/verup_en.html").toString());
}

TEST_F(VersionCheckTest, ManualAndHomePageOpenOnTheSupportHost)
{
    // This host is not contacted: the opener only records the addresses built from it.
    host = QStringLiteral("support.test");
    EXPECT_TRUE(openOnlineManual(host));
    EXPECT_TRUE(openHomePage(host));
    EXPECT_EQ(steps, (QStringList{"open http://support.test/soft/kurvasti/help/v1_2/frame.htm", "open http://support.test/"}));
}

TEST_F(VersionCheckTest, MainWindowControlsReachThePages)
{
    // The same steps are recorded here through the window's services, which shows that the
    // controls are wired to the save, the page and the program's end.
    Services services = quietServices();
    services.files.SaveDesignAs = [this](MainView&) {
        steps << QStringLiteral("save");
        return true;
    };
    services.web.endProgram = [this] { steps << QStringLiteral("end"); };
    services.web.versionCheckTimeoutMs = AnswerDeadlineMs;
    const auto document = std::make_unique<Document>();
    MainViewState windowState;
    AppSession session;
    MainView window(*document, windowState, session, application.colours, services);
    HttpServer newer(200, "999999");
    // The host is set after the window was built, so the window must read it from its state at the
    // click and not keep an earlier copy.
    windowState.SupportHost = newer.host();
    prompts.answerMessage(Answer::Yes);
    window.control<QAbstractButton>(QStringLiteral("Command20"))->click();
    EXPECT_EQ(steps, (QStringList{"save", "open " + QUrl::fromLocalFile(AppFolder() + "/verup.html").toString(), "end"}));

    steps.clear();
    window.control<QAbstractButton>(QStringLiteral("help_btn(8)"))->click();
    for (const char* picture : {"Image2", "kokoku"}) {
        // The pictures are reached by a left-button release sent straight to the widget, at a
        // point inside it; no press comes before it.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(window.control(QString::fromUtf8(picture)), &release);
    }
    const QString host = QStringLiteral("http://") + newer.host();
    // The home page appears twice, once for each picture.
    EXPECT_EQ(steps, (QStringList{"open " + host + "/soft/kurvasti/help/v1_2/frame.htm", "open " + host + "/",
                                  "open " + host + "/"}));
}

} // namespace
