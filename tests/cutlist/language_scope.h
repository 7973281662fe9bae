// The program's run-wide data for one test, in one edition: the built-in Japanese texts,
// or the English language file of the resources folder. Gone with the scope.
#pragma once

#include "shell/common/language.h"

#include "app_tables.h"

#include <gtest/gtest.h>

class LanguageScope {
public:
    enum Edition { Japanese, English };
    explicit LanguageScope(Edition e = Japanese)
    {
        LanguageTexts& t = application_.texts;
        if (e == Japanese) {
            t.LanguageCode = QStringLiteral("JP");
        } else {
            t.LanguageCode = QStringLiteral("UK");
            t.LanguageIndex = 1; // the English column, as the presence of Languageuk.txt selects
            EXPECT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), t).ok());
        }
    }

    // The edition's texts, which a test may change before a window takes them.
    LanguageTexts& texts() { return application_.texts; }

private:
    AppTables application_;
};
