// The child process that runs a test on offscreen screens made for it.
#include "screens_child.h"

#include "event_wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace {

// Set in the child that runs a test on screens made for it.
constexpr const char* ScreensChildMark = "KURVAST_TEST_SCREENS_CHILD";

} // namespace

bool isScreensChild() { return !qEnvironmentVariableIsEmpty(ScreensChildMark); }

QByteArray oneScreenAt(int logicalDpi)
{
    // The ratio of the two dpi values is the screen's scale: 144 over 96 gives 1.5.
    return R"([{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": )" +
           QByteArray::number(logicalDpi) + R"(, "logicalBaseDpi": 96}])";
}

// An ASSERT that fails here leaves only this function; the calling test goes on after it with the
// failure recorded.
void runOnScreens(const QByteArray& screens, const char* rounding)
{
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": )" + screens + '}');
    // Closing flushes the text to disk before the child reads it. The folder must outlive the
    // child, which it does as a local of this function.
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI",
                             "QT_DEVICE_PIXEL_RATIO"})
        environment.remove(QLatin1String(name));
    // Nor does it take the run's test options: it would write the run's output file.
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("GTEST_")))
            environment.remove(name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"), QLatin1String(rounding));
    environment.insert(QLatin1String(ScreensChildMark), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // This runs in the child before the test binary is loaded. The new group's id equals the
    // child's pid, so the kill of the negated pid below reaches the child and what it started, but
    // not this process.
    child.setChildProcessModifier([] { ::setpgid(0, 0); });
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // The filter names exactly the running test, as in "--gtest_filter=Suite.name", so the child
    // runs nothing else.
    const QString filter = QStringLiteral("--gtest_filter=%1.%2")
                               .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
    child.start(QCoreApplication::applicationFilePath(), {filter});
    ASSERT_TRUE(child.waitForStarted(EventWaitMs)) << child.errorString().toStdString();
    const bool finished = child.waitForFinished(EventWaitMs);
    if (!finished) {
        ::kill(-static_cast<pid_t>(child.processId()), SIGKILL);
        // The second wait collects the killed child, so that the output it left can be read and
        // shown with the failure.
        child.waitForFinished(EventWaitMs);
    }
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A skipped test, or a filter that matches nothing, also exits with 0. Only this line of the
    // output proves that the one test ran and passed.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}
