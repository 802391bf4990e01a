/*
 * Plays small boards, written as rows of letters, through the level manager and checks how they
 * end: which pieces go, which bonus appears, what falls in and what a turn costs. A table covers
 * the shapes of matches; separate tests cover scores, cascades, falling, teleports, reshuffles and
 * hints. Start builds the board and has to come first; a drag or a FindMatches scan then sets the
 * pieces moving, and the checks read the squares through At, Matches and Count. Squares are given
 * as column, then row, with row 0 on top, and A is colour 0.
 */
#include <gtest/gtest.h>

#include "match3/core/LinqUtils.h"
#include "match3/match/AI.h"
#include "match3/match/CombineManager.h"
#include "tests/match3/Match3Fixture.h"

namespace {

struct TurnCase {
    const char* name;
    std::vector<std::string> board;
    // Swap: the piece and the direction; dx = dy = 0 starts a scan instead.
    int col, row, dx, dy;
    // Small letters mark where a bonus must stand: v striped, m multicolour, p package, j
    // marmalade.
    std::vector<std::string> expect;  // '?' = any
    SSItemsTypes bonus;
    int bonusCount;
    // Matters for swaps alone: PlaysOut tests for a swap first, so the value in the scan cases has
    // no effect.
    bool stands;
};

// RunOfThreeByScan, traced: row 1 loses the A's in columns 1 to 3, and B, C and D drop into the
// gaps, so row 1 reads BBCDC. The three squares above are refilled at random, hence '?'. In
// RunCrossingTwoRunsMakesOnePackage a run of four meets a column of three at each end, and the
// joined group still gives a single package.
const TurnCase kCases[] = {
    {"RunOfThreeByScan", {"ABCDB", "BAAAC", "CDBCD"}, 0, 0, 0, 0, {"A???B", "BBCDC", "CDBCD"}, SSItemsTypes::NONE, 0, true},
    {"RunOfFourMakesStriped", {"BCDBC", "AABAD", "CDACB"}, 2, 2, 0, -1, {"????C", "??v?D", "CDBCB"},
     SSItemsTypes::VERTICAL_STRIPED, 1, true},
    {"RunOfFiveMakesMulticolour", {"AACAA", "BCADB"}, 2, 1, 0, -1, {"??m??", "BCCDB"}, SSItemsTypes::MULTICOLOR, 1, true},
    {"LByScanMakesPackage", {"ABCDB", "ACDBC", "AAACD"}, 0, 0, 0, 0, {"???DB", "???BC", "???CD"}, SSItemsTypes::PACKAGE, 1,
     true},
    {"TBySwapMakesPackage", {"BACD", "CADB", "ABAC", "DACB"}, 1, 3, 0, -1, {"????", "????", "?p??", "DBCB"},
     SSItemsTypes::PACKAGE, 1, true},
    {"CrossByScanMakesPackage", {"DADB", "AAAC", "BACD"}, 0, 0, 0, 0, {"????", "????", "???D"}, SSItemsTypes::PACKAGE, 1, true},
    {"TwoByTwoBySwapMakesMarmalade", {"AACD", "ABDC", "CABD", "DCAB"}, 1, 2, 0, -1, {"????", "?j??", "????", "DCAB"},
     SSItemsTypes::MARMALADE, 1, true},
    {"RunCrossingTwoRunsMakesOnePackage", {"AAAAB", "ACDAC", "ADCAD"}, 0, 0, 0, 0, {"?????", "?????", "????D"},
     SSItemsTypes::PACKAGE, 1, true},
    {"SwapWithoutMatchGoesBack", {"ABCD", "BCDA", "CDAB"}, 0, 0, 1, 0, {"ABCD", "BCDA", "CDAB"}, SSItemsTypes::NONE, 0, false},
};

class TurnTable : public Match3Fixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTable, PlaysOut) {
    const TurnCase& c = GetParam();
    Start(c.board);
    int limit = lm->levelData->limit;
    int moveID = lm->moveID;
    if (c.dx == 0 && c.dy == 0) {
        lm->FindMatches();
        Settle();
    } else {
        Drag(c.col, c.row, c.dx, c.dy);
    }
    EXPECT_TRUE(Matches(c.expect));
    if (c.bonus != SSItemsTypes::NONE) {
        // Counts over the whole board, so a second bonus hidden behind a '?' fails too.
        EXPECT_EQ(Count(c.bonus), c.bonusCount) << Join(Text());
    }
    bool swap = c.dx != 0 || c.dy != 0;
    // A swap that stands takes one from the limit and adds one to moveID. A scan, or a swap that
    // goes back, must leave both alone.
    EXPECT_EQ(lm->levelData->limit, limit - (swap && c.stands ? 1 : 0));
    EXPECT_EQ(lm->moveID, moveID + (swap && c.stands ? 1 : 0));
    // The board is still and full, with no ready match.
    EXPECT_TRUE(board().GetEmptySquares().empty());
    EXPECT_TRUE(lm->combineManager().GetCombines(board(), nullptr).empty()) << Join(Text());
}

// The case names become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Match3, TurnTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Match3Turn : public Match3Fixture {};

TEST_F(Match3Turn, BonusGoesToTheDraggedPieceOfTheGroupColour) {
    Start({"BCDBC", "AABAD", "CDACB"});
    Drag(2, 2, 0, -1);
    Item* striped = At(2, 1);
    ASSERT_EQ(striped->currentType, SSItemsTypes::VERTICAL_STRIPED);
    EXPECT_EQ(striped->color(), 0);
    // The exact 40 is for the run of four alone; a further match among the refilled pieces would
    // raise it.
    EXPECT_EQ(lm->Score, 40);
}

