// Why a file could not be written or read, in the terms a user can act on, and the
// status of a write that carries that cause beside the text of its failure.
#pragma once

#include "result.h"

#include <QString>
#include <utility>

enum class FileCause {
    None,           // nothing failed
    FolderInTheWay, // a folder holds the file's name
    NoPermission,   // the user may not write (or read) there
    ReadOnlyDisk,   // the file system is mounted read-only
    NameTooLong,    // the name or the path is longer than the file system takes
    DiskFull,       // no space, the quota or the largest file size reached
    NotFound,       // the folder, or the file read, is not there
    LinkLoop,       // a chain of links loops, or holds more links than the system follows
    Busy,           // the file is busy or not available now
    TooManyOpen,    // the program or the system has too many files open
    DeviceError,    // the disk failed to read or write (an input/output error)
    Other,          // any other error of the system, told by its number
};

// The cause of the system's error number `error` (an errno value); 0 is None.
FileCause fileCauseOf(int error);

// The cause as one sentence in the edition's words (through translate(), so the
// edition's translator words it); `error` is named for Other only. Empty for None and
// for Other without an error number.
QString fileCauseText(FileCause cause, int error);

// The outcome of a write: ok, or the text of the failure with the system's error number
// that stopped it (0 when no system call failed). Converts to a Status for callers that
// only pass the text on.
class [[nodiscard]] WriteStatus {
public:
    WriteStatus() = default;
    static WriteStatus failure(int error, QString text)
    {
        WriteStatus s;
        s.failed_ = true;
        s.error_ = error;
        s.text_ = std::move(text);
        return s;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return text_; }
    int errorNumber() const { return error_; }
    FileCause cause() const;
    QString causeText() const { return fileCauseText(cause(), error_); }
    operator Status() const { return ok() ? Status() : Status::failure(text_); }

private:
    bool failed_ = false;
    int error_ = 0;
    QString text_;
};
