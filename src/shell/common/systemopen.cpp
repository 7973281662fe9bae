// The desktop's own handler for addresses, or a test's recorder.
#include "systemopen.h"

#include <QDesktopServices>

static SystemOpener& installedOpener()
{
    static SystemOpener opener;
    return opener;
}

bool openWithSystem(const QUrl& url)
{
    if (installedOpener())
        return installedOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setSystemOpener(SystemOpener opener) { installedOpener() = std::move(opener); }
