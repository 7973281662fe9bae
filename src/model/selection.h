// The selection as the 3D view shows it: each shown piece's mesh carries a mark (1 picked
// or selected, 0 not) and a tint. These procedures keep CurrentPiece, the pieces'
// Selected flags and the marks in step; a piece whose Shown flag is clear has no mesh
// and is passed over (it keeps its Selected flag).
#pragma once

#include "design.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

enum class MeshTint { Wood, Current, Selected }; // wood colour, red, blue

// The marks and tints of the piece meshes. The 3D view implements it over its meshes.
class PieceMeshMarks {
public:
    virtual ~PieceMeshMarks() = default;
    virtual int16_t mark(int piece) const = 0;
    virtual void setMark(int piece, int16_t mark) = 0;
    virtual void setTint(int piece, MeshTint tint) = 0;
};

// Marks and tints kept in a plain table, for as long as no 3D view keeps them.
class MeshMarkTable : public PieceMeshMarks {
public:
    int16_t mark(int piece) const override { return inRange(piece) ? marks_[piece] : 0; }
    void setMark(int piece, int16_t mark) override
    {
        if (inRange(piece))
            marks_[piece] = mark;
    }
    void setTint(int piece, MeshTint tint) override
    {
        if (inRange(piece))
            tints_[piece] = tint;
    }
    MeshTint tint(int piece) const { return inRange(piece) ? tints_[piece] : MeshTint::Wood; }

private:
    static bool inRange(int piece) { return piece >= 0 && piece <= Capacity::Pieces; }
    std::array<int16_t, Capacity::Pieces + 1> marks_{};
    std::array<MeshTint, Capacity::Pieces + 1> tints_{};
};

// The mesh loop of HighlightCurrentPiece: the current piece's mark toggles, it turns red
// and becomes selected; every other shown piece gets mark 0 and the wood tint.
// `atCurrent` runs when the loop has reached the current piece (the window shows its
// material there). Returns true when the current piece has a mesh.
bool markCurrentPiece(Design& design, PieceMeshMarks& meshes, const std::function<void()>& atCurrent = {});

// The loop of SelectPickedPiece after a plain pick: every Selected flag is cleared and
// the last marked shown piece becomes current. Returns the new current piece when it
// differs from the previous one (it is then selected), nullopt when the pick hit the
// piece that already was current (then no piece stays selected).
std::optional<int> takePickedPiece(Design& design, PieceMeshMarks& meshes);

// The loop of SyncMultiSelection after a Shift pick: marked shown pieces become selected
// (blue), the others unselected (wood); the last marked one becomes current. Returns
// that piece, or nullopt when no piece is marked.
std::optional<int> takeMarkedSelection(Design& design, PieceMeshMarks& meshes);

// SelectAllPieces' loop: every shown piece is marked, selected and blue.
void markAllPieces(Design& design, PieceMeshMarks& meshes);
