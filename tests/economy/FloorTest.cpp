#include <cmath>
#include <vector>

#include "framework/flags/JsonMgr.h"
#include "tests/economy/EconomyFixture.h"
#include "framework/bus/PayloadRead.h"

namespace {

class FloorTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartGame();
    }
    // Unlocks floors 1..n of a factory for free.
    static void Build(int factory, int floors, int lv = 1) {
        for (int i = 1; i <= floors; ++i) {
            FloorInfo& f = Floor((factory - 1) * 10 + i);
            while (f.Lv() < lv) f.Upgrade(true, true, false);
        }
    }
};

TEST_F(FloorTest, GainPerProduct) {
    struct Case {
        int floorID, lv, step;
        double gain;
    };
    std::vector<Case> cases = {{1, 1, 0, 30},  {1, 10, 0, 219}, {1, 25, 0, 534}, {1, 0, 0, 0},
                               {2, 1, 0, 300}, {1, 1, 1, 30e40}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(Floor(c.floorID).GetGain(c.lv, c.step, false), c.gain) << c.floorID << " lv " << c.lv;
    }
}

TEST_F(FloorTest, UnlockAndUpgradePrices) {
    EXPECT_EQ(Floor(1).GetUnlockCost(true), 0);        // the game's first floor is free
    EXPECT_EQ(Floor(2).GetUnlockCost(true), 8000);     // 2 x 10^3 x (3 + 1)
    EXPECT_EQ(Floor(3).GetUnlockCost(true), 80000);
    EXPECT_EQ(Floor(11).GetUnlockCost(true), 2 * std::pow(10.0, 12) * 4);
    JsonMgr::Instance().jsonInfo.floor_unlock_cost_mul = 2;
    EXPECT_EQ(Floor(3).GetUnlockCost(true), 160000);   // index 3 and 8 scale
    EXPECT_EQ(Floor(10).GetUnlockCost(true), 2 * std::pow(10.0, 11) * 4);
    Factory(1).SetFactoryStep(1);
    EXPECT_EQ(Floor(1).GetUnlockCost(true), 2 * std::pow(10.0, 42) * 31);  // no previous row: 30 on a step
    Factory(1).SetFactoryStep(0);

    Build(1, 1);
    EXPECT_EQ(Floor(1).GetUpgradeCost(), 120);  // 10^1 x 4 x 3 x lv 1
    Build(1, 1, 10);
    EXPECT_EQ(Floor(1).GetUpgradeCost(), 1200);
    EXPECT_EQ(Factory(1).GetStepUpgradeCost(), 2 * std::pow(10.0, 42) * 31);
}

TEST_F(FloorTest, IncomePerSecond) {
    Build(1, 1);
    FloorInfo& f = Floor(1);
    EXPECT_DOUBLE_EQ(f.GetSecondIncome(), 10);
    for (int i = 0; i < 6; ++i) f.Acc();
    EXPECT_DOUBLE_EQ(f.GetSecondIncome(), 15);
    EXPECT_DOUBLE_EQ(Factories().secondIncome, 15);  // a tap re-sums the manager's total too
    for (int i = 0; i < 7; ++i) f.Acc();              // the 13th tap finds no free token
    EXPECT_FLOAT_EQ(f.accSpeed, 2);
    Tick(4);  // 2 s: every token expires
    EXPECT_FLOAT_EQ(f.accSpeed, 1);
    Send::SendMsg(SendType::OpenBoost);
    EXPECT_DOUBLE_EQ(f.GetSecondIncome(), 30);
    EXPECT_DOUBLE_EQ(Factories().secondIncome, 30);
}

