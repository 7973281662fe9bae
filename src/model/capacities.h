// The fixed sizes of the program's tables. Every command and reader checks these before
// it writes; nothing is stored past them.
#pragma once

#include <cmath>

namespace Capacity {
constexpr int Pieces = 500;           // live pieces 1..500; entry 0 is the template
constexpr int MaterialSlots = 202;    // material entries 0..201 a file may hold
constexpr int EditorMaterials = 200;  // the material editor keeps at most 200
constexpr int DimensionLines = 1000;  // dimension lines 1..1000
constexpr int UndoLevels = 299;       // stored undo levels 1..299
constexpr int Colours = 200;          // colour numbers 1..200
constexpr int Texts = 301;            // language texts 0..300
// The longest material name, in characters. Real names ("2x4", "SPF 1x4 6ft") are a few
// dozen at most; the name is laid out in the piece list and the material lists, so a name
// of megabytes from a damaged file would hold the window for minutes. The editor's name
// box takes no more, and the readers refuse a longer one, so every name written reads back.
constexpr int MaterialName = 100;
// The longest material type, in characters: the editor writes "1", "2" or "3", and the
// readers refuse a longer type as they refuse a longer name.
constexpr int MaterialType = 100;
// The longest note of the dimension drawing, in characters. A note is drawn on one line,
// so even a few hundred characters run past the view; the note's input box takes no
// more, and the design reader refuses a longer note, so every note written reads back.
// A note of megabytes from a damaged file held the drawing for seconds and took a
// gigabyte.
constexpr int NoteText = 1000;

// Every position and length in mm, and every number of a material, lies within
// -DesignRange..DesignRange. No real design comes near it; it stays far below 9,999,999,
// where the bounds computations start, and below 2^24, so a 32-bit length stays whole
// millimetres. Larger numbers (1e300 from a damaged file) overflowed the views' drawing.
constexpr double DesignRange = 1'000'000;
} // namespace Capacity

// The largest file each reader takes, in bytes. A larger one is refused before it is read,
// so a damaged file or one that grows without end cannot fill the memory. The record
// counts bound a design, but nothing bounds a material name or a note, so each limit
// lies far above any real file of its kind.
namespace FileLimit {
constexpr long long MiB = 1024 * 1024;
constexpr long long Design = 64 * MiB;    // a design or the backup: a full one is a few hundred KB
constexpr long long Materials = 16 * MiB; // "Zairyo.dat": 202 lines of a few dozen bytes
constexpr long long Colours = 1 * MiB;    // "color.tbl": 200 lines of two numbers, about 4 KB
constexpr long long Settings = 1 * MiB;   // "app.sys": two keys and a folder name
constexpr long long Language = 4 * MiB;   // a language file: 301 texts in two columns
// A snapshot bitmap: a whole 4K screen in 32 bits is 32 MB; Qt decodes no picture whose
// pixels take more than 128 MB in any case.
constexpr long long Photo = 128 * MiB;
} // namespace FileLimit

// True for a finite number within the design range (negative numbers included).
inline bool inDesignRange(double v) { return std::isfinite(v) && std::fabs(v) <= Capacity::DesignRange; }
