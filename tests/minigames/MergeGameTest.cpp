/*
 * Plays the merge event from its start to its cool-down and checks time limits, rewards, line
 * economy, dragging and saving. OpenFactory2 starts the event, after which the tests change lines,
 * coins or the clock and run frames through Play. Chickens are ids counted from a start id, so a
 * chicken's level is its distance from that id plus one. Restart reloads the game from the save,
 * which separates stored state from state that only lives in memory.
 */
#include <cmath>
#include <string>
#include <vector>

#include "framework/startup/BattleMgr.h"
#include "minigames/merge/EventRules.h"
#include "minigames/merge/MergeHeldAnimal.h"
#include "tests/minigames/MergeFixture.h"

namespace {

using MergeGame::DropResult;
using MergeGame::HeldAnimal;

class MergeGameTest : public MergeFixture {};

TEST_F(MergeGameTest, TheEventStartsWhenFactory2OpensWithTheStartIdOfFactory1sStep) {
    EXPECT_EQ(Mgr().StartTime(), 0);
    EXPECT_FALSE(Mgr().CanShowBtn());
    // The step must be set before factory 2 opens, because the start id is fixed when the event
    // starts. Ten ids belong to a step, so step 2 starts at 21 and level 10 is id 30.
    Factory(1).SetFactoryStep(2);
    OpenFactory2();
    // The clock shows 08:00, but the event counts from the midnight before.
    EXPECT_EQ(Mgr().StartTime(), kMidnight);
    EXPECT_EQ(Mgr().StartID(), 21);
    EXPECT_TRUE(Mgr().CanShowBtn());
    EXPECT_EQ(Mgr().GetAnimalID(10), 30);
    EXPECT_EQ(Mgr().Coin(), 4500);
}

TEST_F(MergeGameTest, StartIdAndLevelIds) {
    struct Case {
        int step, startID, idOfLevel10;
    };
    // Step 3 would start at id 31, past the 30 ids there are, and wraps back to 1.
    for (const Case& c : std::vector<Case>{{0, 1, 10}, {1, 11, 20}, {2, 21, 30}, {3, 1, 10}}) {
        EXPECT_EQ(EventRules::StartIDOf(c.step, 30), c.startID) << c.step;
        EXPECT_EQ(EventRules::AnimalIDOf(10, c.startID, 30), c.idOfLevel10) << c.step;
    }
}

TEST_F(MergeGameTest, RemainingTimeLabelsCompletionAndCoolDown) {
    OpenFactory2();
    // 08:00 on the start day: two days and 16 hours are left.
    EXPECT_EQ(Mgr().GetLimitTime(false), "2d 16h");
    // Below one day the label changes to a clock: 24:00:00 - 18:56:51 = 05:03:09.
    wall->Set(static_cast<double>(kMidnight + 2 * kDay + 18 * 3600 + 56 * 60 + 51));
    EXPECT_EQ(Mgr().GetLimitTime(false), "05:03:09");
    // Five seconds past the end the label stays at zero and does not go negative.
    wall->Set(static_cast<double>(kMidnight + 3 * kDay + 5));
    EXPECT_EQ(Mgr().GetLimitTime(false), "00:00:00");
    EXPECT_TRUE(Mgr().CanShowBtn());  // ending: the button stays until the player collects

    // Entering now opens the end window instead of the scene.
    Mgr().StartMergeGame(true);
    EXPECT_FALSE(Mgr().inMergeGame);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);

    Mgr().Complete();
    EXPECT_TRUE(Mgr().IsComplete());
    EXPECT_FALSE(Mgr().CanShowBtn());
    // Completing moves the start time to the midnight of the current day; the cool-down runs until
    // the next one.
    EXPECT_EQ(Mgr().StartTime(), kMidnight + 3 * kDay);

    // A restart during the cool-down keeps it; the next UTC midnight starts a fresh event.
    Restart();
    EXPECT_TRUE(Mgr().IsComplete());
    // Two seconds before midnight: one second of play stays inside the cool-down, three more cross
    // it.
    wall->Set(static_cast<double>(kMidnight + 4 * kDay - 2));
    Play(1);
    EXPECT_TRUE(Mgr().IsComplete());
    Play(3);
    EXPECT_FALSE(Mgr().IsComplete());
    EXPECT_EQ(Mgr().StartTime(), kMidnight + 4 * kDay);
    // The fresh event must not inherit coins, guide step or highest level from the finished one.
    EXPECT_EQ(Mgr().Coin(), 4500);
    EXPECT_EQ(Mgr().GuideID(), 1);
    EXPECT_EQ(Merge().AnimalLv(), 1);
}

