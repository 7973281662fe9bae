// Texts and failure kinds shared by the save command and the automatic backup.
#include "filemessages.h"

#include <QStorageInfo>
#include <utility>

// Turns a failed write into the words the user sees, from Japanese literals in that edition and
// otherwise from the numbered language table. writeFailureMessage runs the chain:
// classifyWriteFailure picks a kind from the status and the free space, writeFailureText gives its
// text, and for an access failure the cause may follow on a second line.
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

WriteFailure classifyWriteFailure(const WriteStatus& failed, const QString& folder, qint64 bytesNeeded)
{
    if (failed.cause() == FileCause::DiskFull)
        return WriteFailure::DiskFull;
    // A cause the system did name wins over the free space, so a refused permission on a nearly
    // full disk stays an access failure.
    if (failed.cause() != FileCause::Other)
        return WriteFailure::Access;
    const QStorageInfo storage(folder);
    // With 10000 bytes to write, 14095 free counts as full and 14096 does not; a volume that
    // cannot be queried ends as Access.
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < bytesNeeded + 4096)
        return WriteFailure::DiskFull;
    return WriteFailure::Access;
}

QString writeFailureMessage(const FileTexts& texts, const WriteStatus& failed, const QString& folder,
                            qint64 bytesNeeded)
{
    const WriteFailure kind = classifyWriteFailure(failed, folder, bytesNeeded);
    QString text = writeFailureText(texts, kind);
    if (const QString cause = failed.causeText(); kind == WriteFailure::Access && !cause.isEmpty())
        text += QLatin1Char('\n') + cause;
    return text;
}

bool isPortableFileName(const QString& name)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Control characters such as a tab (9) are refused too; an empty name passes.
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32)
            return false;
    return true;
}
