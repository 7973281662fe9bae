// The Qt implementation of the prompts.
#include "prompts.h"

#include "platform/printerdialog.h"
#include "platform/printers.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

namespace {

QString titleOrDefault(const Prompts& prompts, const QString& title)
{
    if (!title.isEmpty())
        return title;
    return prompts.defaultTitle().isEmpty() ? QCoreApplication::applicationName() : prompts.defaultTitle();
}

// Icons and type names of the listed files from their names alone. Qt's own provider
// reads a file's first bytes to guess its type, and a file that never answers a read
// (/proc/kmsg, a device behind a link) would block the dialog, and with it the program,
// for good.
class NameOnlyIconProvider final : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info.isDir() ? Folder : File);
        const QMimeType type = typeByName(info);
        QIcon themed = QIcon::fromTheme(type.iconName());
        if (themed.isNull())
            themed = QIcon::fromTheme(type.genericIconName());
        return themed.isNull() ? QFileIconProvider::icon(File) : themed;
    }

    QString type(const QFileInfo& info) const override
    {
        // Only a file's type would be read from its content: folders, drives and links are not.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = typeByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    static QMimeType typeByName(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
};

// One provider for every dialog: it holds no state, and the dialogs' listing threads may
// still ask it while a closed dialog's model is torn down.
QFileIconProvider& nameOnlyIcons()
{
    static NameOnlyIconProvider provider;
    return provider;
}

// Qt's own dialog, so that the listing is the program's: the desktop's dialog would guess
// types from the content again.
QFileDialog* newFileDialog(QWidget* parent, const QString& title, const QString& start)
{
    auto* dialog = new QFileDialog(parent, title, start);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(&nameOnlyIcons());
    return dialog;
}

// The file chooser of the prompts: a save dialog proposes the file `start` and leaves the
// question before replacing a file to its caller; an open dialog starts in the folder
// `start`. `filter` as Qt writes it.
QFileDialog* makeFileDialog(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                            QFileDialog::AcceptMode mode)
{
    QFileDialog* dialog =
        newFileDialog(parent, title, mode == QFileDialog::AcceptSave ? QFileInfo(start).path() : start);
    dialog->setAcceptMode(mode);
    if (!filter.isEmpty())
        dialog->setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave) {
        // The caller asks before a design is replaced.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(start);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

// The one file or folder the user chose in `dialog` (owned), nullopt when cancelled.
std::optional<QString> chosen(QFileDialog* dialog)
{
    const std::unique_ptr<QFileDialog> owned(dialog);
    if (owned->exec() != QDialog::Accepted || owned->selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::fromNativeSeparators(owned->selectedFiles().constFirst());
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
        QMessageBox box(icons[static_cast<int>(icon)], titleOrDefault(*this, title), messageText(text), set,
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

    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText,
                                 int maxLength) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(titleOrDefault(*this, title));
        box.setLabelText(messageText(prompt));
        box.setInputMode(QInputDialog::TextInput);
        if (auto* edit = box.findChild<QLineEdit*>())
            edit->setMaxLength(maxLength);
        box.setTextValue(defaultText);
        if (box.exec() != QDialog::Accepted)
            return std::nullopt;
        return box.textValue();
    }

    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                        const QString& filter) override
    {
        return chosen(makeFileDialog(QApplication::activeWindow(), title, QDir(folder).filePath(proposedName), filter,
                                     QFileDialog::AcceptSave));
    }

    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString& filter) override
    {
        return chosen(makeFileDialog(QApplication::activeWindow(), title, folder, filter, QFileDialog::AcceptOpen));
    }

    std::optional<QString> folder(const QString& title, const QString& startFolder, bool newFolderButton) override
    {
        return chosen(makeFolderDialog(QApplication::activeWindow(), title, startFolder, newFolderButton));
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
    QFileDialog* dialog = newFileDialog(parent, title, startFolder);
    dialog->setOption(QFileDialog::ShowDirsOnly);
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
    // A box wraps its text at blanks only, and Qt's own wrapping of a longer word does not
    // take: a path of a few hundred characters without a blank ran off the box's right
    // edge. A zero-width space every 40 characters of such a run lets it wrap there.
    constexpr qsizetype Run = 40;
    QString wrapped;
    wrapped.reserve(t.size() + t.size() / Run);
    qsizetype run = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (run >= Run && !c.isLowSurrogate()) {
            wrapped += QChar(0x200B);
            run = 0;
        }
        wrapped += c;
        // Blanks and the CJK characters are places to wrap already.
        run = c.isSpace() || c.unicode() >= 0x2E80 ? 0 : run + 1;
    }
    return wrapped;
}
