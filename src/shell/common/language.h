// The language files beside the program: "Language.txt" (Japanese installation, whose
// "JP" record switches to the built-in Japanese texts) and "Languageuk.txt" (English
// installation). Both hold records of a text number and two column texts.
#pragma once

#include "shell/common/appstate.h"

#include <QByteArray>
#include <QString>

enum class LanguageRead {
    Done,      // the file was read (up to its end or its "JP" record)
    Missing,   // no such file: nothing changed
    Truncated, // the file ends inside a record: the program must stop
};

// Reads records (number, column 0, column 1) from CP932 bytes into `texts`: the first
// record gives LanguageNames and LanguageCode, a later record replaces an earlier one
// of the same number, a third item of exactly "JP" stops reading in the JP mode. A
// record whose number is not a whole number 0..300 is skipped.
LanguageRead readLanguageRecords(const QByteArray& bytes, LanguageTexts& texts);

// Chooses the language: the presence of "Languageuk.txt" (this exact spelling) selects
// column 1 without reading; otherwise "Language.txt" is read and column 0 is used.
LanguageRead LoadLanguage(const QString& appFolder, LanguageTexts& texts = languageTexts());
// Reads "Languageuk.txt"; LanguageIndex stays as it was unless a "JP" record comes.
LanguageRead LoadLanguageUk(const QString& appFolder, LanguageTexts& texts = languageTexts());

// The message for a language file cut inside a record. The program ends after it,
// whatever the answer.
void reportBrokenLanguageFile();
