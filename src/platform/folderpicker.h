// The user's documents folder and the two folder pickers: BrowseForFolder opens on a
// start folder and gives it back on cancel; DirSelect is a picker object with a
// description, browse flags and the chosen path.
#pragma once

#include <QString>
#include <cstdint>

// The user's documents folder; empty (after a message) when the system has none.
QString GetMyDocumentsPath();

// The chosen folder, or `startFolder` unchanged when the user cancels.
QString BrowseForFolder(const QString& title, const QString& startFolder);

class DirSelect {
public:
    // Browse flags: only file-system folders, stay above the network domain, offer a
    // new-folder button.
    static constexpr int16_t OnlyFileSystemFolders = 1;
    static constexpr int16_t DontGoBelowDomain = 2;
    static constexpr int16_t NewFolderButton = 64;

    const QString& SelectedPath() const { return selectedPath_; }
    void setSelectedPath(const QString& path) { selectedPath_ = path; }
    const QString& Description() const { return description_; }
    void setDescription(const QString& text) { description_ = text; }
    int16_t Flags() const { return flags_; }
    void setFlags(int16_t flags) { flags_ = flags; }
    bool ShowNewFolderButton() const { return (flags_ & NewFolderButton) != 0; }
    void setShowNewFolderButton(bool show);

    // Shows the picker with nothing preselected. False when the user cancels, and
    // SelectedPath then stays as it was.
    bool ShowDialog();

private:
    QString selectedPath_;
    QString description_;
    int16_t flags_ = NewFolderButton;
};
