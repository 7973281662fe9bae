// The design files in the main window: the save, open and return buttons, the unload on
// closing and the automatic backup, all on the window's document and the run's session;
// the window's start-up opens its design through the same reader.
#pragma once

#include "services.h"

#include "files/backup.h"
#include "files/filecommands.h"

#include <QObject>

class MainView;
class QWidget;

// The language texts of the shell as the file commands ask for them.
FileTexts shellFileTexts();

// The document's design, dimension lines, undo history, default materials and snapshot
// flags with the session's names, and no hooks: enough for the version gate.
DesignFileContext documentFileContext(Document& document, AppSession& session);

// The design-file commands of one main window, a child of it.
class MainViewFiles : public QObject {
    Q_OBJECT
public:
    explicit MainViewFiles(MainView& window);

    DesignFileContext& context() { return context_; }
    AutoBackup& backup() { return backup_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    DesignFileHooks windowHooks();
    void connectButtons();
    void designOpened();

    MainView& window_;
    DesignFileContext context_;
    AutoBackup backup_;
};

// The commands of a main window, or null when it has none.
MainViewFiles* filesOf(MainView* mainView);

// The program's file services: the commands above in each main window, the version gate
// and the reader of its start-up, the save offer, the design browser and the data copy
// dialog.
FileServices fileServices();
