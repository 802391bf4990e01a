/*
 * Checks the numbers and saved progress behind the egg shooting game: prices, hit points, power,
 * rewards, teams and enemy counts per ladder level. SetUp loads a generated ladder table and
 * starts the small economy, and the tests then move the level with SetLv, unlock floors or reload
 * a ladder of another length. Both team getters return ids and hand back the highest level through
 * an out parameter. Restart stands in for closing and reopening the game, which shows what is kept
 * in the save and what replays from the seed.
 */
#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefEggShotLevel.h"
#include "framework/save/LocalSave.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class EggShotMgrTest : public EconomyFixture {
protected:
    // The ladder goes in before StartGame, so the game starts with its twenty rows already loaded.
    void SetUp() override {
        EconomyFixture::SetUp();
        Ladder(20);
        StartGame();
    }

    // A ladder of rows levels on stage templates 1 to 5.
    static void Ladder(int rows) {
        std::string text;
        for (int lv = 1; lv <= rows; ++lv) {
            // Templates cycle in fives: level 5 uses template 5 and level 6 is back at 1.
            text += std::to_string(lv) + "\t1\t" + std::to_string((lv - 1) % 5 + 1) + "\n";
        }
        RefDataMgr::Instance().LoadTableText<RefEggShotLevel>(Table("Level\tEnvID\tStageID", text));
    }

    static void UnlockFloors(int factory, int count) {
        for (int i = 1; i <= count; ++i) {
            // Floor ids run on across factories, ten to each: factory 2 starts at id 11. Floors
            // already at level 1 are left alone, so a later call with a larger count only opens
            // the missing ones.
            FloorInfo& f = Floor((factory - 1) * 10 + i);
            while (f.Lv() < 1) f.Upgrade(true, true, false);
        }
    }

    static EggShotMgr& Mgr() { return EggShotMgr::Instance(); }
};

TEST_F(EggShotMgrTest, PriceHitPointsAndPowerPerLevel) {
    struct Case {
        int lv;
        double cost, hp, power;
    };
    // In these rows hit points and power grow by one shared factor k: hp = 1000 + 200k and power =
    // 10 + 5k. Level 7 has k = 16, giving 4200 and 90; level 10 has k = 57, giving 12400 and 295.
    for (Case c : std::vector<Case>{{0, 2, 1000, 10},
                                    {1, 2, 1200, 15},
                                    {2, 2, 1200, 15},
                                    {3, 2, 1400, 20},
                                    {4, 3, 1800, 30},
                                    {5, 3, 2400, 45},
                                    {7, 4, 4200, 90},
                                    {10, 5, 12400, 295}}) {
        EXPECT_EQ(EggShotMgr::GetBattleCost(c.lv), c.cost) << c.lv;
        EXPECT_EQ(EggShotMgr::GetHP(c.lv), c.hp) << c.lv;
        EXPECT_EQ(EggShotMgr::GetPower(c.lv), c.power) << c.lv;
    }
}

TEST_F(EggShotMgrTest, EnemyFloorIsThreeTenthsOfThePlayer) {
    // The share is a single-precision 0.3 widened to double, slightly above 0.3, so the floor is a
    // little over 300. Writing plain 0.3 here would break the exact comparison; 301 is already
    // above the floor and passes unchanged.
    double floor = 1000 * static_cast<double>(0.3f);
    EXPECT_EQ(EggShotMgr::CheckEnemyData(100, 1000), floor);
    EXPECT_EQ(EggShotMgr::CheckEnemyData(floor, 1000), floor);
    EXPECT_EQ(EggShotMgr::CheckEnemyData(301, 1000), 301);
    EXPECT_EQ(EggShotMgr::CheckEnemyData(0, 0), 0);
}

