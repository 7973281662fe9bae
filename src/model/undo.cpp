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

void storeLevel(const Design& design, UndoHistory& h, int level)
{
    const int n = std::clamp(design.PieceCount, 0, Capacity::Pieces);
    std::copy_n(design.Pieces.begin() + 1, n, h.Levels[level].begin() + 1);
    h.UndoPieceCounts[level] = static_cast<int16_t>(n);
    h.UndoCurrentPieces[level] = static_cast<int16_t>(design.CurrentPiece);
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
    if (sameForUndo(h.Levels[level][current], design.Pieces[current])) {
        show(h);
        return false;
    }
    int next = level + 1;
    if (next > Capacity::UndoLevels) {
        // Drop the oldest level: each level k takes level k + 1's pieces, count and current piece.
        for (int k = 2; k <= Capacity::UndoLevels; ++k) {
            std::copy_n(h.Levels[k].begin() + 1, h.UndoPieceCounts[k], h.Levels[k - 1].begin() + 1);
            h.UndoPieceCounts[k - 1] = h.UndoPieceCounts[k];
            h.UndoCurrentPieces[k - 1] = h.UndoCurrentPieces[k];
        }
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
    const int n = std::clamp<int>(h.UndoPieceCounts[level], 0, Capacity::Pieces);
    std::copy_n(h.Levels[level].begin() + 1, n, design.Pieces.begin() + 1);
    design.PieceCount = n;
    design.CurrentPiece = std::clamp<int>(h.UndoCurrentPieces[level], 0, n);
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
