// Title check, command-line design and backup copy.
#include "startchoices.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QSet>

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
    if (!path.right(4).toLower().endsWith(QStringLiteral(".dtf"))) {
        design.kind = CommandLineDesign::NotADesign;
        return design;
    }
    path = QDir(workingFolder).absoluteFilePath(path);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    design.kind = CommandLineDesign::Open;
    design.fileName = path.mid(slash + 1);
    design.folder = path.left(slash);
    return design;
}

Result<QString> copyBackupToDesignFolder(const QString& backupPath, const QString& designFolder)
{
    Result<QByteArray> bytes = readWholeFile(backupPath);
    if (!bytes)
        return Result<QString>::failure(bytes.error());
    QSet<QString> taken;
    for (const QString& name : QDir(designFolder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System))
        taken.insert(name.toLower());
    QString name = QStringLiteral("bkp.dtf");
    for (int i = 1; taken.contains(name); ++i)
        name = QStringLiteral("bkp%1.dtf").arg(i);
    const Status written = writeFileAtomically(designFolder + QLatin1Char('/') + name, bytes.value());
    if (!written)
        return Result<QString>::failure(written.error());
    return name;
}
