// The photos and the assembly drawing preview reached from the main window: the
// assembly button, the photo panel's buttons, and the snapshots the save asks for.
#include "mainviewassembly.h"

#include "mainview.h"

#include "cutlist/assemblypreview.h"
#include "cutlist/snapshots.h"
#include "files/filecommands.h"
#include "platform/prompts.h"
#include "shell/common/appstate.h"
#include "view3d/scene3d.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

void rebuildAndRender(MainView& w)
{
    w.services().view3d.RebuildScene3D(w, w.document().design.PieceCount);
    w.services().view3d.Render3D(w);
}

void showThumbnail(MainView& w, int k, const QImage& photo)
{
    w.controls().Image1[k]->setPixmap(QPixmap::fromImage(photo));
}

// The photos of this window: the document's buffers and flags, the window's 3D view and
// its thumbnails.
SnapshotContext snapshotContext(MainView& w)
{
    Document& d = w.document();
    SnapshotContext c{std::span<bool, 3>(d.PhotoTaken), d.PhotoBuffers};
    const AppSession& session = w.appSession();
    c.photoFile = [&session](int k) { return photoWritePath(session.DesignFolder, session.DesignTitle, k); };
    c.writeAtOnce = [&d, &session] {
        return photosAreOwnedBy(session.DesignFolder, session.DesignTitle, d.OwnDesignFile);
    };
    c.viewSize = [&w] { return w.controls().Picture1->contentsRect().size(); };
    c.renderedImage = [] { return engine3DImage(); };
    c.rebuildAndRender = [&w] { rebuildAndRender(w); };
    c.BuildPartsList = [&w] { w.services().cutlist.BuildPartsList(w); };
    c.check3Click = [&w] { w.services().cutlist.Check3Click(w); };
    c.colourByPart = [&w] { return w.controls().Check3->isChecked(); };
    c.showThumbnail = [&w](int k, const QImage& photo) { showThumbnail(w, k, photo); };
    return c;
}

void tellFailure(const Status& s)
{
    if (!s)
        prompts().message(s.error());
}

// Command11: colouring on, the parts list, and the photo panel for a design with pieces.
void assemblyButtonClicked(MainView& w)
{
    w.controls().Check3->setChecked(true); // runs Check3's action when it was off
    w.services().cutlist.BuildPartsList(w);
    if (w.document().design.PieceCount != 0) {
        w.controls().pict_up->show();
        return;
    }
    prompts().message(uiText(94, QStringLiteral("印刷するものがありません。")),
                      isJapaneseMode() ? QString() : uiText(221, QString()));
}

// Command27: the preview of the photos as the thumbnails show them and the parts list.
void previewClicked(MainView& w)
{
    std::array<QImage, 3> photos;
    for (int k = 0; k < 3; ++k)
        photos[static_cast<size_t>(k)] = w.controls().Image1[k]->pixmap().toImage();
    AssemblyContext c{w.document().design,   w.document().partsList,      colourTable(),
                      *w.services().printers, w.appSession().DesignTitle, w.appSession().DesignFileName,
                      photos,                 w.measures().OuterHeight};
    showAssemblyPreview(std::move(c), &w, [&w] { rebuildAndRender(w); });
}

void connectPanel(MainView& w)
{
    // The panel lies over the 2D views and their labels: it hides what is beneath it.
    const MainViewControls& c = w.controls();
    c.pict_up->setAutoFillBackground(true);
    for (QLabel* thumbnail : c.Image1) // the thumbnails have a border, taken or not
        thumbnail->setFrameShape(QFrame::Box);
    QObject::connect(c.Command11, &QAbstractButton::clicked, &w, [&w] { assemblyButtonClicked(w); });
    for (int k = 0; k < 3; ++k)
        QObject::connect(c.Command3[k], &QAbstractButton::clicked, &w, [&w, k] {
            SnapshotContext photos = snapshotContext(w);
            tellFailure(takePhoto(photos, k));
        });
    QObject::connect(c.Command27, &QAbstractButton::clicked, &w, [&w] { previewClicked(w); });
    QObject::connect(c.Command28, &QAbstractButton::clicked, &w, [&w] {
        w.controls().pict_up->hide();
        w.services().cutlist.Check3Click(w);
    });
}

} // namespace

AssemblyServices assemblyServices()
{
    AssemblyServices s;
    s.attach = [](MainView& w) { connectPanel(w); };
    s.TakeFirstSnapshot = [](MainView& w) {
        SnapshotContext c = snapshotContext(w);
        return TakeFirstSnapshot(c);
    };
    s.SaveSnapshot = [](MainView& w, int k) {
        SnapshotContext c = snapshotContext(w);
        return SaveSnapshot(c, k);
    };
    return s;
}
