// Undo snapshots. A push compares only the current piece with the newest level, so an
// edit that left the current piece unchanged is merged with the next one.
#include "undo.h"

#include <algorithm>

namespace {

bool sameForUndo(const PieceRecord& a, const PieceRecord& b)
{
    return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Length == b.Length && a.Orientation == b.Orientation
        && a.MaterialIndex == b.MaterialIndex && a.PartsRow == b.PartsRow && a.Deleted == b.Deleted
        && a.Selected == b.Selected && a.OverlapMark == b.OverlapMark && a.Angle == b.Angle && a.Shown == b.Shown;
}

// The slot that holds level `level` (0..299); level 0 stays in the unwritten slot 0.
int slotOf(const UndoHistory& h, int level)
{
    return level == 0 ? 0 : (h.Oldest + level - 1) % Capacity::UndoLevels + 1;
}

void storeLevel(const Design& design, UndoHistory& h, int level)
{
    const int n = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    const int slot = slotOf(h, level);
    std::copy_n(design.Pieces.begin() + 1, n, h.Levels[slot].begin() + 1);
    h.UndoPieceCounts[slot] = static_cast<int16_t>(n);
    h.UndoCurrentPieces[slot] = static_cast<int16_t>(design.CurrentPiece);
}

void show(const UndoHistory& h)
{
    if (h.levelShown)
        h.levelShown(h.UndoLevel);
}

} // namespace

bool PushUndoSnapshot(const Design& design, UndoHistory& h)
{
    const int current = std::clamp(design.CurrentPiece, 0, Capacity::Pieces);
    const int level = std::clamp<int>(h.UndoLevel, 0, Capacity::UndoLevels);
    if (sameForUndo(h.Levels[slotOf(h, level)][current], design.Pieces[current])) {
        show(h);
        return false;
    }
    int next = level + 1;
    if (next > Capacity::UndoLevels) {
        // Drop the oldest level: level 2 becomes level 1 and so on, and the new level
        // takes the slot the dropped one leaves.
        h.Oldest = static_cast<int16_t>((h.Oldest + 1) % Capacity::UndoLevels);
        next = Capacity::UndoLevels;
    }
    h.UndoLevel = static_cast<int16_t>(next);
    storeLevel(design, h, next);
    show(h);
    return true;
}

bool UndoLastEdit(Design& design, UndoHistory& h)
{
    if (h.UndoLevel < 1)
        return false;
    const int level = std::min<int>(h.UndoLevel, Capacity::UndoLevels);
    const int slot = slotOf(h, level);
    const int n = std::clamp<int>(h.UndoPieceCounts[slot], 0, Capacity::Pieces);
    std::copy_n(h.Levels[slot].begin() + 1, n, design.Pieces.begin() + 1);
    design.PieceCount = n;
    design.CurrentPiece = std::clamp<int>(h.UndoCurrentPieces[slot], 0, n);
    h.UndoLevel = static_cast<int16_t>(level - 1);
    show(h);
    return true;
}

void StartUndoHistory(const Design& design, UndoHistory& h)
{
    h.UndoLevel = 1;
    storeLevel(design, h, 1);
    show(h);
}
