// The program's main loop: the splash window, then the start window and the main window
// in turn until the start window's quit. The main window is created and loaded for the
// request in the session (StartMode 1: a new design titled DesignTitle; 2: the file
// DesignFileName in DesignFolder), shown, and deleted once it is closed (hidden or
// destroyed); StartMode is then 0. Its closing steps (save offer, backup deletion) are
// its own.
#pragma once

#include <QByteArrayList>
#include <functional>

struct AppSession;
struct ColourTable;
struct LanguageTexts;
struct Document;
struct MainViewState;
struct Services;

// Shows the main window on `document` and `windowState` for the request in `session` and
// returns when it has been closed; its colour button edits `colours`.
void runMainWindow(Document& document, MainViewState& windowState, AppSession& session, ColourTable& colours,
                   const Services& services);

// Runs the program from the splash to the end; `arguments` are the command-line
// arguments after the program's name, as the system gives them, `appFolder` the folder of the program's own files
// (the language files). The start-up reads `texts` and `colours`, the start window's
// language list and the colour dialog change them. `splashTick` is the splash's
// millisecond clock (a monotonic one when empty). Returns the process's exit code.
int runMainLoop(const QByteArrayList& arguments, const QString& appFolder, LanguageTexts& texts, ColourTable& colours,
                Document& document, MainViewState& windowState, AppSession& session, const Services& services,
                std::function<qint64()> splashTick = {});
