// The dimension drawing on paper: one page with a title block, the pieces' outlines in
// the three views and every dimension line with its value. A second printout adds the
// design file's name and the notes, with margins of its own.
#pragma once

#include "dimensiondrawing.h"
#include "dimensionpicking.h"

#include <QDateTime>
#include <functional>

class PrintDocument;
class Printers;

// What the printouts read of the dimension mode and the window.
struct DimensionPrintInput {
    Design& design;
    const DimensionTable& table;
    const DimensionExtents& extents; // as measured when the mode was entered
    double labelExtents = 0;         // LabelExtents
    bool colourByPart = false;       // Check3
    std::function<QColor(int16_t partsRow)> partColour{};
    TextLookup text{};
    QString designTitle{}, designFileName{};
    QDateTime now{};
    // The height of an on-screen value label at a point size, in canvas units: the
    // printout places a horizontal dimension's value by it, as the canvas places its label.
    std::function<double(double points)> screenLabelHeight{};
    int zoomValue = 2; // sunpo_zoom, for that label's point size
};

// The page's scale width and height (SW, SH) for a page of `pageWidth` x `pageHeight`
// twips: the drawing with its margins fitted to the page's shape. A drawing without
// height and depth never divides by zero, and the scale is never below 1.
QSizeF dimensionPageFit(const DimensionExtents& e, double labelExtents, double pageWidth, double pageHeight);
QSizeF dimensionPageFitWithFile(const DimensionExtents& e, double pageWidth, double pageHeight);

// Prints the drawing on an open document and ends it; false when the printer failed.
// `layout` is left holding the paper's layout. Nothing is printed without pieces.
bool PrintDimensionDrawing(PrintDocument& doc, const DimensionPrintInput& in, DimensionLayout& layout);
bool PrintDimensionDrawingWithFile(PrintDocument& doc, const DimensionPrintInput& in, DimensionLayout& layout);

// PrintDimensionLine: the canvas's dimension line on paper, in the document's scale.
void PrintDimensionLine(PrintDocument& doc, const DimensionLineGeometry& g, const QString& axis,
                        const QColor& colour);
