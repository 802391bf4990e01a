/*
 * Drives the ad-free period and the reward counters against a movable wall clock and the local
 * save. Messages on the bus are counted to show when the period's state is announced, and Restart
 * rebuilds the singletons over the same save.
 */
#include <gtest/gtest.h>

#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"
#include "live/notads/NotAdsMgr.h"
#include "support/EngineFixture.h"

namespace {

class NotAdsMgrTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Listen();
    }
    void Listen() {
        Send::RegisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack(this, &key, [this](const Payload&) { ++limitMsgs; }));
    }
    // Frames with the manager's per-frame step.
    void Run(double seconds) {
        // Ten frames make a second, and the manager is stepped by hand after each of them.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            runtime->Frame(0.1);
            NotAdsMgr::Instance().m_Update();
        }
    }
    // A new run of the game on the same save.
    void Restart() {
        // The reset drops the bus listeners as well, so Listen comes again, and before Init, whose
        // own message must be counted.
        SingletonRegistry::ResetAll();
        limitMsgs = 0;
        Listen();
        NotAdsMgr::Instance().Init();
    }
    int limitMsgs = 0;
    static inline const char key = 0;
};

TEST_F(NotAdsMgrTest, PeriodRunsItsDaysAndEndsWithinFiveSeconds) {
    auto& mgr = NotAdsMgr::Instance();
    mgr.Init();
    EXPECT_EQ(limitMsgs, 0);
    mgr.SetLimit(7);
    EXPECT_TRUE(mgr.CanSkipAD());
    EXPECT_EQ(limitMsgs, 1);
    EXPECT_EQ(mgr.GetLimitTime(), 7 * 86400);
    EXPECT_EQ(LocalSave::GetString("Remove_AD_Time", ""), std::to_string(1'800'000'000 + 7 * 86400));

    // One second is left. After 0.5 s the period still holds; 5.5 s more passes the end by five
    // seconds, which is enough for the periodic check to notice.
    wall->Advance(7 * 86400 - 1);
    Run(0.5);
    EXPECT_TRUE(mgr.CanSkipAD());
    Run(5.5);
    EXPECT_FALSE(mgr.CanSkipAD());
    EXPECT_EQ(limitMsgs, 2);
    Run(10);
    EXPECT_EQ(limitMsgs, 2);
}

TEST_F(NotAdsMgrTest, RestartKeepsARunningPeriodOnly) {
    NotAdsMgr::Instance().Init();
    NotAdsMgr::Instance().SetLimit(1);
    Restart();
    EXPECT_TRUE(NotAdsMgr::Instance().CanSkipAD());
    EXPECT_EQ(limitMsgs, 1);
    wall->Advance(86400 + 10);
    Restart();
    EXPECT_FALSE(NotAdsMgr::Instance().CanSkipAD());
    EXPECT_EQ(limitMsgs, 0);
}

TEST_F(NotAdsMgrTest, BrokenStoredTimesReadAsNoPeriod) {
    LocalSave::SetString("Last_Remove_AD_Time", "soon");
    LocalSave::SetString("Remove_AD_Time", "later");
    NotAdsMgr::Instance().Init();
    EXPECT_FALSE(NotAdsMgr::Instance().CanSkipAD());
}

TEST_F(NotAdsMgrTest, OnlyCappedUsesAreCountedAndReset) {
    auto& mgr = NotAdsMgr::Instance();
    // Offline uses have no cap, so nothing is stored. FreeUpgrade is capped at 10: nine uses stay
    // below it and the tenth reaches it.
    mgr.AddRewardPlusCount(ADType::Offline, 3);
    EXPECT_FALSE(LocalSave::HasKey("Reward_Plus_Offline"));
    EXPECT_FALSE(mgr.IsMaxRewardPlusCount(ADType::Offline));
    mgr.AddRewardPlusCount(ADType::FreeUpgrade, 9);
    EXPECT_FALSE(mgr.IsMaxRewardPlusCount(ADType::FreeUpgrade));
    mgr.AddRewardPlusCount(ADType::FreeUpgrade, 1);
    EXPECT_TRUE(mgr.IsMaxRewardPlusCount(ADType::FreeUpgrade));
    EXPECT_EQ(LocalSave::GetInt("Reward_Plus_FreeUpgrade", 0), 10);
    mgr.ResetRewardPlusCount();
    EXPECT_EQ(mgr.GetRewardPlusCount(ADType::FreeUpgrade), 0);
    // The default of -1 shows that the reset writes a 0 even for a kind that was not used.
    EXPECT_EQ(LocalSave::GetInt("Reward_Plus_Spin", -1), 0);
}

}  // namespace