TEST_F(FloorTest, ProductionAndConveyor) {
    Build(1, 1);
    int made = 0, landed = 0;
    struct Counter {
        int* made;
        int* landed;
        void OnProgress(const Payload& p) {
            if (PayloadValue<float>(p, 2, __func__) == 0.0f) ++*made;
        }
        void OnEarn(const Payload&) { ++*landed; }
    } counter{&made, &landed};
    Send::RegisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Counter::OnProgress>(&counter));
    Send::RegisterMsg(SendType::FloorEarn, BroadcastCallBack::Of<&Counter::OnEarn>(&counter));
    Tick(120);
    EXPECT_EQ(made, 20);
    EXPECT_EQ(landed, 19);
    EXPECT_EQ(Factory(1).Coin(), 570);
    EXPECT_EQ(Floor(1).ProductsInFlight(), 1);
}

// Whether products report is asked again after every message a floor sends: a handler that
// puts another factory on show silences the rest of the tick at once.
TEST_F(FloorTest, ProgressStopsInTheTickWhereAHandlerShowsAnotherFactory) {
    Build(1, 3);
    struct Listener {
        int progress = 0;
        int progressAfterSwitch = -1;
        void OnProgress(const Payload&) { ++progress; }
        void OnEarn(const Payload&) {
            if (progressAfterSwitch >= 0) return;
            progressAfterSwitch = progress;
            Factories().SetCurFactoryID(2);
        }
    } listener;
    Send::RegisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Listener::OnProgress>(&listener));
    Send::RegisterMsg(SendType::FloorEarn, BroadcastCallBack::Of<&Listener::OnEarn>(&listener));
    for (int i = 0; i < 40 && listener.progressAfterSwitch < 0; ++i) Tick();
    ASSERT_GE(listener.progressAfterSwitch, 0);
    EXPECT_GT(listener.progressAfterSwitch, 0);
    EXPECT_EQ(listener.progress, listener.progressAfterSwitch);  // floors 2 and 3 land in the same tick, unreported
    Tick(4);
    EXPECT_EQ(listener.progress, listener.progressAfterSwitch);
    Send::UnregisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Listener::OnProgress>(&listener));
    Send::UnregisterMsg(SendType::FloorEarn, BroadcastCallBack::Of<&Listener::OnEarn>(&listener));
}

// A progress handler that grows the belt's list moves its slots: the product that reaches the
// end in that step still arrives and pays, read from where the list holds it now.
TEST_F(FloorTest, AProductArrivesWhenAProgressHandlerGrowsTheList) {
    Build(1, 1);
    FloorInfo& f = Floor(1);
    for (int i = 0; i < 60 && f.ProductsInFlight() == 0; ++i) Tick();
    ASSERT_EQ(f.ProductsInFlight(), 1);
    ProductInfo& riding = f.productList.at(0);
    ASSERT_TRUE(riding.inUse);
    riding.curTime = riding.productMoveTime - 1e-4f;
    struct Grower {
        FloorInfo* floor;
        void OnProgress(const Payload&) {
            auto& list = floor->productList;
            for (int i = 0; i < 64; ++i) list.emplace_back(floor, static_cast<int>(list.size()), 3.0f);
            Send::UnregisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Grower::OnProgress>(this));
        }
    } grower{&f};
    Send::RegisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Grower::OnProgress>(&grower));
    double coin = Factory(1).Coin();
    Tick();
    EXPECT_FALSE(f.productList.at(0).inUse);
    EXPECT_GT(Factory(1).Coin(), coin);
}

