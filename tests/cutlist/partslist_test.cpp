// The parts list: its order, rows and counts, the current piece through the sort, and
// AlignRight's fields in both languages.
#include "cutlist/alignright.h"
#include "cutlist/partslist.h"
#include "model/partcolour.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

// The orientation defaults to 1, since only the test of the row counts varies it.
struct Spec {
    int16_t material;
    float length;
    int16_t orientation = 1;
};

// Pieces 1..n with the given materials and lengths; X holds the original number so a
// test can follow each piece through the sort.
Design designOf(const std::vector<Spec>& specs, int32_t current = 0)
{
    // Pieces are numbered from 1, so the count is raised before the slot is used. PartsRow starts
    // at 77, a value these small lists do not reach, so a row number that the build failed to
    // write stands out. A current piece of 0 means none is chosen.
    Design d;
    for (const Spec& s : specs) {
        PieceRecord& p = d.Pieces[++d.PieceCount];
        p.MaterialIndex = s.material;
        p.Length = s.length;
        p.Orientation = s.orientation;
        p.X = d.PieceCount;
        p.PartsRow = 77;
    }
    d.CurrentPiece = current;
    return d;
}

std::vector<int> originalOrder(const Design& d)
{
    std::vector<int> order;
    for (int32_t i = 1; i <= d.PieceCount; ++i)
        order.push_back(static_cast<int>(d.Pieces[i].X));
    return order;
}

TEST(PartsList, SortsByMaterialThenLengthDescendingAndFollowsTheCurrentPiece)
{
    Design d = designOf({{0, 300}, {2, 100}, {0, 900}, {2, 600}}, 1);
    PartsListTable parts;
    ASSERT_TRUE(BuildPartsList(d, parts));
    // Materials run downwards, as lengths do: material 2 comes first with 600 and 100 (pieces 4
    // and 2), then material 0 with 900 and 300 (pieces 3 and 1).
    EXPECT_EQ(originalOrder(d), (std::vector<int>{4, 2, 3, 1}));
    EXPECT_EQ(parts.PartsListCount, 4);
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(d.Pieces[r].PartsRow, r);
        EXPECT_EQ(parts.PartsListCounts[r], 1);
        EXPECT_EQ(parts.PartsList[r].X, d.Pieces[r].X);
    }
    // CurrentPiece is a position, so the sort has to rewrite it: piece 1 moved to place 4.
    // SortMark is set at the current piece's new place and clear at its old one.
    EXPECT_EQ(d.CurrentPiece, 4);
    EXPECT_EQ(d.Pieces[4].SortMark, FlagTrue);
    EXPECT_EQ(d.Pieces[1].SortMark, FlagFalse);
}

TEST(PartsList, RowsCountEqualMaterialAndLengthOnly)
{
    // Same material and length in three orientations: one row of three. Lengths apart by
    // the smallest float step and another material: rows of their own.
    const float next = std::nextafter(455.0f, 1000.0f);
    Design d = designOf({{1, 455, 1}, {1, 455, 3}, {1, next, 1}, {1, 455, 6}, {0, 455, 1}});
    PartsListTable parts;
    ASSERT_TRUE(BuildPartsList(d, parts));
    ASSERT_EQ(parts.PartsListCount, 3);
    EXPECT_EQ(parts.PartsList[1].Length, next);
    EXPECT_EQ(parts.PartsListCounts[1], 1);
    EXPECT_EQ(parts.PartsList[2].Length, 455.0f);
    EXPECT_EQ(parts.PartsList[2].MaterialIndex, 1);
    EXPECT_EQ(parts.PartsListCounts[2], 3);
    EXPECT_EQ(parts.PartsList[3].MaterialIndex, 0);
    EXPECT_EQ(parts.PartsListCounts[3], 1);
    // Sorted, the longer piece is at 1, the three of 455 at 2 to 4 and material 0 at 5. Places 3
    // and 5 therefore belong to rows 2 and 3: from the first repeated piece on, row and place
    // differ.
    EXPECT_EQ(d.Pieces[3].PartsRow, 2);
    EXPECT_EQ(d.Pieces[5].PartsRow, 3);
    EXPECT_EQ(d.CurrentPiece, 0);
}

