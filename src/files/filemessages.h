// The texts of the design-file commands in both editions, and the kinds of write
// failure that the save and the backup tell the user about.
#pragma once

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

// Why writing `bytesNeeded` bytes into `folder` failed, judged after the fact: a full
// disk when the free space is short, else an access failure.
WriteFailure classifyWriteFailure(const QString& folder, qint64 bytesNeeded);

// Characters that a file name cannot hold on Windows, where designs are also kept.
bool isPortableFileName(const QString& name);
