// Texts and failure kinds shared by the save command and the automatic backup.
#include "filemessages.h"

#include <QStorageInfo>
#include <utility>

MessageTexts chooseTexts(const FileTexts& texts, const QString& japanese, int prompt, int title)
{
    if (texts.japanese())
        return {japanese, QString()};
    return {texts.table(prompt), texts.table(title)};
}

QString writeFailureText(const FileTexts& texts, WriteFailure kind)
{
    struct Words {
        const char* japanese;
        int number; // of the language table, for the other edition
    };
    static const std::pair<WriteFailure, Words> rows[] = {
        {WriteFailure::BadName, {"ファイル名が正しくありません。ファイル名に使用できない記号が含まれています。", 295}},
        {WriteFailure::DiskFull, {"ディスクの空き容量が不足しています。不要なファイルを削除してから再度試してください。", 296}},
        {WriteFailure::Access, {"ディスクに書き込めませんでした。", 297}},
    };
    for (const auto& [rowKind, words] : rows)
        if (rowKind == kind)
            return texts.japanese() ? QString::fromUtf8(words.japanese) : texts.table(words.number);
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
