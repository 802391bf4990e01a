/*
 * Runs small letter boards through wins, losses, time limits and board changes, and tests the
 * pieces underneath: the random helpers, the object pool and the level loader. Flow cases build a
 * board with Start, attach win and loss counters with Watch, then drag a piece or let time pass
 * and read the status. Start runs with instant animation unless a case turns it off, so many
 * results can be read right after the drag. The pool and loader cases need only the engine
 * fixture.
 */
#include <gtest/gtest.h>

#include "match3/core/LazyMt19937.h"
#include "match3/core/LinqUtils.h"
#include "match3/flow/Counter_.h"
#include "match3/level/LoadingManager.h"
#include "match3/pool/ObjectPooler.h"
#include "tests/match3/Match3Fixture.h"

namespace {

class Match3Flow : public Match3Fixture {
protected:
    int wins = 0, losses = 0;
    void Watch() {
        lm->OnWin.Add([this] { ++wins; });
        lm->OnLose.Add([this] { ++losses; });
    }
};

TEST_F(Match3Flow, WinByMovesWhenTheTargetIsCollected) {
    Options o;
    o.limit = 3;
    o.collect = 3;
    Start({"BCDBC", "AABAD", "CDACB"}, o);
    Watch();
    // Moves the A at column 2, row 2 up one cell. The middle row AABAD becomes AAAAD, a run of
    // four that covers the target of 3.
    Drag(2, 2, 0, -1);
    Seconds(1);  // the pre-win sequence plays out
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 0);
    EXPECT_EQ(lm->gameStatus, SSGameState::Win);
    EXPECT_EQ(lm->levelData->limit, 0);  // the moves left went into the pre-win bonus
}

TEST_F(Match3Flow, LoseByMovesWhenTheLastMoveMissesTheTarget) {
    Options o;
    o.limit = 1;
    o.collect = 50;
    Start({"BCDBC", "AABAD", "CDACB"}, o);
    Watch();
    // The same run of four A falls far short of 50 and uses up the only move.
    Drag(2, 2, 0, -1);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(lm->gameStatus, SSGameState::GameOver);
    EXPECT_EQ(lm->levelData->limit, 0);
}

// With one colour no recolouring rids the first fill of its matches: the board gives up and says so.
TEST_F(Match3Flow, AFirstFillThatKeepsItsMatchesSaysSo) {
    // Capturing starts before Start, since the message is written during the first fill.
    eng::LogCapture log;
    Options o;
    o.colorLimit = 1;
    o.instant = false;
    Start({"AAA", "AAA", "AAA"}, o);
    EXPECT_EQ(log.Count("FieldBoard: matches still on the first fill after 1000 recolourings"), 1);
}

// A board that never comes to rest (here a piece due to be destroyed has gone back to the pool
// but still holds its cell) stops settling after its rounds and says so once, not every frame.
TEST_F(Match3Flow, ABoardThatNeverRestsSaysSoOnce) {
    Start({"ABC", "BCA", "CAB"});
    eng::LogCapture log;
    Item* stale = At(0, 0);
    stale->destroying = true;
    ObjectPooler::Instance()->Recycle(stale, true);
    // Three frames give the message three chances to repeat, and the count must stay at one.
    Frames(3);
    EXPECT_EQ(log.Count("FieldBoard: the board is still moving after 10000 settling rounds"), 1);
}

TEST_F(Match3Flow, SwapThatGoesBackSpendsNoMove) {
    Options o;
    o.limit = 1;
    Start({"ABCD", "BCDA", "CDAB"}, o);
    Watch();
    // Swapping the first two pieces turns the top row into BACD, which makes no run, so the swap
    // goes back. Had it cost the only move, the game would be lost.
    Drag(0, 0, 1, 0);
    EXPECT_EQ(lm->levelData->limit, 1);
    EXPECT_EQ(lm->gameStatus, SSGameState::Playing);
    EXPECT_EQ(losses, 0);
}

