// The atomic write: a failure, a full disk included, leaves the old file and says why,
// with its cause as a value; its temporary files have one pattern and stale ones are
// removed. The whole-file read takes regular files up to a limit only.
#include "platform/atomicfile.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "no_skip.h"
#include "ordinary_user.h"
#include "scoped.h"
#include "short_write.h"

namespace {
constexpr qint64 Limit = 1024 * 1024;
} // namespace

TEST(AtomicFile, WritesAndReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    ASSERT_TRUE(writeFileAtomically(path, "first").ok());
    ASSERT_TRUE(writeFileAtomically(path, "second").ok());
    EXPECT_EQ(readWholeFile(path, Limit).value(), QByteArray("second"));
}

TEST(AtomicFile, FailedWriteKeepsNothingAndSaysWhy)
{
    QTemporaryDir dir;
    // Failures that a write meets even as root, each with the cause it is told by.
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("blocked"))));
    ASSERT_TRUE(writeFileAtomically(dir.filePath(QStringLiteral("plain")), "a file").ok());
    const struct {
        const char* name;
        QString path;
        int error;
        FileCause cause;
    } cases[] = {
        {"a folder in the file's place", dir.filePath(QStringLiteral("blocked")), EISDIR, FileCause::FolderInTheWay},
        {"a name longer than the file system takes", dir.filePath(QString(NAME_MAX + 1, QLatin1Char('n'))), ENAMETOOLONG,
         FileCause::NameTooLong},
        {"a missing folder", dir.filePath(QStringLiteral("none/a.dat")), ENOENT, FileCause::NotFound},
        {"a file where the folder should be", dir.filePath(QStringLiteral("plain/a.dat")), ENOENT, FileCause::NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteStatus status = writeFileAtomically(c.path, "data");
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.errorNumber(), c.error);
        EXPECT_EQ(status.cause(), c.cause);
        // The edition's words for the cause, never the system's English.
        EXPECT_EQ(status.error(), QStringLiteral("Cannot write %1: %2").arg(shownName(c.path), fileCauseText(c.cause, c.error)));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("blocked"), QStringLiteral("plain")}));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("blocked"))).isDir());
}

