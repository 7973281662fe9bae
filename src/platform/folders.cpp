// Folder lookup through Qt, so tests can isolate it with QStandardPaths' test mode
// and a temporary HOME.
#include "folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString AppFolder() { return QCoreApplication::applicationDirPath(); }

QString UserFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir::fromNativeSeparators(documents) + QStringLiteral("/kurvast");
}
