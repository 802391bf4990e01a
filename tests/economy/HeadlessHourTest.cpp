/*
 * Plays two stretches of 3600 frames through the live managers and restarts the game between them,
 * checking that progress is the same on both sides of the restart and that play then goes on.
 * PlayFrame decides what the player does in a frame and Tick then advances the game, so a decision
 * sees the state left by the previous tick. Snapshot reads the managers into plain values, which
 * is what lets a state be compared after the objects it came from have been replaced.
 */
#include <map>
#include <string>
#include <vector>

#include "tests/economy/EconomyFixture.h"

namespace {

// Everything the store keeps, read back from the live model.
struct Snapshot {
    double gold = 0, diamond = 0;
    int curFactory = 0, curWorld = 0;
    int64_t boostEnd = 0;
    std::map<int, double> coin;
    std::map<int, int> step;
    std::map<int, std::vector<int>> floors;  // id -> level, prestige, permit start

    static Snapshot Take() {
        Snapshot s;
        s.gold = CurrencyMgr::Instance().Gold();
        s.diamond = CurrencyMgr::Instance().Diamond();
        s.curFactory = FactoryMgr::Instance().CurFactoryID();
        s.curWorld = WorldMgr::Instance().CurWorldID();
        s.boostEnd = BoostMgr::Instance().GetTimer(BoostType::Boost_x2)->TotalTime();
        for (FactoryInfo* f : FactoryMgr::Instance().factoryList) {
            s.coin[f->factoryID] = f->Coin();
            s.step[f->factoryID] = f->FactoryStep();
            for (FloorInfo* floor : f->floorList) {
                // The braces build a vector<int>, where narrowing is not allowed, hence the cast
                // of the start time.
                s.floors[floor->FloorID()] = {floor->Lv(), floor->PrestigeLv(), static_cast<int>(floor->StartUnlockTime())};
            }
        }
        return s;
    }
    // The comparison takes in each member, so a new field joins it without further work. Doubles
    // are compared exactly: a balance that lost its last digit in the save would fail the test.
    bool operator==(const Snapshot&) const = default;
};

class HeadlessHourTest : public EconomyFixture {
protected:
    // A player who taps, collects and buys the cheapest thing in the current factory.
    void PlayFrame(int frame) {
        FactoryMgr& mgr = Factories();
        FactoryInfo& cur = *mgr.GetInfo(mgr.CurFactoryID());
        if (frame % 3 == 0) {
            if (FloorInfo* top = cur.GetLastFloor(true)) top->Acc();
        }
        if (frame % 20 == 0) cur.CollectCoin();
        // Buying runs ten frames after collecting (collect at 0, 20, 40; buy at 10, 30, 50), so it
        // spends what the last collection brought in.
        if (frame % 20 == 10) Buy(cur);
        if (frame % 200 == 100) {
            int next = mgr.GetNextID(mgr.CurFactoryID(), true);
            if (next && mgr.GetInfo(next)->IsUnlock()) mgr.SetCurFactoryID(next);
        }
    }
    void Buy(FactoryInfo& cur) {
        FloorInfo* best = nullptr;
        double bestCost = 0;
        for (FloorInfo* f : cur.floorList) {
            bool permitDone = f->StartUnlockTime() > 0 && f->GetUnlockTimeProgress() >= 1;
            // An unbuilt floor qualifies with a start time of 0; once a permit is running, it is
            // held back until the progress reaches 1.
            bool can = f->Lv() > 0 ? f->CanUpgrade() && !f->IsMax() : f->CanUnlock() && (f->StartUnlockTime() == 0 || permitDone);
            double cost = f->Lv() > 0 ? f->GetUpgradeCost() : f->GetUnlockCost(true);
            // The comparison is strict, so of two floors with equal cost the lower one wins.
            if (can && (!best || cost < bestCost)) {
                best = f;
                bestCost = cost;
            }
            if (f->Lv() <= 0) break;  // floors are built bottom up
        }
        if (best) best->Upgrade(false, false, false);
        if (FactoryInfo* next = Factories().GetInfo(cur.factoryID + 1)) {
            FloorInfo* first = next->GetFirstFloor();
            if (cur.IsFinished() && first->CanUnlock() && first->Lv() == 0) first->Upgrade(false, false, false);
        }
    }
    int Built() const {
        int n = 0;
        for (FactoryInfo* f : Factories().factoryList) n += f->unlockCount;
        return n;
    }
};

TEST_F(HeadlessHourTest, AnHourOfPlayWithARestartInTheMiddle) {
    StartGame();
    Floor(1).Upgrade(false, false, false);
    BoostMgr::Instance().AddBoost(1, true, true);
    const int half = 3600;  // frames of 0.5 s: 30 minutes
    for (int frame = 0; frame < half; ++frame) {
        if (frame == 600) Send::SendMsg(SendType::OpenBoost);
        // Frame 900 is 450 s into play. The bonus has to last the remaining 1350 s, because
        // autoCollect is expected to be on after the loop.
        if (frame == 900) Send::SendMsg(SendType::OpenAutoCollect, {1800});
        PlayFrame(frame);
        Tick();
    }
    EXPECT_TRUE(Factories().autoCollect);
    int builtBefore = Built();
    EXPECT_GT(builtBefore, 5);
    SaveOnFocusLoss();
    // No tick runs between the save and this reading, so both describe the same moment.
    Snapshot before = Snapshot::Take();

    Restart();
    Snapshot after = Snapshot::Take();
    EXPECT_TRUE(before == after);
    EXPECT_EQ(Built(), builtBefore);
    EXPECT_FALSE(Factories().autoCollect);  // frame-time bonuses end with the process
    EXPECT_FALSE(Factories().boostOpen);
    for (FloorInfo* f : Factory(1).floorList) EXPECT_EQ(f->ProductsInFlight(), 0);

    double gold = Wallet().Gold();
    // Counting on from 3600, a multiple of 3, 20 and 200, keeps the rhythm of PlayFrame unbroken.
    // The two bonus messages are not sent again.
    for (int frame = half; frame < 2 * half; ++frame) {
        PlayFrame(frame);
        Tick();
    }
    EXPECT_GT(Built(), builtBefore);
    EXPECT_GT(Wallet().Gold() + Factory(Factories().CurFactoryID()).Coin(), 0);
    EXPECT_NE(Wallet().Gold(), gold);
    EXPECT_GT(Factories().secondIncome, 0);
}

}  // namespace
