// The file and folder dialogs of the Qt prompts.
#include "filedialogs.h"

#include "platform/writtentext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <memory>

namespace {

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
    auto* dialog = new QFileDialog(parent, titleAsWritten(title), start);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setIconProvider(&nameOnlyIcons());
    return dialog;
}

// The file chooser: a save dialog proposes the file `start` and leaves the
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

} // namespace

std::optional<QString> chooseFileToSave(QWidget* parent, const QString& title, const QString& proposed,
                                        const QString& filter)
{
    return chosen(makeFileDialog(parent, title, proposed, filter, QFileDialog::AcceptSave));
}

std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter)
{
    return chosen(makeFileDialog(parent, title, folder, filter, QFileDialog::AcceptOpen));
}

std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& startFolder,
                                    bool newFolderButton)
{
    return chosen(makeFolderDialog(parent, title, startFolder, newFolderButton));
}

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
