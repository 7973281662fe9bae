// The settings file "app.sys" in the user folder: the folder of the design files and
// the start window's texture check box, plus the folder test the snapshot writer uses.
#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

struct SettingsValues {
    QString DesignFolder;
    int16_t TextureCheck = 1; // the start window's Check1: 0 unticked, 1 ticked, 2 greyed
};

// Writes the five-line form: "#system path", "1", the quoted `userFolder` + "/data",
// "#texture_on" and the check value. The folder line never follows DesignFolder.
Status SaveSettings(const QString& userFolder, int16_t textureCheck);

// Reads "app.sys" into `values`. A missing file (isMissingFile(): a link to a file not
// yet made included, a chain of links that loops not) brings the migration question
// (Yes runs `showDataCopy`) and is then written; a one-line file (a lone folder) or one
// that ends before a needed item is written anew in the full form and read again, at
// most once per call. Any other failure stops quietly with what was read so far. When
// the file cannot be read at all, or names a folder longer than any path the system
// takes, DesignFolder becomes `userFolder` + "/data".
void LoadSettings(const QString& userFolder, SettingsValues& values, const std::function<void()>& showDataCopy);

// Reads the items of "app.sys" from its bytes into `values`; false when they end early
// or hold an item that cannot be taken (what was read so far stays).
bool readSettingsBytes(const QByteArray& bytes, SettingsValues& values);

// True when `path` names an existing folder.
bool FolderExists(const QString& path);
