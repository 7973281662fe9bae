// Reader of the language files.
#include "language.h"

#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <algorithm>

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

// The first text the program shows that column `column` leaves empty, of those that have
// no words of the program's own: without it a caption or a button of the start window
// would show blank.
Status checkShownTexts(const LanguageTexts& texts, int column, const OwnWords& hasOwnWords)
{
    for (int n = 0; n < Capacity::Texts; ++n)
        if (isShownText(n) && !(hasOwnWords && hasOwnWords(n)) && texts.LanguageTable[n][column].isEmpty())
            return Status::failure(QCoreApplication::translate("language", "Text %1 is missing or empty.").arg(n));
    return {};
}

// Reads the records of the file at `path` into `texts`, which then shows column `column`
// unless the file switched to the JP mode; a failure names the file.
Status readFile(const QString& path, LanguageTexts& texts, int column, const OwnWords& hasOwnWords)
{
    // Said in the program's words: the system's "No such file or directory" is English.
    if (!entryExists(path))
        return Status::failure(QCoreApplication::translate("files", "Cannot read %1: no such file").arg(shownName(path)));
    const Result<QByteArray> bytes = readWholeFile(path, FileLimit::Language);
    if (!bytes)
        return Status::failure(bytes.error());
    Status records = readLanguageRecords(bytes.value(), texts);
    if (records && texts.LanguageCode != JapaneseMarker)
        records = checkShownTexts(texts, column, hasOwnWords);
    if (!records)
        return Status::failure(shownName(path) + QStringLiteral(": ") + records.error());
    return {};
}

// A Japanese installation tells a failure of its file in Japanese whatever the file holds.
// The readers below word their failures by the mode of the program's texts (these, at
// start-up) at that moment, so the texts stay in the JP mode while the records are read
// into a copy, which then takes their place.
Status readJapaneseFile(const QString& path, LanguageTexts& texts, const OwnWords& hasOwnWords)
{
    LanguageTexts read = texts;
    texts.LanguageCode = JapaneseMarker;
    const Status status = readFile(path, read, 0, hasOwnWords);
    texts = std::move(read);
    return status;
}

} // namespace

Status readLanguageRecords(const QByteArray& bytes, LanguageTexts& texts)
{
    ItemReader reader(bytes);
    bool first = true;
    while (!reader.atEnd()) {
        const int recordLine = reader.line();
        Result<QString> number = reader.text();
        Result<QString> column0 = reader.text();
        Result<QString> column1 = reader.text();
        for (const Result<QString>* item : {&number, &column0, &column1})
            if (!item->ok())
                return Status::from(*item);
        // A quoted text that is never closed runs to the end of the file: the file was cut
        // inside it, and what it holds is no text the program can show.
        if (const int line = reader.unclosedQuoteLine())
            return Status::failure(QCoreApplication::translate("ItemReader", "Line %1: %2 expected.")
                                       .arg(line)
                                       .arg(QCoreApplication::translate("ItemReader", "a closing double quote")));
        if (column1.value() == JapaneseMarker) {
            texts.LanguageCode = JapaneseMarker;
            texts.LanguageIndex = 0;
            return {};
        }
        if (first) {
            texts.LanguageCode = column1.value();
            texts.LanguageNames = {column0.value(), column1.value()};
            first = false;
        }
        // The table has no room for other numbers: such a record is a damaged one (a byte
        // order mark before the first number, say), and its text would be missing.
        const std::optional<int> n = textNumber(number.value());
        if (!n)
            return Status::failure(QCoreApplication::translate("ItemReader", "Line %1: %2 expected.")
                                       .arg(recordLine)
                                       .arg(QCoreApplication::translate("language", "a text number from 0 to %1")
                                                .arg(Capacity::Texts - 1)));
        texts.LanguageTable[*n][0] = column0.value();
        texts.LanguageTable[*n][1] = column1.value();
    }
    // Without a record every text would be blank, the buttons of the start window too.
    if (first)
        return Status::failure(QCoreApplication::translate("language", "The file holds no record."));
    return {};
}

bool isEnglishInstallation(const QString& appFolder)
{
    // The name is compared exactly: "languageUK.txt" does not make an English installation.
    return entryExists(appFolder + QStringLiteral("/Languageuk.txt"));
}

Status LoadLanguage(const QString& appFolder, LanguageTexts& texts, const OwnWords& hasOwnWords)
{
    if (isEnglishInstallation(appFolder)) {
        texts.LanguageIndex = 1;
        return {};
    }
    const Status read = readJapaneseFile(appFolder + QStringLiteral("/Language.txt"), texts, hasOwnWords);
    if (read && texts.LanguageCode != JapaneseMarker)
        texts.LanguageIndex = 0;
    return read;
}

Status LoadLanguageUk(const QString& appFolder, LanguageTexts& texts, const OwnWords& hasOwnWords)
{
    return readFile(appFolder + QStringLiteral("/Languageuk.txt"), texts, std::clamp<int>(texts.LanguageIndex, 0, 1), hasOwnWords);
}

void reportBrokenLanguageFile(bool englishInstallation, const QString& problem)
{
    if (!englishInstallation) {
        const QString japanese =
            QStringLiteral("このプログラムに必要なファイルが見つかりませんでした。最新版のアップデートを行ってください。");
        prompts().message(japanese + QStringLiteral("\r") + problem);
        return;
    }
    // The texts as far as the file was read; the program's own English for those it did
    // not reach, so the message never comes up blank.
    const auto text = [](int number, const char* english) {
        const QString read = uiText(number, {});
        return read.isEmpty() ? QString::fromUtf8(english) : read;
    };
    prompts().message(text(166, "A file the program needs is missing or damaged. Please install the latest version.") +
                          QStringLiteral("\r") + problem,
                      text(185, "Kurvast"), MessageButtons::YesNo);
}
