#include <gtest/gtest.h>

#include "match3/pieces/ItemKind.h"
#include "tests/match3/Match3Fixture.h"

namespace {

// A 5 x 5 board coloured (col + 2 row) mod 6: neighbouring columns differ in parity, so neither a
// swap nor the falls after a clear ever line up three equal colours; refill is off, so what a
// combination destroys is what is missing afterwards.
class SpecialBoard : public Match3Fixture {
protected:
    void SetUp() override {
        Match3Fixture::SetUp();
        Build();
    }

    void Build() {
        lm->RecycleAll();
        Start({"AAAAA", "AAAAA", "AAAAA", "AAAAA", "AAAAA"});
        board().refillEnabled = false;
        board().fieldData->noRegenLevel = true;  // no reshuffle when the thinned board has no move
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) At(c, r)->SetColor((c + 2 * r) % 6);
    }

    Item* Place(int col, int row, SSItemsTypes kind) {
        Item* p = At(col, row);
        p->nextType = kind;
        return p->ChangeType(false, false);
    }

    // Places the kinds given by letters: h v p m j t.
    void PlaceAll(const std::vector<std::pair<IntPair, char>>& cells) {
        for (auto [at, ch] : cells) Place(at.x, at.y, KindOf(ch));
    }

    static SSItemsTypes KindOf(char ch) {
        switch (ch) {
            case 'h': return SSItemsTypes::HORIZONTAL_STRIPED;
            case 'v': return SSItemsTypes::VERTICAL_STRIPED;
            case 'p': return SSItemsTypes::PACKAGE;
            case 'm': return SSItemsTypes::MULTICOLOR;
            case 'j': return SSItemsTypes::MARMALADE;
            case 't': return SSItemsTypes::TimeBomb;
            case 'i': return SSItemsTypes::INGREDIENT;
            default: return SSItemsTypes::NONE;
        }
    }

    int Pieces() { return static_cast<int>(board().GetItems().size()); }
    int OfColor(int color) {
        int n = 0;
        for (Item* p : board().GetItems())
            if (p->color() == color) ++n;
        return n;
    }
    void Hit(int col, int row) {
        At(col, row)->DestroyItem(true, true, nullptr, false);
        lm->FindMatches();
        Settle(20000);
    }
    void Swap(int col, int row, int dx, int dy) {
        Drag(col, row, dx, dy);
        Settle(20000);
    }
};

struct ComboCase {
    const char* name;
    std::vector<std::pair<IntPair, char>> kinds;
    // The swap (dx = dy = 0: the first placed piece is hit alone instead).
    int col, row, dx, dy;
    int remaining;  // pieces left on the 25-cell board; -1: checked by `emptyColumn` / colour only
    int emptyColumn = -1;
    int goneColorOf = -1;  // index into `kinds`: no piece of that piece's colour is left
};

const ComboCase kCombos[] = {
    {"HorizontalClearsItsRow", {{{2, 2}, 'h'}}, 2, 2, 0, 0, 20},
    {"VerticalClearsItsColumn", {{{2, 2}, 'v'}}, 2, 2, 0, 0, 20, 2},
    {"TwoStripedClearRowAndColumnOfTheNewSquare", {{{1, 2}, 'h'}, {{2, 2}, 'h'}}, 1, 2, 1, 0, 16, 2},
    {"StripedWithPackageClearsThreeRowsAndThreeColumns", {{{2, 2}, 'h'}, {{2, 1}, 'p'}}, 2, 1, 0, 1, 4},
    {"PackageClearsItsBlock", {{{2, 2}, 'p'}}, 2, 2, 0, 0, 16},
    {"PackageInTheCornerClearsWhatExists", {{{0, 0}, 'p'}}, 0, 0, 0, 0, 21},
    {"TwoPackagesClearBothBlocks", {{{1, 2}, 'p'}, {{2, 2}, 'p'}}, 1, 2, 1, 0, 13},
    {"TwoMulticoloursClearTheBoard", {{{1, 2}, 'm'}, {{2, 2}, 'm'}}, 1, 2, 1, 0, 0},
    {"MarmaladeFliesDestroyThree", {{{2, 2}, 'j'}}, 2, 2, 0, 0, 21},
    {"TwoMarmaladesLaunchSixFlies", {{{1, 2}, 'j'}, {{2, 2}, 'j'}}, 1, 2, 1, 0, 17},
    {"MulticolourWithStripedFiresTheWholeColour", {{{1, 2}, 'm'}, {{2, 2}, 'h'}}, 1, 2, 1, 0, -1, -1, 1},
    {"MulticolourWithPackageFiresTheWholeColour", {{{1, 2}, 'm'}, {{2, 2}, 'p'}}, 2, 2, -1, 0, -1, -1, 1},
    {"MulticolourWithMarmaladeFiresTheWholeColour", {{{1, 2}, 'm'}, {{2, 2}, 'j'}}, 1, 2, 1, 0, -1, -1, 1},
    {"MarmaladeWithStripedFiresTheLineAndTheFlies", {{{1, 2}, 'j'}, {{2, 2}, 'v'}}, 1, 2, 1, 0, -1},
    {"MarmaladeWithPackageFiresTheBlockAndTheFlies", {{{1, 2}, 'j'}, {{2, 2}, 'p'}}, 1, 2, 1, 0, -1},
    {"MulticolourHitByALineSweepsTheLinesColour", {{{0, 2}, 'h'}, {{3, 2}, 'm'}}, 0, 2, 0, 0, -1, -1, 0},
};