TEST(AtomicFile, ReadOnlyFileIsKeptThoughItsFolderIsWritable)
{
    // The folder would let the rename through; the file's own mode must stop it. Root
    // may write any file, so the writes run as an ordinary user.
    const QString folder = ordinaryUserFolder();
    ASSERT_FALSE(folder.isEmpty());
    const OnScopeExit removeFolder([&] { QDir(folder).removeRecursively(); });
    const QString path = folder + QStringLiteral("/a.dtf");
    ASSERT_TRUE(writeFileAtomically(path, "old").ok());
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    const struct {
        const char* name;
        std::function<WriteStatus()> write;
    } writers[] = {
        {"a whole file", [&] { return writeFileAtomically(path, "new"); }},
        {"a file another writer fills", [&] {
             AtomicReplacement replacement(path);
             QFile other(replacement.temporaryPath());
             if (!other.open(QIODevice::WriteOnly) || other.write("new") != 3)
                 return WriteStatus::failure(EIO, QStringLiteral("the other writer failed"));
             other.close();
             return replacement.commit();
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        const int outcome = runAsOrdinaryUser(folder, [&] {
            const WriteStatus status = w.write();
            const bool told = status.error() == QStringLiteral("Cannot write %1: %2").arg(path, fileCauseText(FileCause::NoPermission, EACCES));
            return status.ok() ? 1 : status.errorNumber() == EACCES && told ? 0 : 2;
        });
        EXPECT_EQ(outcome, 0) << "1: replaced, 2: refused with another cause or text";
        EXPECT_EQ(readWholeFile(path, Limit).value(), QByteArray("old"));
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.dtf")});
    }
    // Root, as access() judges it, may still write it.
    if (::geteuid() == 0) {
        EXPECT_TRUE(writeFileAtomically(path, "root's").ok());
    }
}

namespace {

// The target a link holds, as it was written.
std::string linkTarget(const QString& link)
{
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    target.resize(static_cast<size_t>(std::max<ssize_t>(n, 0)));
    return target;
}

QStringList temporariesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("~*")}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

TEST(AtomicFile, LinksAreFollowedToTheEndOfTheirChainAndStayLinks)
{
    QTemporaryDir dir;
    for (const char* folder : {"d1", "d2", "d3"})
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
    const std::string absolute = QFile::encodeName(dir.filePath(QStringLiteral("c3.dtf"))).toStdString();
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::string>> links; // link, its target
        const char* end;                                       // the file the chain ends at
    } cases[] = {
        {"a chain of two", {{"top.dtf", "mid.dtf"}, {"mid.dtf", "real.dtf"}}, "real.dtf"},
        {"a chain of three, one target absolute",
         {{"c1.dtf", "c2.dtf"}, {"c2.dtf", absolute}, {"c3.dtf", "c-real.dtf"}},
         "c-real.dtf"},
        // Each relative target is read from the folder of its own link, not of the first.
        {"relative targets across folders", {{"d1/top.dtf", "../d2/mid.dtf"}, {"d2/mid.dtf", "../d3/real.dtf"}}, "d3/real.dtf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString end = dir.filePath(QString::fromLatin1(c.end));
        ASSERT_TRUE(writeFileAtomically(end, "old").ok());
        for (const auto& [link, target] : c.links)
            ASSERT_EQ(::symlink(target.c_str(), QFile::encodeName(dir.filePath(QString::fromLatin1(link))).constData()), 0);
        const QString written = dir.filePath(QString::fromLatin1(c.links.front().first));
        {
            // The temporary file lies beside the end file, where the rename replaces it.
            AtomicReplacement replacement(written);
            ASSERT_TRUE(replacement.status().ok()) << replacement.status().error().toStdString();
            EXPECT_EQ(QFileInfo(replacement.temporaryPath()).canonicalPath().toStdString(), QFileInfo(end).canonicalPath().toStdString());
        }
        const WriteStatus status = writeFileAtomically(written, "new");
        ASSERT_TRUE(status.ok()) << status.error().toStdString();
        EXPECT_EQ(readWholeFile(end, Limit).value(), QByteArray("new"));
        EXPECT_FALSE(QFileInfo(end).isSymLink());
        for (const auto& [link, target] : c.links) {
            const QString path = dir.filePath(QString::fromLatin1(link));
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << link;
            EXPECT_EQ(linkTarget(path), target) << link;
        }
        EXPECT_EQ(temporariesUnder(dir.path()).join(QLatin1Char(' ')).toStdString(), "");
    }
}

TEST(AtomicFile, LinksThatLoopAreRefusedAndKept)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.dtf"));
    const QString kept = dir.filePath(QStringLiteral("kept.dtf"));
    ASSERT_TRUE(writeFileAtomically(kept, "old").ok());
    ASSERT_EQ(::symlink("b.dtf", QFile::encodeName(a).constData()), 0);
    ASSERT_EQ(::symlink("c.dtf", QFile::encodeName(dir.filePath(QStringLiteral("b.dtf"))).constData()), 0);
    ASSERT_EQ(::symlink("a.dtf", QFile::encodeName(dir.filePath(QStringLiteral("c.dtf"))).constData()), 0);
    const WriteStatus status = writeFileAtomically(a, "new");
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.errorNumber(), ELOOP);
    EXPECT_EQ(status.error(), QStringLiteral("Cannot write %1: %2").arg(a, fileCauseText(fileCauseOf(ELOOP), ELOOP)));
    EXPECT_EQ(linkTarget(a), "b.dtf");
    EXPECT_EQ(linkTarget(dir.filePath(QStringLiteral("b.dtf"))), "c.dtf");
    EXPECT_EQ(linkTarget(dir.filePath(QStringLiteral("c.dtf"))), "a.dtf");
    EXPECT_EQ(readWholeFile(kept, Limit).value(), QByteArray("old"));
    EXPECT_EQ(temporariesUnder(dir.path()).join(QLatin1Char(' ')).toStdString(), "");
}

