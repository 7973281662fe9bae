// The program's two folders: AppFolder with the program's own files (language files,
// pictures, cursors, update pages) and UserFolder in the user's documents (designs,
// settings). Paths use "/".
#pragma once

#include <QString>

QString AppFolder();
QString UserFolder();

// AppFolder for an executable in executableFolder: that folder itself in the build tree,
// where the language file lies beside the executable; else the installed data folder
// (../share/kurvast from bin/).
QString appFolderFor(const QString& executableFolder);
