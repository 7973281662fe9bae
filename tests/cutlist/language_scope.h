// Switches the program's texts for one test and puts them back afterwards: the built-in
// Japanese texts, or the English language file of the resources folder.
#pragma once

#include "shell/common/appstate.h"
#include "shell/language.h"

class LanguageScope {
public:
    enum Edition { Japanese, English };
    explicit LanguageScope(Edition e) : saved_(languageTexts())
    {
        LanguageTexts& t = languageTexts();
        if (e == Japanese) {
            t.LanguageCode = QStringLiteral("JP");
        } else {
            t.LanguageCode = QStringLiteral("UK");
            t.LanguageIndex = 1; // the English column, as the presence of Languageuk.txt selects
            LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), t);
        }
    }
    ~LanguageScope() { languageTexts() = saved_; }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    LanguageTexts saved_;
};
