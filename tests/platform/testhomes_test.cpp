// Each test runs in a home of its own: a file one test leaves in the user folder, the
// documents, or the settings, data and cache folders reaches no other test of the run,
// whatever their order. Whichever of the two tests runs second finds the other's files
// when the run shares one home.
#include "platform/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

const QString LeftName = QStringLiteral("/left-by-a-test");

// Every folder a test may leave a file in, as the program and the libraries it uses find them.
QStringList userFolders()
{
    QStringList folders{QDir::homePath(), UserFolder()};
    for (const auto location : {QStandardPaths::DocumentsLocation, QStandardPaths::AppConfigLocation,
                                QStandardPaths::AppDataLocation, QStandardPaths::GenericDataLocation,
                                QStandardPaths::CacheLocation, QStandardPaths::GenericCacheLocation})
        folders << QStandardPaths::writableLocation(location);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        folders << qEnvironmentVariable(name);
    return folders;
}

void findNothingLeftThenLeaveFiles()
{
    QSettings settings(QStringLiteral("kurvast-tests"), QStringLiteral("homes"));
    EXPECT_FALSE(settings.contains(QStringLiteral("left"))) << settings.fileName().toStdString();
    settings.setValue(QStringLiteral("left"), 1);
    settings.sync();
    for (const QString& folder : userFolders()) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_FALSE(folder.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(folder + LeftName));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile left(folder + LeftName);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
}

} // namespace

TEST(TestHomes, AFileOneTestLeaves) { findNothingLeftThenLeaveFiles(); }

TEST(TestHomes, ReachesNoOtherTest) { findNothingLeftThenLeaveFiles(); }
