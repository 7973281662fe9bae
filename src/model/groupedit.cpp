// Repeated copy and group move of the selected pieces.
#include "groupedit.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double fieldNumber(const QString& text)
{
    const double v = leadingNumber(text);
    return std::isfinite(v) ? v : 0.0;
}

struct Position {
    double x, y, z;
};

// One axis of a mirrored copy. The copy faces the selection across the plane at
// min + d/2 (d > 0) or max + d/2 (d < 0); on an axis without distance it stays put.
double mirrored(double p, double extent, double d, double min, double max)
{
    if (d > 0)
        return 2 * min + d - p - extent;
    if (d < 0)
        return 2 * max + d - p - extent;
    return p;
}

int selectedCount(const Design& design)
{
    int n = 0;
    for (int j = 1; j <= design.PieceCount; ++j)
        n += isSelected(design.Pieces[j]) ? 1 : 0;
    return n;
}

} // namespace

GroupDistances distancesFromFields(const std::array<QString, DistanceFieldCount>& f)
{
    return {fieldNumber(f[FieldRight]) - fieldNumber(f[FieldLeft]), fieldNumber(f[FieldDown]) - fieldNumber(f[FieldUp]),
            fieldNumber(f[FieldFront]) - fieldNumber(f[FieldBack])};
}

double repetitionsFromText(const QString& text)
{
    const double v = leadingNumber(text);
    if (std::isnan(v) || v < 1)
        return 0;
    return std::floor(v);
}

SelectionBox selectionBoxOf(Design& design)
{
    SelectionBox box;
    for (int j = 1; j <= design.PieceCount; ++j) {
        const PieceRecord& p = design.Pieces[j];
        if (!isSelected(p))
            continue;
        PieceGeometry g;
        GetPieceGeometry(design, j, p.Orientation, g);
        const double lo[3] = {p.X, p.Y, p.Z};
        const double hi[3] = {p.X + g.TopWidth, p.Y + g.Height, p.Z + g.Depth};
        // The box starts from the first selected piece, so a selection lying wholly at
        // negative coordinates gets its true maxima (a start at 0 would mirror it to the
        // wrong side).
        if (box.empty) {
            box = {false, lo[0], hi[0], lo[1], hi[1], lo[2], hi[2]};
            continue;
        }
        box.minX = std::min(box.minX, lo[0]);
        box.maxX = std::max(box.maxX, hi[0]);
        box.minY = std::min(box.minY, lo[1]);
        box.maxY = std::max(box.maxY, hi[1]);
        box.minZ = std::min(box.minZ, lo[2]);
        box.maxZ = std::max(box.maxZ, hi[2]);
    }
    return box;
}

GroupEditOutcome RepeatCopy(Design& design, UndoHistory& history, const GroupDistances& d, double repetitions,
                            bool mirror, SelectionBox* boxOut)
{
    const int m = design.PieceCount; // copies made now are not copied again
    const int perRepetition = selectedCount(design);
    const double reps = repetitions >= 1 ? std::floor(repetitions) : 0.0; // NaN gives 0 too
    // Checked in floating point before any loop, so a huge count neither runs for long
    // nor overflows a counter.
    if (perRepetition > 0 && reps * perRepetition > Capacity::Pieces - m)
        return GroupEditOutcome::PieceLimit;

    const SelectionBox box = selectionBoxOf(design);
    const int lastRepetition = perRepetition > 0 ? static_cast<int>(reps) : 0;
    std::vector<std::pair<int, Position>> copies;
    for (int k = 1; k <= lastRepetition; ++k) {
        for (int j = 1; j <= m; ++j) {
            const PieceRecord& p = design.Pieces[j];
            if (!isSelected(p))
                continue;
            Position at{p.X + k * d.dX, p.Y + k * d.dY, p.Z + k * d.dZ};
            if (mirror) {
                PieceGeometry g;
                GetPieceGeometry(design, j, p.Orientation, g);
                at = {mirrored(p.X, g.TopWidth, d.dX, box.minX, box.maxX), mirrored(p.Y, g.Height, d.dY, box.minY, box.maxY),
                      mirrored(p.Z, g.Depth, d.dZ, box.minZ, box.maxZ)};
            }
            if (!inDesignRange(at.x) || !inDesignRange(at.y) || !inDesignRange(at.z))
                return GroupEditOutcome::OutOfRange;
            copies.emplace_back(j, at);
        }
    }

    PushUndoSnapshot(design, history);
    if (boxOut && !box.empty)
        *boxOut = box;
    int n = m;
    for (const auto& [j, at] : copies) {
        ++n;
        const PieceRecord& src = design.Pieces[j];
        PieceRecord& c = design.Pieces[n];
        // Only these fields are written; the others, the corner values among them, keep
        // what the entry held before.
        c.Orientation = src.Orientation;
        c.Length = src.Length;
        c.MaterialIndex = src.MaterialIndex;
        c.X = at.x;
        c.Y = at.y;
        c.Z = at.z;
        c.Selected = FlagFalse;
        c.Deleted = 0;
        c.Shown = FlagTrue;
    }
    design.PieceCount = n;
    return GroupEditOutcome::Done;
}

GroupEditOutcome MoveSelection(Design& design, UndoHistory& history, const GroupDistances& d)
{
    for (int j = 1; j <= design.PieceCount; ++j) {
        const PieceRecord& p = design.Pieces[j];
        if (isSelected(p) && !(inDesignRange(p.X + d.dX) && inDesignRange(p.Y + d.dY) && inDesignRange(p.Z + d.dZ)))
            return GroupEditOutcome::OutOfRange;
    }
    PushUndoSnapshot(design, history);
    for (int j = 1; j <= design.PieceCount; ++j) {
        PieceRecord& p = design.Pieces[j];
        if (!isSelected(p))
            continue;
        p.X += d.dX;
        p.Y += d.dY;
        p.Z += d.dZ;
    }
    return GroupEditOutcome::Done;
}
