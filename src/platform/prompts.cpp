// The Qt implementation of the prompts.
#include "prompts.h"

#include "platform/printerdialog.h"
#include "platform/printers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace {

QString titleOrName(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

class QtPrompts final : public Prompts {
public:
    Answer message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override
    {
        static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                      QMessageBox::Question, QMessageBox::Warning,
                                                      QMessageBox::Critical};
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        switch (buttons) {
        case MessageButtons::Ok: set = QMessageBox::Ok; break;
        case MessageButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
        case MessageButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
        case MessageButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case MessageButtons::RetryCancel: set = QMessageBox::Retry | QMessageBox::Cancel; break;
        }
        QMessageBox box(icons[static_cast<int>(icon)], titleOrName(title), messageText(text), set,
                        QApplication::activeWindow());
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        case QMessageBox::Ok: return Answer::Ok;
        default:
            // Closing a Yes/No box by its close box counts as the last button.
            return buttons == MessageButtons::YesNo ? Answer::No : buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
        }
    }

    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override
    {
        bool ok = false;
        QString text = QInputDialog::getText(QApplication::activeWindow(), titleOrName(title), messageText(prompt),
                                             QLineEdit::Normal, defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                        const QString& filter) override
    {
        QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), title,
                                                    QDir(folder).filePath(proposedName), filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty())
            return std::nullopt;
        return QDir::fromNativeSeparators(name);
    }

    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
        if (name.isEmpty())
            return std::nullopt;
        return QDir::fromNativeSeparators(name);
    }

    std::optional<QString> folder(const QString& title, const QString& startFolder, bool newFolderButton) override
    {
        std::unique_ptr<QFileDialog> dialog(
            makeFolderDialog(QApplication::activeWindow(), title, startFolder, newFolderButton));
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::fromNativeSeparators(dialog->selectedFiles().constFirst());
    }

    std::optional<QColor> colour(const QString& title, const QColor& initial) override
    {
        QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), title);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }

    void choosePrinter(Printers& printers) override
    {
        Dialog1 dialog(printers, QApplication::activeWindow());
        dialog.exec();
    }

    bool pageSetup(const QString& printerName, QPageLayout& layout) override
    {
        QPrinter printer;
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
        if (printer.outputFormat() == QPrinter::NativeFormat)
            printers.makeCurrentByName(printer.printerName());
        else
            printers.makeCurrentByName(Printers::pdfName());
        const int index = printers.currentIndex();
        QPageLayout layout = printers.pageLayout(index);
        layout.setOrientation(printer.pageLayout().orientation());
        printers.setPageLayout(index, layout);
        printers.setCopies(index, printer.copyCount());
        return true;
    }
};

Prompts* installed = nullptr;

} // namespace

QFileDialog* makeFolderDialog(QWidget* parent, const QString& title, const QString& startFolder, bool newFolderButton)
{
    auto* dialog = new QFileDialog(parent, title, startFolder);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::Directory);
    if (!newFolderButton) {
        dialog->setOption(QFileDialog::ReadOnly); // no new folder from the context menu either
        if (auto* button = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton")))
            button->hide();
    }
    return dialog;
}

Prompts& prompts()
{
    static QtPrompts qtPrompts;
    return installed ? *installed : qtPrompts;
}

void setPrompts(Prompts* p) { installed = p; }

QString messageText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
