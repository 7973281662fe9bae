// The words that the layers below the windows (file, number and network failures) put
// into their messages, in the edition's language: a Japanese literal in the JP mode,
// else a numbered text of the language file. Those layers write them through Qt's
// translate(); this translator gives them their edition's wording. The Japanese edition
// also shows Qt's own dialogs in Japanese, with Qt's translation of them.
#pragma once

#include <QString>
#include <QTranslator>
#include <span>

// The number of a word that the language files have no text for: every edition but
// the Japanese shows its source words. The texts are numbered 0 to 300, and every
// number is taken.
inline constexpr int NoNumber = -1;

struct EditionWord {
    const char* context;
    const char* source;   // the text as the lower layer writes it
    int number;           // its text in the other edition, or NoNumber
    const char* japanese; // the same with its %1, %2 ... in the Japanese edition
};

// Every such word, for the check that the language file holds each number.
std::span<const EditionWord> editionWords();

// Installs Qt's own Japanese for its dialogs (buttons, file and folder pickers, colour
// chooser, page setup, print dialog), qtbase_ja.qm from `folder`, for the rest of the run;
// the translator below adds the few words that file lacks. False when the file cannot be
// read; a second call after a success does nothing.
bool installToolkitWords(const QString& folder);
// The file installToolkitWords() reads.
QString toolkitWordsFile(const QString& folder);

class EditionTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
