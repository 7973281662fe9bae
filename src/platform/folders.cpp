// Folder lookup through Qt, so tests can isolate it with QStandardPaths' test mode
// and a temporary HOME.
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

QString AppFolder() { return appFolderFor(QCoreApplication::applicationDirPath()); }

bool entryExists(const QString& path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

bool isMissingFile(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return false;
    // ENOTDIR: a file stands where a folder of the path should be, so no such file is there.
    return errno == ENOENT || errno == ENOTDIR;
}

QString appFolderFor(const QString& executableFolder)
{
    // The build tree, or a copy of its bin folder: a language file of either edition lies
    // beside the executable. Its kind is not asked here, so a file that cannot be read is
    // refused where it lies, under its own path.
    for (const char* name : {"/Language.txt", "/Languageuk.txt"})
        if (entryExists(executableFolder + QLatin1String(name)))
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

bool isOverlongPath(const QString& path)
{
    // Counting the bytes of a path of megabytes would encode it all first.
    if (path.size() >= PATH_MAX)
        return true;
    return QFile::encodeName(path).size() >= PATH_MAX;
}
