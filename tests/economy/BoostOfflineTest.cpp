/*
 * Checks the timed boost, the pay for time away, the offline window and the feature gates on a
 * game the fixture has started. Time moves in two ways: Tick() plays frames, while wall->Advance()
 * moves the clock on which boosts and absences are measured. A test that goes away saves first,
 * then advances the clock, then resumes through OnPause(false) or Restart(). Expected amounts rest
 * on the fixture's tables, where floor 1 at level 1 makes 30 every 3 s.
 */
#include <vector>

#include "economy/OfflineWindowModel.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "tests/economy/EconomyFixture.h"

namespace {

class BoostOfflineTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        StartGame();
        // Registered after StartGame(), so mulChanges leaves out whatever is broadcast during
        // start-up.
        Send::RegisterMsg(SendType::TotalBoostMulChange, BroadcastCallBack::Of<&BoostOfflineTest::OnMul>(this));
    }
    void OnMul(const Payload&) { ++mulChanges; }
    int64_t Now() const { return wall->NowUnixSeconds(); }
    // Looks the timer up on each call. Don't keep the reference across Restart(), which resets the
    // singletons.
    BoostTimer& Timer() { return *BoostMgr::Instance().GetTimer(BoostType::Boost_x2); }
    int mulChanges = 0;
};

TEST_F(BoostOfflineTest, BoughtBoostsStackOnTheWallClock) {
    int64_t now = Now();
    BoostMgr::Instance().AddBoost(1, true, true);
    EXPECT_EQ(Timer().TotalTime(), now + 3600);
    EXPECT_EQ(BoostMgr::Instance().GetInfo(1)->BoostBackpack(), 0);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().totalMul, 2);
    // A second boost moves the end time on by another 3600 s. The multiplier is already 2, so no
    // second change is broadcast.
    BoostMgr::Instance().AddBoost(1, true, true);
    EXPECT_EQ(Timer().TotalTime(), now + 7200);
    EXPECT_EQ(mulChanges, 1);
    EXPECT_EQ(LocalSave::GetLong("BoostTotalTime_Boost_x2", 0), now + 7200);
}

TEST_F(BoostOfflineTest, BoostDoublesLandedCoinAndEndsWithinASecond) {
    Floor(1).Upgrade(true, true, false);
    BoostMgr::Instance().AddBoost(1, true, true);
    Tick(12);  // products made at 3 s land at 6 s
    // 12 frames are 6 s, in which one product of 30 has landed: 30 x 2 = 60.
    EXPECT_EQ(Factory(1).Coin(), 60);
    wall->Advance(3600);
    Tick(2);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().totalMul, 1);
    EXPECT_EQ(mulChanges, 2);
}

TEST_F(BoostOfflineTest, UsingMoreItemsThanOwnedChangesNothing) {
    eng::LogCapture log;
    BoostMgr::Instance().GetInfo(1)->Use(1);
    EXPECT_TRUE(log.Contains("Not much boost_1"));
    EXPECT_EQ(Timer().TotalTime(), 0);
    BoostMgr::Instance().AddBoost(99, true, true);  // no such row
}

TEST_F(BoostOfflineTest, BoostSurvivesARestart) {
    BoostMgr::Instance().AddBoost(1, true, true);
    // 1000 s away leaves 2600 s of the boost. The next 3000 s bring the absence to 4000 s, past
    // its end.
    Restart(1000);
    EXPECT_TRUE(Timer().inUse);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().totalMul, 2);
    Restart(3000);
    EXPECT_FALSE(Timer().inUse);
    EXPECT_FLOAT_EQ(BoostMgr::Instance().totalMul, 1);
}

TEST_F(BoostOfflineTest, TimeAwayIsCappedAndPaidToBuiltFactories) {
    Floor(1).Upgrade(true, true, false);  // 10 per second
    struct Case {
        double away;
        double coin;  // 0.1 of income x capped seconds
        bool window;
    };
    // A tenth of 10 per second is 1, so the coin equals the seconds away until the cap of 300. The
    // cases 299 and 300 lie on either side of the point where the window opens.
    std::vector<Case> cases = {{60, 60, false}, {299, 299, false}, {300, 300, true}, {7200, 300, true}};
    for (const Case& c : cases) {
        // Coin and reward left by the previous case would otherwise spoil both checks below.
        Factory(1).SetCoin(0);
        OfflineWindowModel::Instance().reward = 0;
        SaveOnFocusLoss();
        wall->Advance(c.away);
        OfflineMgr::Instance().OnPause(false);
        EXPECT_NEAR(Factory(1).Coin(), c.coin, 1e-3) << c.away;
        EXPECT_EQ(Factory(2).Coin(), 0);  // locked first floor: nothing
        EXPECT_EQ(OfflineWindowModel::Instance().reward > 0, c.window) << c.away;
    }
    // The reward is still that of the last case, capped at 300 s. The factor is the float 0.666f
    // widened to double; a plain 0.666 would fail this comparison.
    EXPECT_DOUBLE_EQ(OfflineWindowModel::Instance().reward, 10 * 300 * static_cast<double>(0.666f));
}

