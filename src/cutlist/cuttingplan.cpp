// The cutting plan on growable tables: no limit on pieces per bar, groups or bars.
#include "cuttingplan.h"

#include "model/editcommands.h"
#include "platform/numbers.h"

#include <cmath>

namespace {

// Lengths beyond 2^53 mm lose whole millimetres in a double; nothing real comes near.
constexpr long long LongestStock = 1LL << 53;

int64_t wholeStockLength(double stockLength)
{
    // When the conversion yields no number the stock length counts as 0, and layGroup then sets
    // aside all pieces of that group.
    const auto whole = toIntHalfEven(stockLength, 0, LongestStock);
    return whole ? *whole : 0;
}

// Each piece is compared with the one before it, so equal pieces share a row only when they are
// neighbours. Lengths 900, 900, 600, 900 of one material give rows 1, 1, 2, 3. Pieces count from 1
// and element 0 stays unused.
std::vector<int32_t> numberRows(const Design& design)
{
    std::vector<int32_t> rows(static_cast<size_t>(design.PieceCount) + 1, 0);
    for (int32_t n = 1; n <= design.PieceCount; ++n) {
        const PieceRecord& p = design.Pieces[n];
        const PieceRecord& before = design.Pieces[n - 1];
        const bool sameRow = n > 1 && p.MaterialIndex == before.MaterialIndex && p.Length == before.Length;
        rows[n] = n == 1 ? 1 : rows[n - 1] + (sameRow ? 0 : 1);
    }
    return rows;
}

// A group is an unbroken run of pieces of one material: materials 2, 2, 5, 2 give groups 1, 1, 2,
// 3. layGroup relies on this run when it walks pieceCount pieces from firstPiece.
void formGroups(const Design& design, CuttingPlan& plan)
{
    plan.groupOf.assign(static_cast<size_t>(design.PieceCount) + 1, 0);
    for (int32_t n = 1; n <= design.PieceCount; ++n) {
        const PieceRecord& p = design.Pieces[n];
        // The test for an empty list comes first, so piece 1 opens a group without being compared
        // with the unused element 0.
        if (plan.groups.empty() || p.MaterialIndex != design.Pieces[n - 1].MaterialIndex) {
            const MaterialRecord& m = pieceMaterial(design, p);
            MaterialGroup g;
            g.material = p.MaterialIndex;
            g.firstPiece = n;
            g.stockLength = wholeStockLength(m.StockLength);
            g.unitPrice = m.UnitPrice;
            plan.groups.push_back(g);
        }
        ++plan.groups.back().pieceCount;
        plan.groupOf[n] = static_cast<int32_t>(plan.groups.size());
    }
}

// One scale serves the bars of all materials, so the longest stock in use sets it. The printout
// divides by this value, which is why it must not be 0.
double largestStock(const Design& design)
{
    double largest = 0;
    for (int32_t n = 1; n <= design.PieceCount; ++n)
        largest = std::max(largest, pieceMaterial(design, design.Pieces[n]).StockLength);
    // A scale needs a positive, finite reference; without one the bars are drawn on 2000 mm.
    return largest > 0 && std::isfinite(largest) ? largest : 2000;
}

// Bars for one group. Pieces that cannot fit even an empty bar are set aside first, so
// every bar opened takes at least one piece and the loop ends.
void layGroup(const Design& design, int32_t g, CuttingPlan& plan)
{
    MaterialGroup& group = plan.groups[g - 1];
    const float stock = static_cast<float>(group.stockLength);
    std::vector<int32_t> waiting;
    for (int32_t n = group.firstPiece; n < group.firstPiece + group.pieceCount; ++n) {
        const float length = design.Pieces[n].Length;
        // A piece exactly as long as the stock fits. A length that is no number fails the
        // comparison and is set aside too; the last field below tells a missing stock length from
        // a piece that is too long.
        if (group.stockLength > 0 && length <= stock)
            waiting.push_back(n);
        else
            plan.unfitted.push_back({n, plan.rows[n], group.material, length, group.stockLength <= 0});
    }
    while (!waiting.empty()) {
        StockBar bar;
        bar.number = static_cast<int32_t>(plan.bars.size()) + 1;
        bar.group = g;
        bar.firstOfGroup = group.barsUsed == 0;
        float remaining = stock;
        std::vector<int32_t> still;
        // Each bar takes, in piece order, whatever still fits. With stock 1820 and pieces 1000,
        // 900, 800, the first bar takes 1000, passes over 900 and takes 800, leaving 20; the
        // second bar takes 900.
        for (int32_t n : waiting) {
            const float length = design.Pieces[n].Length;
            if (length <= remaining) {
                bar.pieces.push_back(n);
                remaining -= length;
            } else {
                still.push_back(n);
            }
        }
        plan.bars.push_back(std::move(bar));
        ++group.barsUsed;
        waiting.swap(still);
    }
    // Whole bars are charged, whatever is left over: 3 bars at 500 cost 1500.
    group.cost = group.barsUsed * group.unitPrice;
}

} // namespace

const MaterialRecord& pieceMaterial(const Design& design, const PieceRecord& piece)
{
    return materialOrEmpty(design, piece.MaterialIndex);
}

CuttingPlan makeCuttingPlan(const Design& design)
{
    CuttingPlan plan;
    // Rows and groups must be ready before layGroup runs, as it copies row numbers into the
    // unfitted pieces and reads each group's range and stock length.
    plan.rows = numberRows(design);
    formGroups(design, plan);
    plan.largestStock = largestStock(design);
    for (int32_t g = 1; g <= static_cast<int32_t>(plan.groups.size()); ++g) {
        layGroup(design, g, plan);
        plan.total += plan.groups[g - 1].cost;
    }
    return plan;
}

void writeGroupNumbers(Design& design, const CuttingPlan& plan)
{
    // Kept apart from makeCuttingPlan, which leaves the design unchanged; PrintCuttingList calls
    // this after a printer is chosen, so a cancel alters no piece. The second bound stops at the
    // plan's end if the design has gained pieces since.
    for (int32_t n = 1; n <= design.PieceCount && n < static_cast<int32_t>(plan.groupOf.size()); ++n)
        design.Pieces[n].PartsRow = static_cast<int16_t>(plan.groupOf[n]);
}
