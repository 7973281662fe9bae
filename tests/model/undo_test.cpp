// The undo history: levels, the unchanged-current-piece rule and the 299-level limit.
#include "model/undo.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The history works as a stack of design states. PushUndoSnapshot() stores the pieces, their count
// and the current piece as a new level, and UndoLastEdit() gives the newest level back and removes
// it. A state must therefore be pushed before the edit that is to be undone. Both calls report the
// level through levelShown, which the fixture records in "shown".
struct UndoFixture : ::testing::Test {
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    std::vector<int16_t> shown;

    void SetUp() override
    {
        // Piece 0 is not among the counted pieces, which addPiece() numbers from 1. CurrentPiece
        // is 0 while the design is empty.
        design->Pieces[0].X = design->Pieces[0].Y = design->Pieces[0].Z = 800; // template
        history->levelShown = [this](int16_t level) { shown.push_back(level); };
    }
    void addPiece(double x)
    {
        const int n = ++design->PieceCount;
        design->Pieces[n] = {};
        design->Pieces[n].X = x;
        design->Pieces[n].Length = 900;
        design->Pieces[n].Orientation = 1;
        design->CurrentPiece = n;
    }
};

} // namespace

TEST_F(UndoFixture, NewDesignUndoesBackToEmpty)
{
    history->UndoLevel = 0;
    EXPECT_TRUE(PushUndoSnapshot(*design, *history)); // start-up level
    EXPECT_EQ(history->UndoLevel, 1);
    addPiece(100);
    PushUndoSnapshot(*design, *history);
    // Added after the last push, so no level holds it. The first undo goes back to one piece and
    // the second to the empty design of the start-up level.
    addPiece(200);
    EXPECT_EQ(history->UndoLevel, 2);

    EXPECT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_EQ(design->PieceCount, 1);
    EXPECT_EQ(design->CurrentPiece, 1);
    EXPECT_TRUE(UndoLastEdit(*design, *history));
    EXPECT_EQ(design->PieceCount, 0);
    EXPECT_EQ(design->CurrentPiece, 0);
    EXPECT_EQ(history->UndoLevel, 0);
    EXPECT_EQ(shown.back(), 0);
    EXPECT_FALSE(UndoLastEdit(*design, *history));
    EXPECT_EQ(design->PieceCount, 0);
}

TEST_F(UndoFixture, UnchangedCurrentPieceStoresNothingButShowsTheLevel)
{
    PushUndoSnapshot(*design, *history);
    addPiece(100);
    EXPECT_TRUE(PushUndoSnapshot(*design, *history));
    // The current piece equals the one in the newest level, so nothing is stored and the call
    // returns false. The level is still reported, which gives the second 2 in the list below.
    EXPECT_FALSE(PushUndoSnapshot(*design, *history));
    EXPECT_EQ(history->UndoLevel, 2);
    EXPECT_EQ(shown, (std::vector<int16_t>{1, 2, 2}));
}

TEST_F(UndoFixture, EditOfAnotherPieceMergesWithTheNextEdit)
{
    addPiece(100);
    addPiece(200);
    design->CurrentPiece = 2;
    PushUndoSnapshot(*design, *history); // level 1: both at their places
    design->Pieces[1].X = 150;           // an edit that leaves the current piece alone
    // Only the current piece, number 2, is compared, so the move of piece 1 goes unnoticed. Level
    // 1 stays the newest and still holds both old places, 100 and 200.
    EXPECT_FALSE(PushUndoSnapshot(*design, *history));
    design->Pieces[2].X = 250;
    UndoLastEdit(*design, *history);
    EXPECT_EQ(design->Pieces[1].X, 100); // both edits undone in one step
    EXPECT_EQ(design->Pieces[2].X, 200);
}

TEST_F(UndoFixture, RestoresFlagsButNotMaterials)
{
    addPiece(100);
    design->DesignMaterials[0].Width = 89;
    design->Pieces[1].Selected = FlagTrue;
    design->Pieces[1].Shown = FlagTrue;
    design->Pieces[1].PartsRow = 3;
    design->Pieces[1].OverlapMark = 1;
    PushUndoSnapshot(*design, *history);
    // Clearing the piece makes sure that every value checked below comes from the stored level.
    design->Pieces[1] = {};
    design->DesignMaterials[0].Width = 120;
    UndoLastEdit(*design, *history);
    EXPECT_EQ(design->Pieces[1].Selected, FlagTrue);
    EXPECT_EQ(design->Pieces[1].Shown, FlagTrue);
    EXPECT_EQ(design->Pieces[1].PartsRow, 3);
    EXPECT_EQ(design->Pieces[1].OverlapMark, 1);
    EXPECT_EQ(design->Pieces[1].X, 100);
    // Materials are not part of a level, so the later width of 120 stays. Material numbers inside
    // the pieces are restored, though, which is why deleting a material has to restart the
    // history.
    EXPECT_EQ(design->DesignMaterials[0].Width, 120);
}

