// The document the main window works on: what is saved and undone with the design (the
// design, its undo history, the default materials, its dimension lines, the last parts
// list and the photos). One is made per run and handed to the start window and to each
// showing of the main window; what the window itself remembers is its MainViewState.
#pragma once

#include "mainviewstate.h"

#include "cutlist/partslist.h"
#include "model/design.h"
#include "model/materialfile.h"
#include "model/records.h"
#include "model/undo.h"

#include <QImage>
#include <QString>
#include <array>

// Large (the undo history alone is about 22 MB): make it with std::make_unique.
struct Document {
    Design design;
    UndoHistory history;
    DefaultMaterialList defaultMaterials;
    DimensionTable dimensions; // the design's dimension lines, saved with it
    PartsListTable partsList;  // the last parts list built, never saved
    std::array<bool, 3> PhotoTaken{}; // snapshots 0..2 of the design exist
    // Picture2(0..2): the pictures of this design's photos that the save stores.
    std::array<QImage, 3> PhotoBuffers{};
    // The design file the main window opened or last saved; empty for a new design. Photos
    // of a title that names another design's file wait for the save.
    QString OwnDesignFile;
};

// What every load resets before it starts a design: the snapshot flags and buffers and
// the dimension lines, so that nothing of the previous design is saved into the next one.
void forgetPreviousDesign(Document& document);
