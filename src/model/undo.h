// The undo history: up to 299 snapshots of the pieces, each with its piece count and
// current piece, in one table allocated once for the whole run.
#pragma once

#include "capacities.h"
#include "design.h"

#include <array>
#include <cstdint>
#include <functional>

struct UndoHistory {
    // Slot k holds pieces 1..UndoPieceCounts[k]; slot 0 is never written. The slots
    // 1..299 form a ring: level 1 lives in slot Oldest + 1, level 2 after it, and so on
    // round, so dropping the oldest level moves no snapshot.
    std::array<std::array<PieceRecord, Capacity::Pieces + 1>, Capacity::UndoLevels + 1> Levels{};
    std::array<int16_t, Capacity::UndoLevels + 1> UndoPieceCounts{};
    std::array<int16_t, Capacity::UndoLevels + 1> UndoCurrentPieces{};
    int16_t UndoLevel = 0; // newest stored level; 0 = none
    int16_t Oldest = 0;    // 0..298

    // Told the level after every push and undo (the toolbar's level label).
    std::function<void(int16_t)> levelShown;
};


// Stores the design as a new level unless the current piece is exactly as the newest
// level holds it. At the 300th level the oldest is dropped. Returns true when stored.
bool PushUndoSnapshot(const Design& design, UndoHistory& history);

// Restores the newest level into the design and drops it. Returns false (and changes
// nothing) when no level is stored. The caller redraws, rebuilds the 3D scene and
// adjusts the per-piece images to the new count.
bool UndoLastEdit(Design& design, UndoHistory& history);

// Starts the history afresh with the design as it stands as level 1. Used at start-up,
// on opening a design, and after a design material was deleted (older levels would
// name materials by positions that no longer hold them).
void StartUndoHistory(const Design& design, UndoHistory& history);
