// The cutting plan: bars, counts and costs for small designs, and the pieces that no
// stock length can take.
#include "cutlist/cuttingplan.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {

using Lengths = std::vector<float>;

// The lengths on each bar, in the order they were laid.
std::vector<Lengths> barLengths(const Design& d, const CuttingPlan& plan)
{
    std::vector<Lengths> out;
    for (const StockBar& bar : plan.bars) {
        Lengths l;
        // A bar holds piece numbers, not lengths, and these index Pieces directly. Slot 0 of
        // Pieces is not a piece: the fixture fills from 1.
        for (int32_t n : bar.pieces)
            l.push_back(d.Pieces[n].Length);
        out.push_back(l);
    }
    return out;
}

// Every piece is either on exactly one bar or set aside, never both, never twice.
void expectEveryPieceOnce(const Design& d, const CuttingPlan& plan)
{
    // One slot more than there are pieces, because they are numbered from 1. Slot 0 is not
    // checked.
    std::vector<int> seen(d.PieceCount + 1, 0);
    for (const StockBar& bar : plan.bars)
        for (int32_t n : bar.pieces)
            ++seen[n];
    // Set-aside pieces go into the same tally as the laid ones, so a piece that is both on a bar
    // and set aside reads 2, and one the plan lost reads 0.
    for (const UnfittedPiece& u : plan.unfitted)
        ++seen[u.piece];
    for (int32_t n = 1; n <= d.PieceCount; ++n)
        EXPECT_EQ(seen[n], 1) << "piece " << n;
}

// One design and the plan expected of it. The bars stand in plan order over all materials;
// barsPerGroup has one count for each material group, in the order the pieces bring the materials
// up, not in table order. Unfitted lengths keep piece order.
struct PlanCase {
    const char* name;
    std::unique_ptr<Design> design;
    std::vector<Lengths> bars;
    std::vector<int32_t> barsPerGroup;
    double total;
    Lengths unfitted;
};

