// Edits of the whole selection at once: the repeated copy (optionally as a mirror image
// facing the selection) and the group move, both by typed distances.
#pragma once

#include "design.h"
#include "undo.h"

#include <QString>
#include <array>

// The six distance fields of both dialogs, in the order of their controls:
// up, down, left, right, back, front.
enum DistanceField { FieldUp = 0, FieldDown, FieldLeft, FieldRight, FieldBack, FieldFront, DistanceFieldCount };

struct GroupDistances {
    double dX = 0; // right minus left
    double dY = 0; // down minus up (Y grows downwards in the front view)
    double dZ = 0; // front minus back (Z grows towards the front)
};

// Each field is read as the number at its start (a sign is kept); a field without a
// number, or one too large to be a number, counts as 0.
GroupDistances distancesFromFields(const std::array<QString, DistanceFieldCount>& fields);

// How many repetitions the repeat-count text asks for: k = 1, 2, ... while k is not
// above its number, so "2.5" gives 2 and "0", "-3" or "x" give 0. Very large counts
// stay large here; the copy refuses them against the piece limit.
double repetitionsFromText(const QString& text);

// The box of the selected pieces: X from the smallest X to the largest X + TopWidth,
// Y to the largest Y + Height, Z to the largest Z + Depth.
struct SelectionBox {
    bool empty = true; // no piece selected
    double minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};
SelectionBox selectionBoxOf(Design& design);

enum class GroupEditOutcome {
    Done,          // the design was changed (or there was nothing to change)
    PieceLimit,    // the copies would pass the piece limit; nothing changed
    OutOfRange,    // a position would leave the design range; nothing changed
};

// Copies every selected piece `repetitions` times (repetitions below 1 make none).
// Without `mirror` the k-th copy lies k distances away; with it every copy lies
// reflected about the plane between the selection's outer side and the copy's outer
// side, the same for each repetition. Copies are unselected and shown and take only
// orientation, length and material from their source. The undo snapshot comes first,
// after the limit check. `box` receives the selection's box when given.
GroupEditOutcome RepeatCopy(Design& design, UndoHistory& history, const GroupDistances& d, double repetitions,
                            bool mirror, SelectionBox* box = nullptr);

// Moves every selected piece by the distances, after an undo snapshot.
GroupEditOutcome MoveSelection(Design& design, UndoHistory& history, const GroupDistances& d);
