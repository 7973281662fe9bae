// The child process behind writeWithFullDisk(): only the write runs in it.
#include "short_write.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

ShortWrite writeWithFullDisk(const std::function<bool()>& write, long limitBytes, SizeSignal signal)
{
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = static_cast<rlim_t>(limitBytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Set either way: the test binary itself may have been started with it ignored.
        std::signal(SIGXFSZ, signal == SizeSignal::Ignored ? SIG_IGN : SIG_DFL);
        ::_exit(write() ? 0 : 3);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return ShortWrite::ChildDied;
    switch (WEXITSTATUS(status)) {
    case 0: return ShortWrite::Succeeded;
    case 3: return ShortWrite::Failed;
    default: return ShortWrite::ChildDied;
    }
}
