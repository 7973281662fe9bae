// Kurvast's entry point: the application object, fonts, and the first window.
#include "model/design.h"
#include "model/materialfile.h"
#include "platform/folders.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kurvast"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    installFontSubstitutions();

    Design& design = theDesign();
    const Status materials = LoadMaterialFile(design, UserFolder());
    QString text = QStringLiteral("Kurvast %1\n\n").arg(QApplication::applicationVersion());
    if (!materials)
        text += materials.error() + QLatin1Char('\n');
    for (int i = 0; i < design.DesignMaterialCount; ++i)
        text += design.DesignMaterials[i].Name + QLatin1Char('\n');
    QLabel window(text);
    window.setObjectName(QStringLiteral("MDIForm1"));
    window.setWindowTitle(QStringLiteral("Kurvast"));
    window.resize(400, 300);
    window.show();
    return app.exec();
}
