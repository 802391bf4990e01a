#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match3/eggmatch/EggMatchCtrl.h"
#include "match3/level/LoadingManager.h"
#include "match3/targets/Target.h"
#include "tests/match3/Match3Fixture.h"
#include "tools/levelcheck/LevelChecker.h"

namespace {

class ShippedLevels : public Match3Fixture {};

// Every shipped level asset: a board size the egg match plays, playable entry cells, fall chains
// that end, no ready match among the pieces the level places, and target kinds that exist.
TEST_F(ShippedLevels, AllHundredAreSound) {
    for (int id = 1; id <= 100; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        auto level = LoadingManager::LoadLevel(id);
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(EggMatchCtrl::LevelFits(level.get()));
        EXPECT_TRUE(Target::IsKnownKind(level->target.name)) << level->target.name;
        ASSERT_FALSE(level->fields.empty());
        for (const FieldData& f : level->fields) {
            ASSERT_EQ(static_cast<int>(f.levelSquares.size()), f.maxRows * f.maxCols);
            bool entry = false;
            for (const SquareBlocks& b : f.levelSquares) entry |= b.enterSquare && b.block != SSSquareTypes::NONE;
            EXPECT_TRUE(entry) << "no entry cell";
            // Placed plain pieces never line up three of a colour.
            auto placed = [&](int c, int r) {
                if (c < 0 || r < 0 || c >= f.maxCols || r >= f.maxRows) return -1;
                const ItemForEditor& it = f.levelSquares[r * f.maxCols + c].item;
                return it.placesPiece() && it.ItemType == SSItemsTypes::NONE ? it.Color : -1;
            };
            for (int r = 0; r < f.maxRows; ++r)
                for (int c = 0; c < f.maxCols; ++c) {
                    int k = placed(c, r);
                    if (k < 0) continue;
                    EXPECT_FALSE(placed(c + 1, r) == k && placed(c + 2, r) == k) << "row run at " << c << "," << r;
                    EXPECT_FALSE(placed(c, r + 1) == k && placed(c, r + 2) == k) << "column run at " << c << "," << r;
                }
        }
        // Built, every fall chain ends: following the next cell never comes back round.
        auto play = LoadingManager::LoadForPlay(id, nullptr);
        ASSERT_NE(play, nullptr);
        lm->RecycleAll();
        lm->instantAnimation = true;
        lm->levelSource = [play](int) { return play; };
        lm->SetGameStatus(SSGameState::PrepareGame);
        for (FieldBoard* board : lm->fieldBoards)
            for (Square* sq : board->squaresArray) {
                if (!sq || sq->IsNone()) continue;
                std::set<Square*> seen{sq};
                for (Square* n = sq->nextSquare; n; n = n->nextSquare) {
                    ASSERT_TRUE(seen.insert(n).second) << "fall loop from " << sq->col << "," << sq->row;
                }
            }
    }
}

// Every shipped level loads, is one the game plays, has a first move and is won by the checker's bot
// within its limit in one of a few seeded runs (the many-seed table is the levelcheck tool's).
TEST_F(ShippedLevels, EveryLevelIsWonByTheBot) {
    LevelChecker checker(*runtime, *lm);
    checker.stopAtWin = true;
    for (int id = 1; id <= 100; ++id) {
        LevelChecker::Report r = checker.Check(id, {1, 2, 3, 4, 5, 6});
        EXPECT_EQ(r.error, "") << "level " << id;
        EXPECT_GT(r.wins, 0) << "level " << id << " lost " << r.runs << " runs";
    }
}

}  // namespace
