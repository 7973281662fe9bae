// A folder's files as the old file list box showed them: the names matching a pattern
// such as "*.dtf;*.dtz" without regard to letter case, in alphabetical order, with a
// current entry. Also the case-blind name lookup for files written on Windows.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// True when `name` matches one of the ';'-separated patterns; '*' stands for any run of
// characters and '?' for one, every other character for itself in either case.
bool matchesFilePattern(const QString& name, const QString& patterns);

// The path of the entry of `folder` whose name is `name` in any letter case: the exact
// spelling first, else the first match by name. Any entry counts but a name missing at
// the end of its links (isMissingFile()): a chain of links that loops is found, to be
// refused with its cause. Empty when none.
QString findEntryIgnoringCase(const QString& folder, const QString& name);
// The same, reaching through one sub-folder: findFileIgnoringCase(f, "img", "aimg0.bmp").
QString findFileIgnoringCase(const QString& folder, const QString& subFolder, const QString& name);

// Photo k of the design titled `title`: "img/<title>img<k>.bmp" in `designFolder`, its
// "img" and the file's ending in any letter case (Windows copies are spelt "Img0.BMP").
// The title part may differ in letter case only when no design file of that spelling
// lies in the folder: on Linux "Chair" and "chair" are two designs, and neither may take
// the other's photos. The exact spelling first; empty when none.
QString findPhotoFile(const QString& designFolder, const QString& title, int k);

// Last change of a file, to the second as the old file dates were; invalid when missing.
QDateTime fileChangeTime(const QString& path);
// "yyyy/mm/dd hh:mm:ss", whose text order is the time order; "" for a missing file.
QString fileDateText(const QString& path);

// A design file's title as the snapshots name it: the name without its last four
// characters ("a.dtf" -> "a").
QString designBaseName(const QString& fileName);

class FileListing {
public:
    explicit FileListing(QString pattern) : pattern_(std::move(pattern)) {}

    // Lists `folder`. False, and the listing unchanged, when it is no readable folder.
    bool setPath(const QString& folder);
    // A new pattern lists the same folder again.
    void setPattern(const QString& pattern);
    // Reads the folder again (a file deleted or copied since).
    void refresh();

    const QString& path() const { return path_; }
    const QString& pattern() const { return pattern_; }
    const QStringList& names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }
    QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

    // The entry a thumbnail click chose; after every listing the last entry (-1 when empty).
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);
    QString currentName() const;

private:
    QString path_;
    QString pattern_;
    QStringList names_;
    int current_ = -1;
};
