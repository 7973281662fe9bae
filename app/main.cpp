// Kurvast's entry point: the Qt application, fonts, services, the run's texts, colour
// table, document, main window state and session, with the application object that reads
// them, then the main loop, which runs the splash, start and main windows until the user quits.
#include "shell/common/appstate.h"
#include "shell/document.h"
#include "shell/editionwords.h"
#include "shell/mainloop.h"
#include "shell/services.h"

#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char* argv[])
{
    // Under a file-size limit a write past it fails as on a full disk and is told so,
    // rather than ending the program with its design unsaved.
    failWritesPastTheFileSizeLimit();
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kurvast"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    QApplication::setWindowIcon(QIcon(AppFolder() + QStringLiteral("/kurvast.png")));
    installFontSubstitutions();
    useWindowPixels();
    // The texts and the colour table of the run: changed only where they are handed (the
    // reading of the language files, the start window, the colour dialog), read
    // everywhere else through the application object.
    LanguageTexts texts;
    ColourTable colours;
    Application application(texts, colours);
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
    // The arguments as the system gave them, Qt's own taken out by now: Qt reads them as
    // UTF-8 and turns bytes that are not into U+FFFD, which loses a file name written in
    // another code page.
    QByteArrayList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    return runMainLoop(arguments, AppFolder(), texts, colours, *document, windowState, session,
                       services);
}
