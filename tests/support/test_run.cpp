// The homes of the tests (the environment a program reads its folders from, and Qt's
// user settings, whose folder Qt takes once per run unless it is set again) and the rest
// of a test program's start.
#include "test_run.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace {

void useHome(const QTemporaryDir& folder)
{
    // Without a home of its own a test would write into the user's documents.
    if (!folder.isValid())
        qFatal("No temporary home for the tests: %s", qPrintable(folder.errorString()));
    const QString home = folder.path();
    qputenv("HOME", QFile::encodeName(home));
    // The XDG folders by their names, for a program or a library that reads them (Qt's
    // own test mode puts its folders under HOME whatever they say).
    for (const auto& [name, under] : {std::pair{"XDG_CONFIG_HOME", "/.config"}, std::pair{"XDG_DATA_HOME", "/.local/share"},
                                      std::pair{"XDG_STATE_HOME", "/.local/state"}, std::pair{"XDG_CACHE_HOME", "/.cache"}})
        qputenv(name, QFile::encodeName(home + QLatin1String(under)));
    // An empty name leaves the documents folder to Qt's own rule: "Documents" in HOME.
    qputenv("XDG_DOCUMENTS_DIR", QByteArray());
    // Qt keeps the folder of the user's settings (the file dialogs' among them) from their
    // first use; each test's go in its own home.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, home + QStringLiteral("/.config"));
}

} // namespace

TestHomes::TestHomes() { useHome(runHome_); }

void TestHomes::OnTestStart(const ::testing::TestInfo&)
{
    testHome_ = std::make_unique<QTemporaryDir>();
    useHome(*testHome_);
}

void TestHomes::OnTestEnd(const ::testing::TestInfo&)
{
    useHome(runHome_);
    testHome_.reset();
}

void setUpTestRun(int& argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestHomes);
    QStandardPaths::setTestModeEnabled(true);
    // Without a display (listing the tests, a plain run) the offscreen platform serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
