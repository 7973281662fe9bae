// Kurvast's entry point: the application object and fonts, then the main loop, which
// runs the splash, start and main windows until the user quits.
#include "shell/mainloop.h"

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
    return runMainLoop(QApplication::arguments().mid(1));
}