TEST_F(MergeGameTest, EndOfEventPaysDiamondsByHighestLevelAndFiveMinutesOfIncome) {
    // The reward is (level - 1) squared plus 1: level 10 gives 81 + 1 = 82.
    const int diamonds[] = {1, 2, 5, 10, 17, 26, 37, 50, 65, 82};
    for (int lv = 1; lv <= 10; ++lv) EXPECT_EQ(MergeGameMgr::GetDiamondReward(lv), diamonds[lv - 1]) << lv;

    OpenFactory2();
    Factories().secondIncome = 12.5;
    Merge().SetAnimalLv(10);
    // Taken just before Complete, so that only its payout is measured.
    double gold = Wallet().m_gold, gems = Wallet().m_diamond;
    Mgr().Complete();
    EXPECT_DOUBLE_EQ(Wallet().m_diamond - gems, 82);
    EXPECT_DOUBLE_EQ(Wallet().m_gold - gold, 12.5 * 300);
}

TEST_F(MergeGameTest, LineEconomy) {
    OpenFactory2();
    struct Case {
        int lv;
        double gain;
    };
    for (const Case& c : std::vector<Case>{{1, 10}, {2, 15}, {3, 24}, {5, 74}, {10, 1752}}) {
        Line(1).SetAnimal(Mgr().GetAnimalID(c.lv), false);
        EXPECT_EQ(Line(1).gain, c.gain) << c.lv;
    }
    const double permits[] = {5000, 10000, 20000, 40000, 120000, 360000};
    for (int n = 4; n <= 9; ++n) EXPECT_EQ(Line(n).GetUnlockCost(), permits[n - 4]) << n;
    EXPECT_EQ(Line(8).GetUnlockTime(), 160);

    // Three purchases: 100, 103, 106.09, the balance rounded half to even.
    for (int i = 0; i < 3; ++i) Merge().BuyAnimal(false);
    // The price rises by 3% with each purchase. The sum is 309.09, which leaves 4190.91, stored as
    // 4191.
    EXPECT_EQ(Mgr().Coin(), std::nearbyint(4500 - 100 - 103 - 106.09));
    EXPECT_EQ(Merge().BuyCount(), 3);
    // Three lines are open from the start, so three purchases fill them and no idle one is left.
    EXPECT_FALSE(Merge().HasIdleFloor());
    EXPECT_EQ(Mgr().GuideID(), 2);  // the second purchase passed the buy step
}

TEST_F(MergeGameTest, BuildingALineTakesThePermitThenTheTimeThenATap) {
    OpenFactory2();
    Mgr().SetCoin(6000);
    MergeGame::FloorInfo& line = Line(4);
    // The first Unlock takes the 5000 for the permit and starts the building time; the line stays
    // at level 0.
    line.Unlock();
    EXPECT_EQ(Mgr().Coin(), 1000);
    EXPECT_EQ(line.Lv(), 0);
    // Sets the flag by hand, so play goes on as in the scene without StartMergeGame and its payout
    // for time away.
    Mgr().inMergeGame = true;
    Play(300);
    EXPECT_NEAR(line.GetUnlockTimeProgress(), 0.5, 0.01);
    line.SkipUnlockTime();
    EXPECT_FLOAT_EQ(line.GetUnlockTimeProgress(), 1);
    // A finished time does not open the line by itself; this second Unlock does.
    line.Unlock();
    EXPECT_EQ(line.Lv(), 1);
    EXPECT_EQ(Merge().GetLastFloor(false), &Line(5));
}