TEST_F(Match3Turn, CascadeDestroysTheRunThatTheFallMade) {
    // The scan removes BBB from row 3. Columns 0 to 2 drop by one, which puts C, A, A beside the A
    // at (3,3): a second run of three. Two runs give at least 60, and the refill may add more.
    Start({"DCBC", "ADCB", "CAAD", "BBBA"});
    int matches = 0;
    lm->OnMatch.Add([&](glm::vec2) { ++matches; });
    lm->FindMatches();
    Settle();
    EXPECT_GE(lm->Score, 60);
    EXPECT_GE(matches, 1);
    EXPECT_TRUE(lm->combineManager().GetCombines(board(), nullptr).empty());
}

TEST_F(Match3Turn, RestrictionBreaksARun) {
    Options o;
    o.edit = [](FieldData& f) {
        f.levelSquares[1].direction = {1, 0};   // (1,0) falls right
        f.levelSquares[2].direction = {-1, 0};  // (2,0) falls left: a border between them
    };
    Start({"AAAB", "BCDC", "CDBD"}, o);
    EXPECT_TRUE(board().GetSquare(1, 0)->IsDirectionRestricted(Square::kRight));
    // The border splits AAA into two pieces and one, both too short to match.
    EXPECT_TRUE(lm->combineManager().GetCombines(board(), nullptr).empty());
}

TEST_F(Match3Turn, PieceSlidesDiagonallyUnderAHole) {
    // '#' is a hole and '.' an empty square, so nothing can fall straight into (2,2). After C
    // slides there from (1,1), B drops from (1,0) and a new piece fills (1,0).
    Start({"ABCDA", "BC#AB", "CD.BC"});
    // (1,1) C slides into the chain top under the hole before (3,1) A; column 1 falls and refills.
    EXPECT_TRUE(Matches({"A?CDA", "BB#AB", "CDCBC"}));
}

TEST_F(Match3Turn, TeleportSendsPiecesToItsExit) {
    Options o;
    o.edit = [](FieldData& f) {
        f.levelSquares[2].teleportCoordinatesLinked = {1, 0};  // (0,1) -> (1,0)
        f.levelSquares[1].enterSquare = false;
    };
    Start({"AB", "CD", "#A"}, o);
    Item* c = At(0, 1);
    Item* b = At(1, 0);
    Item* d = At(1, 1);
    // Emptying (1,2) pulls D and then B down, and C comes through the teleport to (1,0). The
    // checks compare pointers, so the same pieces must have moved, not copies of their colours.
    At(1, 2)->ReturnToPool();
    lm->BoardBusy();
    EXPECT_EQ(At(1, 2), d);
    EXPECT_EQ(At(1, 1), b);
    EXPECT_EQ(At(1, 0), c);
    EXPECT_NE(At(0, 0), nullptr);
}

TEST_F(Match3Turn, TimedFallMovesOverFramesAndEnds) {
    Options o;
    o.instant = false;
    Start({"ABCDB", "BAAAC", "CDBCD"}, o);
    Seconds(2.5);  // camera move into the board
    ASSERT_EQ(lm->gameStatus, SSGameState::Playing);
    lm->FindMatches();
    Frames(3);
    // Three frames in, the fall is still running; the flag clears only after the board has come to
    // rest.
    EXPECT_TRUE(lm->findMatchesStarted);
    Seconds(3);
    EXPECT_FALSE(lm->findMatchesStarted);
    EXPECT_TRUE(Matches({"A???B", "BBCDC", "CDBCD"}));
    EXPECT_FALSE(board().AnyFalling());
}

TEST_F(Match3Turn, ReshuffleWhenNoMoveIsLeft) {
    Options o;
    o.colorLimit = 4;
    Start({"ABCD", "CDAB", "ABCD"}, o);
    ASSERT_FALSE(lm->ai.FindMove(board(), 4, false).found());
    int loaded = 0;
    // Added after Start, so that what it counts is the reload made by the reshuffle.
    lm->OnLevelLoaded.Add([&] { ++loaded; });
    Seconds(3.0);
    EXPECT_GE(loaded, 1);
    EXPECT_EQ(lm->gameStatus, SSGameState::Playing);
    EXPECT_TRUE(lm->combineManager().GetCombines(board(), nullptr).empty());
}

TEST_F(Match3Turn, ReshuffleKeepsPiecesPlacedByTheLevelFile) {
    Options o;
    o.placed = true;
    Start({"ABCD", "CDAB", "ABCD"}, o);
    lm->field()->RegenItems(false);
    EXPECT_TRUE(Matches({"ABCD", "CDAB", "ABCD"}));
}

TEST_F(Match3Turn, HintFindsTheCrossMoveWithFourNeighbours) {
    // Four A's surround the B in the middle; moving one of them in completes a line with two
    // others.
    Start({"BAC", "ABA", "CAD"});
    auto move = lm->ai.FindMove(board(), 4, false);
    ASSERT_TRUE(move.found());
    EXPECT_EQ(move.tipItem->color(), 0);
}

TEST_F(Match3Turn, HintFirstResultIsTheFirstTargetInColourColumnRowOrder) {
    // The A at (1,2) could also go up and close a square at (1,1), but the target (0,2) lies in an
    // earlier column.
    Start({"AACD", "ABDC", "CABD", "DCAB"});
    auto move = lm->ai.FindMove(board(), 4, false);
    ASSERT_TRUE(move.found());
    EXPECT_EQ(move.tipItem, At(1, 2));  // moves left into (0,2) under the two A's
    EXPECT_EQ(move.vDirection, glm::vec2(-1, 0));
}

}  // namespace
