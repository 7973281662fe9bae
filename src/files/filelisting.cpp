// Folder listing with Windows' case-blind name rules.
#include "filelisting.h"

#include "platform/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

static QRegularExpression patternExpression(const QString& pattern)
{
    // Only '*' and '?' are special, as in the old patterns; '[' and the rest stand for
    // themselves, so a typed initial such as "[" cannot break the filter.
    QString rx;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            rx += QLatin1String(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx), QRegularExpression::CaseInsensitiveOption);
}

bool matchesFilePattern(const QString& name, const QString& patterns)
{
    const QStringList parts = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(parts.begin(), parts.end(),
                       [&](const QString& p) { return patternExpression(p.trimmed()).match(name).hasMatch(); });
}

QString findEntryIgnoringCase(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QDir dir(folder);
    if (!isMissingFile(dir.filePath(name)))
        return dir.filePath(name);
    // System: a chain of links that loops is listed only so, and is found as the exact
    // spelling is; a link to nothing is passed over.
    const QStringList entries =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && !isMissingFile(dir.filePath(entry)))
            return dir.filePath(entry);
    return {};
}

QString findFileIgnoringCase(const QString& folder, const QString& subFolder, const QString& name)
{
    // "img" and "IMG" can both exist here; a file in either counts.
    const QString exact = findEntryIgnoringCase(folder + QLatin1Char('/') + subFolder, name);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList subFolders = QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : subFolders) {
        if (sub.compare(subFolder, Qt::CaseInsensitive) != 0)
            continue;
        const QString file = findEntryIgnoringCase(folder + QLatin1Char('/') + sub, name);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

// True when `name` is a design file ("*.dtf" in any case) titled `title` in that spelling.
static bool isDesignFileTitled(const QString& name, const QString& title)
{
    return name.size() == title.size() + 4 && name.startsWith(title, Qt::CaseSensitive)
           && name.endsWith(QStringLiteral(".dtf"), Qt::CaseInsensitive);
}

QString findPhotoFile(const QString& designFolder, const QString& title, int k)
{
    if (designFolder.isEmpty())
        return {};
    const QString wanted = title + QStringLiteral("img") + QString::number(k) + QStringLiteral(".bmp");
    const QDir folder(designFolder);
    const QStringList designs = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Rank 0: the exact spelling; 1: the title as spelt, the rest in another case;
    // 2: the title in another case, no design of that spelling being there.
    auto rank = [&](const QString& entry) {
        if (entry == wanted)
            return 0;
        if (entry.startsWith(title, Qt::CaseSensitive))
            return 1;
        const QString otherTitle = entry.left(title.size());
        const bool owned = std::any_of(designs.begin(), designs.end(),
                                       [&](const QString& d) { return isDesignFileTitled(d, otherTitle); });
        return owned ? -1 : 2;
    };
    QString best;
    int bestScore = 0;
    const QStringList subFolders = folder.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& sub : subFolders) {
        if (sub.compare(QStringLiteral("img"), Qt::CaseInsensitive) != 0)
            continue;
        const QDir photos(folder.filePath(sub));
        for (const QString& entry : photos.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
            if (entry.compare(wanted, Qt::CaseInsensitive) != 0)
                continue;
            const int r = rank(entry);
            if (r < 0)
                continue;
            // Within a rank, "img" itself before "IMG": it is the folder the program writes.
            const int score = r * 2 + (sub == QLatin1String("img") ? 1 : 2);
            if (best.isEmpty() || score < bestScore) {
                best = photos.filePath(entry);
                bestScore = score;
            }
        }
    }
    return best;
}

QDateTime fileChangeTime(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QDateTime t = info.lastModified();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

QString fileDateText(const QString& path)
{
    const QDateTime t = fileChangeTime(path);
    return t.isValid() ? t.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")) : QString();
}

QString designBaseName(const QString& fileName) { return fileName.left(std::max<qsizetype>(0, fileName.size() - 4)); }

static QStringList listFolder(const QString& folder, const QString& pattern)
{
    QStringList names;
    const QDir dir(folder);
    // A name that is not UTF-8 is listed as Qt shows it, once, so the user can choose it
    // and learn why it cannot be opened rather than miss the file.
    QStringList entries = dir.entryList(QDir::Files, QDir::NoSort);
    entries.removeIf([&dir](const QString& name) {
        return name.contains(QChar::ReplacementCharacter) && !entryExists(dir.filePath(name));
    });
    for (const QString& name : entries + foreignFileNames(folder))
        if (matchesFilePattern(name, pattern))
            names << name;
    // Alphabetical without regard to case, as the old list box; the exact spelling
    // breaks ties so the order never depends on the file system.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

bool FileListing::setPath(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable())
        return false;
    path_ = folder;
    refresh();
    return true;
}

void FileListing::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

void FileListing::refresh()
{
    names_ = path_.isEmpty() ? QStringList() : listFolder(path_, pattern_);
    current_ = count() - 1;
}

void FileListing::setCurrentIndex(int index)
{
    if (index >= 0 && index < count())
        current_ = index;
}

QString FileListing::currentName() const { return current_ >= 0 && current_ < count() ? names_[current_] : QString(); }