class SpecialCombos : public SpecialBoard, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(SpecialCombos, DestroyWhatTheKindsSay) {
    const ComboCase& c = GetParam();
    PlaceAll(c.kinds);
    int color = c.goneColorOf >= 0 ? At(c.kinds[c.goneColorOf].first.x, c.kinds[c.goneColorOf].first.y)->color() : -1;
    int before = Pieces();
    if (c.dx == 0 && c.dy == 0)
        Hit(c.col, c.row);
    else
        Swap(c.col, c.row, c.dx, c.dy);
    EXPECT_FALSE(lm->TurnRunning());
    if (c.remaining >= 0) {
        EXPECT_EQ(Pieces(), c.remaining) << Join(Text());
    } else {
        EXPECT_LT(Pieces(), before - 5) << Join(Text());
    }
    if (c.emptyColumn >= 0)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(At(c.emptyColumn, r), nullptr) << Join(Text());
    if (color >= 0) {
        EXPECT_EQ(OfColor(color), 0) << Join(Text());
    }
    for (Item* p : board().GetItems()) {
        EXPECT_FALSE(p->destroying) << Join(Text());
        EXPECT_EQ(p->square->item(), p);
    }
    EXPECT_EQ(lm->stopFall, 0);
}

INSTANTIATE_TEST_SUITE_P(Match3, SpecialCombos, ::testing::ValuesIn(kCombos),
                         [](const auto& info) { return std::string(info.param.name); });

class SpecialPieces : public SpecialBoard {};

TEST_F(SpecialPieces, MulticolourWithAPlainPieceSweepsItsColourEitherWayRound) {
    for (bool dragPlain : {false, true}) {
        Build();
        Place(2, 2, SSItemsTypes::MULTICOLOR);
        int color = At(3, 2)->color();
        int expected = 25 - OfColor(color) - 1;
        int limit = lm->levelData->limit;
        if (dragPlain)
            Swap(3, 2, -1, 0);
        else
            Swap(2, 2, 1, 0);
        EXPECT_EQ(OfColor(color), 0);
        EXPECT_EQ(Pieces(), expected) << Join(Text());
        EXPECT_EQ(lm->levelData->limit, limit - 1);
    }
}

TEST_F(SpecialPieces, MulticolourHitAloneSweepsSomeColourOfTheLevel) {
    Place(2, 2, SSItemsTypes::MULTICOLOR);
    Hit(2, 2);
    int colors = lm->levelData->colorLimit;
    int swept = 0;
    for (int c = 0; c < colors; ++c) swept += OfColor(c) == 0;
    EXPECT_EQ(swept, 1) << Join(Text());
}

TEST_F(SpecialPieces, MulticolourSweepsTheLevelsLastColourToo) {
    // Draws go over every colour of the level: over many tries the last one comes up.
    int colors = lm->levelData->colorLimit;
    bool lastSwept = false;
    for (int round = 0; round < 24 && !lastSwept; ++round) {
        runtime->random().Seed(static_cast<uint64_t>(round));
        Build();
        Place(2, 2, SSItemsTypes::MULTICOLOR);
        Hit(2, 2);
        lastSwept = OfColor(colors - 1) == 0;
    }
    EXPECT_TRUE(lastSwept);
}

