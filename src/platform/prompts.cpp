// The Qt implementation of the prompts: Qt's dialogs, the boxes and file dialogs of their
// own files, and the printer dialogs.
#include "prompts.h"

#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "platform/printers.h"
#include "platform/writtentext.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The title a box that names none of its own shows: the edition's default title.
QString titleOrDefault(const Prompts& prompts, const QString& title)
{
    // A box's own title wins, then the default title, and the application name only when both are
    // empty.
    if (!title.isEmpty())
        return title;
    return prompts.defaultTitle().isEmpty() ? QCoreApplication::applicationName() : prompts.defaultTitle();
}

// Shows each question as a dialog over the active window and waits for the answer. The two system
// printer dialogs work on a temporary QPrinter filled from the stored settings, so a cancel leaves
// nothing to undo, and results are copied back only after acceptance.
class QtPrompts final : public Prompts {
public:
    Answer message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override
    {
        return askInMessageBox(text, titleOrDefault(*this, title), buttons, icon, QApplication::activeWindow());
    }

    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText,
                                 int maxLength, std::optional<QPoint> place) override
    {
        return askInInputBox(prompt, titleOrDefault(*this, title), defaultText, maxLength, place,
                             QApplication::activeWindow());
    }

    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                        const QString& filter) override
    {
        // The folder and the proposed name are joined into one path, so the dialog opens in that
        // folder with the name filled in.
        return chooseFileToSave(QApplication::activeWindow(), title, QDir(folder).filePath(proposedName), filter);
    }

    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        return chooseFileToOpen(QApplication::activeWindow(), title, folder, filter);
    }

    std::optional<QString> folder(const QString& title, const QString& startFolder, bool newFolderButton) override
    {
        return chooseFolder(QApplication::activeWindow(), title, startFolder, newFolderButton);
    }

    std::optional<QColor> colour(const QString& title, const QColor& initial) override
    {
        QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), titleAsWritten(title));
        // getColor() reports a cancel as an invalid colour.
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    void choosePrinter(Printers& printers) override
    {
        Dialog1 dialog(printers, QApplication::activeWindow());
        // The return value of exec() is not needed, since Dialog1 writes its answer to
        // PrinterDialogResult itself.
        dialog.exec();
    }

    bool pageSetup(const QString& printerName, QPageLayout& layout) override
    {
        QPrinter printer;
        // The PDF entry is written by Qt and not by a system printer, so it is chosen by output
        // format instead of by printer name.
        if (printerName == Printers::pdfName())
            printer.setOutputFormat(QPrinter::PdfFormat);
        else
            printer.setPrinterName(printerName);
        printer.setPageLayout(layout);
        QPageSetupDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        layout = printer.pageLayout();
        return true;
    }

    bool printDialog(Printers& printers) override
    {
        QPrinter printer;
        if (printers.currentIsPdf())
            printer.setOutputFormat(QPrinter::PdfFormat);
        else
            printer.setPrinterName(printers.currentName());
        printer.setPageLayout(printers.pageLayout(printers.currentIndex()));
        printer.setCopyCount(printers.copies(printers.currentIndex()));
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The user may have switched between a real printer and file output inside the dialog, so
        // the format is read back from the QPrinter. A printer name that is not in the list leaves
        // the current printer as it was.
        if (printer.outputFormat() == QPrinter::NativeFormat)
            printers.makeCurrentByName(printer.printerName());
        else
            printers.makeCurrentByName(Printers::pdfName());
        // Read only now, because the lines above may have moved the current printer.
        const int index = printers.currentIndex();
        // Starts from the layout stored for that printer and takes over only the orientation:
        // stored A4 portrait with landscape chosen becomes A4 landscape, and a paper size picked
        // in the dialog is not kept.
        QPageLayout layout = printers.pageLayout(index);
        layout.setOrientation(printer.pageLayout().orientation());
        printers.setPageLayout(index, layout);
        printers.setCopies(index, printer.copyCount());
        return true;
    }
};

// Null means the Qt dialogs. The pointer is not owned, so whoever installs an object must keep it
// alive until it is replaced.
Prompts* installed = nullptr;

} // namespace

Prompts& prompts()
{
    // Built on the first call and kept for the run. The default title is stored in each Prompts
    // object, so one set here is not seen through an installed replacement.
    static QtPrompts qtPrompts;
    return installed ? *installed : qtPrompts;
}

void setPrompts(Prompts* p) { installed = p; }