TEST_F(Match3Flow, LoseByTimeWhenTheClockRunsOut) {
    Options o;
    o.limitType = SSLIMIT::TIME;
    o.limit = 3;
    Start({"BCDBC", "AABAD", "CDACB"}, o);
    Watch();
    // 2.5 s is still inside the 3 s limit; the next 1.5 s bring it to 4 s.
    Seconds(2.5);
    EXPECT_EQ(losses, 0);
    Seconds(1.5);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(lm->gameStatus, SSGameState::GameOver);
}

TEST_F(Match3Flow, WinByTimeWhenTheTargetIsCollectedInTime) {
    Options o;
    o.limitType = SSLIMIT::TIME;
    o.limit = 60;
    o.collect = 3;
    Start({"BCDBC", "AABAD", "CDACB"}, o);
    Watch();
    Drag(2, 2, 0, -1);
    Seconds(2);
    EXPECT_EQ(wins, 1);
    // The win also uses up the time left, as it does with moves: 60 s go down to 0.
    EXPECT_EQ(lm->levelData->limit, 0);
}

TEST_F(Match3Flow, TimeStandsStillOutsidePlay) {
    Options o;
    o.limitType = SSLIMIT::TIME;
    o.limit = 10;
    Start({"ABCD", "BCDA", "CDAB"}, o);
    lm->SetGameStatus(SSGameState::Pause);
    Seconds(3);
    EXPECT_EQ(lm->levelData->limit, 10);
}

