// The cutting-list printout: the window's plan, drawn with the printer's own operations
// bar by bar, page after page, with the material cost table at the end.
#pragma once

#include "cutlist/cuttingplan.h"
#include "shell/common/appstate.h"

#include <QString>

class PrintDocument;
class Printers;

struct CuttingListPrintInput {
    Design& design; // PartsRow of every piece becomes its group number
    const ColourTable& colours;
    QString workName; // the window's S_NAME
    QString date;     // the window's S_DATE
};

// Asks for the printer (Dialog1) and prints `plan`, the window's own; a cancel prints
// nothing and changes no piece.
void PrintCuttingList(Printers& printers, const CuttingListPrintInput& in, const CuttingPlan& plan);

// Draws the plan on `doc` from its first page, without ending the document.
void drawCuttingList(PrintDocument& doc, const CuttingListPrintInput& in, const CuttingPlan& plan);
