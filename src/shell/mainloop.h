// The program's main loop: the splash window, then the start window and the main window
// in turn until the start window's quit. Also the seams through which the start-up
// reaches the windows that other parts of the program build:
//
//  - the main window: a factory that creates and loads it for the request in session()
//    (StartMode 1: a new design titled DesignTitle; 2: the file DesignFileName in
//    DesignFolder) and returns it unshown. The loop shows it and waits until the window
//    is closed (hidden or destroyed), then deletes it if it still exists and sets
//    StartMode to 0. Its closing steps (save offer, backup deletion) are its own.
//  - the design browser: shown modally; it leaves the chosen file in DesignFileName
//    (empty when none was chosen), DesignTitle and DesignFolder.
//  - the data copy dialog: shown modally; it changes none of the session's values.
//
// Until the real windows register here, plain stand-ins serve (standins.h).
#pragma once

#include <QStringList>
#include <functional>

class QWidget;

using MainWindowFactory = std::function<QWidget*()>;
using DialogOpener = std::function<void()>;

// An empty function puts the stand-in back.
void setMainWindowFactory(MainWindowFactory factory);
void setDesignBrowserOpener(DialogOpener opener);
void setDataCopyOpener(DialogOpener opener);

// Shows the main window for the current request and returns when it has been closed.
void runMainWindow();
void openDesignBrowser();
void openDataCopyDialog();

// Runs the program from the splash to the end; `arguments` are the command-line
// arguments after the program's name. Returns the process's exit code.
int runMainLoop(const QStringList& arguments);
