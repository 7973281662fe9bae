// Selection procedures over the piece meshes' marks.
#include "selection.h"

#include <algorithm>

namespace {

// The clamp keeps every loop index inside Pieces, whose entry 0 is not visited; a count of 0 or
// below means no pass at all.
int liveCount(const Design& d) { return std::clamp(d.PieceCount, 0, Capacity::Pieces); }

bool hasMesh(const Design& d, int piece) { return d.Pieces[piece].Shown != 0; }

} // namespace

bool markCurrentPiece(Design& design, PieceMeshMarks& meshes, const std::function<void()>& atCurrent)
{
    bool found = false;
    for (int i = 1; i <= liveCount(design); ++i) {
        if (!hasMesh(design, i))
            continue;
        if (i == design.CurrentPiece) {
            // 1 - mark turns 0 into 1 and 1 into 0, so a second call unmarks the piece, yet it is
            // tinted and selected either way.
            meshes.setMark(i, static_cast<int16_t>(1 - meshes.mark(i)));
            meshes.setTint(i, MeshTint::Current);
            design.Pieces[i].Selected = FlagTrue;
            found = true;
            // The default callback is empty, and calling an empty std::function would throw.
            if (atCurrent)
                atCurrent();
        } else {
            meshes.setMark(i, 0);
            meshes.setTint(i, MeshTint::Wood);
        }
    }
    return found;
}

std::optional<int> takePickedPiece(Design& design, PieceMeshMarks& meshes)
{
    const int previous = design.CurrentPiece;
    for (int i = 1; i <= liveCount(design); ++i) {
        // Cleared before the mesh test, so hidden pieces lose their flag too, unlike in
        // takeMarkedSelection.
        design.Pieces[i].Selected = FlagFalse;
        if (!hasMesh(design, i))
            continue;
        // The highest marked number wins: with 3 current and both 3 and 7 marked, CurrentPiece
        // ends as 7.
        if (meshes.mark(i) == 1)
            design.CurrentPiece = i;
        else
            meshes.setTint(i, MeshTint::Wood);
    }
    // Also true when no mesh is marked, since CurrentPiece was then never assigned.
    if (design.CurrentPiece == previous)
        return std::nullopt;
    design.Pieces[design.CurrentPiece].Selected = FlagTrue;
    return design.CurrentPiece;
}

std::optional<int> takeMarkedSelection(Design& design, PieceMeshMarks& meshes)
{
    std::optional<int> last;
    for (int i = 1; i <= liveCount(design); ++i)
        if (hasMesh(design, i))
            meshes.setTint(i, MeshTint::Selected);
    for (int i = 1; i <= liveCount(design); ++i) {
        if (!hasMesh(design, i))
            continue;
        if (meshes.mark(i) == 1) {
            // Overwritten at each marked piece in rising order; without a mark CurrentPiece keeps
            // its old value.
            design.CurrentPiece = i;
            design.Pieces[i].Selected = FlagTrue;
            last = i;
        } else {
            design.Pieces[i].Selected = FlagFalse;
            meshes.setTint(i, MeshTint::Wood);
        }
    }
    return last;
}

void markAllPieces(Design& design, PieceMeshMarks& meshes)
{
    // CurrentPiece stays as it was.
    for (int i = 1; i <= liveCount(design); ++i) {
        if (!hasMesh(design, i))
            continue;
        meshes.setMark(i, 1);
        design.Pieces[i].Selected = FlagTrue;
        meshes.setTint(i, MeshTint::Selected);
    }
}