std::vector<PlanCase> planCases()
{
    // Filled by push_back because the unique_ptr makes PlanCase move-only; an initializer list
    // would have to copy its elements.
    std::vector<PlanCase> c;
    // 1000 + 900 = 1900 is over 1820, so 900 has to go elsewhere, yet the shorter 820 behind it
    // still fills the first bar to exactly 1820. Two bars at 398 cost 796.
    c.push_back({"exact fit: 1000 and 820 fill one 1820 bar, 900 takes a second",
                 makePlanDesign({{"2x4", 1820, 398}}, {{0, 1000}, {0, 900}, {0, 820}}),
                 {{1000, 820}, {900}}, {2}, 796, {}});
    // 3 x 605 = 1815 leaves 5. Two cuts of 3 between the pieces would already need 6 and push the
    // third piece to another bar.
    c.push_back({"no saw allowance: three 605 on one 1820 bar",
                 makePlanDesign({{"1x4", 1820, 250}}, {{0, 605}, {0, 605}, {0, 605}}),
                 {{605, 605, 605}}, {1}, 250, {}});
    // 700 + 650 leaves 470, too little for even the 500, and 600 + 600 + 550 leaves 70, so 500
    // opens a third bar. 700 + 600 + 500 and 650 + 600 + 550 are 1800 each and would fit two bars:
    // the plan does not look for the fewest bars.
    c.push_back({"longest first needs three bars where two would do",
                 makePlanDesign({{"2x4", 1820, 100}}, {{0, 700}, {0, 650}, {0, 600}, {0, 600}, {0, 550}, {0, 500}}),
                 {{700, 650}, {600, 600, 550}, {500}}, {3}, 300, {}});
    c.push_back({"a piece as long as its stock fills a bar alone",
                 makePlanDesign({{"2x4", 1820, 398}}, {{0, 1820}, {0, 10}}),
                 {{1820}, {10}}, {2}, 796, {}});
    // The first bar has 1820 - 1200 = 620 left, room for 400 + 200, but that wood is of the other
    // material. The total is one bar of each: 250 + 398 = 648.
    c.push_back({"two materials: the second starts on a new bar although the first has room",
                 makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250}},
                                {{1, 900}, {1, 300}, {0, 400}, {0, 200}}),
                 {{900, 300}, {400, 200}}, {1, 1}, 648, {}});
    // Setting 2000 aside neither costs a bar nor ends its group: 900 still gets the group's one
    // bar.
    c.push_back({"over-length piece set aside, the rest of its material and the next planned",
                 makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250}},
                                {{1, 2000}, {1, 900}, {0, 1820}}),
                 {{900}, {1820}}, {1, 1}, 648, {2000}});
    // Even the piece of length 0 is set aside, although 0 is not longer than 0. The group stays in
    // the plan with a count of 0, and its price of 500 does not reach the total.
    c.push_back({"stock length 0: every piece of it set aside, no bar, no cost",
                 makePlanDesign({{"2x4", 1820, 398}, {"none", 0, 500}}, {{1, 300}, {1, 0}, {0, 600}}),
                 {{600}}, {0, 1}, 398, {300, 0}});
    // 1821.5 lies midway between 1821 and 1822 and goes to the even 1822, which is just 1000 +
    // 822. Cutting off the decimals would give 1821 and a second bar.
    c.push_back({"stock length halves to even: 1821.5 holds 1000 + 822",
                 makePlanDesign({{"2x4", 1821.5, 400}}, {{0, 1000}, {0, 822}}),
                 {{1000, 822}}, {1}, 400, {}});
    // Here the even neighbour is the lower one, 1820. The piece keeps its decimals, so 1820.5 is
    // too long for stock of its own nominal length.
    c.push_back({"stock length halves to even: 1820.5 cannot hold 1820.5",
                 makePlanDesign({{"2x4", 1820.5, 400}}, {{0, 1820.5f}}),
                 {}, {0}, 0, {1820.5f}});
    // 40000 is above 32767, the most a signed 16-bit number holds, and the two 20000 pieces reach
    // it exactly. The piece of 1 then needs a second bar: 2 x 9000 = 18000.
    c.push_back({"stock beyond 16 bits", makePlanDesign({{"rail", 40000, 9000}}, {{0, 20000}, {0, 20000}, {0, 1}}),
                 {{20000, 20000}, {1}}, {2}, 18000, {}});
    // 32 pieces of 10 take only 320 of the bar, so the count alone is tested. Lengths(32, 10)
    // needs its parentheses: braces would make a list of the two lengths 32 and 10.
    c.push_back({"more than 30 pieces on one bar",
                 makePlanDesign({{"2x4", 1820, 398}}, {{0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
                                                     {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
                                                     {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
                                                     {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
                                                     {0, 10}, {0, 10}, {0, 10}, {0, 10}}),
                 {Lengths(32, 10)}, {1}, 398, {}});
    return c;
}

} // namespace

TEST(CuttingPlan, BarsCountsAndCosts)
{
    for (const PlanCase& c : planCases()) {
        SCOPED_TRACE(c.name);
        const CuttingPlan plan = makeCuttingPlan(*c.design);
        EXPECT_EQ(barLengths(*c.design, plan), c.bars);
        std::vector<int32_t> perGroup;
        for (const MaterialGroup& g : plan.groups) {
            perGroup.push_back(g.barsUsed);
            EXPECT_DOUBLE_EQ(g.cost, g.barsUsed * g.unitPrice);
        }
        EXPECT_EQ(perGroup, c.barsPerGroup);
        EXPECT_DOUBLE_EQ(plan.total, c.total);
        Lengths unfitted;
        for (const UnfittedPiece& u : plan.unfitted)
            unfitted.push_back(u.length);
        EXPECT_EQ(unfitted, c.unfitted);
        expectEveryPieceOnce(*c.design, plan);
        // Bar numbers start at 1 and run on through all groups; they do not start again with the
        // next material.
        for (size_t k = 0; k < plan.bars.size(); ++k)
            EXPECT_EQ(plan.bars[k].number, static_cast<int32_t>(k + 1));
    }
}

TEST(CuttingPlan, RowsFollowMaterialAndLengthGroupsFollowMaterial)
{
    // Piece 3 differs from pieces 1 and 2 in length only, so it begins a new row within the same
    // group. Pieces 4 and 5 begin both a row and a group.
    auto d = makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250}},
                            {{1, 600}, {1, 600}, {1, 400}, {0, 600}, {0, 600}});
    const CuttingPlan plan = makeCuttingPlan(*d);
    // Both lists are indexed by piece number, so the leading 0 is the unused slot 0.
    EXPECT_EQ(plan.rows, (std::vector<int32_t>{0, 1, 1, 2, 3, 3}));
    EXPECT_EQ(plan.groupOf, (std::vector<int32_t>{0, 1, 1, 1, 2, 2}));
    ASSERT_EQ(plan.bars.size(), 2u);
    EXPECT_TRUE(plan.bars[0].firstOfGroup);
    EXPECT_TRUE(plan.bars[1].firstOfGroup);
    // The group number goes into PartsRow, the field that BuildPartsList fills with the row
    // number. Pieces 3 and 4 show which of the two was written: their rows are 2 and 3, their
    // groups 1 and 2.
    writeGroupNumbers(*d, plan);
    EXPECT_EQ(d->Pieces[3].PartsRow, 1);
    EXPECT_EQ(d->Pieces[4].PartsRow, 2);
}

