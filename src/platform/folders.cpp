// Folder lookup through Qt, so tests can isolate it with QStandardPaths' test mode
// and a temporary HOME; file names Qt cannot read, through the system's own listing.
#include "folders.h"

#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <memory>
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

namespace {

// Calls `take` with each entry name of `folder` that is not UTF-8, and the open folder.
template <typename Take>
void forEachForeignEntry(const QString& folder, Take take)
{
    // Qt's listing decodes every entry: only the bytes the system gives tell a name that
    // holds U+FFFD itself from one that Qt could not read.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir)
        return;
    while (const dirent* entry = readdir(dir.get()))
        if (!QByteArrayView(entry->d_name).isValidUtf8())
            take(dir.get(), entry->d_name);
}

} // namespace

QStringList foreignFileNames(const QString& folder)
{
    QStringList names;
    forEachForeignEntry(folder, [&names](DIR* dir, const char* name) {
        struct stat info {};
        if (name[0] != '.' && fstatat(dirfd(dir), name, &info, 0) == 0 && S_ISREG(info.st_mode))
            names << QFile::decodeName(name);
    });
    return names;
}

bool isForeignEntryName(const QString& folder, const QString& name)
{
    if (!name.contains(QChar::ReplacementCharacter) || entryExists(QDir(folder).filePath(name)))
        return false;
    bool found = false;
    forEachForeignEntry(folder, [&](DIR*, const char* entry) { found = found || QFile::decodeName(entry) == name; });
    return found;
}

QString foreignNameText(const QString& path)
{
    return QCoreApplication::translate(
               "files", "%1: the name is not written in the system's characters (UTF-8), so the file cannot be reached. Rename it and try again.")
        .arg(shownName(path));
}
