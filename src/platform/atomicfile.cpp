// QSaveFile writes beside the target and renames on commit(); the commit result is the
// only reliable sign that the data reached the disk.
#include "atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

Status writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(QCoreApplication::translate("files", "Cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return Status::failure(QCoreApplication::translate("files", "Cannot write %1: %2").arg(path, why));
    }
    if (!file.commit())
        return Status::failure(QCoreApplication::translate("files", "Cannot write %1: %2").arg(path, file.errorString()));
    return {};
}

Result<QByteArray> readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<QByteArray>::failure(QCoreApplication::translate("files", "Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}
