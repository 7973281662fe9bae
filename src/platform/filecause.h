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
    NotRegular,     // a FIFO, a socket or a device, or a link to one: no file to replace
    Other,          // any other error of the system, told by its number
};

// The cause of the system's error number `error` (an errno value); 0 is None.
FileCause fileCauseOf(int error);

// The cause as one sentence in the edition's words (through translate(), so the
// edition's translator words it); `error` is named for Other only. Empty for None and
// for Other without an error number. NotRegular, which no error number of the system's
// gives, is worded in lower case, as the end of a sentence ("Cannot write %1: %2").
QString fileCauseText(FileCause cause, int error);

// The outcome of a write: ok, or the text of the failure with the system's error number
// that stopped it (0 when no system call failed) or, where the writer refused on its own,
// the cause it found. Converts to a Status for callers that only pass the text on.
class [[nodiscard]] WriteStatus {
public:
    WriteStatus() = default;
    static WriteStatus failure(int error, QString text)
    {
        WriteStatus s;
        s.failed_ = true;
        s.error_ = error;
        s.text_ = std::move(text);
        s.cause_ = error == 0 ? FileCause::Other : fileCauseOf(error);
        return s;
    }
    // A refusal that no system call made, such as a FIFO in the file's place.
    static WriteStatus failure(FileCause cause, QString text)
    {
        WriteStatus s = failure(0, std::move(text));
        s.cause_ = cause;
        return s;
    }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return text_; }
    int errorNumber() const { return error_; }
    FileCause cause() const { return cause_; }
    QString causeText() const { return fileCauseText(cause(), error_); }
    operator Status() const { return ok() ? Status() : Status::failure(text_); }

private:
    bool failed_ = false;
    int error_ = 0;
    QString text_;
    FileCause cause_ = FileCause::None;
};
