/*
 * Checks factories as a whole: income totals, moves between factories and worlds, step upgrades,
 * conversion of old saves, timed bonuses, conveyor skins and the price of a world. The fixture
 * leaves the game unstarted, so tests of stored values write them to LocalSave before StartGame()
 * reads them. Build() then raises floors for free, and results are read from the managers, the
 * wallet and the store.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/save/LocalSave.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class FactoryTest : public EconomyFixture {
protected:
    // Raises floors 1 to floors of a factory to at least lv; floors already there are left alone.
    // The loop ends only because each Upgrade() call raises the level, so lv must be a level that
    // can be reached.
    static void Build(int factory, int floors, int lv = 1) {
        for (int i = 1; i <= floors; ++i) {
            FloorInfo& f = Floor((factory - 1) * 10 + i);
            while (f.Lv() < lv) f.Upgrade(true, true, false);
        }
    }
};

TEST_F(FactoryTest, TotalIncomeCountsOnlyBuiltFactories) {
    StartGame();
    EXPECT_GT(Factory(1).secondIncome, 0);  // the locked ground floor previews its income
    EXPECT_EQ(Factory(1).unlockCount, 0);
    EXPECT_EQ(Factory(5).secondIncome, 0);  // world 101 was never unlocked
    EXPECT_EQ(Factories().secondIncome, 0);
    Build(1, 2);
    // Floor 1 makes 30 and floor 2 makes 300 every 3 s, so the total is 10 + 100 = 110.
    EXPECT_DOUBLE_EQ(Factories().secondIncome, 10 + 300 / 3.0);
}

TEST_F(FactoryTest, FloorsAreFoundByIdAndAnUnknownIdIsLoggedOnlyWhenAsked) {
    eng::LogCapture log;
    StartGame();  // floor IDs start at 1: the gaps of the ID index are no table misses
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(FactoryMgr::Instance().GetFloorInfo(23), &Floor(23));
    EXPECT_EQ(FactoryMgr::Instance().GetFloorInfo(0), nullptr);
    EXPECT_EQ(FactoryMgr::Instance().GetFloorInfo(999), nullptr);
    // One error for each failed lookup, 0 and 999; the successful one adds none.
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(FactoryTest, EnteringAWorldLandsOnItsLastBuiltFactory) {
    StartGame();
    Build(1, 3);
    Build(2, 1);
    // Puts the player back on factory 1, so that the move to 2 must come from the message.
    Factories().SetCurFactoryID(1);
    Send::SendMsg(SendType::WorldChange, {100});
    EXPECT_EQ(Factories().CurFactoryID(), 2);
    WorldMgr::Instance().GetInfo(101)->SetWorldUnlock(true);
    WorldMgr::Instance().NextWorld(101, true);
    EXPECT_EQ(Factories().CurFactoryID(), 5);  // nothing built there: its start factory
}

TEST_F(FactoryTest, StoredFactoryOutsideTheCurrentWorldFallsBackToItsStart) {
    LocalSave::SetInt("CurWorldID", 101);
    // Factory 2 belongs to world 100, which holds 1 to 4, while the stored world 101 holds 5 to 8.
    LocalSave::SetInt("CurFactoryID", 2);
    StartGame();
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 101);
    EXPECT_EQ(Factories().CurFactoryID(), 5);
}

TEST_F(FactoryTest, NeighbourMovesNeedABuiltFactory) {
    StartGame();
    // 0 means there is no move. Going forward from 1 needs factory 1 built, not its neighbour;
    // going back from 2 works below although 2 is still empty.
    EXPECT_EQ(Factories().GetNextID(1, true), 0);
    EXPECT_EQ(Factories().GetNextID(1, false), 0);
    Build(1, 1);
    EXPECT_EQ(Factories().GetNextID(1, true), 2);
    Build(4, 1);
    EXPECT_EQ(Factories().GetNextID(4, true), 0);  // past the world's end
    EXPECT_EQ(Factories().GetNextID(2, false), 1);
}

TEST_F(FactoryTest, StepUpgradeIsAThresholdAndLocksEveryFloor) {
    StartGame();
    Build(1, 10, 3);
    Factory(1).AddCoin(777);
    double cost = Factory(1).GetStepUpgradeCost();
    Wallet().SetGold(cost);
    ASSERT_TRUE(Factory(1).CanStepUpgrade());
    Factory(1).StepUpgrade();
    EXPECT_EQ(Factory(1).FactoryStep(), 1);
    // The cost only has to be owned: holding exactly that much is enough, and neither the wallet
    // nor the factory's coin is charged.
    EXPECT_EQ(Wallet().Gold(), cost);
    EXPECT_EQ(Factory(1).Coin(), 777);
    for (FloorInfo* f : Factory(1).floorList) EXPECT_EQ(f->Lv(), 0);
    EXPECT_EQ(Factories().secondIncome, 0);
    EXPECT_EQ(LocalSave::GetInt("Factory_1_Step", 0), 1);
    // The last number is not simply step + 1: step 1 gives 2 here, but step 5 gives 3 in the next
    // test.
    EXPECT_EQ(Factory(1).GetFactoryModelMap(), "Factory_1_2");
}

TEST_F(FactoryTest, StoredStepIsClampedAndWrittenBack) {
    LocalSave::SetInt("Factory_2_Step", 7);
    StartGame();
    // 5 is the highest step. The stored 7 is replaced as well, so the next start reads a valid
    // value.
    EXPECT_EQ(Factory(2).FactoryStep(), 5);
    EXPECT_EQ(LocalSave::GetInt("Factory_2_Step", 0), 5);
    EXPECT_EQ(Factory(2).GetFactoryModelMap(), "Factory_2_3");
}

TEST_F(FactoryTest, OldSaveConversion) {
    struct Case {
        int highest;   // highest old factory with its first floor built
        int steps[8];  // expected steps of factories 1..8
        int lv1;       // expected level of factory 1 floor 1
    };
    // Old factories above 4 fold onto the first four, and each factory up to the folded one gains
    // a step. For 6, 6 % 4 = 2, so factories 1 and 2 get step 1. A highest of 4 converts nothing.
    std::vector<Case> cases = {
        {4, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {6, {1, 1, 0, 0, 0, 0, 0, 0}, 25},
        {7, {1, 1, 1, 0, 0, 0, 0, 0}, 25},
    };
    for (const Case& c : cases) {
        SingletonRegistry::ResetAll();
        // Also removes the Version_1_4_8 flag that the previous case left in the store.
        runtime->store().DeleteAll();
        LoadTables();
        for (int b = 1; b <= c.highest; ++b) {
            // Factories below the highest get all ten floors, the highest only three: for 6 these
            // are the keys 6_Floor_51 to 6_Floor_53.
            for (int j = 1; j <= (b == c.highest ? 3 : 10); ++j) {
                LocalSave::SetInt(std::to_string(b) + "_Floor_" + std::to_string((b - 1) * 10 + j), 9);
            }
        }
        StartGame();
        for (int f = 1; f <= 8; ++f) EXPECT_EQ(Factory(f).FactoryStep(), c.steps[f - 1]) << c.highest << " f" << f;
        if (c.highest > 4) {
            EXPECT_EQ(Floor(1).Lv(), c.lv1);
            // For 6, k0 is 2 and base is 10: old floor 53 turns up as floor 13, and floor 14 stays
            // locked. The formula does not fit multiples of 4, where k0 would be 0 and base
            // negative.
            int k0 = c.highest % 4;
            int base = (k0 - 1) * 10;
            EXPECT_EQ(Floor(base + 3).Lv(), 9);  // the old factory's levels
            EXPECT_EQ(Floor(base + 4).Lv(), 0);
        }
        EXPECT_TRUE(LocalSave::GetBool("Version_1_4_8", false));
    }
}

TEST_F(FactoryTest, FinishingEverythingRaisesTheWorldLevel) {
    StartGame();
    WorldMgr::Instance().GetInfo(101)->SetWorldUnlock(true);
    Wallet().AddCoin(500);
    Wallet().AddDiamond(9);
    Factories().CheckAllComplete();
    EXPECT_EQ(Factories().WorldLv(), 0);
    for (FactoryInfo* f : Factories().factoryList) {
        f->SetFactoryStep(5);
        f->MaxCurFactory();
    }
    // Leaves world 100 first, so that the return to it and to factory 1 can be seen.
    WorldMgr::Instance().NextWorld(101, false);
    Factories().CheckAllComplete();
    EXPECT_EQ(Factories().WorldLv(), 1);
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 100);
    EXPECT_EQ(Factories().CurFactoryID(), 1);
    // The new world level wipes the gold but keeps the diamonds.
    EXPECT_EQ(Wallet().Gold(), 0);
    EXPECT_EQ(Wallet().Diamond(), 9);
    for (FactoryInfo* f : Factories().factoryList) {
        EXPECT_EQ(f->FactoryStep(), 0);
        EXPECT_FALSE(f->IsUnlock());
    }
    // The factory's own step is 0 again, so the 6 comes from world level 1. It is one above the
    // highest step of 5, so the total keeps rising across the reset.
    EXPECT_EQ(Factory(1).GetTotalStep(), 6);
}

TEST_F(FactoryTest, GoldMachinePaysATenthOfTheTotalEverySecond) {
    StartGame();
    Build(1, 4);
    EXPECT_EQ(Factory(1).GetCanGoldMachineFloorID(), 1);  // only floor 1 is three to five below floor 4
    double total = Factories().secondIncome;
    Factories().SetCurFactoryID(2);                      // it keeps paying after the player moves on
    Factory(1).OpenGoldMachine(1);
    double before = Factory(1).Coin();
    // With production stopped and the belts emptied, coin gained in the next frames comes from the
    // machine alone.
    Factory(1).floorList[0]->StopProduct(1000);
    for (FloorInfo* f : Factory(1).floorList) f->productList.clear();
    for (int i = 1; i < 4; ++i) Factory(1).floorList[i]->StopProduct(1000);
    Tick(4);
    // Four frames are 2 s and so two payouts, each rounded on its own before they add up.
    EXPECT_EQ(Factory(1).Coin() - before, 2 * std::nearbyint(total * static_cast<double>(0.1f)));
    Tick(360);
    EXPECT_FALSE(Factory(1).goldMachine);
}

TEST_F(FactoryTest, AutoCollectAndSpeedBoostDurations) {
    StartGame();
    Build(1, 1);
    Factory(1).AddCoin(50);
    Factory(5).m_coin = 70;  // another world's coin stays
    Send::SendMsg(SendType::OpenAutoCollect, {600});
    EXPECT_EQ(Wallet().Gold(), 50);
    EXPECT_EQ(Factory(5).Coin(), 70);
    struct Case {
        Payload payload;
        int seconds;
    };
    // An empty payload gives the default of 300 s, and int, int64_t and double are all accepted.
    // Each message replaces the time left, so the last case leaves a boost of 90 s for the ticks
    // below.
    std::vector<Case> cases = {{{}, 300}, {{1800}, 1800}, {{int64_t{120}}, 120}, {{90.0}, 90}};
    for (const Case& c : cases) {
        Send::SendMsg(SendType::OpenBoost, c.payload);
        EXPECT_EQ(Factories().GetTime(FlyRewardType::Boost), c.seconds);
    }
    Send::SendMsg(SendType::OpenAutoCollect, {1800});
    EXPECT_EQ(Factories().GetTime(FlyRewardType::AutoCollect), 1800);
    Send::SendMsg(SendType::OpenAutoCollect);
    EXPECT_EQ(Factories().GetTime(FlyRewardType::AutoCollect), 600);
    // After 89 s the 90 s boost still runs and triples the income of 10. The four frames that
    // follow carry it past its end.
    Tick(2 * 89);
    EXPECT_TRUE(Factories().boostOpen);
    EXPECT_DOUBLE_EQ(Factories().secondIncome, 30);
    Tick(4);
    EXPECT_FALSE(Factories().boostOpen);
    EXPECT_DOUBLE_EQ(Factories().secondIncome, 10);  // the boost's end re-sums the total
    Tick(2 * 600);
    EXPECT_FALSE(Factories().autoCollect);
}

TEST_F(FactoryTest, ConveyorSkinOfferCyclesThroughLockedSkins) {
    StartGame();
    Factories().ShowConveyorSkin();
    EXPECT_EQ(Factories().curSaveSkinID, 1);
    Factories().UnlockSkin(Factories().GetSkinInfo(1));
    // Unlocking the offered skin ends the offer and puts the skin on the current factory.
    EXPECT_EQ(Factories().curSaveSkinID, 0);
    EXPECT_EQ(Factory(1).ConveyorSkinID(), 1);
    Factories().ShowConveyorSkin();
    EXPECT_EQ(Factories().curSaveSkinID, 2);
    // 361 frames are 180.5 s, by which time an offer not taken has lapsed.
    Tick(361);
    EXPECT_EQ(Factories().curSaveSkinID, 0);
    // Skin 1 was unlocked above, so no locked skin is left to offer, which 0 stands for.
    for (int i = 2; i <= 5; ++i) Factories().GetSkinInfo(i)->Unlock();
    Factories().ShowConveyorSkin();
    EXPECT_EQ(Factories().curSaveSkinID, 0);
    EXPECT_EQ(Factories().CanUnlockSkinID(), 0);
}

TEST_F(FactoryTest, WorldPriceIsCachedAndPaid) {
    StartGame();
    WorldInfo* world = WorldMgr::Instance().GetInfo(101);
    ASSERT_FALSE(world->WorldUnlock());
    double price = world->GetCost();
    EXPECT_EQ(price, 2 * std::pow(10.0, 42) * 4);  // floor 41 after floor 40 (grind 1)
    Wallet().SetGold(price / 2);
    world->Unlock();
    EXPECT_FALSE(world->WorldUnlock());
    // Half the price unlocked nothing; exactly the price is enough and is taken in full.
    Wallet().SetGold(price);
    world->Unlock();
    EXPECT_TRUE(world->WorldUnlock());
    EXPECT_EQ(Wallet().Gold(), 0);
    // An unlocked world previews its income, but the total stays 0 until a floor is built.
    EXPECT_GT(Factory(5).secondIncome, 0);
    EXPECT_EQ(Factories().secondIncome, 0);
}

}  // namespace

namespace {

TEST_F(FactoryTest, StarStepsAndFloorWalks) {
    struct Case {
        int lv, step, pre, next;
    };
    // The steps begin at levels 1, 5, 10, 15 and 25. Level 12 has passed three of them and lies
    // between 10 and 15; at 25 nothing higher is left, so pre and next are both 25.
    for (Case c : std::vector<Case>{{0, 0, 0, 1}, {1, 1, 1, 5}, {12, 3, 10, 15}, {24, 4, 15, 25}, {25, 5, 25, 25}}) {
        int pre = -1, next = -1;
        EXPECT_EQ(FactoryMgr::GetStepLv(c.lv, pre, next), c.step) << c.lv;
        EXPECT_EQ(pre, c.pre) << c.lv;
        EXPECT_EQ(next, c.next) << c.lv;
    }
    StartGame();
    EXPECT_EQ(Factory(2).GetLastFloor(true), nullptr);
    EXPECT_EQ(Factory(2).GetLastFloor(false), &Floor(11));
    Build(2, 4);
    // Floor 16 is built beyond a gap at 15. Both walks stop at the gap: 14 stays the last built
    // floor and 15 the next one to build.
    Floor(16).Upgrade(true, true, false);
    EXPECT_EQ(Factory(2).GetLastFloor(true), &Floor(14));
    EXPECT_EQ(Factory(2).GetLastFloor(false), &Floor(15));
    EXPECT_EQ(Factory(2).GetCanGoldMachineFloorID(), 11);
    Build(2, 3);
    EXPECT_EQ(Factory(1).GetCanGoldMachineFloorID(), 0);  // nothing built
    Build(1, 3);
    EXPECT_EQ(Factory(1).GetCanGoldMachineFloorID(), 0);  // last built floor at index 3
    Build(2, 10);
    // The pick can differ between calls, hence the repeats. With floor 20 built last, three to
    // five below it are 17, 16 and 15.
    for (int i = 0; i < 20; ++i) {
        int id = Factory(2).GetCanGoldMachineFloorID();
        EXPECT_TRUE(id == 15 || id == 16 || id == 17) << id;
    }
}

}  // namespace