// Lines 1-3 hold the given ids (0: empty); a chicken is picked from line 1 and dropped.
TEST_F(MergeGameTest, DropOutcomesOfAHeldChicken) {
    Factory(1).SetFactoryStep(2);  // level 10 is id 30
    OpenFactory2();
    enum Target { OnLine2, OnBin, OnOwnLine, Nowhere };
    struct Case {
        const char* name;
        int id1, id2, id3;
        Target target;
        DropResult result;
        int after1, after2;
        double paid;  // a sale pays one egg of the sold chicken, a new highest level one of the new one
    };
    // With start id 21, id 22 is level 2 and lays 15, and id 23 is level 3 and lays 24. That is
    // where the two payments come from. Two chickens of id 30 have no higher kind to become, so
    // the held one goes back.
    const std::vector<Case> cases = {
        {"empty line", 22, 0, 21, OnLine2, DropResult::Move, 0, 22, 0},
        {"same kind", 22, 22, 21, OnLine2, DropResult::Merge, 0, 23, 24},
        {"other kind", 22, 23, 21, OnLine2, DropResult::Swap, 23, 22, 0},
        {"top kind", 30, 30, 21, OnLine2, DropResult::Back, 30, 30, 0},
        {"bin", 22, 23, 21, OnBin, DropResult::Sell, 0, 23, 15},
        {"own line", 22, 23, 21, OnOwnLine, DropResult::Back, 22, 23, 0},
        {"nowhere", 22, 23, 21, Nowhere, DropResult::Back, 22, 23, 0},
    };
    for (const Case& c : cases) {
        Line(1).SetAnimal(c.id1, false);
        Line(2).SetAnimal(c.id2, false);
        Line(3).SetAnimal(c.id3, false);
        // Back to 1 for each case, so that the merge to level 3 counts as a new highest level and
        // pays. Without it an earlier case could use up the reward.
        Merge().SetAnimalLv(1);
        Mgr().SetCoin(1000);
        HeldAnimal held;
        ASSERT_EQ(held.Pick(&Line(1)), c.id1) << c.name;
        EXPECT_EQ(Line(1).AnimalID(), 0) << c.name;  // held: the line reads empty
        // The bin is a call of its own, while the other targets all go through Drop, with a null
        // line standing for a release over nothing.
        DropResult result = c.target == OnBin      ? held.Sell()
                            : c.target == OnLine2  ? held.Drop(&Line(2))
                            : c.target == OnOwnLine ? held.Drop(&Line(1))
                                                    : held.Drop(nullptr);
        held.Release();  // the gesture's end puts back only a chicken still held
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(Line(1).AnimalID(), c.after1) << c.name;
        EXPECT_EQ(Line(2).AnimalID(), c.after2) << c.name;
        EXPECT_EQ(Mgr().Coin(), 1000 + c.paid) << c.name;
        if (c.result == DropResult::Merge) EXPECT_EQ(Merge().AnimalLv(), 3) << c.name;
    }
}

TEST_F(MergeGameTest, ASoldChickenIsGoneItsLineLaysNothingAndAReloadAgrees) {
    OpenFactory2();
    Line(1).SetAnimal(Mgr().GetAnimalID(2), false);
    Line(2).SetAnimal(Mgr().GetAnimalID(1), false);
    HeldAnimal held;
    held.Pick(&Line(1));
    ASSERT_EQ(held.Sell(), DropResult::Sell);
    held.Release();
    EXPECT_EQ(Line(1).AnimalID(), 0);
    EXPECT_EQ(Line(1).secondIncome, 0);
    EXPECT_TRUE(Merge().HasIdleFloor());

    Mgr().inMergeGame = true;
    Line(2).SetAnimal(0, false);
    double coin = Mgr().Coin();
    Play(10);
    EXPECT_EQ(Mgr().Coin(), coin);  // nothing lays, nothing pays
    EXPECT_TRUE(Line(1).productList.empty());
    // The sale must have reached the save; otherwise the chicken would be back after the reload.
    Restart();
    EXPECT_EQ(Line(1).AnimalID(), 0);
}

