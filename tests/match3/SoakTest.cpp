#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "match3/flow/Match3Scene.h"
#include "support/EngineFixture.h"
#include "tests/match3/SoakHelpers.h"

namespace {

class Match3Soak : public EngineFixture {};

// Thousands of seeded random-play turns on generated boards, with the board's invariants after each.
TEST_F(Match3Soak, RandomPlayKeepsTheBoardSound) {
    auto s = Match3Scene::Create();
    LevelManager& lm = *s.levelManager;
    lm.instantAnimation = true;
    constexpr int kTurns = 5000;
    int turns = 0, stood = 0, levels = 0;
    std::map<int, int> wentBack;
    while (turns < kTurns) {
        auto level = soak::GenerateLevel(9, 9, 100 + levels);
        lm.RecycleAll();
        lm.levelSource = [level](int) { return level; };
        lm.SetGameStatus(SSGameState::PrepareGame);
        ++levels;
        for (int t = 0; t < 250 && turns < kTurns; ++t) {
            // Now and then a special piece is planted or a booster fired before the turn.
            if (t % 7 == 3) soak::PlantSpecial(*runtime, lm);
            if (t % 11 == 5) soak::FireBooster(*runtime, lm);
            int limit = lm.levelData->limit;
            int moveID = lm.moveID;
            auto r = soak::PlayTurn(*runtime, lm);
            if (!r.played) continue;
            ++turns;
            stood += r.stood;
            if (!r.stood) ++wentBack[r.source];
            FieldBoard& board = *lm.field();
            ASSERT_FALSE(lm.TurnRunning());
            // The move count falls only by a move that stood.
            ASSERT_EQ(lm.levelData->limit, limit - (lm.moveID - moveID));
            ASSERT_LE(lm.moveID - moveID, 1);
            // No empty playable cell once the board is still.
            ASSERT_TRUE(board.GetEmptySquares().empty()) << "turn " << turns;
            for (Square* sq : board.squaresArray) {
                if (!sq->IsNone() && sq->CanGoInto() && sq->linkedEnterSquare) {
                    ASSERT_NE(sq->item(), nullptr) << turns;
                }
                if (Item* p = sq->item()) {
                    ASSERT_EQ(p->square, sq);
                }
            }
            // No ready match left standing.
            ASSERT_TRUE(lm.combineManager().GetCombines(board, nullptr).empty()) << "turn " << turns;
            for (auto& c : lm.levelData->TargetCounters) ASSERT_GE(c->count, 0);
            // Every effect has ended: no blocker, fly or half-destroyed piece is left behind.
            ASSERT_EQ(lm.stopFall, 0);
            for (auto& f : lm.flies) ASSERT_FALSE(f->active);
            for (Item* p : board.GetItems()) ASSERT_FALSE(p->destroying) << "turn " << turns;
        }
    }
    EXPECT_EQ(turns, kTurns);
    // Every hint move stands.
    EXPECT_EQ(stood, turns);
    for (auto& [source, n] : wentBack) ADD_FAILURE() << "hint source " << source << " went back " << n << " times";
}

}  // namespace
