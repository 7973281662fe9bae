// The open design: pieces 0..500 (entry 0 is the template of the first added piece),
// the material list 0..201, and the two shared computations on pieces.
#pragma once

#include "capacities.h"
#include "records.h"

#include <array>
#include <cstdint>

struct Design {
    // Entries above PieceCount keep what they last held: add copies Corners from the
    // previous entry and the undo comparison may read leftovers.
    std::array<PieceRecord, Capacity::Pieces + 1> Pieces{};
    int32_t PieceCount = 0;
    int32_t CurrentPiece = 0; // 0 = none, else 1..PieceCount
    std::array<MaterialRecord, Capacity::MaterialSlots> DesignMaterials{};
    int16_t DesignMaterialCount = 0;

    // Lowers the piece count (delete, undo, load) and keeps CurrentPiece within 0..count.
    void setPieceCount(int32_t count);
};

// The material of entry `index`, or an empty record for an index outside the list
// (so a length check never reads past the table).
const MaterialRecord& materialOrEmpty(const Design& design, int index);

// Fills `g` with the extents and corner blocks of piece `piece` laid in `orientation`.
// A negative length is set to 0 in the design first. A material index outside the
// table reads as a zero section; an orientation outside 1..6 leaves the extents as the
// caller's record held them and the corner blocks 0. Always returns 0.
int16_t GetPieceGeometry(Design& design, int32_t piece, int16_t orientation, PieceGeometry& g);

// The box of pieces 1..PieceCount from their geometry. The maxima start at 0 and the
// minima at 9999999, as the windows have always measured: a design lying wholly below 0
// on an axis keeps the maximum 0 there, and an empty design keeps the starting values.
struct DesignBox {
    double MaxX = 0, MaxY = 0, MaxZ = 0;
    double MinX = 9999999, MinY = 9999999, MinZ = 9999999;
    double CenterX = 0, CenterY = 0, CenterZ = 0; // the middle of each extent
};
DesignBox measureDesignBox(Design& design);

// Rewrites OverlapMark of pieces 1..PieceCount: 1 where another piece has exactly the
// same X, Y, Z and orientation, 2 where the length is 0 (which wins). Returns the mark
// of the highest-numbered marked piece, or 0.
int16_t FindOverlaps(Design& design);
