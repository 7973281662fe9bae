// The texts of the design-file commands in both editions, and the kinds of write
// failure that the save and the backup tell the user about.
#pragma once

#include "platform/filecause.h"

#include <QString>
#include <functional>

// How the commands reach the language texts, which belong to the application shell:
// `japanese` tells the edition, `table` gives text n of the language table in use.
struct FileTexts {
    std::function<bool()> japanese = [] { return true; };
    std::function<QString(int)> table = [](int) { return QString(); };
};

struct MessageTexts {
    QString text;
    QString title; // empty: the message box's default title
};

// The Japanese literal with the default title, or texts `prompt` and `title` of the table.
MessageTexts chooseTexts(const FileTexts& texts, const QString& japanese, int prompt, int title);

enum class WriteFailure { BadName, DiskFull, Access };

// The message for a failed write: a Japanese literal, or a text of the language table.
QString writeFailureText(const FileTexts& texts, WriteFailure kind);

// Which message a failed write of `bytesNeeded` bytes into `folder` gets: a full disk by
// its cause, or when the system named no cause of its own and the free space is short;
// else an access failure.
WriteFailure classifyWriteFailure(const WriteStatus& failed, const QString& folder, qint64 bytesNeeded);

// The message for a failed write: the disk-full message, or the access failure's with a
// second line that says the cause a user can act on (a folder of that name, no
// permission, a read-only disk, a name too long, a missing folder, a FIFO, socket or
// device in the file's place).
QString writeFailureMessage(const FileTexts& texts, const WriteStatus& failed, const QString& folder,
                            qint64 bytesNeeded);

// Characters that a file name cannot hold on Windows, where designs are also kept.
bool isPortableFileName(const QString& name);