TEST_F(Match3Flow, LastBoardNeverAsksForABoardChange) {
    Options o;
    o.collect = 1000;
    auto level = MakeLevel({"ABCD", "BCDA", "CDAB"}, o);
    // The second board is a copy of the first, so the level has exactly one change to make.
    level->fields.push_back(level->fields.front());
    // Board targets of the current board are reached (none count here), the level total is not.
    level->TargetCounters.front()->targetLevel.CanSwithSublevel = true;
    lm->instantAnimation = true;
    lm->levelSource = [level](int) { return level; };
    lm->SetGameStatus(SSGameState::PrepareGame);
    ASSERT_EQ(lm->gameStatus, SSGameState::Playing);
    int changed = 0;
    lm->OnSublevelChanged.Add([&] { ++changed; });
    // The first check moves on to board 2 and reports one change. The level total of 1000 is still
    // open, so this is no win.
    lm->CheckWinLose();
    EXPECT_EQ(lm->CurrentSubLevel(), 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(lm->gameStatus, SSGameState::Playing);
    lm->CheckWinLose();  // on the last board: stays in play
    EXPECT_EQ(lm->CurrentSubLevel(), 2);
    EXPECT_EQ(lm->gameStatus, SSGameState::Playing);
}

TEST_F(Match3Flow, PooledCellStartsWithoutRestrictionsOfItsLastBoard) {
    Options o;
    o.edit = [](FieldData& f) {
        // The second and third cells of the top row point at each other, which leaves the second
        // one restricted.
        f.levelSquares[1].direction = {1, 0};
        f.levelSquares[2].direction = {-1, 0};
    };
    Start({"ABCD", "BCDA", "CDAB"}, o);
    Square* restricted = board().GetSquare(1, 0);
    ASSERT_NE(restricted->directionRestriction, 0);
    lm->RecycleAll();
    Start({"ABCD", "BCDA", "CDAB"});
    auto& cells = board().squaresArray;
    // Without this the checks below could pass on fresh cells and say nothing about reuse.
    ASSERT_NE(std::find(cells.begin(), cells.end(), restricted), cells.end());  // the same cell object again
    for (Square* sq : cells) {
        EXPECT_EQ(sq->directionRestriction, 0);
    }
    // The way to the right, closed on the last board, is open again.
    EXPECT_NE(board().GetSquare(1, 0)->GetNeighborRight(), nullptr);
}

TEST(Match3LinqUtils, NextRandomPicksTheFirstTwoThirdsAndTheSecondOneThird) {
    eng::Runtime rt;
    auto clock = std::make_unique<eng::FakeWallClock>(1'800'000'000.0, false);
    auto* wall = clock.get();
    rt.SetWallClock(std::move(clock));
    std::vector<char> source{'a', 'b', 'c', 'd'};
    std::map<char, int> counts;
    for (int i = 0; i < 3000; ++i) {
        wall->Advance(0.0137);
        counts[LinqUtils::NextRandom(source)]++;
    }
    EXPECT_EQ(counts['c'], 0);
    EXPECT_EQ(counts['d'], 0);
    // Over 3000 independent draws the share strays by about 0.009 (one standard deviation), so
    // 0.04 leaves ample room without letting an even split pass.
    EXPECT_NEAR(counts['a'] / 3000.0, 2.0 / 3, 0.04);
    EXPECT_NEAR(counts['b'] / 3000.0, 1.0 / 3, 0.04);
    EXPECT_EQ(LinqUtils::NextRandom(std::vector<char>{'x', 'y', 'z'}), 'x');
    // An empty source has no element to return, so it throws instead of giving back a default.
    EXPECT_THROW(LinqUtils::NextRandom(std::vector<char>{}), std::out_of_range);
}

// Across the first block's seeded and twisted halves, its last word and the later full twists.
TEST(Match3LazyMt19937, DrawsWhatStdMt19937DrawsForTheSameSeed) {
    for (unsigned seed : {0u, 1u, 5489u, 31u * 77u + 2u, 0xFFFFFFFFu}) {
        std::mt19937 reference(seed);
        LazyMt19937 lazy(seed);
        // The generator's state is 624 words, so 2000 draws go through three full blocks and into
        // a fourth. ASSERT stops at the first draw that differs.
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(lazy(), reference()) << "seed " << seed << ", draw " << i;
    }
    std::mt19937 reference(7);
    LazyMt19937 lazy(7);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // The distribution scales by the generator's min and max, so equal floats also show that both
    // report the same range.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(unit(lazy), unit(reference));
}

class Match3Pool : public EngineFixture {};

TEST_F(Match3Pool, ReturnedObjectIsHandedOutAgainAndDelayedReturnsWait) {
    auto* go = eng::GameObject::Create("Pool");
    auto* pool = go->AddComponent<ObjectPooler>();
    Match3Scene::RegisterTemplates(*pool);
    PoolObject* a = pool->Get("Items", "Item");
    PoolObject* b = pool->Get("Items", "Item");
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name(), "Items/Item(Clone)");
    pool->Recycle(a, true);
    EXPECT_FALSE(a->active());
    // The pool hands back the object just returned instead of creating one, so a is in use again
    // from here on.
    EXPECT_EQ(pool->Get("Items", "Item"), a);
    // With a delay the object stays active until its time is up: still on at 0.4 s, off at 0.6 s.
    pool->Recycle(b, 0.5f, true);
    Seconds(0.4);
    EXPECT_TRUE(b->active());
    Seconds(0.2);
    EXPECT_FALSE(b->active());
    {
        eng::LogCapture log;
        EXPECT_EQ(pool->Get("Prefabs/Effects", "Missing"), nullptr);
        EXPECT_EQ(pool->Get("Prefabs/Effects", "Missing"), nullptr);
        EXPECT_EQ(log.Count("no template Prefabs/Effects/Missing"), 1);  // said once, not per request
    }
    EXPECT_EQ(ObjectPooler::GetItemPath(SSItemsTypes::INGREDIENT), "Items/Ingredients");
    EXPECT_EQ(pool->HolderOf("Items/Ingredients"), "Items");
    EXPECT_EQ(pool->HolderOf("Prefabs/Effects"), "New");
    PoolObject* c = pool->Get("Items", "Item");
    pool->Recycle(c, 5.f, true);
    // Everything handed out goes back, including c, whose own return was 5 s away.
    pool->RecycleAll();  // disabling returns at once and drops the pending return
    EXPECT_FALSE(c->active());
    EXPECT_EQ(pool->InUseCount(), 0u);
}

class Match3Level : public EngineFixture {};

TEST_F(Match3Level, ShippedLevelLoadsIntoAPlayCopy) {
    auto level = LoadingManager::LoadForPlay(7, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name, "Level 7");
    EXPECT_EQ(level->levelNum, 7);
    ASSERT_FALSE(level->fields.empty());
    EXPECT_GT(level->fields[0].layers, 0);
    EXPECT_FALSE(level->TargetCounters.empty());
}

TEST_F(Match3Level, OldCellsConvertToLayersOnce) {
    FieldData f;
    f.maxRows = 1;
    f.maxCols = 3;
    f.levelSquares.assign(3, SquareBlocks{});
    f.levelSquares[0].block = SSSquareTypes::SolidBlock;
    f.levelSquares[0].blockLayer = 2;
    f.levelSquares[1].block = SSSquareTypes::NONE;
    f.ConvertToLayered();
    // Two layers of SolidBlock on top of an EmptySquare ground make three entries. A NONE cell
    // gets no layers at all, and the board's layer count is that of its tallest cell.
    ASSERT_EQ(f.levelSquares[0].blocks.size(), 3u);
    EXPECT_EQ(f.levelSquares[0].blocks[0].squareType, SSSquareTypes::EmptySquare);
    EXPECT_EQ(f.levelSquares[0].blocks[2].squareType, SSSquareTypes::SolidBlock);
    EXPECT_TRUE(f.levelSquares[1].blocks.empty());
    EXPECT_EQ(f.layers, 3);
    // Emptied by hand, so that a second conversion would show by filling it again.
    f.levelSquares[2].blocks.clear();
    f.ConvertToLayered();  // already converted
    EXPECT_TRUE(f.levelSquares[2].blocks.empty());
}

TEST_F(Match3Level, BadDocumentsGiveAnErrorLineAndNoLevel) {
    eng::LogCapture log;
    EXPECT_EQ(LoadingManager::ParseLevel("{ not json", "Levels/Level_x"), nullptr);
    EXPECT_EQ(LoadingManager::ParseLevel(R"({"fields": []})", "Levels/Level_y"), nullptr);
    EXPECT_EQ(LoadingManager::LoadForPlay(100000, nullptr), nullptr);
    // One error line at least for each failure: text that is not JSON, a level without boards and
    // a level number with no asset.
    EXPECT_GE(log.ErrorCount(), 3);
    auto short_board = LoadingManager::ParseLevel(R"({"fields":[{"maxRows":2,"maxCols":2,"levelSquares":[{}]}]})", "t");
    ASSERT_NE(short_board, nullptr);
    // One cell is given for a 2x2 board; the loader fills the list up to 4.
    EXPECT_EQ(short_board->fields[0].levelSquares.size(), 4u);
}

TEST_F(Match3Level, SolidBlockTargetCountsFromTheBoardAndGoesDownWithHits) {
    auto s = Match3Scene::Create();
    s.levelManager->instantAnimation = true;
    s.levelManager->currentLevel = 6;  // the first level of solid blocks, its only target
    s.levelManager->SetGameStatus(SSGameState::PrepareGame);
    ASSERT_NE(s.levelManager->levelData, nullptr);
    auto& counters = s.levelManager->levelData->TargetCounters;
    ASSERT_EQ(counters.size(), 1u);
    int before = counters[0]->GetCount(false);
    EXPECT_GT(before, 0);
    for (Square* sq : s.levelManager->field()->squaresArray)
        if (sq->IsTypeExist(SSSquareTypes::SolidBlock)) {
            sq->DestroyBlock(false);
            // One hit on one cell only, so the count has to fall by exactly one.
            break;
        }
    EXPECT_EQ(counters[0]->GetCount(false), before - 1);
    // The stored count must follow the board as well, not just the value GetCount works out.
    EXPECT_EQ(counters[0]->count, before - 1);
}

}  // namespace