TEST_F(MergeGameTest, EggsPayAfterTheirRideAndTheBoostTriplesTheRate) {
    OpenFactory2();
    Line(1).SetAnimal(Mgr().GetAnimalID(1), false);
    Mgr().inMergeGame = true;
    double start = Mgr().Coin();
    // Eggs every 2.235 s, each paid 3 s after it is laid: by 10 s three have paid 10 each.
    Play(10);
    EXPECT_DOUBLE_EQ(Mgr().Coin() - start, 30);
    Mgr().OpenBoost();
    EXPECT_EQ(Mgr().GetTime(FlyRewardType::Boost), 300);
    double boosted = Mgr().Coin();
    Play(10);
    // Without the boost ten seconds lay at most five eggs, 50 coins in total, so 120 can only be
    // reached at the faster rate.
    EXPECT_GE(Mgr().Coin() - boosted, 120);
    // Together with the ten seconds before, this passes the 300 s of the boost.
    Play(300);
    EXPECT_FALSE(Mgr().boostOpen);
}

TEST_F(MergeGameTest, TimeOutsideTheScenePaysAFifthOfTheIncomeOnEntry) {
    OpenFactory2();
    Line(1).SetAnimal(Mgr().GetAnimalID(1), false);
    Line(2).SetAnimal(Mgr().GetAnimalID(1), false);
    Line(3).SetAnimal(Mgr().GetAnimalID(2), false);
    double income = Mgr().GetSecondIncome();
    // Two level 1 lines pay 10 every 2.235 s, about 8.95 a second together; the level 2 line
    // brings the rest.
    EXPECT_NEAR(income, 17.6558, 1e-3);
    // Drops time counted before the lines were filled, so the 600 s played next are the whole sum.
    Mgr().SetOfflineTime(0);
    Play(600);
    EXPECT_EQ(Mgr().OfflineTime(), 600);
    double coin = Mgr().Coin();
    Mgr().StartMergeGame(true);
    // About 600 x 17.6558 x 0.2 = 2118.7 coins. The counted time must then be back at 0, or the
    // next entry would pay it again.
    EXPECT_NEAR(Mgr().Coin() - coin, 600 * income * static_cast<double>(0.2f), 1e-6);  // single-precision share
    EXPECT_EQ(Mgr().OfflineTime(), 0);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::MergeGame);
    Mgr().StartMergeGame(false);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
}

TEST_F(MergeGameTest, EveryKeyReadsBackAfterARestart) {
    // Step 1 makes the start id 11, which differs from the default 1 and so shows that it was
    // really read back.
    Factory(1).SetFactoryStep(1);
    OpenFactory2();
    Mgr().SetCoin(7777);
    Merge().BuyAnimal(false);
    Merge().BuyAnimal(false);
    Line(3).SetAnimal(15, false);
    Merge().SetAnimalLv(5);
    Line(4).Unlock();
    Mgr().SetOfflineTime(42);
    // Read after the purchases and the permit, so the reload is compared with the final balance.
    double coin = Mgr().Coin();
    int64_t building = Line(4).StartUnlockTime();
    Restart();
    EXPECT_EQ(Mgr().Coin(), coin);
    EXPECT_EQ(Mgr().StartTime(), kMidnight);
    EXPECT_EQ(Mgr().StartID(), 11);
    EXPECT_EQ(Mgr().GuideID(), 2);
    EXPECT_EQ(Merge().BuyCount(), 2);
    EXPECT_EQ(Merge().AnimalLv(), 5);
    EXPECT_EQ(Line(1).AnimalID(), 11);
    EXPECT_EQ(Line(2).AnimalID(), 11);
    EXPECT_EQ(Line(3).AnimalID(), 15);
    // The level follows from the id: 15 - 11 + 1 = 5.
    EXPECT_EQ(Line(3).animalLv, 5);
    EXPECT_EQ(Line(4).StartUnlockTime(), building);
    EXPECT_TRUE(Line(4).inBuilding);
    EXPECT_EQ(Mgr().OfflineTime(), 42 + 0);
}

TEST_F(MergeGameTest, UnreadableStoredTextsReadAsZero) {
    LocalSave::SetString("MG_COIN", "lots");
    LocalSave::SetString("MG_START_TIME", "soon");
    LocalSave::SetString("1_4_MG_START_UNLOCK_TIME", "x");
    // The broken texts only take effect when the game loads them again. Coins then read 0 and not
    // the 4500 of a fresh event, and a start time of 0 is the same as an event that has not begun.
    Restart();
    EXPECT_EQ(Mgr().Coin(), 0);
    EXPECT_EQ(Mgr().StartTime(), 0);
    EXPECT_EQ(Line(4).StartUnlockTime(), 0);
}

}  // namespace