TEST_F(UndoFixture, ThreeHundredPushesKeepTheNewest299)
{
    addPiece(0);
    for (int i = 1; i <= 300; ++i) {
        // A new place for the current piece in each round, or the push would be skipped as
        // unchanged.
        design->Pieces[1].X = i;
        design->PieceCount = 1 + i % 3; // each level its own count
        design->CurrentPiece = 1;
        PushUndoSnapshot(*design, *history);
    }
    // Push 300 drops the oldest level instead of being refused, so the level stays at 299. The
    // undos then give 300 down to 2; for 299, for instance, the count must be 1 + 299 % 3 = 3.
    EXPECT_EQ(history->UndoLevel, 299);
    for (int i = 300; i >= 2; --i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(UndoLastEdit(*design, *history));
        EXPECT_EQ(design->Pieces[1].X, i);
        EXPECT_EQ(design->PieceCount, 1 + i % 3);
    }
    EXPECT_EQ(history->UndoLevel, 0); // the state of push 1 is gone
    EXPECT_FALSE(UndoLastEdit(*design, *history));
}

// Rounds of pushes past the limit with undos between them: the history always gives
// back the newest 299 states, newest first, each with its own count and current piece.
TEST_F(UndoFixture, PushesAndUndosFarPastTheLimitKeepTheNewestLevelsInOrder)
{
    // Four pieces, because the counts used below run from 1 to 4.
    for (int i = 0; i < 4; ++i)
        addPiece(0);
    struct State {
        double x;
        int count, current;
    };
    std::vector<State> kept; // what the history should hold, oldest first
    int push = 0;
    for (int round = 0; round < 5; ++round) {
        // Each round adds 217 levels and takes back 60. The first ends with 157; the second would
        // reach 374, is held at 299 and ends with 239, as do the rounds after it. The oldest
        // levels are thus dropped again and again with undos in between.
        for (int i = 0; i < 217; ++i) {
            ++push;
            design->PieceCount = 1 + push % 4;
            design->CurrentPiece = 1;
            design->Pieces[1].X = push;
            ASSERT_TRUE(PushUndoSnapshot(*design, *history));
            kept.push_back({design->Pieces[1].X, design->PieceCount, design->CurrentPiece});
            // The expected list follows the same rule as the history: past 299 the oldest state
            // goes.
            if (kept.size() > 299)
                kept.erase(kept.begin());
        }
        for (int i = 0; i < 60; ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << " undo " << i);
            ASSERT_TRUE(UndoLastEdit(*design, *history));
            EXPECT_EQ(design->Pieces[1].X, kept.back().x);
            EXPECT_EQ(design->PieceCount, kept.back().count);
            EXPECT_EQ(design->CurrentPiece, kept.back().current);
            kept.pop_back();
        }
    }
    EXPECT_EQ(history->UndoLevel, static_cast<int16_t>(kept.size()));
    while (!kept.empty()) {
        ASSERT_TRUE(UndoLastEdit(*design, *history));
        EXPECT_EQ(design->Pieces[1].X, kept.back().x);
        kept.pop_back();
    }
    EXPECT_FALSE(UndoLastEdit(*design, *history));
}

TEST_F(UndoFixture, StartingAfreshMakesTheDesignLevelOne)
{
    addPiece(100);
    PushUndoSnapshot(*design, *history);
    design->Pieces[1].X = 300;
    PushUndoSnapshot(*design, *history);
    design->Pieces[1].MaterialIndex = 0; // after a material was deleted
    // Both earlier levels are dropped and the design as it stands, with X at 300, becomes level 1.
    // The undo below therefore gives 300 and never the 100 of the first push.
    StartUndoHistory(*design, *history);
    EXPECT_EQ(history->UndoLevel, 1);
    design->Pieces[1].X = 500;
    UndoLastEdit(*design, *history);
    EXPECT_EQ(design->Pieces[1].X, 300);
    EXPECT_FALSE(UndoLastEdit(*design, *history));
}
