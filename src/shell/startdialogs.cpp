// The start window's dialogs from the files part, put behind the main loop's openers.
#include "startdialogs.h"

#include "files/datacopydialog.h"
#include "files/designbrowser.h"
#include "shell/common/appstate.h"
#include "shell/mainloop.h"

#include <QApplication>

void registerDesignBrowser()
{
    setDesignBrowserOpener([] {
        if (!runDesignBrowser(QApplication::activeWindow()))
            session().DesignFileName.clear();
    });
}

void registerDataCopyDialog()
{
    setDataCopyOpener([] { runDataCopyDialog(QApplication::activeWindow()); });
}
