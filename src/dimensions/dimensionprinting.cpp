// The dimension mode's printouts: the print button with its printer choice, and the
// canvas's labels as a printout leaves them.
#include "dimensioncontrols.h"
#include "dimensionmode.h"
#include "dimensionprint.h"

#include "platform/printdocument.h"
#include "platform/prompts.h"

#include <QFontMetricsF>
#include <QLabel>

void DimensionMode::printClicked()
{
    if (!s_.printers)
        return;
    prompts().choosePrinter(*s_.printers);
    if (s_.printers->PrinterDialogResult == -1)
        return;
    c_->Picture9->hide();
    print(false);
    // The panel comes back whether or not the printer managed the page.
    c_->Picture9->show();
}

void DimensionMode::PrintDimensionDrawingWithFile()
{
    if (s_.printers)
        print(true);
}

bool DimensionMode::print(bool withFile)
{
    if (design_.PieceCount <= 0)
        return true;
    const TextLookup text = s_.text ? s_.text : TextLookup([](int, const QString& jp) { return jp; });
    // Named as its page heads it: the PDF's title, the proposed file name and the job's.
    std::unique_ptr<PrintDocument> doc = PrintDocument::begin(*s_.printers, text(177, QStringLiteral("寸法図")));
    if (!doc)
        return false;
    const double unitsPerPixel = frame_.scale.unitsPerPixelV();
    const DimensionPrintInput in{
        design_,
        table_,
        state_.Extents,
        state_.LabelExtents,
        c_->Check3->isChecked(),
        s_.partColour,
        text,
        s_.designTitle ? s_.designTitle() : QString(),
        s_.designFileName ? s_.designFileName() : QString(),
        QDateTime::currentDateTime(),
        [unitsPerPixel](double points) { return QFontMetricsF(dimensionLabelFont(points)).height() * unitsPerPixel; },
        zoom().value,
    };
    const bool done = withFile ? ::PrintDimensionDrawingWithFile(*doc, in, state_.Layout)
                               : PrintDimensionDrawing(*doc, in, state_.Layout);
    showLabelsAfterPrint();
    return done;
}

// Labels of live records show (notes where they are stored), deleted ones are hidden.
void DimensionMode::showLabelsAfterPrint()
{
    const int count = std::clamp(table_.DimensionCount, 0, Capacity::DimensionLines);
    for (int i = 1; i <= count; ++i) {
        const DimensionLine& r = table_.DimensionLines[static_cast<size_t>(i)];
        QLabel* l = label(i);
        l->setVisible(r.Value != 0);
        if (r.Value != 0 && r.Axis != QLatin1String("X") && r.Axis != QLatin1String("Y")) {
            setLabelCaption(i, r.Axis);
            l->move(frame_.scale.toPixels(r.LabelPos.h, r.LabelPos.v).toPoint());
        }
    }
}
