// The start window's decisions that need no window: the title check of a new design,
// the design named on the command line and the copy of a left-over backup.
#pragma once

#include "platform/result.h"

#include <QChar>
#include <QString>

// The characters a design title may not hold, in the order they are tested.
inline const QString ForbiddenTitleChars = QStringLiteral("\"=|\\;:+*<>.,/?");

// The first character of ForbiddenTitleChars (in that order) that `title` holds, or a
// null QChar when it holds none.
QChar forbiddenTitleChar(const QString& title);

struct CommandLineDesign {
    enum Kind { None, Open, NotADesign } kind = None;
    QString folder;   // the text before the last "/"
    QString fileName; // the text after it
};

// The design named by the program's arguments, joined by blanks. Three characters or
// fewer name nothing; one pair of surrounding double quotes is dropped; a relative path
// is taken from `workingFolder`; anything not ending in ".dtf" (any case) is refused.
CommandLineDesign parseCommandLine(const QString& arguments, const QString& workingFolder);

// Copies the backup file into `designFolder` under "bkp.dtf", or the first of "bkp1.dtf",
// "bkp2.dtf", ... that no file takes (letter case ignored), so a design of the user's is
// never replaced. Returns the name used.
Result<QString> copyBackupToDesignFolder(const QString& backupPath, const QString& designFolder);
