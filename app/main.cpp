// Kurvast's entry point: the Qt application, the program's application object, fonts,
// services, and the one document, main window state and session of the run, then the
// main loop, which runs the splash, start and main windows until the user quits.
#include "shell/common/appstate.h"
#include "shell/document.h"
#include "shell/editionwords.h"
#include "shell/mainloop.h"
#include "shell/services.h"

#include "platform/folders.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kurvast"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setWindowIcon(QIcon(AppFolder() + QStringLiteral("/kurvast.png")));
    installFontSubstitutions();
    Application application;
    // File and network failures speak the edition's language. The start-up's reading of
    // the language file adds Qt's own Japanese after it in the Japanese edition.
    EditionTranslator words;
    qtApp.installTranslator(&words);
    const Services services = programServices();
    // Made once and handed to each showing of the main window, which keeps its values
    // from one showing to the next.
    const auto document = std::make_unique<Document>();
    MainViewState windowState;
    AppSession session;
    return runMainLoop(QApplication::arguments().mid(1), AppFolder(), *document, windowState, session, services);
}
