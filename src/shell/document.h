// The document the main window works on: the design, its undo history, the default
// materials, its dimension lines, the last parts list and the window's own values. One is made per run and
// handed to the start window and to each showing of the main window.
#pragma once

#include "mainviewstate.h"

#include "cutlist/partslist.h"
#include "model/design.h"
#include "model/materialfile.h"
#include "model/records.h"
#include "model/undo.h"

// Large (the undo history alone is about 22 MB): make it with std::make_unique.
struct Document {
    Design design;
    UndoHistory history;
    DefaultMaterialList defaultMaterials;
    DimensionTable dimensions; // the design's dimension lines, saved with it
    PartsListTable partsList;  // the last parts list built, never saved
    // The views' state and the values the main window keeps from one showing to the
    // next until its load or its code sets them again.
    MainViewState state;
};

// What every load resets before it starts a design: the snapshot flags and buffers and
// the dimension lines, so that nothing of the previous design is saved into the next one.
void forgetPreviousDesign(Document& document);
