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

CommandLineDesign parseCommandLine(const QString& arguments, const QString& workingFolder)
{
    CommandLineDesign design;
    if (arguments.size() < 4)
        return design;
    QString path = arguments;
    // The shell has taken the quotes off already; a pair left around the path is dropped.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (!isOverlongPath(path))
        path = QDir(workingFolder).absoluteFilePath(path);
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
