// The parts list: the design's pieces sorted and numbered into runs of equal material
// and length, with the number of pieces of each run.
#pragma once

#include "model/design.h"

#include <array>
#include <cstdint>

// Rows 1..PartsListCount; row 0 is not used. Kept until the next build, never saved.
struct PartsListTable {
    // Row r holds a copy of the first piece of its run in the sorted order.
    std::array<PieceRecord, Capacity::Pieces + 1> PartsList{};
    std::array<int16_t, Capacity::Pieces + 1> PartsListCounts{};
    int16_t PartsListCount = 0;
};

// Sorts Pieces 1..PieceCount in place by material index, then by length, both
// descending, numbers the runs of equal material and exactly equal length from 1 into
// `parts` and into every piece's PartsRow, and keeps the current piece current under its
// new number (SortMark carries it through the sort). False for a design without pieces,
// which is left as it was.
bool BuildPartsList(Design& design, PartsListTable& parts);
