// The assembly drawing on paper: title band, work name and date, the three photos side
// by side and the parts list with each row's colour, number, material, length and count.
#pragma once

#include "cutlist/assemblyrows.h"
#include "cutlist/partslist.h"

#include <QImage>
#include <array>

class PrintDocument;
class Printers;
struct ColourTable;

struct AssemblyPrintInput {
    const Design& design;
    const PartsListTable& parts;
    const ColourTable& colours;
    const PreviewTextTable& texts;
    QString DesignTitle;
    std::array<QImage, 3> photos; // a null picture leaves its square blank
    bool japanese = true;
    QString date;                 // " YYYY/MM/DD HH:MM"
};

// Draws the whole drawing on `doc`, starting pages as the list needs them.
void drawAssemblyDrawing(PrintDocument& doc, const AssemblyPrintInput& in);

// The printout: nothing to print is told, then the printer choice, then the drawing.
// True when a document was ended and sent.
bool printAssemblyDrawing(Printers& printers, const AssemblyPrintInput& in);