TEST(PartsList, EqualPiecesChangePlacesOnEveryBuild)
{
    // Pieces 2 and 3 are equal in material and length, and each build turns such a run round. A
    // piece number kept from before a build may then mean the other piece, even when the list
    // looks the same.
    Design d = designOf({{2, 600}, {1, 100}, {1, 100}, {0, 5}}, 3);
    PartsListTable parts;
    BuildPartsList(d, parts);
    EXPECT_EQ(originalOrder(d), (std::vector<int>{1, 3, 2, 4}));
    // The current piece is followed as that very piece, not as one of equal size: it goes from 3
    // to 2 and, on the next build, back to 3.
    EXPECT_EQ(d.CurrentPiece, 2);
    EXPECT_EQ(parts.PartsList[2].X, 3); // the first of the run heads the row
    BuildPartsList(d, parts);
    EXPECT_EQ(originalOrder(d), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(d.CurrentPiece, 3);
}

TEST(PartsList, EmptyDesignChangesNothing)
{
    Design d;
    PartsListTable parts;
    // Values from an earlier list. With no pieces the build returns false and leaves them as they
    // were, so a caller must look at the result before it reads the table.
    parts.PartsListCount = 5;
    parts.PartsListCounts[1] = 9;
    EXPECT_FALSE(BuildPartsList(d, parts));
    EXPECT_EQ(parts.PartsListCount, 5);
    EXPECT_EQ(parts.PartsListCounts[1], 9);
}

TEST(PartsList, FullDesignMakesAtMostOneRowPerPiece)
{
    std::vector<Spec> specs;
    // Every length is different, so no two pieces share a row and the table needs its full
    // capacity.
    for (int i = 0; i < Capacity::Pieces; ++i)
        specs.push_back({static_cast<int16_t>(i % 3), static_cast<float>(i)});
    Design d = designOf(specs, Capacity::Pieces);
    PartsListTable parts;
    ASSERT_TRUE(BuildPartsList(d, parts));
    EXPECT_EQ(parts.PartsListCount, Capacity::Pieces);
    // The last piece added is the current one. Its X still holds its old number, wherever the sort
    // has put it.
    EXPECT_EQ(d.Pieces[d.CurrentPiece].X, Capacity::Pieces);
    EXPECT_EQ(d.Pieces[Capacity::Pieces].PartsRow, Capacity::Pieces);
}

TEST(AlignRight, Fields)
{
    // The result has n - 1 characters, not n: field 7 gives "   2x4", six characters, and field 1
    // gives none. In Japanese the characters are made full width and the field is n / 2, halves
    // going to even: 7 gives 4, 5 gives 2. Width is counted after conversion: the four half-width
    // characters of ｶﾞﾗｽ become three, so field 8 puts one full-width blank before them.
    struct Case {
        const char* name;
        const char* text;
        int n;
        bool japanese;
        const char* expected;
    } cases[] = {
        {"blanks before", "2x4", 7, false, "   2x4"},
        {"longer text loses its left", "abcdefgh", 5, false, "efgh"},
        {"field of one is empty", "abc", 1, false, ""},
        {"full width in Japanese", "2x4", 7, true, "　２ｘ４"},
        {"half of an even field", "1,980", 14, true, "　　１，９８０"},
        {"half to even", "abc", 5, true, "ｂｃ"},
        {"katakana joins its voicing mark", "ｶﾞﾗｽ", 8, true, "　ガラス"},
        {"no field", "abc", 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AlignRight(QString::fromUtf8(c.text), c.n, c.japanese), QString::fromUtf8(c.expected));
    }
}

TEST(PartColour, RowsBeyondTheTableRepeatFromOne)
{
    // Row 400 is the case a plain remainder by 200 would get wrong, as it gives 0. Counting from
    // one, (400 - 1) % 200 + 1 = 200, and 201 gives 1. Rows of 0 and below get colour number 0.
    const std::pair<int, int> cases[] = {{0, 0}, {-3, 0}, {1, 1}, {200, 200}, {201, 1}, {400, 200}, {500, 100}};
    for (auto [row, colour] : cases)
        EXPECT_EQ(partColourNumber(row), colour) << "row " << row;
}

} // namespace
