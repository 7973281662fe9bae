// The system's error numbers sorted into the causes a user can act on, and their words.
#include "filecause.h"

#include <QCoreApplication>
#include <cerrno>
#include <utility>

FileCause fileCauseOf(int error)
{
    // EFBIG is what a write meets at the file-size limit, which acts as a full disk. A
    // file held by the system (EBUSY, ETXTBSY) and one with nothing to give now (EAGAIN,
    // as /proc/kmsg read without waiting) pass if the user tries again later; a run out
    // of open files (EMFILE, ENFILE) once other programs close theirs.
    static const std::pair<int, FileCause> causes[] = {
        {EISDIR, FileCause::FolderInTheWay}, {EACCES, FileCause::NoPermission}, {EPERM, FileCause::NoPermission},
        {EROFS, FileCause::ReadOnlyDisk},    {ENAMETOOLONG, FileCause::NameTooLong}, {ENOSPC, FileCause::DiskFull},
        {EDQUOT, FileCause::DiskFull},       {EFBIG, FileCause::DiskFull},        {ENOENT, FileCause::NotFound},
        {ENOTDIR, FileCause::NotFound},      {ELOOP, FileCause::LinkLoop},        {EBUSY, FileCause::Busy},
        {ETXTBSY, FileCause::Busy},          {EAGAIN, FileCause::Busy},           {EMFILE, FileCause::TooManyOpen},
        {ENFILE, FileCause::TooManyOpen},           {EIO, FileCause::DeviceError},
    };
    if (error == 0)
        return FileCause::None;
    for (const auto& [number, cause] : causes)
        if (number == error)
            return cause;
    return FileCause::Other;
}

QString fileCauseText(FileCause cause, int error)
{
    static const std::pair<FileCause, const char*> words[] = {
        {FileCause::FolderInTheWay, QT_TRANSLATE_NOOP("files", "A folder of that name is in the way.")},
        {FileCause::NoPermission, QT_TRANSLATE_NOOP("files", "You have no permission to access it.")},
        {FileCause::ReadOnlyDisk, QT_TRANSLATE_NOOP("files", "The disk is read-only.")},
        {FileCause::NameTooLong, QT_TRANSLATE_NOOP("files", "The name is too long.")},
        {FileCause::DiskFull, QT_TRANSLATE_NOOP("files", "The disk is full.")},
        {FileCause::NotFound, QT_TRANSLATE_NOOP("files", "The folder or file does not exist.")},
        {FileCause::LinkLoop, QT_TRANSLATE_NOOP("files", "The links to it loop or are too many.")},
        {FileCause::Busy, QT_TRANSLATE_NOOP("files", "The file or the system is busy. Try again later.")},
        {FileCause::TooManyOpen, QT_TRANSLATE_NOOP("files", "Too many files are open. Close other programs and try again.")},
        {FileCause::DeviceError, QT_TRANSLATE_NOOP("files", "An error occurred while the disk was read or written.")},
        {FileCause::NotRegular, QT_TRANSLATE_NOOP("files", "it is not a regular file.")},
    };
    for (const auto& [rowCause, source] : words)
        if (rowCause == cause)
            return QCoreApplication::translate("files", source);
    // The system's own text would be English in the Japanese edition: only its number is told.
    if (cause != FileCause::Other || error == 0)
        return {};
    return QCoreApplication::translate("files", "The system reported error %1.").arg(error);
}
