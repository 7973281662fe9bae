// The atomic write on POSIX calls: QSaveFile keeps a small file in its buffer and can meet
// a "no space" error only inside commit(), after which Qt 6.4 renames all the same.
// Here every write, the sync and the close are checked before the rename.
#include "atomicfile.h"

#include "textfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString TempPrefix = QStringLiteral("~kurvast-");
const QString TempSuffix = QStringLiteral(".tmp");

// Temporary files older than this run are left by a write that was killed; newer ones
// may belong to another copy of the program writing at this moment.
const QDateTime RunStart = QDateTime::currentDateTimeUtc();

// The cause of `error` in the edition's words: the system's own text would be English.
QString causeWords(int error) { return fileCauseText(fileCauseOf(error), error); }

WriteStatus writeError(const QString& path, int error)
{
    return WriteStatus::failure(
        error, QCoreApplication::translate("files", "Cannot write %1: %2").arg(shownName(path), causeWords(error)));
}

void removeStaleTemporaries(const QDir& dir)
{
    const QStringList names = dir.entryList({TempPrefix + QLatin1Char('*') + TempSuffix}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QFileInfo info(dir.filePath(name));
        if (isAtomicWriteTemporary(name) && info.lastModified().toUTC() < RunStart)
            QFile::remove(info.filePath());
    }
}

// The permissions a new file gets from the user's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Root saving a user's design gives it back to its owner and group. An ordinary user may
// not give a file away (EPERM), nor take an id the system cannot map (EINVAL, as outside a
// user namespace's ids): the file then becomes the writer's, as a new file would.
int keepOwner(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0 || errno == EPERM || errno == EINVAL)
        return 0;
    return errno;
}

// As many links as the kernel follows in one path before it calls the chain a loop.
constexpr int MaxLinkHops = 40;

struct LinkEnd {
    QByteArray file;
    int error = 0;
};

// The file `path` names once its links are followed to the end of their chain, each
// relative target read against the folder of the link that holds it, as the kernel reads
// it: every link stays a link and the file at the end is replaced. ELOOP for a chain that
// does not end.
LinkEnd followLinks(QByteArray path)
{
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return {path};
        if (hops == MaxLinkHops)
            return {path, ELOOP};
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (n < 0)
            return {path, errno};
        if (n == target.size())
            return {path, ENAMETOOLONG};
        target.truncate(n);
        // Not cleaned up: ".." after a linked folder is the kernel's to resolve, not ours.
        if (!target.startsWith('/'))
            target.prepend(path.left(path.lastIndexOf('/') + 1));
        path = target;
    }
}

int writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        data += n;
        left -= n;
    }
    return 0;
}

} // namespace

QString readFailureText(const QString& path, int error)
{
    return QCoreApplication::translate("files", "Cannot read %1: %2").arg(shownName(path), causeWords(error));
}

bool isAtomicWriteTemporary(const QString& fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^~kurvast-[A-Za-z0-9]{6}\\.tmp$"));
    return pattern.match(fileName).hasMatch();
}

