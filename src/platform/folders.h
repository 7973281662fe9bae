// The program's two folders: AppFolder beside the executable (language files,
// pictures, cursors) and UserFolder in the user's documents (designs, settings).
// Paths use "/".
#pragma once

#include <QString>

QString AppFolder();
QString UserFolder();
