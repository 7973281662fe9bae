// The design files in the main window: every window gets the save, open and return
// buttons, its unload on closing and the automatic backup, all on the run's design and
// session; the window's start-up opens its design through the same reader.
#pragma once

#include "files/backup.h"
#include "files/filecommands.h"

#include <QObject>

class MainView;
class QWidget;

// The language texts of the shell as the file commands ask for them.
FileTexts shellFileTexts();

// The run's design, dimension lines, undo history, default materials, session names
// and snapshot flags, with no hooks: enough for the version gate of the start-up.
DesignFileContext sessionFileContext();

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
    void restartScene3D();

    MainView& window_;
    DesignFileContext context_;
    AutoBackup backup_;
};

// The commands of a main window, or null when it has none.
MainViewFiles* filesOf(QWidget* mainView);

// The save offer of the version check: SaveDesignAs on the window's design.
void saveDesignOf(MainView& window);

// Gives every main window made from now on its design-file commands, and puts the
// version gate and the reader behind the main window's start-up. Called once at
// start-up, before the first main window is made.
void registerDesignFiles();
