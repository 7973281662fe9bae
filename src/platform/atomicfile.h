// Whole-file reads and the one atomic write through which every file is saved: a
// failed or interrupted write leaves the previous file whole.
#pragma once

#include "filecause.h"
#include "result.h"

#include <QByteArray>
#include <QString>

// Writes beside `path` under a temporary name, checks every write, syncs to disk and only
// then renames; on any failure the old file keeps its bytes, and the status holds the
// system's error number and a text that names the file and its cause. An existing file
// that the user may not write is refused (EACCES) and kept, as a save dialog's
// "replace it?" is no leave to override its mode. Links, a chain of them included, stay
// links: the file at the chain's end is replaced, beside which the temporary file lies; a
// chain that loops is refused (ELOOP). The new file keeps the old one's mode, and its
// owner and group where the system lets the writer give them.
WriteStatus writeFileAtomically(const QString& path, const QByteArray& bytes);

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, which the atomic
// write tells as a full disk, instead of raising the signal that ends the program with
// its design unsaved. Called once at start. The signal is caught by a handler that does
// nothing rather than ignored: a program started from this one gets its default back.
void failWritesPastTheFileSizeLimit();

// One replacement of `path` by the atomic write, for a caller whose bytes come from
// another writer as well (the PDF printer writes its file itself): the temporary file is
// made at once beside the target, and whatever is written to temporaryPath() takes the
// target's place only at commit(). Left uncommitted, the temporary file goes with the
// object; one left by a killed process goes at the folder's next write in a later run.
class AtomicReplacement {
public:
    explicit AtomicReplacement(const QString& path);
    ~AtomicReplacement();
    AtomicReplacement(const AtomicReplacement&) = delete;
    AtomicReplacement& operator=(const AtomicReplacement&) = delete;

    // Ok while nothing has failed; the first failure otherwise.
    const WriteStatus& status() const { return status_; }
    // The temporary file beside the target; empty when it could not be made.
    QString temporaryPath() const;
    // Appends `bytes` to the temporary file.
    WriteStatus write(const QByteArray& bytes);
    // Refuses a target the user may not write, gives the temporary file the old file's
    // owner where allowed and its mode (or the umask's), syncs it, renames it over the
    // target and syncs the folder.
    // On a failure the temporary file is removed and the target keeps its bytes.
    WriteStatus commit();

private:
    void discard();
    QString path_;        // as the caller named it, for messages
    QByteArray target_;   // the file replaced: the end of the path's chain of links
    QByteArray folder_;   // that file's folder, where the temporary file lies
    QByteArray temporary_;
    int fd_ = -1;
    WriteStatus status_;
};

// The bytes of a regular file of at most `limit` bytes. Anything else is refused before it
// is opened: a FIFO would hold the open until some writer came, a device such as
// /dev/zero never ends, a socket cannot be opened at all. A file that grows past the
// limit while it is read, or that states no size (as those under /proc), is refused once
// the limit is passed.
Result<QByteArray> readWholeFile(const QString& path, qint64 limit);

// "Cannot read `path`: " and the cause of the system's error number `error`, in the
// edition's words, as readWholeFile() says it.
QString readFailureText(const QString& path, int error);

// The temporary files of the atomic write all look like "~kurvast-XXXXXX.tmp", a pattern
// that no design file, material file or picture can match.
bool isAtomicWriteTemporary(const QString& fileName);
