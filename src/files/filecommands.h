// The main window's design-file commands: save (SaveDesignAs and the toolbar button),
// the return to the menu, the window's unload, open (load_btn, LoadDesign and the
// version gate) and the open at start-up. They take everything they touch through a
// DesignFileContext, so the window only forwards its events and tests drive them
// without a window. The window's start-up uses IsNewerFormatFile and LoadDesign.
#pragma once

#include "designfile.h"
#include "filemessages.h"

#include "platform/result.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

class AutoBackup;
struct Design;
struct UndoHistory;
struct DefaultMaterialList;

// What the commands ask of the main window and of subsystems they do not own. An empty
// hook is skipped: snapshots are then neither written nor claimed, and the 3D steps do
// nothing.
struct DesignFileHooks {
    std::function<void()> quitEngine3D;           // shut the 3D engine down
    std::function<void()> restartScene3D;         // start the 3D scene again on the design
    // Snapshot 0 of the 3D view into its buffer (may reorder pieces); writes no file.
    std::function<Status()> takeFirstSnapshot;
    std::function<Status(int)> saveSnapshot;      // store snapshot k (0..2) as photoWritePath()
    std::function<void()> clearDimensionControls; // the dimension drawing's labels and markers
    // The design browser, modal: true when the user opened a design, whose names it then
    // left in the context; false when it was closed without one.
    std::function<bool()> showDesignBrowser;
    std::function<void(bool)> setDesignReady;     // false while a design is read
    std::function<void()> refreshPieceList;       // RefreshPieceList after the pieces were replaced
    std::function<void(int, const QString&)> showSnapshot; // thumbnail k from a file; "" clears it
    // After an open: fill Combo1 and List3 with the materials, select line 1 of List1 and
    // the current piece's material in Combo1, enable Frame7, Frame8 and Command2(1..8),
    // and show DesignTitle in Label3.
    std::function<void()> designOpened;
    std::function<void()> check3Click;            // re-apply colouring by part
    std::function<void()> restoreStartWindow;     // the start window's normal state
};

struct DesignFileContext {
    Design& design;
    DimensionTable& dimensions;
    UndoHistory& undo;
    DefaultMaterialList& defaults;
    QString& DesignFolder;
    QString& DesignFileName;
    QString& DesignTitle;
    int16_t& StartMode;
    int16_t& KeepRunning;
    std::span<bool, 3> PhotoTaken; // the window's snapshot flags 0..2
    QString userFolder;
    FileTexts texts;
    DesignFileHooks hooks;
    AutoBackup* autoBackup = nullptr; // the window's backup timer, stopped by the unload
    // Picture2(0..2): an open puts each stored photo here, so the next save writes back
    // the same pictures; a photo not found leaves its buffer empty.
    std::array<QImage, 3>* photoBuffers = nullptr;
    // The design file this window opened or last saved: the photos of that file's title
    // are this design's own. Empty for a new design.
    QString* ownDesignFile = nullptr;
};

// The snapshot files beside a design: "img/<title>img<k>.bmp" in its folder. A new photo
// is written in this spelling; one that exists in another letter case (files copied from
// Windows may be spelt "Img0.BMP") is found by findPhotoFile() and replaced under its own
// name, so that one design never has two files of one photo.
QString snapshotPath(const QString& designFolder, const QString& title, int k);
QString photoWritePath(const QString& designFolder, const QString& title, int k);
// True when photos taken now may be written at once under `title`: no design file of
// that title (in any letter case) lies in the folder, or the one that does is
// `ownDesignFile`. Otherwise the title is another design's, whose photos a photo button
// must not replace: the photos wait in their buffers for the save, which asks first.
bool photosAreOwnedBy(const QString& designFolder, const QString& title, const QString& ownDesignFile);
// The picture of a snapshot file; a null image for a missing or unreadable file, for
// one that is no regular file and for one larger than any snapshot.
QImage readSnapshotPicture(const QString& path);

// The name with ".dtf" appended unless it already ends so, in any letter case.
QString withDesignExtension(const QString& name);

// The save: asks whether to save, shows the save dialog until a file is written or the
// user cancels, takes snapshot 0 when it never was, writes the design, and only then
// stores the snapshots, so a design file that cannot be written leaves no photo behind. Every failure is told here
// and the dialog comes back; a text the format cannot store is told and nothing is saved.
// Characters the code page cannot hold are named before the dialog, and the user chooses
// whether to save them as "?".
enum class SaveOutcome {
    Declined, // the user did not want to save
    Saved,    // the design file was written
    NotSaved, // the user wanted to save, but the dialog was cancelled or the file not written
};
SaveOutcome SaveDesignAs(DesignFileContext& c);
// Click of save_btn: a design without pieces is not saved.
void saveButtonClicked(DesignFileContext& c);
// Command10: true when the user agreed and the design was cleared; the window then
// closes itself, and its close runs unloadMainWindow.
bool ReturnToMenu(DesignFileContext& c);
// The main window's unload: stops the backup timer (a later tick would write the
// backup again), offers to save a named design, then always deletes the backup and
// sets StartMode to 0 so the start window comes back.
void unloadMainWindow(DesignFileContext& c);

// True when the named file comes from a newer release. Appends ".dtf" to
// DesignFileName when missing. False at once when DesignTitle is empty.
Result<bool> IsNewerFormatFile(DesignFileContext& c);
// Reads the named file and only when it is whole replaces the pieces, materials and
// dimension lines; a file without materials gets the default materials. Then the piece
// list is refreshed and the snapshots found are shown, flagged and put in the buffers. On failure nothing
// has changed. Does nothing when DesignTitle is empty. A file whose texts held bytes that
// are not CP932 opens all the same, and a message names their lines (as in the open below).
Status LoadDesign(DesignFileContext& c);
// Click of load_btn: the design browser, then the open. A browser closed without a
// choice ends it: the open design may still be named, and reading its file again would
// throw away the edits made since it was saved.
void loadButtonClicked(DesignFileContext& c);
