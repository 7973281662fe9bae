// The child process behind runAsOrdinaryUser(): it drops root's ids before the body runs.
#include "ordinary_user.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The ids of "nobody" on Debian; any id that is not root's does.
constexpr uid_t OrdinaryUid = 65534;
constexpr gid_t OrdinaryGid = 65534;

bool giveTo(const QString& path)
{
    // lchown changes a symbolic link itself and not what it points to, so a link inside the folder
    // never hands over a file elsewhere.
    return ::lchown(QFile::encodeName(path).constData(), OrdinaryUid, OrdinaryGid) == 0;
}

bool giveFolder(const QString& folder)
{
    if (!giveTo(folder))
        return false;
    // Hidden and System bring in dot files and broken links, which would otherwise stay root's.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (!giveTo(it.next()))
            return false;
    return true;
}

} // namespace

QString ordinaryUserFolder()
{
    QByteArray name("/tmp/kurvast-user-XXXXXX");
    if (!::mkdtemp(name.data()))
        return {};
    return QFile::decodeName(name);
}

int runAsOrdinaryUser(const QString& folder, const std::function<int()>& body)
{
    const bool root = ::geteuid() == 0;
    // Ownership changes before the fork, so a failure here returns with no child to wait for.
    if (root && !giveFolder(folder))
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        // Groups and gid go first, because after setuid the process no longer has the right to
        // change them.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(OrdinaryGid) != 0 || ::setuid(OrdinaryUid) != 0))
            ::_exit(125);
        ::_exit(body());
    }
    int status = 0;
    // 125 marks a failed change of ids, so a body that itself returns 125 is also reported as -1.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 125)
        return -1;
    return WEXITSTATUS(status);
}