TEST_F(BoostOfflineTest, OfflinePayIsWeightedByTheBoostLeftAtThePause) {
    BoostMgr::Instance().AddBoost(1, true, true);
    wall->Advance(3500);
    BoostMgr::Instance().QuitGame();  // 100 s left at the save
    OfflineMgr& offline = OfflineMgr::Instance();
    // Of the 300 s away, the first 100 are doubled and the other 200 are plain: 2000 + 2000 =
    // 4000. An absence of 60 s lies wholly within the boost.
    EXPECT_DOUBLE_EQ(offline.CountBoostReward(10, 300), 2 * 10 * 100 + 10 * 200);
    EXPECT_DOUBLE_EQ(offline.CountBoostReward(10, 60), 2 * 10 * 60);
}

TEST_F(BoostOfflineTest, OfflineWindowButtons) {
    Floor(1).Upgrade(true, true, false);
    OfflineWindowModel& window = OfflineWindowModel::Instance();
    ASSERT_TRUE(window.OpenWindow(300));
    double reward = window.reward;
    EXPECT_EQ(window.txtCost, "50");
    Wallet().SetDiamond(49);
    EXPECT_FALSE(window.OnDiamondClick());
    EXPECT_EQ(Wallet().Gold(), 0);
    Wallet().SetDiamond(50);
    EXPECT_TRUE(window.OnDiamondClick());
    EXPECT_EQ(Wallet().Diamond(), 0);
    EXPECT_EQ(Wallet().Gold(), std::nearbyint(3 * reward));
    window.OnADSuccess();
    window.OnCloseClick();
    // Gold is rounded after each payout, so the expected value nests the roundings in the order of
    // the presses: three times the reward for diamonds, twice for the ad, once for closing.
    EXPECT_EQ(Wallet().Gold(), std::nearbyint(std::nearbyint(std::nearbyint(3 * reward) + 2 * reward) + reward));
    Factories().CheckSecondIncome();
    Floor(1).SetLv(0);
    Factories().CheckSecondIncome();
    EXPECT_FALSE(window.OpenWindow(300));  // no income: no window
}

TEST_F(BoostOfflineTest, FirstStartPaysNothing) {
    // A missing date, text that is no number and a number too large for 64 bits all count as 0,
    // which means no time away.
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 0);
    LocalSave::SetString("OfflineDate", "soon");
    OfflineMgr::Instance().Init();
    EXPECT_EQ(OfflineMgr::Instance().OfflineDate(), 0);
    // 2^64 + 5 does not wrap round to an early date that would pay the whole cap.
    LocalSave::SetString("OfflineDate", "18446744073709551621");
    OfflineMgr::Instance().Init();
    EXPECT_EQ(OfflineMgr::Instance().OfflineDate(), 0);
    EXPECT_EQ(OfflineMgr::Instance().CountOffTime(), 0);
}

TEST_F(BoostOfflineTest, FeatureGatesRiseWithFactoryOne) {
    FeaturesLimitMgr& gates = FeaturesLimitMgr::Instance();
    EXPECT_FALSE(gates.IsFeaturesOpen(FeaturesType::Collect));
    Floor(1).Upgrade(true, true, false);
    Tick(12);  // the first coin lands
    EXPECT_TRUE(gates.IsFeaturesOpen(FeaturesType::Collect));
    EXPECT_FALSE(gates.IsFeaturesOpen(FeaturesType::FloorUpgrade));
    Wallet().AddCoin(120);
    EXPECT_EQ(gates.FeaturesOpenID(), static_cast<int>(FeaturesType::FloorUpgrade));
    Floor(2).Upgrade(true, true, false);  // floor 2 before floor 1 reaches level 2
    EXPECT_EQ(gates.FeaturesOpenID(), static_cast<int>(FeaturesType::Upgrade));
    Restart();
    EXPECT_EQ(FeaturesLimitMgr::Instance().FeaturesOpenID(), static_cast<int>(FeaturesType::Upgrade));
    JsonMgr::Instance().jsonInfo.features_limit_enable = false;
    EXPECT_TRUE(FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::MysteryManager));
}

}  // namespace