TEST_F(EggShotMgrTest, AffordabilityUsesThePriceOfTheLevelsBeaten) {
    // Brings the wallet to exactly 2 diamonds whatever it held. At level 3 the price is 2 and at
    // level 4 it is 3, so a check against the next level's price would fail here.
    Wallet().AddDiamond(2 - Wallet().Diamond());
    Mgr().SetLv(3);
    EXPECT_TRUE(Mgr().CanBattle());
    EXPECT_GT(EggShotMgr::GetBattleCost(Mgr().Lv() + 1), Wallet().Diamond());
    Wallet().AddDiamond(-1);
    EXPECT_FALSE(Mgr().CanBattle());
    Wallet().AddDiamond(100);
    // The last row of the ladder: with 101 diamonds the refusal can only come from having reached
    // the top.
    Mgr().SetLv(20);
    EXPECT_TRUE(Mgr().IsMax());
    EXPECT_FALSE(Mgr().CanBattle());
}

TEST_F(EggShotMgrTest, RewardIsThirtySecondsOfIncome) {
    Factories().secondIncome = 10;
    // 300 s of income times a tenth is 30 s, about 300 coins here. The tenth is again a widened
    // single-precision value, needed for the exact match.
    EXPECT_EQ(Mgr().GetTotalReward(), 10.0 * 300 * static_cast<double>(0.1f));
}

TEST_F(EggShotMgrTest, LadderIsSavedAndAWorldChangeRestartsIt) {
    // Before anything is saved the level reads -1, which differs from the 0 that a world change
    // sets.
    EXPECT_EQ(Mgr().Lv(), -1);
    Mgr().SetLv(12);
    // The fallback -5 is a value the game does not produce here, so reading 12 proves the key was
    // written.
    EXPECT_EQ(LocalSave::GetInt(EGGSHOT_LV_KEY, -5), 12);
    Restart();
    Ladder(20);
    EXPECT_EQ(Mgr().Lv(), 12);
    Send::SendMsg(SendType::WorldLvChange, {1});
    EXPECT_EQ(Mgr().Lv(), 0);
    Restart();
    EXPECT_EQ(Mgr().Lv(), 0);
}

TEST_F(EggShotMgrTest, UnlocksAtTheFifthFloorOfTheFirstFactory) {
    UnlockFloors(1, 4);
    EXPECT_FALSE(Mgr().canShowBtn);
    UnlockFloors(1, 5);
    EXPECT_TRUE(Mgr().canShowBtn);
}

TEST_F(EggShotMgrTest, PlayerTeamFillsFromTheFirstFactory) {
    int maxLv = 0;
    UnlockFloors(1, 3);
    // The team is five ids ending at the newest floor's. Three floors give only 1, 2 and 3, so the
    // two free seats wrap round to the end of the 30 ids.
    EXPECT_EQ(Mgr().GetPlayerTeam(maxLv), (std::vector<int>{29, 30, 1, 2, 3}));
    EXPECT_EQ(maxLv, 3);
    UnlockFloors(1, 10);
    Factory(1).SetFactoryStep(2);
    // Step 2 shifts ids by 20, so floor 10 is id 30 and nothing wraps.
    EXPECT_EQ(Mgr().GetPlayerTeam(maxLv), (std::vector<int>{26, 27, 28, 29, 30}));
    EXPECT_EQ(maxLv, 30);
}

