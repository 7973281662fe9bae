// The version check over HTTP and the support server's pages. A check that cannot
// reach the server says so; it never passes for "up to date".
#include "webpages.h"

#include "shell/common/appstate.h"
#include "mainview.h"
#include "mainviewstate.h"
#include "shell/common/systemopen.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <cstdlib>
#include <utility>

// Asks the support server for the latest version number, compares it with the program's own, and
// opens the server's pages in the browser. connectWebPages() ties the window's buttons and
// pictures to these actions. A check runs from fetchText() through judgeVersionReply() to one
// message per verdict, and just a newer version leads on to saving, opening the local update page
// and ending the program. A failed transfer travels as text inside the Result, so its cause
// reaches the user.
ProgramVersion currentVersion()
{
    return {KURVAST_VERSION_MAJOR, KURVAST_VERSION_MINOR, KURVAST_VERSION_PATCH};
}

// The host is joined to the path as it stands, so it comes without a scheme and the path must
// begin with "/".
QUrl supportUrl(const QString& host, const QString& path) { return QUrl(QStringLiteral("http://") + host + path); }

// The pattern is tested before leadingNumber() so that a reply such as an HTML error page gives no
// value instead of passing for a version.
std::optional<double> versionFromReply(const QByteArray& reply)
{
    QString text = QString::fromLatin1(reply);
    // Removing line feeds lets "\n127\n" read as 127; digits on two lines would be joined, "12\n7"
    // giving 127 as well.
    text.remove(QLatin1Char('\n'));
    // Blanks, a sign and a point may precede the first digit: " +.5" passes, "v127" does not.
    static const QRegularExpression startsWithNumber(QStringLiteral("^[ \\t]*[+-]?[ \\t]*\\.?[ \\t]*[0-9]"));
    if (!startsWithNumber.match(text).hasMatch())
        return std::nullopt;
    return leadingNumber(text);
}

namespace {

// Qt's own texts of a failed transfer are English in either edition: each error is told
// as one of a few causes in the edition's words instead.
QString transferFailureText(QNetworkReply::NetworkError error, int httpStatus)
{
    using E = QNetworkReply::NetworkError;
    // The macro just marks the text for translation; the lookup happens on return, in the language
    // then installed.
    const char* const notFound = QT_TRANSLATE_NOOP("web", "The server has no version file.");
    const char* const noConnection = QT_TRANSLATE_NOOP("web", "Cannot connect to the server.");
    // Both time-outs of fetchText() end the transfer as cancelled.
    const char* const noReply = QT_TRANSLATE_NOOP("web", "No reply in time");
    const std::pair<E, const char*> words[] = {
        {E::ContentNotFoundError, notFound},            {E::ContentGoneError, notFound},
        {E::ConnectionRefusedError, noConnection},      {E::HostNotFoundError, noConnection},
        {E::RemoteHostClosedError, noConnection},       {E::TemporaryNetworkFailureError, noConnection},
        {E::NetworkSessionFailedError, noConnection},   {E::UnknownNetworkError, noConnection},
        {E::ProxyConnectionRefusedError, noConnection}, {E::ProxyConnectionClosedError, noConnection},
        {E::ProxyNotFoundError, noConnection},          {E::OperationCanceledError, noReply},
        {E::TimeoutError, noReply},                     {E::ProxyTimeoutError, noReply},
    };
    // Errors without a row fall through to the code below: a server error with status 500 is told
    // as "HTTP 500".
    for (const auto& [rowError, text] : words)
        if (rowError == error)
            return QCoreApplication::translate("web", text);
    // Anything else is named by the server's status, or by Qt's number for the error.
    const QString code = httpStatus != 0 ? QStringLiteral("HTTP %1").arg(httpStatus) : QString::number(int(error));
    return QCoreApplication::translate("web", "The transfer failed (%1).").arg(code);
}

} // namespace

// Blocks its caller in a local event loop and returns the body for a 2xx status without an error;
// everything else becomes a failure with its text. Timers and other events still run meanwhile, so
// the caller's surroundings can change before it returns.
Result<QByteArray> fetchText(const QUrl& url, int timeoutMs)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    // This limit counts time without any bytes moving, so a server that trickles data could hold
    // the transfer open. The deadline timer below bounds the whole transfer. A timeout of 0
    // switches this limit off but makes the deadline fire at once.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = network.get(request);
    QEventLoop wait;
    QTimer deadline;
    deadline.setSingleShot(true);
    // abort() makes the reply emit finished, so a time-out leaves the wait loop by the same way as
    // a normal end.
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // Clicks wait until the reply is in, so the check cannot start twice.
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Without an HTTP answer the attribute is missing and reads as 0, which the range test below
    // counts as a failure.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    Result<QByteArray> result = QByteArray();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        result = Result<QByteArray>::failure(transferFailureText(reply->error(), status));
    else
        result = reply->readAll();
    // The body has been copied into the result by now; the reply must not be read after this.
    reply->deleteLater();
    return result;
}