AtomicReplacement::AtomicReplacement(const QString& path) : path_(path)
{
    // A link is kept, and so is each link of a chain: the file at its end gets the new
    // bytes, as an editor would do.
    const LinkEnd end = followLinks(QFile::encodeName(path));
    if (end.error != 0) {
        status_ = writeError(path_, end.error);
        return;
    }
    // The temporary file lies in the final file's own folder, for the rename to replace it.
    const qsizetype slash = end.file.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : end.file.left(slash);
    char real[PATH_MAX];
    if (!::realpath(folder.constData(), real)) {
        status_ = writeError(path_, errno);
        return;
    }
    struct stat st {};
    if (::stat(real, &st) != 0 || !S_ISDIR(st.st_mode)) {
        status_ = writeError(path_, ENOENT);
        return;
    }
    folder_ = real;
    target_ = (folder_ == "/" ? QByteArray() : folder_) + '/' + end.file.mid(slash + 1);
    // A device, a FIFO or a socket is not a file to replace: the rename would put a
    // regular file in its place (as root, even in /dev).
    if (::lstat(target_.constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        status_ = WriteStatus::failure(FileCause::NotRegular,
                                       QCoreApplication::translate("files", "Cannot write %1: %2")
                                           .arg(shownName(path_), fileCauseText(FileCause::NotRegular, 0)));
        return;
    }
    const QDir dir(QFile::decodeName(folder_));
    removeStaleTemporaries(dir);
    QByteArray temp = QFile::encodeName(dir.filePath(TempPrefix + QStringLiteral("XXXXXX") + TempSuffix));
    fd_ = ::mkostemps(temp.data(), static_cast<int>(TempSuffix.size()), O_CLOEXEC);
    if (fd_ < 0) {
        status_ = writeError(path_, errno);
        return;
    }
    temporary_ = temp;
}

AtomicReplacement::~AtomicReplacement() { discard(); }

QString AtomicReplacement::temporaryPath() const { return QFile::decodeName(temporary_); }

WriteStatus AtomicReplacement::write(const QByteArray& bytes)
{
    if (status_.ok() && fd_ >= 0) {
        if (const int error = writeAll(fd_, bytes); error != 0) {
            status_ = writeError(path_, error);
            discard();
        }
    }
    return status_;
}

WriteStatus AtomicReplacement::commit()
{
    if (!status_.ok() || fd_ < 0)
        return status_;
    int error = 0;
    // A file the user may not write is not replaced behind its back, though the folder
    // would allow the rename; as access() judges it, root still may.
    if (::access(target_.constData(), W_OK) != 0 && errno != ENOENT)
        error = errno;
    struct stat old {};
    const bool replacing = ::stat(target_.constData(), &old) == 0;
    // The owner first: a change of owner may clear the set-id bits of the mode.
    if (error == 0 && replacing)
        error = keepOwner(fd_, old);
    if (error == 0 && ::fchmod(fd_, replacing ? old.st_mode & 07777 : newFileMode()) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd_) != 0)
        error = errno;
    if (::close(fd_) != 0 && error == 0)
        error = errno;
    fd_ = -1;
    if (error == 0 && ::rename(temporary_.constData(), target_.constData()) != 0)
        error = errno;
    if (error != 0) {
        status_ = writeError(path_, error);
        discard();
        return status_;
    }
    temporary_.clear();
    // The rename itself reaches the disk with the folder's entry.
    if (const int dirFd = ::open(folder_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return status_;
}

void AtomicReplacement::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(temporary_.constData());
    temporary_.clear();
}

namespace {

// Does nothing: caught, the signal no longer ends the program, and the write that raised
// it fails with EFBIG.
void onFileSizeLimit(int) {}

} // namespace

void failWritesPastTheFileSizeLimit()
{
    struct sigaction action {};
    action.sa_handler = onFileSizeLimit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

WriteStatus writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicReplacement replacement(path);
    if (const WriteStatus written = replacement.write(bytes); !written)
        return written;
    return replacement.commit();
}

namespace {

Result<QByteArray> readFailure(const QString& path, int error) { return Result<QByteArray>::failure(readFailureText(path, error)); }

Result<QByteArray> tooLarge(const QString& path, qint64 limit)
{
    return Result<QByteArray>::failure(
        QCoreApplication::translate("files", "Cannot read %1: it is larger than %2 MB.").arg(shownName(path)).arg(limit / (1024 * 1024)));
}

// Reads until the end, but never more than limit + 1 bytes.
Result<QByteArray> readAtMost(int fd, const QString& path, qint64 expected, qint64 limit)
{
    QByteArray bytes;
    qint64 size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(std::min(limit + 1, std::max({size * 2, expected + 1, qint64(4096)})));
        const ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return readFailure(path, errno);
        if (n == 0)
            break;
        size += n;
        if (size > limit)
            return tooLarge(path, limit);
    }
    bytes.resize(size);
    return bytes;
}

Result<QByteArray> notRegular(const QString& path)
{
    return Result<QByteArray>::failure(
        QCoreApplication::translate("files", "Cannot read %1: it is not a regular file.").arg(shownName(path)));
}

// The opened file's bytes; the kind and the size are those of the opened file, so a file
// swapped after its name was looked at cannot slip through.
Result<QByteArray> readOpened(int fd, const QString& path, qint64 limit)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return readFailure(path, errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(path);
    if (st.st_size > limit)
        return tooLarge(path, limit);
    return readAtMost(fd, path, st.st_size, limit);
}

} // namespace

Result<QByteArray> readWholeFile(const QString& path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // The kind is looked at before the open: a socket's open fails with no word of what it
    // is, and a device's open may already act (a tape rewinds, a terminal becomes ours).
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return readFailure(path, errno);
    if (!S_ISREG(st.st_mode))
        return notRegular(path);
    // Without O_NONBLOCK the open of a FIFO put in the file's place meanwhile would wait
    // for a writer; a regular file reads the same.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return readFailure(path, errno);
    Result<QByteArray> bytes = readOpened(fd, path, limit);
    ::close(fd);
    return bytes;
}
