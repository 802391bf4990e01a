#include <gtest/gtest.h>

#include <cstdint>

#include "economy/CurrencyMgr.h"
#include "economy/EconomyFixture.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"

namespace {

using GoldEggFactory::GoldEggFloorInfo;

// The side factory alone over the small economy: the main income is set by hand and frames of
// 0.5 s are ticked straight into the manager.
class GoldEggFactoryTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        CurrencyMgr::Instance().Init();
        FactoryMgr::Instance().Init();
        Mgr().Init();
    }
    // A fresh game for each case of a table.
    void Fresh() {
        runtime.reset();
        SetUp();
    }
    static GoldEggFactoryMgr& Mgr() { return GoldEggFactoryMgr::Instance(); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            runtime->Frame(kStep);
            Mgr().OnUpdate();
        }
    }
    void Activate(double income) {
        FactoryMgr::Instance().secondIncome = income;
        Mgr().Activate();
    }
};

TEST_F(GoldEggFactoryTest, EggsFillThePoolWithTheirRoundedShareOfIncome) {
    struct Case {
        double income;
        int floors;
        double seconds;
        double pool;
    };
    // An egg is worth income x 3 x 0.02; the first arrives 6 s after activation, then one every 3 s.
    const Case cases[] = {
        {5, 1, 30, 0},       // 0.3 an egg rounds away every time
        {10, 1, 30, 9},      // 0.6 rounds up to 1: nine eggs by 30 s
        {100, 3, 63, 360},   // three floors, twenty eggs each, 6 coins an egg
        {100, 5, 63, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        Fresh();
        for (int id = 2; id <= c.floors; ++id) Mgr().GetFloorInfo(id)->SetLv(1);
        Activate(c.income);
        Run(c.seconds);
        EXPECT_DOUBLE_EQ(Mgr().Coin(), c.pool);
    }
}

TEST_F(GoldEggFactoryTest, NothingIsLaidBeforeActivationButTimeAwayStillPays) {
    FactoryMgr::Instance().secondIncome = 100;
    Run(30);
    EXPECT_EQ(Mgr().Coin(), 0);
    Send::SendMsg(SendType::OfflineTimeGain, {int64_t{120}});
    EXPECT_DOUBLE_EQ(Mgr().Coin(), 240);  // one floor's rate whatever the floors: 100 x 120 x 0.02
    // A clock set back reports nothing or less than nothing: the pool keeps what it has.
    Send::SendMsg(SendType::OfflineTimeGain, {int64_t{0}});
    Send::SendMsg(SendType::OfflineTimeGain, {int64_t{-500}});
    EXPECT_DOUBLE_EQ(Mgr().Coin(), 240);
}

TEST_F(GoldEggFactoryTest, CollectPaysAtMostThePoolAndMarksTheTime) {
    Activate(100);
    Mgr().SetCoin(50);
    double gold = CurrencyMgr::Instance().Gold();
    wall->Advance(10);
    Mgr().Collect(80);  // the scene's unrounded counter can ask for more than the pool holds
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - gold, 50);
    EXPECT_DOUBLE_EQ(Mgr().Coin(), 0);
    EXPECT_EQ(Mgr().LastTime(), wall->NowUnixSeconds());
    Mgr().Collect(-5);
    EXPECT_DOUBLE_EQ(Mgr().Coin(), 0);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold() - gold, 50);
}

TEST_F(GoldEggFactoryTest, TheTipWaitsThreeMinutesAfterACollection) {
    EXPECT_FALSE(Mgr().CanShowTip());  // never activated
    Activate(10);
    Mgr().Collect(0);
    wall->Advance(179);
    EXPECT_FALSE(Mgr().CanShowTip());
    wall->Advance(1);
    EXPECT_TRUE(Mgr().CanShowTip());
}

TEST_F(GoldEggFactoryTest, FloorsUnlockInOrderForTwentyDiamondsAFloor) {
    CurrencyMgr::Instance().AddDiamond(500);
    int unlocks = 0;
    struct Counter {
        int* n;
        void On(const Payload&) { ++*n; }
    } counter{&unlocks};
    Send::RegisterMsg(SendType::GEFFloorUnlock, BroadcastCallBack::Of<&Counter::On>(&counter));
    for (int id = 2; id <= 5; ++id) {
        GoldEggFloorInfo* next = Mgr().GetLastFloor();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->floorID, id);
        EXPECT_EQ(next->GetCost(), 20.0 * id);
        double before = CurrencyMgr::Instance().Diamond();
        next->Unlock();
        EXPECT_DOUBLE_EQ(before - CurrencyMgr::Instance().Diamond(), 20.0 * id);
    }
    EXPECT_EQ(Mgr().GetLastFloor(), nullptr);
    EXPECT_EQ(unlocks, 4);
    Send::UnregisterMsg(SendType::GEFFloorUnlock, BroadcastCallBack::Of<&Counter::On>(&counter));
}

TEST_F(GoldEggFactoryTest, CanUnlockNeedsTheFullPrice) {
    CurrencyMgr::Instance().AddDiamond(39);
    EXPECT_FALSE(Mgr().GetFloorInfo(2)->CanUnlock());
    CurrencyMgr::Instance().AddDiamond(1);
    EXPECT_TRUE(Mgr().GetFloorInfo(2)->CanUnlock());
}

TEST_F(GoldEggFactoryTest, TheEntryShowsOnceFactoryOneHasGrown) {
    EXPECT_FALSE(Mgr().canShowBtn);
    Factory(1).unlockCount = 7;
    Send::SendMsg(SendType::FloorUnlock, {1, 7});
    EXPECT_TRUE(Mgr().canShowBtn);
    Factory(1).unlockCount = 0;
    Mgr().CheckUnlock();
    EXPECT_TRUE(Mgr().canShowBtn);  // never cleared
}

TEST_F(GoldEggFactoryTest, PoolTimeAndFloorsReadBackAfterARestart) {
    Activate(100);
    Mgr().GetFloorInfo(2)->SetLv(1);
    Mgr().SetCoin(1234.5);  // whole, half to even
    int64_t stamp = Mgr().LastTime();
    SingletonRegistry::ResetAll();
    LoadTables();
    Mgr().Init();
    EXPECT_DOUBLE_EQ(Mgr().Coin(), 1234);
    EXPECT_EQ(Mgr().LastTime(), stamp);
    EXPECT_EQ(Mgr().GetFloorInfo(1)->Lv(), 1);
    EXPECT_EQ(Mgr().GetFloorInfo(2)->Lv(), 1);
    EXPECT_EQ(Mgr().GetFloorInfo(3)->Lv(), 0);
    EXPECT_EQ(LocalSave::GetInt("1_2_GEF_FLOOR_LV", -1), 1);
}

TEST_F(GoldEggFactoryTest, BrokenSavedValuesReadAsZero) {
    LocalSave::SetString(GoldEggFactoryMgr::GEF_COIN, "lots");
    LocalSave::SetString(GoldEggFactoryMgr::GEF_LAST_TIME, "soon");
    Mgr().Init();
    EXPECT_EQ(Mgr().Coin(), 0);
    EXPECT_EQ(Mgr().LastTime(), 0);
}

}  // namespace
