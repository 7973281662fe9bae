// Texts and failure kinds shared by the save command and the automatic backup.
#include "filemessages.h"

#include <QStorageInfo>

MessageTexts chooseTexts(const FileTexts& texts, const QString& japanese, int prompt, int title)
{
    if (texts.japanese())
        return {japanese, QString()};
    return {texts.table(prompt), texts.table(title)};
}

QString writeFailureText(const FileTexts& texts, WriteFailure kind)
{
    struct Row {
        WriteFailure kind;
        const char* japanese;
        const char* english;
    };
    static const Row rows[] = {
        {WriteFailure::BadName, "ファイル名が正しくありません。ファイル名に使用できない記号が含まれています。",
         "The file name is not valid: it holds a character that cannot be used in a file name."},
        {WriteFailure::DiskFull, "ディスクの空き容量が不足しています。不要なファイルを削除してから再度試してください。",
         "There is not enough free space on the disk. Delete files you no longer need and try again."},
        {WriteFailure::Access, "ディスクに書き込めませんでした。", "The file could not be written to the disk."},
    };
    for (const Row& r : rows)
        if (r.kind == kind)
            return QString::fromUtf8(texts.japanese() ? r.japanese : r.english);
    return {};
}

WriteFailure classifyWriteFailure(const QString& folder, qint64 bytesNeeded)
{
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytesNeeded + 4096)
        return WriteFailure::DiskFull;
    return WriteFailure::Access;
}

bool isPortableFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32)
            return false;
    return true;
}
