// The fixed sizes of the program's tables. Every command and reader checks these before
// it writes; nothing is stored past them.
#pragma once

namespace Capacity {
constexpr int Pieces = 500;           // live pieces 1..500; entry 0 is the template
constexpr int MaterialSlots = 202;    // material entries 0..201 a file may hold
constexpr int EditorMaterials = 200;  // the material editor keeps at most 200
constexpr int DimensionLines = 1000;  // dimension lines 1..1000
constexpr int UndoLevels = 299;       // stored undo levels 1..299
constexpr int Colours = 200;          // colour numbers 1..200
constexpr int Texts = 301;            // language texts 0..300
} // namespace Capacity