TEST_F(EggShotMgrTest, EnemyTeamsFollowTheLadder) {
    int maxLv = 0;
    EXPECT_EQ(Mgr().GetEnemyTeam(1, maxLv), std::vector<int>(6, 1));
    EXPECT_EQ(maxLv, 1);
    // Level 5 is a boss level: the boss id comes first, then the ordinary ids from the top level
    // down. Only the later seats vary, so they are checked by range.
    std::vector<int> boss = Mgr().GetEnemyTeam(5, maxLv);
    EXPECT_EQ(maxLv, 2);
    ASSERT_EQ(boss.size(), 6u);
    EXPECT_EQ(boss[0], 12);
    EXPECT_EQ(boss[1], 2);
    EXPECT_EQ(boss[2], 1);
    for (size_t i = 3; i < boss.size(); ++i) EXPECT_TRUE(boss[i] == 1 || boss[i] == 2);
    std::vector<int> seven = Mgr().GetEnemyTeam(27, maxLv);
    EXPECT_EQ(maxLv, 7);
    EXPECT_EQ(std::vector<int>(seven.begin(), seven.begin() + 3), (std::vector<int>{7, 6, 5}));
    for (int id : seven) EXPECT_TRUE(id >= 3 && id <= 7) << id;
    // Bosses spread over the pool: the twentieth boss level of a hundred draws the twentieth id.
    Ladder(100);
    // Boss ids start at 12. Level 100 is the twentieth boss, 12 + 19 = 31, and level 50 the tenth,
    // 12 + 9 = 21.
    EXPECT_EQ(Mgr().GetEnemyTeam(100, maxLv)[0], 31);
    EXPECT_EQ(Mgr().GetEnemyTeam(50, maxLv)[0], 21);
}

TEST_F(EggShotMgrTest, BossOfALadderShorterThanOneBossStep) {
    int maxLv = 0;
    // Three rows contain no boss level and zero rows contain nothing, yet both must still yield
    // the first boss id.
    Ladder(3);
    EXPECT_EQ(Mgr().GetEnemyTeam(5, maxLv)[0], 12);
    Ladder(0);
    EXPECT_EQ(Mgr().GetEnemyTeam(10, maxLv)[0], 12);
}

// The jitter of the extra enemies replays from the seed in every run.
TEST_F(EggShotMgrTest, EnemyCountsReplayFromTheSeed) {
    auto counts = [] {
        std::vector<int> out;
        for (int lv = 1; lv <= 20; ++lv) out.push_back(EggShotMgr::Instance().GetEnemyCount(lv, 5, 13));
        return out;
    };
    std::vector<int> first = counts();
    for (int lv = 1; lv <= 20; ++lv) {
        // The span 13 - 5 = 8 is spread over 20 levels, one more enemy per 2.5 levels. Level 20
        // gives 19 / 2.5 = 7.6, cut to 7, so a base of 12 with a jitter of up to 2; bases below 6
        // get none.
        int base = 5 + static_cast<int>(static_cast<float>(lv - 1) / (20.0f / 8.0f));
        int jitter = base > 9 ? 2 : 1;
        EXPECT_LE(std::abs(first[lv - 1] - base), base < 6 ? 0 : jitter) << lv;
    }
    // Here the span is 2, so 19 / 10 is cut to 1 and 3 + 1 = 4, too small for jitter.
    EXPECT_EQ(Mgr().GetEnemyCount(20, 3, 5), 4);
    Restart();
    Ladder(20);
    // Clears the held generator, so the second walk over the levels starts its draws afresh.
    Mgr().randomSeed.reset();
    EXPECT_EQ(counts(), first);
}


// Keeps the first payload value of each message in order of arrival, so one list shows both how
// many were sent and in which order.
struct StartRecorder {
    std::vector<bool> starts;
    void On(const Payload& p) { starts.push_back(PayloadValue<bool>(p, 0, "MiniGameStart", false)); }
};

TEST_F(EggShotMgrTest, EnteringAndLeavingSetThePlayState) {
    StartRecorder rec;
    Send::RegisterMsg(SendType::MiniGameStart, BroadcastCallBack::Of<&StartRecorder::On>(&rec));
    // Entering and leaving send the same message and differ only in its flag.
    Mgr().StartGame(true);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::EggShot);
    Mgr().StartGame(false);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_EQ(rec.starts, (std::vector<bool>{true, false}));
    Send::UnregisterMsg(SendType::MiniGameStart, BroadcastCallBack::Of<&StartRecorder::On>(&rec));
}

}  // namespace