TEST_F(SpecialPieces, StripedInAWireCageOnlyBreaksTheCage) {
    Square* sq = board().GetSquare(2, 2);
    Place(2, 2, SSItemsTypes::HORIZONTAL_STRIPED);
    sq->SetType(SSSquareTypes::EmptySquare, 1, SSSquareTypes::WireBlock, 1);
    ASSERT_EQ(sq->type, SSSquareTypes::WireBlock);
    Hit(2, 2);
    EXPECT_EQ(Pieces(), 25);
    EXPECT_NE(sq->type, SSSquareTypes::WireBlock);
}

TEST_F(SpecialPieces, IngredientWithMulticolourGoesBack) {
    Place(2, 2, SSItemsTypes::MULTICOLOR);
    Place(3, 2, SSItemsTypes::INGREDIENT);
    int limit = lm->levelData->limit;
    Swap(2, 2, 1, 0);
    EXPECT_EQ(At(2, 2)->currentType, SSItemsTypes::MULTICOLOR);
    EXPECT_EQ(lm->levelData->limit, limit);
    EXPECT_EQ(Pieces(), 25);
}

TEST_F(SpecialPieces, FliesUseTheirOwnRandomSource) {
    runtime->random().Seed(77);
    uint64_t expected = runtime->random().Range(0, 1'000'000);
    runtime->random().Seed(77);
    Place(2, 2, SSItemsTypes::MARMALADE);
    At(2, 2)->DestroyItem(true, true, nullptr, false);
    // The launch itself draws nothing from the game's source.
    EXPECT_EQ(runtime->random().Range(0, 1'000'000), static_cast<int>(expected));
}

// At the level's end a colour bomb left on the board goes off against a random piece: here nearly
// every piece shares one colour, and the lone piece of another colour in the first cell stays.
TEST_F(SpecialPieces, PreWinFiresALeftColourBombAgainstARandomPiece) {
    for (Item* p : board().GetItems()) p->SetColor(1);
    At(0, 0)->SetColor(0);
    Place(2, 2, SSItemsTypes::MULTICOLOR);
    lm->levelData->limit = 0;
    lm->SetGameStatus(SSGameState::PreWinAnimations);
    Frames(2000);  // without refill the last pass waits out its stall bound
    EXPECT_EQ(lm->gameStatus, SSGameState::Win);
    EXPECT_EQ(Count(SSItemsTypes::MULTICOLOR), 0);
    EXPECT_EQ(OfColor(0), 1);
    EXPECT_EQ(OfColor(1), 0);
}

TEST_F(SpecialPieces, TimeBombCountsDownAndLosesAtZero) {
    Item* bomb = Place(0, 4, SSItemsTypes::TimeBomb);
    bomb->timer = 1;
    int lost = 0;
    lm->OnLose.Add([&] { ++lost; });
    Place(2, 2, SSItemsTypes::HORIZONTAL_STRIPED);
    Swap(2, 2, 0, -1);  // a standing bonus-free swap is not possible here: fire the line instead
    if (lm->gameStatus == SSGameState::Playing) {
        Hit(2, 2);
    }
    EXPECT_EQ(bomb->timer, 0);
    EXPECT_EQ(lm->gameStatus, SSGameState::BombFailed);
    EXPECT_EQ(lost, 1);
}

TEST_F(SpecialPieces, TimeBombClearedByALineEndsNothing) {
    Item* bomb = Place(0, 2, SSItemsTypes::TimeBomb);
    bomb->timer = 3;
    Place(2, 2, SSItemsTypes::HORIZONTAL_STRIPED);
    Hit(2, 2);
    EXPECT_EQ(Count(SSItemsTypes::TimeBomb), 0);
    EXPECT_EQ(lm->gameStatus, SSGameState::Playing);
}

TEST_F(SpecialPieces, OnlyBombsOfTheBoardInPlayCountDown) {
    Item* bomb = Place(0, 4, SSItemsTypes::TimeBomb);
    bomb->timer = 1;
    lm->SetCurrentSubLevel(2);  // no such board: the turn end sees no bombs
    lm->OnTurnEnd.Invoke();
    lm->SetCurrentSubLevel(1);
    EXPECT_EQ(bomb->timer, 1);
}

