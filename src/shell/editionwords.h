// The words that the layers below the windows (file, number and network failures) put
// into their messages, in the edition's language: a Japanese literal in the JP mode,
// else a numbered text of the language file. Those layers write them through Qt's
// translate(); this translator gives them their edition's wording, and in the JP mode
// gives the toolkit's own message-box buttons and file-dialog words in Japanese.
#pragma once

#include <QTranslator>
#include <span>

struct EditionWord {
    const char* context;
    const char* source;   // the text as the lower layer writes it
    int number;           // its text in the other edition
    const char* japanese; // the same with its %1, %2 ... in the Japanese edition
};

// Every such word, for the check that the language file holds each number.
std::span<const EditionWord> editionWords();

class EditionTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};
