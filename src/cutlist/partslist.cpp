// The parts list: sorting the pieces and numbering runs of equal material and length.
#include "cutlist/partslist.h"

#include <utility>

namespace {

bool comesLater(const PieceRecord& a, const PieceRecord& b)
{
    return a.MaterialIndex > b.MaterialIndex || (a.MaterialIndex == b.MaterialIndex && a.Length > b.Length);
}

// The exchange sort over all ordered pairs the parts list has always used. Its order of
// pieces with equal material and length decides which one heads a row and which piece
// numbers they get, and the cutting plan and the saved snapshots follow those numbers,
// so a faster sort with another order of equal pieces would change what users see.
void exchangeSort(Design& design)
{
    const int32_t n = design.PieceCount;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = 1; j <= n; ++j)
            if (comesLater(design.Pieces[i], design.Pieces[j]))
                std::swap(design.Pieces[i], design.Pieces[j]);
}

void numberRows(Design& design, PartsListTable& parts)
{
    parts.PartsListCount = 1;
    parts.PartsList[1] = design.Pieces[1];
    design.Pieces[1].PartsRow = 1;
    parts.PartsListCounts[1] = 1;
    for (int32_t j = 2; j <= design.PieceCount; ++j) {
        const int16_t r = parts.PartsListCount;
        PieceRecord& p = design.Pieces[j];
        // Exact float equality: lengths that differ by any amount are different parts.
        if (p.MaterialIndex == parts.PartsList[r].MaterialIndex && p.Length == parts.PartsList[r].Length) {
            ++parts.PartsListCounts[r];
            p.PartsRow = r;
        } else {
            parts.PartsListCount = static_cast<int16_t>(r + 1);
            parts.PartsList[r + 1] = p;
            p.PartsRow = static_cast<int16_t>(r + 1);
            parts.PartsListCounts[r + 1] = 1;
        }
    }
}

} // namespace

bool BuildPartsList(Design& design, PartsListTable& parts)
{
    if (design.PieceCount <= 0)
        return false;
    for (int32_t i = 1; i <= design.PieceCount; ++i)
        design.Pieces[i].SortMark = i == design.CurrentPiece ? FlagTrue : FlagFalse;
    exchangeSort(design);
    for (int32_t i = 1; i <= design.PieceCount; ++i)
        if (design.Pieces[i].SortMark == FlagTrue)
            design.CurrentPiece = i;
    numberRows(design, parts);
    return true;
}