TEST(CuttingPlan, UnfittedPieceCarriesItsRowAndMaterial)
{
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {{0, 2400}, {0, 1000}, {0, 500}});
    const CuttingPlan plan = makeCuttingPlan(*d);
    ASSERT_EQ(plan.unfitted.size(), 1u);
    EXPECT_EQ(plan.unfitted[0].piece, 1);
    EXPECT_EQ(plan.unfitted[0].row, 1);
    EXPECT_EQ(plan.unfitted[0].material, 0);
    // 1000 + 500 share one bar. The piece set aside adds none to its group.
    EXPECT_EQ(plan.groups[0].barsUsed, 1);
}

TEST(CuttingPlan, ScaleReferenceIsTheLongestStockOr2000)
{
    // Neither a stock length of 0 nor a negative one is used as the reference; both give 2000.
    EXPECT_DOUBLE_EQ(makeCuttingPlan(*makePlanDesign({{"a", 1820, 1}, {"b", 3640, 1}}, {{0, 1}, {1, 1}})).largestStock, 3640);
    EXPECT_DOUBLE_EQ(makeCuttingPlan(*makePlanDesign({{"a", 0, 1}}, {{0, 1}})).largestStock, 2000);
    EXPECT_DOUBLE_EQ(makeCuttingPlan(*makePlanDesign({{"a", -5, 1}}, {{0, 1}})).largestStock, 2000);
}

TEST(CuttingPlan, MaterialIndexOutsideTheTableReadsAsEmptyMaterial)
{
    // Neither index names the one material filled in. Both pieces are set aside like pieces of a
    // stock length 0, so a bad index costs no bar and stops nothing.
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {{-3, 100}, {999, 100}});
    const CuttingPlan plan = makeCuttingPlan(*d);
    EXPECT_TRUE(plan.bars.empty());
    EXPECT_EQ(plan.unfitted.size(), 2u);
}

TEST(CuttingPlan, EmptyDesignHasNoBars)
{
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {});
    const CuttingPlan plan = makeCuttingPlan(*d);
    EXPECT_TRUE(plan.bars.empty());
    // Groups come from the pieces, not from the material table: the design has a material but no
    // group.
    EXPECT_TRUE(plan.groups.empty());
    EXPECT_EQ(plan.total, 0);
}
