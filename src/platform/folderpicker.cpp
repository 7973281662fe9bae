// Documents folder and folder pickers on top of the program's prompts; Qt's folder
// dialog only offers file-system folders, and its new-folder button follows flag 64.
#include "folderpicker.h"

#include "prompts.h"

#include <QDir>
#include <QStandardPaths>

QString GetMyDocumentsPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        prompts().message(QStringLiteral("error!( Wscript.Shell cannot be used.)"));
        return {};
    }
    return QDir::fromNativeSeparators(documents);
}

QString BrowseForFolder(const QString& title, const QString& startFolder)
{
    // Flag 1 only, as the old browse record had: no new-folder button.
    if (const std::optional<QString> chosen = prompts().folder(title, startFolder, false))
        return *chosen;
    return startFolder;
}

void DirSelect::setShowNewFolderButton(bool show)
{
    flags_ = static_cast<int16_t>(show ? flags_ | NewFolderButton : flags_ & ~NewFolderButton);
}

bool DirSelect::ShowDialog()
{
    const std::optional<QString> chosen = prompts().folder(description_, QString(), ShowNewFolderButton());
    if (!chosen)
        return false;
    selectedPath_ = *chosen;
    return true;
}
