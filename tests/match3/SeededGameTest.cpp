/*
 * Replays random games from fixed seeds and compares one 64-bit figure per run with a stored
 * value. Generating a level reseeds the runtime's random source, so boards, planted specials and
 * boosters repeat as long as the draws keep their order.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "match3/flow/Match3Scene.h"
#include "support/EngineFixture.h"
#include "tests/match3/SoakHelpers.h"

namespace {

class SeededGame : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Runs once per test, not per case, so the order of the seeds below matters too.
        Item::RestartNumbering();
    }
};

struct Fingerprint {
    uint64_t hash = 1469598103934665603ull;
    void Add(int64_t v) {
        // Folds in eight bytes, lowest first, so the order of Add calls counts; -1 enters as eight
        // 0xff bytes.
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<uint64_t>(v >> (8 * i)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
};

// Seeded random play with planted specials and boosters: every turn's board, counters and the
// random source's next draw are folded into one figure, so any change to how games play out shows.
uint64_t PlaySeededGames(eng::Runtime& runtime, int seed, int turnsPerLevel) {
    auto s = Match3Scene::Create();
    LevelManager& lm = *s.levelManager;
    lm.instantAnimation = true;
    Fingerprint f;
    for (int level = 0; level < 2; ++level) {
        auto data = soak::GenerateLevel(9, 9, seed + level);
        lm.RecycleAll();
        lm.levelSource = [data](int) { return data; };
        lm.SetGameStatus(SSGameState::PrepareGame);
        for (int t = 0; t < turnsPerLevel; ++t) {
            // Turns 3, 10, 17 plant and turns 5, 16, 27 fire; turn 38 does both, in this order.
            if (t % 7 == 3) soak::PlantSpecial(runtime, lm);
            if (t % 11 == 5) soak::FireBooster(runtime, lm);
            auto r = soak::PlayTurn(runtime, lm);
            f.Add(r.played);
            f.Add(r.source);
            f.Add(lm.moveID);
            f.Add(lm.combo);
            f.Add(lm.levelData->limit);
            for (auto& c : lm.levelData->TargetCounters) f.Add(c->count);
            for (Square* sq : lm.field()->squaresArray) {
                Item* p = sq->item();
                // Empty cells add -1 twice, keeping later values in step.
                f.Add(p ? p->color() : -1);
                f.Add(p ? static_cast<int>(p->currentType) : -1);
            }
        }
    }
    // Catches an extra or missing draw that left the boards unchanged.
    f.Add(runtime.random().Range(0, 1 << 30));
    return f.hash;
}

TEST_F(SeededGame, RandomPlayPlaysTheSameGames) {
    struct Case {
        int seed;
        uint64_t expected;
    };
    for (Case c : {Case{7, 5444606836211093083ull}, Case{300, 13018536477047743025ull}}) {
        EXPECT_EQ(PlaySeededGames(*runtime, c.seed, 150), c.expected) << "seed " << c.seed;
    }
}

}  // namespace
