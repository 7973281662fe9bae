// The version check against the support web server, and the online manual and home
// page opened in the system's web browser.
#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

struct ProgramVersion {
    int major;
    int minor;
    int revision;
};
// The version this program reports and compares with the server's: the project's
// version, which the splash window shows too.
ProgramVersion currentVersion();
// major * 100000 + minor * 1000 + revision: the form of the server's version file.
constexpr long versionNumber(ProgramVersion v) { return v.major * 100000L + v.minor * 1000L + v.revision; }

// "http://" + the support server's host (the main window's SupportHost, "host" or
// "host:port") + path.
QUrl supportUrl(const QString& host, const QString& path);

// How long the version check waits for the server before it reports a failure.
constexpr int VersionCheckTimeoutMs = 5000;

// The version number at the start of the server's reply: blanks and line feeds before
// and inside it are skipped, reading stops at the first character that cannot go on.
// Nothing when the reply does not begin with a number.
std::optional<double> versionFromReply(const QByteArray& reply);

// Fetches `url` over HTTP and returns its body, or the reason it failed in the edition's
// words (the file not found, no connection, no reply in time, or any other failure with
// the HTTP status or Qt's error number). Waits without taking user input.
Result<QByteArray> fetchText(const QUrl& url, int timeoutMs = VersionCheckTimeoutMs);

enum class VersionVerdict { Newer, UpToDate, Failed };
// What a fetched reply (or the failure to fetch it) means for this program.
VersionVerdict judgeVersionReply(const Result<QByteArray>& reply);

// What the update asks of the main window: offer to save the open design (false when
// the user wanted it saved and it was not written), then end the program at once once
// the update page is open.
struct VersionCheckActions {
    std::function<bool()> saveDesign;
    std::function<void()> endProgram;
};

// The version check button: asks the server, offers the update when it has a newer
// version, else says that this one is the latest, or that the check failed. `host` is
// the support server's; a server that has not answered within `timeoutMs` has failed.
void runVersionCheck(const QString& host, const VersionCheckActions& actions, int timeoutMs = VersionCheckTimeoutMs);

// The texts the check shows.
QString upToDateMessage();
QString checkFailedMessage(const QString& reason);

// The online manual and the home page in the system's web browser; when no browser
// could be started the user is told so, with the address. False then.
bool openOnlineManual(const QString& host);
bool openHomePage(const QString& host);

class MainView;
// Connects the pages to a main window, on its SupportHost: "バージョンアップの確認"
// (Command20) runs the version check, which offers to save through the window's file
// services and ends the program through its web services; the help button help_btn(8)
// opens the manual; a click on the logo Image2 or the banner kokoku the home page.
void connectWebPages(MainView& window);
