// The cost table's texts: the rows and the total in both editions,
// the list of pieces set aside, and the label sizes of the pieces on a bar.
#include "cutlist/barpanel.h"
#include "cutlist/alignright.h"
#include "cutlist/costtable.h"
#include "language_scope.h"
#include "plan_fixture.h"

#include <gtest/gtest.h>

TEST(CostTable, RowsAndTotalInBothEditions)
{
    // The pieces total 2720 mm against a stock of 1820, so one bar cannot hold them and two can: 2
    // * 398 = 796, the sum both editions must show.
    auto d = makePlanDesign({{"2x4", 1820, 398}}, {{0, 1000}, {0, 900}, {0, 820}});
    const CuttingPlan plan = makeCuttingPlan(*d);
    {
        // This scope ends with its block, before the English one below is made, so the two
        // languages never overlap.
        LanguageScope jp;
        EXPECT_EQ(costTableRow(*d, plan.groups[0], true),
                  QStringLiteral("[") + QString(10, QChar(0x3000)) + QStringLiteral("２ｘ４]")
                      + QString(3, QChar(0x3000)) + QStringLiteral("　３９８ * ") + QString(3, QChar(0x3000))
                      + QStringLiteral("２ = ") + QString(6, QChar(0x3000)) + QStringLiteral("７９６"));
        EXPECT_TRUE(costTableTotal(plan.total, CostTableUse::Window, true).endsWith(QStringLiteral("材料代合計　７９６")));
    }
    LanguageScope en(LanguageScope::English);
    const QString row = costTableRow(*d, plan.groups[0], false);
    // Each column is padded on the left to a fixed width: 22 blanks and "2x4" make 25 characters,
    // 13 blanks and "796.00" make 19.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    EXPECT_EQ(row, QStringLiteral("[") + blanks(22) + QStringLiteral("2x4]") + blanks(7) + QStringLiteral("398.00 * ")
                       + blanks(5) + QStringLiteral("2 = ") + blanks(13) + QStringLiteral("796.00"));
    // Trimming leaves the padding untested; the two uses still differ by the blanks before "Yen",
    // two in the window and one on paper.
    EXPECT_EQ(costTableTotal(plan.total, CostTableUse::Window, false).trimmed(),
              QStringLiteral("Total material cost  Yen 796.00"));
    EXPECT_EQ(costTableTotal(plan.total, CostTableUse::Printout, false).trimmed(),
              QStringLiteral("Total material cost Yen 796.00"));
}

TEST(CostTable, PiecesSetAsideAreListedByRowNameAndLength)
{
    LanguageScope en(LanguageScope::English);
    // Only 2400.5 exceeds the stock of 1820, so the 900 piece must stay off the list. The blanks
    // around the name must not reach the line.
    auto d = makePlanDesign({{" 2x4 ", 1820, 398}}, {{0, 2400.5f}, {0, 900}});
    const QStringList lines = unfittedPieceLines(*d, makeCuttingPlan(*d));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], QStringLiteral(" (1) 2x4  2400.5mm"));
}

TEST(PieceLabel, SizeFollowsTheShareOfTheStock)
{
    struct Case { const char* name; float length; bool thin; int points; };
    // Of 1820, 30 % is 546, 10 % is 182 and 6 % is 109.2. The thin bar's piece has a 55 % share
    // yet stays at 10 points. The float nearest 109.2 lies slightly below it, so comparing it in
    // double precision could wrongly give 6.
    const Case cases[] = {
        {"30 % or more", 546, false, 12},  {"just under 30 %", 545, false, 10}, {"thin bar", 1000, true, 10},
        {"just under 10 %", 181, false, 8}, {"just under 6 %", 109, false, 6},  {"exactly 6 %", 109.2f, false, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pieceLabelPointSize(c.length, 1820, c.thin), c.points);
    }
}
