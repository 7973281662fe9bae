// Kurvast's entry point: the application object and fonts, the windows each part of the
// program puts in the main loop's hands, then the main loop, which runs the splash, start
// and main windows until the user quits.
#include "shell/editing.h"
#include "shell/editionwords.h"
#include "shell/mainloop.h"
#include "shell/mainview.h"
#include "shell/mainviewfiles.h"
#include "shell/startdialogs.h"
#include "shell/view3dwindow.h"
#include "shell/webpages.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kurvast"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setWindowIcon(QIcon(QApplication::applicationDirPath() + QStringLiteral("/kurvast.png")));
    installFontSubstitutions();
    // File and network failures speak the edition's language.
    EditionTranslator words;
    app.installTranslator(&words);
    registerMainView();
    registerEditing();
    registerView3D();
    registerDesignFiles();
    registerDesignBrowser();
    registerDataCopyDialog();
    // The update ends the program at once, without the main window's closing steps.
    registerWebPages(saveDesignOf);
    return runMainLoop(QApplication::arguments().mid(1));
}
