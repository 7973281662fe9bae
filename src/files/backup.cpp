// Writing, restoring and deleting the automatic backup.
#include "backup.h"

#include "designfile.h"

#include "model/design.h"

#include "platform/atomicfile.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Encodes the open design into bytes, keeps them in one fixed file under the user folder and
// copies that file back into the design folder on request. The timer's tick and writeBackup share
// the same two steps: the design is encoded in memory first, and the folder and file are touched
// only when that worked. AutoBackup holds references to the design and the dimension table, so
// both must outlive it.
QString backupFolder(const QString& userFolder) { return userFolder + QStringLiteral("/bkp"); }

} // namespace

QString backupFilePath(const QString& userFolder) { return backupFolder(userFolder) + QStringLiteral("/bkp.dtf"); }

bool backupExists(const QString& userFolder) { return QFileInfo(backupFilePath(userFolder)).isFile(); }

namespace {

WriteStatus writeBackupBytes(const QString& userFolder, const QByteArray& bytes)
{
    const QString path = backupFilePath(userFolder);
    if (!QFileInfo(backupFolder(userFolder)).isDir())
        QDir().mkpath(backupFolder(userFolder));
    WriteStatus s = writeFileAtomically(path, bytes);
    // The second status replaces the first, so the caller is told how the last attempt ended.
    if (!s)
        s = writeFileAtomically(path, bytes);
    return s;
}

} // namespace

Status writeBackup(const QString& userFolder, const Design& design, const DimensionTable& dimensions)
{
    auto bytes = designFileBytes(design, dimensions);
    if (!bytes)
        return Status::failure(bytes.error());
    return writeBackupBytes(userFolder, bytes.value());
}

Result<QString> restoreBackup(const QString& userFolder, const QString& designFolder)
{
    auto bytes = readWholeFile(backupFilePath(userFolder), FileLimit::Design);
    if (!bytes)
        return Result<QString>::failure(bytes.error());
    QDir().mkpath(designFolder);
    QSet<QString> taken;
    // Folders, hidden entries and broken links count as taken too, not just plain files.
    // Lower-casing them is enough for the test below, as the candidates are all lower case.
    for (const QString& name : QDir(designFolder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System))
        taken.insert(name.toLower());
    QString name = QStringLiteral("bkp.dtf");
    // With "bkp.dtf" and "BKP1.dtf" present, i = 1 gives "bkp1.dtf", which is taken as well, and i
    // = 2 gives "bkp2.dtf", which ends the loop.
    for (int i = 1; taken.contains(name); ++i)
        name = QStringLiteral("bkp%1.dtf").arg(i);
    const Status written = writeFileAtomically(QDir(designFolder).filePath(name), bytes.value());
    if (!written)
        return Result<QString>::failure(written.error());
    return name;
}

Status deleteBackup(const QString& userFolder)
{
    QFile file(backupFilePath(userFolder));
    if (!file.exists() || file.remove())
        return {};
    return Status::failure(QCoreApplication::translate("files", "Cannot delete %1: %2")
                               .arg(shownName(file.fileName()), file.errorString()));
}

AutoBackup::AutoBackup(const Design& design, const DimensionTable& dimensions, QString userFolder, FileTexts texts)
    : design_(design), dimensions_(dimensions), userFolder_(std::move(userFolder)), texts_(std::move(texts))
{
    timer_.setInterval(IntervalMs);
    // The timer is a member, so the connection ends with this object and the captured pointer
    // cannot outlive it.
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void AutoBackup::tick()
{
    if (design_.CurrentPiece == 0 || writing_)
        return;
    writing_ = true;
    QString failure;
    auto bytes = designFileBytes(design_, dimensions_);
    if (!bytes)
        failure = bytes.error(); // a text the format cannot store
    else if (const WriteStatus written = writeBackupBytes(userFolder_, bytes.value()); !written)
        failure = writeFailureMessage(texts_, written, backupFolder(userFolder_), bytes.value().size());
    // insert().second is true only for a text not yet in the set, so two failures that alternate
    // are still told once each. writing_ stays set until the message is closed.
    if (failure.isEmpty())
        reported_.clear();
    else if (reported_.insert(failure).second)
        prompts().message(failure);
    writing_ = false;
}
