// Title check and command-line design.
#include "startchoices.h"

#include "platform/folders.h"

#include <QDir>

QChar forbiddenTitleChar(const QString& title)
{
    for (QChar c : ForbiddenTitleChars)
        if (title.contains(c))
            return c;
    return {};
}

CommandLineDesign parseCommandLine(const QByteArray& arguments, const QString& workingFolder)
{
    CommandLineDesign design;
    QString path = QString::fromUtf8(arguments);
    if (path.size() < 4)
        return design;
    // The shell has taken the quotes off already; a pair left around the path is dropped.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (!isOverlongPath(path))
        path = QDir(workingFolder).absoluteFilePath(path);
    // Every path the program makes is UTF-8 text: bytes that are not UTF-8 came to it as
    // U+FFFD, and that spelling names another file or none. The ending is plain ASCII,
    // so a design is still told from another file.
    if (!QByteArrayView(arguments).isValidUtf8() && path.right(4).toLower().endsWith(QStringLiteral(".dtf"))) {
        design.kind = CommandLineDesign::ForeignName;
        design.path = path;
        return design;
    }
    if (isOverlongPath(path)) {
        design.kind = CommandLineDesign::TooLong;
        design.path = path;
        return design;
    }
    if (!path.right(4).toLower().endsWith(QStringLiteral(".dtf"))) {
        design.kind = CommandLineDesign::NotADesign;
        return design;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    design.kind = CommandLineDesign::Open;
    design.fileName = path.mid(slash + 1);
    design.folder = path.left(slash);
    return design;
}
