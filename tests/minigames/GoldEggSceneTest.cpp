/*
 * Runs the side factory's scene together with its manager and checks that the counter on screen,
 * the coins on the belt and the manager's pool agree. SetUp fixes the income, activates the
 * factory and enters the scene; the tests then run frames or call the click handlers directly. The
 * pool is ahead of the counter by whatever still rides the belt, and the checks on coins build on
 * that balance.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/scene/SceneFixture.h"
#include "engine/ui/Text.h"
#include "framework/startup/BattleMgr.h"
#include "minigames/goldegg/GoldEggFactoryCtrl.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"
#include "minigames/goldegg/GoldEggFloorView.h"

namespace {

using GoldEggFactory::GoldEggFactoryCtrl;

// The side factory's scene over the small economy, entered with a main income set by hand.
class GoldEggSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Set before Activate and before the scene opens, so the first egg already has its value:
        // 100 x 3 x 0.02 = 6.
        FactoryMgr::Instance().secondIncome = 100;  // 6 coins an egg
        Mgr().Activate();
        Mgr().StartGame(true);
    }
    static GoldEggFactoryMgr& Mgr() { return GoldEggFactoryMgr::Instance(); }
    static GoldEggFactoryCtrl& Scene() { return GoldEggFactoryCtrl::Instance(); }
    static int CoinsOnBelt() {
        int n = 0;
        // Coins in use are grouped by name, so the belt's total is the sum over the lists.
        for (auto& [name, list] : Scene().inUseDic) n += static_cast<int>(list.size());
        return n;
    }
};

TEST_F(GoldEggSceneTest, EveryCoinTheModelPaysReachesTheCollector) {
    ASSERT_EQ(BattleMgr::Instance().state, BattleState::GoldEggFactory);
    ASSERT_NE(Scene().factoryGo, nullptr);
    Seconds(40, 1.0 / 50);
    double eggs = Mgr().Coin() / 6;
    EXPECT_GE(eggs, 11);
    EXPECT_GT(Scene().curCoin, 0);
    // Nothing may get lost on the way: arrived plus riding equals paid. The tolerance covers the
    // scene's fractions, while the pool takes whole coins.
    EXPECT_NEAR(Scene().curCoin + 6.0 * CoinsOnBelt(), Mgr().Coin(), 1e-3);  // unrounded egg values
    EXPECT_LE(CoinsOnBelt(), 2);
}

TEST_F(GoldEggSceneTest, CollectPaysTheCounterAndLeavingClearsTheScreen) {
    Seconds(20, 1.0 / 50);
    double counter = Scene().curCoin;
    ASSERT_GT(counter, 0);
    double gold = CurrencyMgr::Instance().Gold();
    Scene().OnCollectClick();
    EXPECT_NEAR(CurrencyMgr::Instance().Gold() - gold, counter, 1e-3);
    EXPECT_EQ(Scene().curCoin, 0);
    // An egg comes every 3 s, so four seconds lay at least one more before the scene is left.
    Seconds(4, 1.0 / 50);
    Mgr().StartGame(false);
    EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
    EXPECT_TRUE(Scene().inUseDic.empty());
    for (auto& [id, floor] : Scene().floorDic) {
        // Leaving must also release the objects held by the floor views; an entry may stay as long
        // as its object is gone.
        for (auto& [slot, view] : floor->spawnProductDic) EXPECT_EQ(view->go(), nullptr);
    }
    Mgr().StartGame(true);
    // Coins still riding when the scene was left are in the pool, so they are not lost to the
    // counter.
    EXPECT_DOUBLE_EQ(Scene().curCoin, Mgr().Coin());  // the counter restarts from the pool
}

TEST_F(GoldEggSceneTest, TheUnlockSignSellsTheNextFloorAndMovesOn) {
    ASSERT_NE(Scene().lastFloor, nullptr);
    EXPECT_EQ(Scene().lastFloor->floorID, 2);
    EXPECT_EQ(Scene().txtUnlock->text(), "40");
    // One diamond short of the 40 for floor 2: the click must change nothing.
    CurrencyMgr::Instance().AddDiamond(39);
    Scene().OnUnlockClick();
    EXPECT_EQ(Mgr().GetFloorInfo(2)->Lv(), 0);
    CurrencyMgr::Instance().AddDiamond(1);
    Scene().OnUnlockClick();
    EXPECT_EQ(Mgr().GetFloorInfo(2)->Lv(), 1);
    EXPECT_EQ(Scene().lastFloor->floorID, 3);
    EXPECT_EQ(Scene().txtUnlock->text(), "60");
    EXPECT_TRUE(Scene().rollList[1]->activeSelf());
}

TEST_F(GoldEggSceneTest, FlyingCoinsFollowTheSecondsOfIncomeCollected) {
    struct Case {
        double income, counter;
        int coins;
    };
    // 2500 / 100 = 25 s meets the upper bound of 20 coins, and 50 / 100 = 0.5 s the lower bound of
    // 2. With no income there is nothing to divide by, and the lower bound applies.
    const Case cases[] = {{100, 2500, 20}, {100, 50, 2}, {100, 450, 8}, {0, 500, 2}};
    for (const Case& c : cases) {
        FactoryMgr::Instance().secondIncome = c.income;
        Scene().curCoin = c.counter;
        EXPECT_EQ(Scene().FlyCoinCount(), c.coins) << c.income << " " << c.counter;
    }
}

}  // namespace