TEST_F(SpecialPieces, SpreadingBlockGrowsOncePerTurnUnlessOneWasRemoved) {
    Square* sq = board().GetSquare(2, 2);
    sq->item()->ReturnToPool();
    sq->CreateObstacle(SSSquareTypes::ThrivingBlock, 1);
    ASSERT_TRUE(sq->IsTypeExist(SSSquareTypes::ThrivingBlock));
    auto spreading = [&] { return board().CountSquaresByType(SSSquareTypes::ThrivingBlock); };
    int before = spreading();
    lm->moveID += 1;
    lm->SpreadThriving();
    EXPECT_EQ(spreading(), before + 1);
    lm->SpreadThriving();  // same move: nothing
    EXPECT_EQ(spreading(), before + 1);
    Frames(2);             // the one-second cool-down (instant here)
    lm->moveID += 1;
    lm->thrivingBlockDestroyed = true;
    lm->SpreadThriving();
    EXPECT_EQ(spreading(), before + 1);
}

}  // namespace

namespace {

class BombBoards : public Match3Fixture {};

// A bomb at 0 loses the level before the board change that the reached board targets ask for.
TEST_F(BombBoards, AFailedBombStopsTheBoardChange) {
    Options o;
    auto level = MakeLevel({"ABCD", "BCDA", "CDAB"}, o);
    level->fields.push_back(level->fields.front());
    level->TargetCounters.front()->targetLevel.CanSwithSublevel = true;
    lm->instantAnimation = true;
    lm->levelSource = [level](int) { return level; };
    lm->SetGameStatus(SSGameState::PrepareGame);
    ASSERT_EQ(lm->gameStatus, SSGameState::Playing);
    Item* p = At(0, 0);
    p->nextType = SSItemsTypes::TimeBomb;
    Item* bomb = p->ChangeType(false, false);
    bomb->timer = 0;
    int changed = 0;
    lm->OnSublevelChanged.Add([&] { ++changed; });
    lm->CheckWinLose();
    EXPECT_EQ(lm->gameStatus, SSGameState::BombFailed);
    EXPECT_EQ(lm->CurrentSubLevel(), 1);
    EXPECT_EQ(changed, 0);
}

// A bomb that loses the level grows, shakes and bursts into a shock wave, and keeps its square for a retry.
TEST_F(BombBoards, AFailedBombGoesOffAndKeepsItsSquare) {
    Start({"ABCDA", "BCDAB", "CDABC", "DABCD", "ABCDA"});
    Item* p = At(0, 0);
    p->nextType = SSItemsTypes::TimeBomb;
    Item* bomb = p->ChangeType(false, false);
    bomb->timer = 0;
    lm->CheckWinLose();
    ASSERT_EQ(lm->gameStatus, SSGameState::BombFailed);
    Seconds(0.15);
    EXPECT_GT(bomb->failScale, 1.f);
    EXPECT_LT(bomb->failScale, 1.3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bomb->failScale, 1.3f);
    EXPECT_FALSE(bomb->hidden);
    Seconds(1.2);
    EXPECT_TRUE(bomb->hidden);
    EXPECT_TRUE(std::any_of(lm->effects.begin(), lm->effects.end(), [](auto& e) { return e.name == "wave"; }));
    EXPECT_EQ(board().GetSquare(0, 0)->item(), bomb);
}

// Moves and targets are decided before a bomb: a level won on its last move is won, and one out of
// moves with its targets missing fails as any other.
TEST_F(BombBoards, MovesAndTargetsDecideBeforeABombAtZero) {
    struct Case {
        int limit;
        bool reached;
        SSGameState state;
    } cases[] = {{0, true, SSGameState::PreWinAnimations},
                 {0, false, SSGameState::GameOver},
                 {3, true, SSGameState::PreWinAnimations},
                 {3, false, SSGameState::BombFailed}};
    for (auto c : cases) {
        lm->RecycleAll();
        Start({"ABCD", "BCDA", "CDAB"});
        ASSERT_EQ(lm->gameStatus, SSGameState::Playing);
        Item* p = At(0, 0);
        p->nextType = SSItemsTypes::TimeBomb;
        p->ChangeType(false, false)->timer = 0;
        lm->levelData->limit = c.limit;
        if (c.reached) lm->levelData->TargetCounters.front()->count = 0;
        lm->CheckWinLose();
        EXPECT_EQ(lm->gameStatus, c.state) << c.limit << " " << c.reached;
    }
}

}  // namespace
