// The file and folder dialogs of the Qt prompts: Qt's own dialogs, whose listing names each
// file's type from its name alone, so that no file that blocks or misleads a read can hang
// them or be shown as what it is not.
#pragma once

#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

// The file the user chose to save to, proposed `proposed` (a path); the question before a
// file is replaced is the caller's. `filter` as Qt writes it, e.g. "*.dtf". nullopt when
// cancelled.
std::optional<QString> chooseFileToSave(QWidget* parent, const QString& title, const QString& proposed,
                                        const QString& filter);
// The existing file the user chose to open, starting in `folder`; nullopt when cancelled.
std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter);
// The folder the user chose (makeFolderDialog); nullopt when cancelled.
std::optional<QString> chooseFolder(QWidget* parent, const QString& title, const QString& startFolder,
                                    bool newFolderButton);

// The folder chooser: Qt's own dialog, folders only, whose new-folder button (and the same
// entry of its context menu) is there only when asked for. The desktop's dialog cannot be
// told to leave that button out.
QFileDialog* makeFolderDialog(QWidget* parent, const QString& title, const QString& startFolder, bool newFolderButton);