TEST(AtomicFile, AFifoASocketOrADeviceIsNotReplaced)
{
    // Named directly or at the end of a link; as root, a rename would put a regular file
    // in place of the device.
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.dtf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = dir.filePath(QStringLiteral("socket.dtf"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    const OnScopeExit closeSocket{[sock] { ::close(sock); }};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(socketPath);
    ASSERT_LT(static_cast<size_t>(name.size()), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        const char* name;
        QString path;
        QByteArray end;
        mode_t type;
    };
    std::vector<Case> cases = {
        {"FIFO", fifo, QFile::encodeName(fifo), S_IFIFO},
        {"socket", socketPath, name, S_IFSOCK},
    };
    // A device of its own (the null device's numbers), which only root may make: the
    // test never aims a write at a device of the system.
    const QByteArray device = QFile::encodeName(dir.filePath(QStringLiteral("null")));
    if (::mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        const QString toDevice = dir.filePath(QStringLiteral("device.dtf"));
        ASSERT_EQ(::symlink("null", QFile::encodeName(toDevice).constData()), 0);
        cases.push_back({"link to a device", toDevice, device, S_IFCHR});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteStatus status = writeFileAtomically(c.path, "new");
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error(), QStringLiteral("Cannot write %1: it is not a regular file.").arg(c.path));
        EXPECT_EQ(status.cause(), FileCause::NotRegular) << "the cause goes with the refusal to the message";
        struct stat st {};
        ASSERT_EQ(::lstat(c.end.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type);
    }
    EXPECT_EQ(temporariesUnder(dir.path()).join(QLatin1Char(' ')).toStdString(), "");
}

TEST(AtomicFile, ReplacedFileKeepsItsOwnerWhereTheWriterMayGiveIt)
{
    if (::geteuid() != 0)
        SKIP_UNLESS_REQUIRED("giving a file to another user needs root");
    constexpr uid_t OtherUid = 65534;
    constexpr gid_t OtherGid = 65534;
    const auto ownerOf = [](const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return std::tuple(st.st_uid, st.st_gid, st.st_mode & 07777);
    };
    // Root saving a user's design leaves it the user's.
    QTemporaryDir dir;
    const QString design = dir.filePath(QStringLiteral("a.dtf"));
    ASSERT_TRUE(writeFileAtomically(design, "old").ok());
    ASSERT_EQ(::chown(QFile::encodeName(design).constData(), OtherUid, OtherGid), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(design).constData(), 0640), 0);
    ASSERT_TRUE(writeFileAtomically(design, "root's").ok());
    EXPECT_EQ(readWholeFile(design, Limit).value(), QByteArray("root's"));
    EXPECT_EQ(ownerOf(design), std::tuple(OtherUid, OtherGid, mode_t(0640)));

    // An ordinary user may not give a file away: the refusal is no failure, and the file
    // becomes the writer's. The folder and the file are root's, open to all.
    const QString userFolder = ordinaryUserFolder();
    const QString shared = ordinaryUserFolder();
    ASSERT_FALSE(userFolder.isEmpty() || shared.isEmpty());
    const OnScopeExit removeFolders([&] {
        QDir(userFolder).removeRecursively();
        QDir(shared).removeRecursively();
    });
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const QString roots = shared + QStringLiteral("/b.dtf");
    ASSERT_TRUE(writeFileAtomically(roots, "old").ok());
    ASSERT_EQ(::chmod(QFile::encodeName(roots).constData(), 0666), 0);
    EXPECT_EQ(runAsOrdinaryUser(userFolder, [&] { return writeFileAtomically(roots, "user's").ok() ? 0 : 1; }), 0);
    EXPECT_EQ(readWholeFile(roots, Limit).value(), QByteArray("user's"));
    EXPECT_EQ(ownerOf(roots), std::tuple(OtherUid, OtherGid, mode_t(0666)));
}

TEST(AtomicFile, ErrorNumbersGiveTheCausesAUserCanActOn)
{
    const struct {
        int error;
        FileCause cause;
    } cases[] = {
        {0, FileCause::None},
        {EISDIR, FileCause::FolderInTheWay},
        {EACCES, FileCause::NoPermission},
        {EPERM, FileCause::NoPermission},
        {EROFS, FileCause::ReadOnlyDisk},
        {ENAMETOOLONG, FileCause::NameTooLong},
        {ENOSPC, FileCause::DiskFull},
        {EDQUOT, FileCause::DiskFull},
        {EFBIG, FileCause::DiskFull}, // the file-size limit, met as a full disk
        {ENOENT, FileCause::NotFound},
        {ENOTDIR, FileCause::NotFound},
        {ELOOP, FileCause::LinkLoop},
        {EBUSY, FileCause::Busy},
        {ETXTBSY, FileCause::Busy},
        {EAGAIN, FileCause::Busy}, // as /proc/kmsg read without waiting
        {EMFILE, FileCause::TooManyOpen},
        {ENFILE, FileCause::TooManyOpen},
        {EIO, FileCause::DeviceError},
        {EXDEV, FileCause::Other},
    };
    QStringList texts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(fileCauseOf(c.error), c.cause);
        texts << fileCauseText(c.cause, c.error);
    }
    EXPECT_TRUE(texts.takeFirst().isEmpty());
    EXPECT_EQ(texts.last(), QStringLiteral("The system reported error %1.").arg(EXDEV));
    // Each cause has words of its own; two error numbers of one cause share them.
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 11);
    EXPECT_FALSE(texts.contains(QString()));
}

