// The colour number of a parts-list row: the one rule by which every view and printout
// finds a piece's colour in the 200-entry colour table.
#pragma once

#include "capacities.h"

// Rows 1..200 are their own colour numbers; rows beyond the table repeat from 1 (201 is
// 1 again), so a design with more parts than colours still shows every piece coloured.
// A row below 1 (a piece never numbered) is 0, the table's unused entry.
constexpr int partColourNumber(int row)
{
    if (row < 1)
        return 0;
    return (row - 1) % Capacity::Colours + 1;
}
