// Reader of the language files.
#include "language.h"

#include "platform/atomicfile.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace {

const QString JapaneseMarker = QStringLiteral("JP");

std::optional<int> textNumber(const QString& item)
{
    const std::optional<double> value = parseWholeNumber(item);
    if (!value)
        return std::nullopt;
    const std::optional<long long> n = toIntHalfEven(*value, 0, Capacity::Texts - 1);
    if (!n)
        return std::nullopt;
    return static_cast<int>(*n);
}

LanguageRead readFile(const QString& path, LanguageTexts& texts)
{
    if (!QFileInfo(path).isFile())
        return LanguageRead::Missing;
    Result<QByteArray> bytes = readWholeFile(path, FileLimit::Language);
    if (!bytes)
        return LanguageRead::Missing;
    return readLanguageRecords(bytes.value(), texts);
}

} // namespace

LanguageRead readLanguageRecords(const QByteArray& bytes, LanguageTexts& texts)
{
    ItemReader reader(bytes);
    bool first = true;
    while (!reader.atEnd()) {
        Result<QString> number = reader.text();
        Result<QString> column0 = reader.text();
        Result<QString> column1 = reader.text();
        if (!number || !column0 || !column1)
            return LanguageRead::Truncated;
        if (column1.value() == JapaneseMarker) {
            texts.LanguageCode = JapaneseMarker;
            texts.LanguageIndex = 0;
            return LanguageRead::Done;
        }
        if (first) {
            texts.LanguageCode = column1.value();
            texts.LanguageNames = {column0.value(), column1.value()};
            first = false;
        }
        // The table has no room for other numbers; such a record is passed over.
        if (const std::optional<int> n = textNumber(number.value())) {
            texts.LanguageTable[*n][0] = column0.value();
            texts.LanguageTable[*n][1] = column1.value();
        }
    }
    return LanguageRead::Done;
}

LanguageRead LoadLanguage(const QString& appFolder, LanguageTexts& texts)
{
    // File names are compared exactly: "languageUK.txt" does not make an English installation.
    if (QFileInfo(appFolder + QStringLiteral("/Languageuk.txt")).isFile()) {
        texts.LanguageIndex = 1;
        return LanguageRead::Done;
    }
    const LanguageRead read = readFile(appFolder + QStringLiteral("/Language.txt"), texts);
    if (read == LanguageRead::Done && texts.LanguageCode != JapaneseMarker)
        texts.LanguageIndex = 0;
    return read;
}

LanguageRead LoadLanguageUk(const QString& appFolder, LanguageTexts& texts)
{
    return readFile(appFolder + QStringLiteral("/Languageuk.txt"), texts);
}

void reportBrokenLanguageFile()
{
    if (isJapaneseMode()) {
        prompts().message(QStringLiteral("このプログラムに必要なファイルが見つかりませんでした。最新版のアップデートを行ってください。"));
        return;
    }
    prompts().message(uiText(166, {}), uiText(185, {}), MessageButtons::YesNo);
}
