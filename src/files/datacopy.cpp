// The copy run of the data copy dialog. Names are looked up without regard to letter
// case, since old data folders come from Windows.
#include "datacopy.h"

#include "filelisting.h"
#include "model/capacities.h"
#include "platform/atomicfile.h"
#include "platform/textfile.h"
#include "shell/common/appstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool isSameFolder(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

Status copyFileKeepingDate(const QString& from, const QString& to, qint64 limit)
{
    const Result<QByteArray> bytes = readWholeFile(from, limit);
    if (!bytes)
        return Status::from(bytes);
    if (Status written = writeFileAtomically(to, bytes.value()); !written)
        return written;
    // "Only when newer" compares these dates on the next run, so the copy keeps them.
    QFile copy(to);
    if (!copy.open(QIODevice::ReadWrite)
        || !copy.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime))
        return Status::failure(QCoreApplication::translate("files", "Cannot set the date of %1: %2").arg(shownName(to), copy.errorString()));
    return {};
}

// The file `name` in `folder` whatever its case, or the path it gets when it is new.
static QString targetPath(const QString& folder, const QString& name)
{
    const QString existing = findEntryIgnoringCase(folder, name);
    return existing.isEmpty() ? folder + QLatin1Char('/') + name : existing;
}

// The destination's "img" folder, made when a snapshot needs it.
static QString imageFolder(const QString& destination)
{
    const QString existing = findEntryIgnoringCase(destination, QStringLiteral("img"));
    if (!existing.isEmpty())
        return existing;
    QDir(destination).mkdir(QStringLiteral("img"));
    return destination + QStringLiteral("/img");
}

enum class CopyKind { Plain, Overwrite };

static void copySnapshots(const QString& source, const QString& destination, const QString& base, CopyKind kind,
                          QStringList& failures)
{
    for (int d = 0; d <= 7; ++d) {
        const QString name = base + QStringLiteral("img%1.bmp").arg(d);
        const QString beside = findEntryIgnoringCase(source, name);
        if (!beside.isEmpty() && QFileInfo(beside).isFile()) {
            // A plain copy keeps the picture beside the design; a replacement puts it
            // into the "img" folder, where the program reads snapshots first.
            const QString folder = kind == CopyKind::Plain ? destination : imageFolder(destination);
            if (Status s = copyFileKeepingDate(beside, targetPath(folder, name), FileLimit::Photo); !s)
                failures << s.error();
        }
        const QString inImg = findFileIgnoringCase(source, QStringLiteral("img"), name);
        if (!inImg.isEmpty()) {
            if (Status s = copyFileKeepingDate(inImg, targetPath(imageFolder(destination), name), FileLimit::Photo); !s)
                failures << s.error();
        }
    }
}

CopyRunResult copyDesigns(const QString& source, const QString& destination, const QStringList& names, bool newerOnly)
{
    CopyRunResult result;
    const bool destinationExists = QFileInfo(destination).isDir();
    for (const QString& name : names) {
        if (!destinationExists) {
            // Never let an empty or mistyped box send files elsewhere ("" + "/a.dtf").
            result.failures << QCoreApplication::translate("files", "Cannot write %1: no such folder")
                                   .arg(shownName(destination + QLatin1Char('/') + name));
            continue;
        }
        const QString from = findEntryIgnoringCase(source, name);
        // A name that is there but no regular file is refused by the copy, with its reason.
        if (from.isEmpty()) {
            result.failures << QCoreApplication::translate("files", "Cannot read %1: no such file").arg(shownName(source + QLatin1Char('/') + name));
            continue;
        }
        const QString existing = findEntryIgnoringCase(destination, name);
        CopyKind kind = CopyKind::Plain;
        if (newerOnly && !existing.isEmpty()) {
            // A source without a date (a chain of links that loops) is no older: the copy
            // tells why it cannot be read.
            const QDateTime sourceTime = fileChangeTime(from);
            if (sourceTime.isValid() && fileChangeTime(existing) >= sourceTime)
                continue;
            kind = CopyKind::Overwrite;
        }
        const QString to = existing.isEmpty() ? destination + QLatin1Char('/') + name : existing;
        if (Status s = copyFileKeepingDate(from, to, FileLimit::Design); !s) {
            result.failures << s.error();
            continue;
        }
        copySnapshots(source, destination, designBaseName(name), kind, result.failures);
        (kind == CopyKind::Plain ? result.copies : result.overwrites) += 1;
    }
    return result;
}

QString copyRunMessage(const CopyRunResult& result)
{
    QString text;
    // The dialog's own messages are the same Japanese words in both editions.
    if (result.copies != 0 || result.overwrites != 0)
        text = QStringLiteral("%1 件がコピーされ %2件のデータが上書きされました。").arg(result.copies).arg(result.overwrites);
    else if (result.failures.isEmpty())
        return QStringLiteral("データが選択されていないか、対象となる新しいデータはありませんでした。");
    if (!result.failures.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\r\r");
        text += uiText(247, QStringLiteral("次のファイルはコピーできませんでした。"));
        constexpr int Shown = 10;
        for (int i = 0; i < result.failures.size() && i < Shown; ++i)
            text += QLatin1Char('\r') + result.failures[i];
        if (result.failures.size() > Shown)
            text += QStringLiteral("\r…");
    }
    return text;
}

QString sameFolderMessage()
{
    return uiText(246, QStringLiteral("コピー元とコピー先が同じフォルダです。"));
}
