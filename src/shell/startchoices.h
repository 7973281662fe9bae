// The start window's decisions that need no window: the title check of a new design
// and the design named on the command line.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// The characters a design title may not hold, in the order they are tested.
inline const QString ForbiddenTitleChars = QStringLiteral("\"=|\\;:+*<>.,/?");

// The first character of ForbiddenTitleChars (in that order) that `title` holds, or a
// null QChar when it holds none.
QChar forbiddenTitleChar(const QString& title);

struct CommandLineDesign {
    enum Kind { None, Open, NotADesign, TooLong, ForeignName } kind = None;
    QString folder;   // the text before the last "/"
    QString fileName; // the text after it
    QString path;     // the whole path, for TooLong and ForeignName
};

// The design named by the program's arguments, joined by blanks, as the system gives
// them: bytes, read as UTF-8. Three characters or fewer name nothing; one pair of
// surrounding double quotes is dropped; a relative path is taken from `workingFolder`;
// a design path whose bytes are not UTF-8 (a name from a Windows archive) names a file
// the program cannot spell (ForeignName); a path longer than the system takes (the
// arguments of a whole folder of designs) names no file (TooLong); anything not ending
// in ".dtf" (any case) is refused.
CommandLineDesign parseCommandLine(const QByteArray& arguments, const QString& workingFolder);

