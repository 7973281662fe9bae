// The design-file commands in each main window: its buttons, its closing, its backup
// timer and the open at start-up, with the steps they ask of the window done through
// the editing controller and the window's services.
#include "mainviewfiles.h"

#include "shell/common/appstate.h"
#include "model/editing/editing.h"
#include "mainview.h"

#include "files/datacopydialog.h"
#include "files/designbrowser.h"
#include "platform/folders.h"
#include "views2d/views2d.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>

FileTexts shellFileTexts()
{
    FileTexts t;
    t.japanese = [] { return isJapaneseMode(); };
    t.table = [](int n) { return uiText(n, {}); };
    return t;
}

DesignFileContext documentFileContext(Document& document, AppSession& session)
{
    return DesignFileContext{document.design,
                             document.dimensions,
                             document.history,
                             document.defaultMaterials,
                             session.DesignFolder,
                             session.DesignFileName,
                             session.DesignTitle,
                             session.StartMode,
                             session.KeepRunning,
                             std::span<bool, 3>(document.PhotoTaken),
                             UserFolder(),
                             shellFileTexts(),
                             DesignFileHooks{}};
}

MainViewFiles::MainViewFiles(MainView& window)
    : QObject(&window), window_(window), context_(documentFileContext(window.document(), window.appSession())),
      backup_(window.document().design, window.document().dimensions, UserFolder(), shellFileTexts())
{
    context_.hooks = windowHooks();
    context_.autoBackup = &backup_;
    context_.photoBuffers = &window.document().PhotoBuffers;
    context_.ownDesignFile = &window.document().OwnDesignFile;
    connectButtons();
    window.installEventFilter(this);
}

DesignFileHooks MainViewFiles::windowHooks()
{
    MainView* w = &window_;
    DesignFileHooks h;
    const View3DServices& view3d = w->services().view3d;
    h.quitEngine3D = [w, &view3d] { view3d.Engine3DQuit(*w); };
    h.restartScene3D = [w, &view3d] { view3d.RestartScene3D(*w); };
    h.showDesignBrowser = [w] { return runDesignBrowser(w->appSession(), w); };
    h.setDesignReady = [w](bool ready) { w->state().DesignReady = ready; };
    h.clearDimensionControls = [w] { w->services().dimensions.ClearDimensionControls(*w); };
    h.refreshPieceList = [w] {
        if (EditorController* editor = w->parts().editor)
            editor->RefreshPieceList();
    };
    h.designOpened = [this] { designOpened(); };
    // The open's last step: the opened design's pieces are numbered and coloured again
    // when colouring by part is on.
    h.check3Click = [w] { w->services().cutlist.Check3Click(*w); };
    h.takeFirstSnapshot = [w] { return w->services().assembly.TakeFirstSnapshot(*w); };
    h.saveSnapshot = [w](int k) { return w->services().assembly.SaveSnapshot(*w, k); };
    h.showSnapshot = [w](int k, const QString& file) {
        w->controls().Image1[k]->setPixmap(QPixmap::fromImage(readSnapshotPicture(file)));
    };
    // The main loop gives the start window its normal state again itself.
    return h;
}

void MainViewFiles::connectButtons()
{
    const MainViewControls& c = window_.controls();
    connect(c.save_btn, &QAbstractButton::clicked, this, [this] { saveButtonClicked(context_); });
    connect(c.load_btn, &QAbstractButton::clicked, this, [this] { loadButtonClicked(context_); });
    connect(c.Command10, &QAbstractButton::clicked, this, [this] {
        if (ReturnToMenu(context_))
            window_.close(); // the close runs the unload
    });
}

bool MainViewFiles::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == &window_) {
        // The backup runs from the first showing, which follows the load at once, to the
        // unload; showing the window again after it was minimised keeps its rhythm.
        if (e->type() == QEvent::Show && !backup_.isActive())
            backup_.start();
        else if (e->type() == QEvent::Close)
            unloadMainWindow(context_);
    }
    return QObject::eventFilter(watched, e);
}

void MainViewFiles::designOpened()
{
    const Design& design = window_.document().design;
    EditorController* editor = window_.parts().editor;
    if (editor)
        editor->fillMaterialLists();
    const MainViewControls& c = window_.controls();
    if (c.List1->count() > 0)
        c.List1->setCurrentRow(0);
    // Choosing the entry runs the material handler, as choosing it by hand would.
    if (editor && design.CurrentPiece > 0)
        editor->chooseMaterialEntry(design.Pieces[design.CurrentPiece].MaterialIndex);
    c.Frame7->setEnabled(true);
    c.Frame8->setEnabled(true);
    for (int i = 1; i <= 8; ++i)
        c.Command2[i]->setEnabled(true);
    c.Label3->setText(window_.appSession().DesignTitle);
}

MainViewFiles* filesOf(MainView* mainView) { return mainView ? mainView->parts().files.data() : nullptr; }

FileServices fileServices()
{
    FileServices s;
    s.attach = [](MainView& window) { window.parts().files = new MainViewFiles(window); };
    s.IsNewerFormatFile = [](Document& document, AppSession& session) {
        DesignFileContext c = documentFileContext(document, session);
        return IsNewerFormatFile(c);
    };
    s.LoadDesign = [](MainView& window) { return LoadDesign(window.parts().files->context()); };
    s.SaveDesignAs = [](MainView& window) {
        return SaveDesignAs(window.parts().files->context()) != SaveOutcome::NotSaved;
    };
    s.openDesignBrowser = [](QWidget* owner, AppSession& session) { return runDesignBrowser(session, owner); };
    s.openDataCopy = [](QWidget* owner) { runDataCopyDialog(owner); };
    return s;
}