VersionVerdict judgeVersionReply(const Result<QByteArray>& reply)
{
    if (!reply)
        return VersionVerdict::Failed;
    const std::optional<double> latest = versionFromReply(reply.value());
    if (!latest)
        return VersionVerdict::Failed;
    // Strictly greater: an equal number, or a server that lags behind this program, counts as up
    // to date.
    return *latest > static_cast<double>(versionNumber(currentVersion())) ? VersionVerdict::Newer
                                                                         : VersionVerdict::UpToDate;
}

QString upToDateMessage()
{
    const ProgramVersion v = currentVersion();
    const QString version = QStringLiteral(" Ver.%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
    // The Japanese sentence has the version in its middle, the other text has it at the end, as in
    // " Ver.1.2.7".
    return isJapaneseMode() ? QStringLiteral("現在のバージョン") + version + QStringLiteral("は最新版です。")
                            : uiText(174, QString()) + version;
}

QString checkFailedMessage(const QString& reason)
{
    return uiText(248, QStringLiteral("バージョン情報を取得できませんでした。")) + QLatin1Char('\r') + reason;
}

void runVersionCheck(const QString& host, const VersionCheckActions& actions, int timeoutMs)
{
    const QString file = isJapaneseMode() ? QStringLiteral("/soft/kurvasti/ver.txt") : QStringLiteral("/soft/kurvasti/ver_en.txt");
    // Override cursors stack, so this call needs exactly one restore. It comes before the
    // messages, which would otherwise show the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<QByteArray> reply = fetchText(supportUrl(host, file), timeoutMs);
    QApplication::restoreOverrideCursor();

    const QString title = uiText(6, QString());
    switch (judgeVersionReply(reply)) {
    case VersionVerdict::Newer: {
        const QString question = uiText(175, QStringLiteral("新しいバージョンが発行されています。すぐに適用しますか？"));
        if (prompts().message(question, title, MessageButtons::YesNo) != Answer::Yes)
            return;
        // A design the user wanted saved and that was not written keeps the program open.
        if (actions.saveDesign && !actions.saveDesign())
            return;
        const QString page = isJapaneseMode() ? QStringLiteral("/verup.html") : QStringLiteral("/verup_en.html");
        // The update page is a file in the program's own folder, not a page of the server. If it
        // cannot be opened, the program keeps running.
        const QUrl update = QUrl::fromLocalFile(AppFolder() + page);
        if (!openWithSystem(update)) {
            prompts().message(uiText(299, QStringLiteral("更新ページを開けませんでした。")) + QLatin1Char('\r') +
                                  update.toLocalFile(),
                              title, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        // The update replaces the program: it ends here, without the main window's
        // closing steps, so the backup of the open design stays for the next start.
        if (actions.endProgram)
            actions.endProgram();
        else
            std::exit(0);
        return;
    }
    case VersionVerdict::UpToDate:
        prompts().message(upToDateMessage(), title, MessageButtons::OkCancel);
        return;
    case VersionVerdict::Failed:
        // Failed covers two cases: a transfer that broke carries its own reason, while one that
        // succeeded but held no number gets the fixed text.
        prompts().message(checkFailedMessage(reply ? QCoreApplication::translate("web", "The reply is no version number.")
                                                   : reply.error()),
                          title, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
}

namespace {

// The user has already been told when this returns false, so callers need no message of their own.
bool openInBrowser(const QUrl& page)
{
    if (openWithSystem(page))
        return true;
    prompts().message(uiText(300, QStringLiteral("Webブラウザを起動できませんでした。")) + QLatin1Char('\r') +
                          page.toString(),
                      uiText(6, QString()), MessageButtons::Ok, MessageIcon::Warning);
    return false;
}

} // namespace

bool openOnlineManual(const QString& host)
{
    return openInBrowser(supportUrl(host, QStringLiteral("/soft/kurvasti/help/v1_2/frame.htm")));
}

bool openHomePage(const QString& host) { return openInBrowser(supportUrl(host, QStringLiteral("/"))); }

namespace {

// The logo and the banner are pictures, which have no click of their own.
class HomePageClick : public QObject {
public:
    // `host` is the window's SupportHost, which outlives the picture.
    HomePageClick(QObject* parent, const QString& host) : QObject(parent), host_(host) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Acts on the left button's release and consumes it; other events go on to the picture.
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            openHomePage(host_);
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    // Being a reference, it follows later changes of the host: each click uses the current value.
    const QString& host_;
};

} // namespace

void connectWebPages(MainView& v)
{
    MainView* view = &v;
    const QString& host = v.state().SupportHost;
    const MainViewControls& c = v.controls();
    // `&host` refers to the window state's string, not to this function's local name, so it stays
    // valid after the return. The window is the connection's context, so the handler goes when the
    // window does.
    QObject::connect(c.Command20, &QAbstractButton::clicked, view, [view, &host] {
        const Services& services = view->services();
        // runVersionCheck() finishes before the handler returns, so the save action may hold
        // `services` by reference.
        runVersionCheck(host, {[view, &services] { return services.files.SaveDesignAs(*view); },
                               services.web.endProgram},
                        services.web.versionCheckTimeoutMs);
    });
    QObject::connect(c.help_btn_8, &QAbstractButton::clicked, view, [&host] { openOnlineManual(host); });
    // Each picture owns its filter, which is deleted along with it.
    for (QLabel* picture : {c.Image2, c.kokoku})
        picture->installEventFilter(new HomePageClick(picture, host));
}
