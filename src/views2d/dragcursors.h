// The pointer shapes of a piece image's zones: the four end cursors come from icon files
// in the program's folder and are loaded once; Qt's size cursors stand in for a file
// that is missing or unreadable.
#pragma once

#include <QCursor>
#include <QString>
#include <array>
#include <cstdint>

struct DragCursorSet {
    std::array<QCursor, 6> ByMode;    // indexed by DragMode 0..5
    std::array<bool, 6> FromFile{};   // which came from an icon file
};

// "migiC.ico" (right end), "hidariC.ico" (left end), "shitac.ico" (bottom end) and
// "ueC.ico" (top end) from `folder`, names found without regard to letter case; the
// move zone (and no zone) shows the four-way arrow.
DragCursorSet loadDragCursors(const QString& folder);

// The cursor for a DragMode, from the program's folder, loaded at the first call.
const QCursor& dragCursor(int16_t dragMode);
