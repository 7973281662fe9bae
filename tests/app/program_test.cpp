// The program's own start, seen from outside: started under a file-size limit ("ulimit -f")
// with the signal that a write past it raises at its default action, it catches that
// signal before it writes anything, so that a save past the limit fails as on a full disk
// instead of ending the program with its design unsaved.
#include "event_wait.h"
#include "scoped.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace {

// The signals `pid` catches, from the mask the system reports in hexadecimal; 0 when it
// cannot be read.
qulonglong caughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

} // namespace

TEST(ProgramStart, CatchesTheFileSizeSignalAsItStarts)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setChildProcessModifier([] {
        // A group of its own, ended whole below; ended too should this test die first.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_DFL);
    });
    program.start(QStringLiteral(KURVAST_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(EventWaitMs)) << program.errorString().toStdString();
    const qint64 pid = program.processId();
    bool ended = false;
    const auto end = [&] {
        if (std::exchange(ended, true))
            return;
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
        program.waitForFinished(EventWaitMs);
    };
    const OnScopeExit endAnyway{end};

    // The program has come as far as making the user's folders in this test's home, well
    // after the first lines of its start.
    const QString userFolders = QDir::homePath() + QStringLiteral("/Documents/kurvast/data/img");
    const bool started =
        QTest::qWaitFor([&] { return QFileInfo(userFolders).isDir() || program.state() == QProcess::NotRunning; },
                        EventWaitMs);
    const qulonglong caught = caughtSignals(pid);
    const bool running = program.state() == QProcess::Running;
    end();
    ASSERT_TRUE(started) << "the program did not make " << userFolders.toStdString();
    ASSERT_TRUE(running) << "the program ended, " << (program.exitStatus() == QProcess::CrashExit ? "by a signal" : "of itself");
    EXPECT_NE(caught & (1ULL << (SIGXFSZ - 1)), 0U) << "the file-size signal is not caught";
}