TEST(AtomicFile, MissingFolderIsAnError)
{
    QTemporaryDir dir;
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("no/such/a.dat")), "x").ok());
    const QString missing = dir.filePath(QStringLiteral("none.dat"));
    const Result<QByteArray> read = readWholeFile(missing, Limit);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error(), QStringLiteral("Cannot read %1: The folder or file does not exist.").arg(missing));
}

TEST(AtomicFile, FullDiskKeepsTheOldBytesAndReports)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    ASSERT_TRUE(writeFileAtomically(path, "old").ok());
    // Small enough to sit in any write buffer: the error must still be seen before the rename.
    const QByteArray bigger(40, 'n');
    EXPECT_EQ(writeWithFullDisk([&] { return writeFileAtomically(path, bigger).ok(); }), ShortWrite::Failed);
    EXPECT_EQ(readWholeFile(path, Limit).value(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.dat")});
}

TEST(AtomicFile, AWritePastTheFileSizeLimitFailsAsOnAFullDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    ASSERT_TRUE(writeFileAtomically(path, "old").ok());
    // The child meets the limit as the program started under "ulimit -f" does: the signal
    // a write past it raises has its default action, which ends a program that does not
    // catch it, and the program's start makes the write fail instead.
    const ShortWrite outcome = writeWithFullDisk(
        [&] {
            failWritesPastTheFileSizeLimit();
            const WriteStatus status = writeFileAtomically(path, QByteArray(4096, 'n'));
            return status.cause() != FileCause::DiskFull;
        },
        16, SizeSignal::Default);
    EXPECT_EQ(outcome, ShortWrite::Failed) << "Succeeded: written, or refused for another cause; ChildDied: ended by the signal";
    EXPECT_EQ(readWholeFile(path, Limit).value(), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.dat")});
}

TEST(AtomicFile, AProgramStartedFromThisOneMeetsTheFileSizeLimitAsItsDefault)
{
    // The program the child starts reports the signals it ignores, a mask in hexadecimal.
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        failWritesPastTheFileSizeLimit();
        ::dup2(out[1], STDOUT_FILENO);
        ::execlp("grep", "grep", "^SigIgn:", "/proc/self/status", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    QFile fromChild;
    ASSERT_TRUE(fromChild.open(out[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray line = fromChild.readAll().trimmed();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line.toStdString();
    ASSERT_TRUE(line.startsWith("SigIgn:")) << line.toStdString();
    bool read = false;
    const qulonglong ignored = line.mid(7).trimmed().toULongLong(&read, 16);
    ASSERT_TRUE(read) << line.toStdString();
    EXPECT_EQ(ignored & (1ULL << (SIGXFSZ - 1)), 0U) << line.toStdString();
}

TEST(AtomicFile, TemporaryNamesNeverLookLikeADesign)
{
    const struct {
        const char* name;
        bool ours;
    } cases[] = {
        {"~kurvast-a1B2c3.tmp", true},
        {"a.dtf.Ab12Cd", false},
        {"~kurvast-a1B2c3.dtf", false},
        {"~kurvast-a1B2c3.tmp.dtf", false},
        {"x~kurvast-a1B2c3.tmp", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAtomicWriteTemporary(QString::fromLatin1(c.name)), c.ours);
        EXPECT_FALSE(c.ours && QDir::match(QStringLiteral("*.dtf"), QString::fromLatin1(c.name)));
    }
}

TEST(AtomicFile, StaleTemporariesGoWhenTheFolderIsNextWritten)
{
    QTemporaryDir dir;
    const auto makeFile = [&](const char* name, int ageSeconds) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left");
        f.flush(); // otherwise closing writes the bytes and sets the time again
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    makeFile("~kurvast-Old123.tmp", 3600);  // a save killed in an earlier run
    makeFile("~kurvast-New123.tmp", -60);   // another copy of the program writing now
    makeFile("~kurvast-notours.tmp", 3600); // not the pattern
    makeFile("a.dtf.Xy12Zw", 3600);
    ASSERT_TRUE(writeFileAtomically(dir.filePath(QStringLiteral("a.dtf")), "design").ok());
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("a.dtf"), QStringLiteral("a.dtf.Xy12Zw"),
                                 QStringLiteral("~kurvast-New123.tmp"), QStringLiteral("~kurvast-notours.tmp")}));
}

TEST(AtomicFile, ReadTakesRegularFilesUpToTheLimitOnly)
{
    QTemporaryDir dir;
    const auto sized = [&](const char* name, qint64 size) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(writeFileAtomically(path, QByteArray(size, 'x')).ok());
        return path;
    };
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const struct {
        const char* name;
        QString path;
        qint64 limit;
        const char* refusal; // the reason the message gives; nullptr when the bytes are read
    } cases[] = {
        {"at the limit", sized("full", Limit), Limit, nullptr},
        {"empty", sized("empty", 0), Limit, nullptr},
        {"one byte over", sized("over", Limit + 1), Limit, "it is larger than"},
        {"a FIFO does not wait for a writer", fifo, Limit, "it is not a regular file"},
        {"a link to an endless device", zero, Limit, "it is not a regular file"},
        {"a folder", dir.path(), Limit, "it is not a regular file"},
        // Files under /proc state no size; reading stops one byte past the limit.
        {"a size stated as 0", QStringLiteral("/proc/self/maps"), 16, "it is larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<QByteArray> bytes = readWholeFile(c.path, c.limit);
        if (!c.refusal) {
            ASSERT_TRUE(bytes.ok()) << bytes.error().toStdString();
            EXPECT_EQ(bytes.value(), QByteArray(QFileInfo(c.path).size(), 'x'));
        } else {
            ASSERT_FALSE(bytes.ok());
            EXPECT_TRUE(bytes.error().startsWith(QStringLiteral("Cannot read ") + c.path)) << bytes.error().toStdString();
            EXPECT_TRUE(bytes.error().contains(QLatin1String(c.refusal))) << bytes.error().toStdString();
        }
    }
}
