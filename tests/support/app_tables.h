// What main owns and hands out, for a test: the texts and the colour table, which the test
// sets as the start-up would, and the application object through which the program reads
// them. The test hands the texts and the table to the windows that change them.
#pragma once

#include "shell/common/appstate.h"

struct AppTables {
    LanguageTexts texts;
    ColourTable colours;
    Application application{texts, colours};
};
