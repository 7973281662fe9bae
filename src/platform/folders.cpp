// Folder lookup through Qt, so tests can isolate it with QStandardPaths' test mode
// and a temporary HOME.
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString AppFolder() { return appFolderFor(QCoreApplication::applicationDirPath()); }

QString appFolderFor(const QString& executableFolder)
{
    if (QFileInfo(executableFolder + QStringLiteral("/Language.txt")).isFile())
        return executableFolder;
    // Relative to the executable rather than the configured prefix, so an installed tree
    // that was moved elsewhere (or unpacked under DESTDIR) still finds its files.
    return QDir::cleanPath(executableFolder + QStringLiteral("/" KURVAST_DATADIR_FROM_BINDIR));
}

QString UserFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir::fromNativeSeparators(documents) + QStringLiteral("/kurvast");
}