// A floor that does not report moves its products quietly; a handler of the arriving product's
// earnings that starts listening has the products after it reported in the same tick.
TEST_F(FloorTest, ProductsAfterAnArrivalReportOnceAnEarnHandlerListens) {
    Build(1, 1);
    FloorInfo& f = Floor(1);
    for (int i = 0; i < 60 && f.ProductsInFlight() == 0; ++i) Tick();
    ASSERT_EQ(f.ProductsInFlight(), 1);
    ASSERT_TRUE(f.productList.at(0).inUse);
    if (f.productList.size() < 2) f.productList.emplace_back(&f, 1, f.productMoveTime);
    f.productList[1].Use(false);
    f.productList[0].curTime = f.productList[0].productMoveTime - 1e-4f;
    f.curTime = 0;  // nothing is produced in the tick
    struct Listener {
        std::vector<int> slots;
        void OnProgress(const Payload& p) { slots.push_back(PayloadValue<int>(p, 1, __func__)); }
        void OnEarn(const Payload&) {
            Send::RegisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Listener::OnProgress>(this));
        }
    } listener;
    Send::RegisterMsg(SendType::FloorEarn, BroadcastCallBack::Of<&Listener::OnEarn>(&listener));
    double coin = Factory(1).Coin();
    Tick();
    EXPECT_FALSE(f.productList[0].inUse);
    EXPECT_GT(Factory(1).Coin(), coin);
    EXPECT_EQ(listener.slots, std::vector<int>{1});
    EXPECT_GT(f.productList[1].curTime, 0.0f);
    Send::UnregisterMsg(SendType::ProductProgress, BroadcastCallBack::Of<&Listener::OnProgress>(&listener));
    Send::UnregisterMsg(SendType::FloorEarn, BroadcastCallBack::Of<&Listener::OnEarn>(&listener));
}

TEST_F(FloorTest, PermitRunsOnTheWallClockAndIsPaidTwice) {
    Build(1, 5);
    FloorInfo& f = Floor(6);
    EXPECT_FLOAT_EQ(f.unlockTime, 1);
    double cost = f.GetUnlockCost(true);
    Wallet().SetGold(2 * cost);
    f.Upgrade(false, false, false);
    EXPECT_EQ(f.Lv(), 0);
    EXPECT_GT(f.StartUnlockTime(), 0);
    EXPECT_EQ(Wallet().Gold(), cost);
    EXPECT_EQ(f.GetSkipCost(), 10);  // 5 per whole minute left, plus 5
    wall->Advance(30);
    EXPECT_FLOAT_EQ(f.GetUnlockTimeProgress(), 0.5f);
    wall->Advance(30);
    EXPECT_FLOAT_EQ(f.GetUnlockTimeProgress(), 1);
    EXPECT_EQ(f.Lv(), 0);  // an upper floor waits for its build press
    f.Upgrade(false, false, false);
    EXPECT_EQ(f.Lv(), 1);
    EXPECT_EQ(f.StartUnlockTime(), 0);
    EXPECT_EQ(Wallet().Gold(), 0);
}

TEST_F(FloorTest, GroundFloorPermitCompletesByItselfOnAStep) {
    Factory(1).SetFactoryStep(1);
    Factory(1).RefreshData();
    FloorInfo& f = Floor(1);
    EXPECT_FLOAT_EQ(f.unlockTime, 5);
    f.Upgrade(true, false, false);
    EXPECT_EQ(f.Lv(), 0);
    Restart(5 * 60);  // the permit ends while the game is closed
    Tick(2);
    EXPECT_EQ(Floor(1).Lv(), 1);
}

TEST_F(FloorTest, PrestigeAndLimits) {
    Build(1, 1, 25);
    FloorInfo& f = Floor(1);
    EXPECT_TRUE(f.IsMax());
    EXPECT_FALSE(f.IsPrestigeMax());
    f.PrestigeUpgrade();
    EXPECT_EQ(f.Lv(), 1);
    EXPECT_DOUBLE_EQ(f.gain, 120);                // 30 x 4
    EXPECT_DOUBLE_EQ(f.GetUpgradeCost(), 480);    // 120 x 4^1
    EXPECT_TRUE(f.IsPrestigeMax());               // index 1 allows one prestige
    JsonMgr::Instance().jsonInfo.new_prestige_enable = true;
    f.RefreshData();
    EXPECT_DOUBLE_EQ(f.gain, 360);                // x 3 from the list
}

TEST_F(FloorTest, ProductVariantWrapsAtTheAnimalCount) {
    Factory(3).SetFactoryStep(2);  // sheep, 20 variants: 4 + 20 = 24 -> 4
    EXPECT_EQ(Floor(24).GetProductID(), 4);
    EXPECT_EQ(Floor(30).GetProductID(), 10);
    Factory(1).SetFactoryStep(1);
    EXPECT_EQ(Floor(2).GetProductID(), 12);
}

}  // namespace
