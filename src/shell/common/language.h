// The language files beside the program: "Language.txt" (Japanese installation, whose
// "JP" record switches to the built-in Japanese texts) and "Languageuk.txt" (English
// installation). Both hold records of a text number and two column texts.
#pragma once

#include "shell/common/appstate.h"

#include "platform/result.h"

#include <QByteArray>
#include <QString>
#include <functional>

// True for a text number whose text has words of the program's own, shown when the
// language file leaves it empty (the failure words of the layers below the windows).
using OwnWords = std::function<bool(int)>;

// Reads records (number, column 0, column 1) from CP932 bytes into `texts`: the first
// record gives LanguageNames and LanguageCode, a later record replaces an earlier one
// of the same number, a third item of exactly "JP" stops reading in the JP mode. Fails,
// with the line, when a record's number is not a whole number 0..300, when the bytes end
// inside a record or inside a quoted text, and when they hold no record at all; the
// records before the failure stay read.
Status readLanguageRecords(const QByteArray& bytes, LanguageTexts& texts);

// True when `appFolder` holds an entry named exactly "Languageuk.txt", whatever its kind:
// a folder or a FIFO of that name still makes an English installation, whose file is then
// refused rather than passed over.
bool isEnglishInstallation(const QString& appFolder);

// Chooses the language: an English installation selects column 1 without reading;
// otherwise "Language.txt" is read and column 0 is used. A failure names the file and
// what is wrong with it (missing, not a regular file, too large, cut inside a record, a
// record numbered outside the table, or the first text the program shows that the
// column in use leaves empty, unless `hasOwnWords` says the program has its own words for it).
Status LoadLanguage(const QString& appFolder, LanguageTexts& texts, const OwnWords& hasOwnWords = {});
// Reads "Languageuk.txt"; LanguageIndex stays as it was unless a "JP" record comes. The
// column of LanguageIndex must hold every text the program shows, but for those of
// `hasOwnWords`.
Status LoadLanguageUk(const QString& appFolder, LanguageTexts& texts, const OwnWords& hasOwnWords = {});

// The message for a language file that cannot be read, with `problem` (the file and what
// is wrong with it) on a line of its own. The program ends after it, whatever the answer.
void reportBrokenLanguageFile(bool englishInstallation, const QString& problem);
