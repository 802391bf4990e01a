/*
 * Drives the periodic internet check with a fake network that tests switch on and off, then the
 * real probe and the daily reminders. The check runs once a minute of played time, counts failures
 * and successes separately, and opens a blocking window at the second failure. The probe test,
 * unlike the others, waits in real time.
 */
#include <gtest/gtest.h>

#include "economy/FactoryMgr.h"
#include "engine/net/Reachability.h"
#include "framework/notice/InternetDetectionMgr.h"
#include "framework/notice/NoticeMgr.h"
#include "mainui/PopupFixture.h"
#include "platform/ads/TavoAdMgr.h"

namespace {

// The connectivity check over a fake network.
class ConnectivityTest : public PopupFixture {
protected:
    // The network starts offline and is in place before the main screen opens. The runtime is
    // handed the shared pointer; net is a plain pointer to the same object, kept so that tests can
    // flip reachable.
    void SetUp() override {
        PopupFixture::SetUp();
        auto fake = std::make_shared<eng::FixedReachability>(false);
        net = fake.get();
        runtime->Set<eng::Reachability>(fake);
        OpenMainScreen();
    }
    InternetDetectionMgr& Mgr() { return InternetDetectionMgr::Instance(); }
    // Raises the first floors to level 1 and recounts them. It sends no message, so a manager
    // already initialised has to be told separately with FloorUnlock. The count must not exceed
    // the size of floorList.
    void Floors(int count) {
        for (int i = 0; i < count; ++i) Factory().floorList[i]->SetLv(1);
        FactoryMgr::Instance().CheckUnlockFloorCount();
    }
    // One check period at a time, in steps of a second.
    void Minutes(double minutes) { Seconds(minutes * 60, 1.0); }
    eng::FixedReachability* net = nullptr;
};

TEST_F(ConnectivityTest, StartsOnceMoreThanOneFloorIsUnlocked) {
    Floors(1);
    Mgr().Init();
    EXPECT_FALSE(Mgr().inCheck);
    Minutes(3);
    EXPECT_FALSE(IsOpen("ConnectionTipWindow"));
    Floors(2);
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_TRUE(Mgr().inCheck);
    Minutes(1);
    // The first failed check is counted silently; the second, a minute later, opens the window.
    EXPECT_EQ(Mgr().notLinkCount, 1);
    EXPECT_FALSE(IsOpen("ConnectionTipWindow"));
    Minutes(1);
    EXPECT_TRUE(IsOpen("ConnectionTipWindow"));
}

TEST_F(ConnectivityTest, TheTipBlocksUntilOnlineAndItsTimerStandsStill) {
    Floors(2);
    Mgr().Init();
    Minutes(2);
    ASSERT_TRUE(IsOpen("ConnectionTipWindow"));
    ConnectionTipWindow& tip = *ConnectionTipWindow::Instance();
    EXPECT_FALSE(tip.tip->activeSelf());
    // Pressed while offline, the button opens the explanation; pressed once online, it closes the
    // whole window.
    tip.btnTip->Press();
    EXPECT_TRUE(tip.tip->activeSelf());
    tip.btnCloseTip->Press();
    EXPECT_FALSE(tip.tip->activeSelf());
    EXPECT_TRUE(IsOpen("ConnectionTipWindow"));
    float stood = Mgr().curTime;
    Minutes(5);
    // No checks pile up behind the open window: five minutes leave curTime where it stood.
    EXPECT_FLOAT_EQ(Mgr().curTime, stood);
    net->reachable = true;
    tip.btnTip->Press();
    EXPECT_FALSE(IsOpen("ConnectionTipWindow"));
}

// The checks go online, offline, online, offline. The success in between does not clear the first
// failure, so the fourth check makes two.
TEST_F(ConnectivityTest, FailuresCountAcrossSuccessesAndFiveSuccessesEndTheChecking) {
    Floors(2);
    Mgr().Init();
    net->reachable = true;
    Minutes(1);
    net->reachable = false;
    Minutes(1);
    net->reachable = true;
    Minutes(1);
    EXPECT_FALSE(IsOpen("ConnectionTipWindow"));
    net->reachable = false;
    Minutes(1);
    ASSERT_TRUE(IsOpen("ConnectionTipWindow"));  // the second failure, at the fourth check
    net->reachable = true;
    ConnectionTipWindow::Instance()->btnTip->Press();

    Minutes(5);
    EXPECT_EQ(Mgr().linkCount, 5);
    net->reachable = false;
    // Twice the two minutes that opened the window in the earlier tests, so checking has really
    // ended.
    Minutes(4);
    EXPECT_FALSE(IsOpen("ConnectionTipWindow"));
}

TEST_F(ConnectivityTest, RemovedAdsCountAsOnline) {
    // The fake network is still offline here, so the answer comes from the ad setting alone.
    TavoAdMgr::Instance().removeADType = RemoveADType::Plus;
    EXPECT_TRUE(Mgr().HasInternet());
    TavoAdMgr::Instance().removeADType = RemoveADType::None;
    EXPECT_FALSE(Mgr().HasInternet());
}

// The probe fails fast and cleanly on an address nothing listens on (the local machine).
TEST(ReachabilityProbeTest, AnUnansweredProbeReadsAsUnreachable) {
    eng::Runtime runtime;
    auto probe = eng::ProbeReachability::Install(runtime, "http://127.0.0.1:9/");
    EXPECT_TRUE(probe->Reachable());  // no answer yet: counted online
    // Waits at most 400 x 10 ms, about four seconds. Frames are run between the sleeps so the
    // runtime can take in the probe's result.
    for (int i = 0; i < 400 && probe->probing(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        runtime.Frame(0.01);
    }
    EXPECT_FALSE(probe->probing());
    EXPECT_FALSE(probe->Reachable());
}

}  // namespace

namespace {

class NoticeTest : public PopupFixture {};

// Two seconds into the main state the reminders of days 1 to 5 are prepared and recorded.
TEST_F(NoticeTest, RemindersArePreparedForFiveDays) {
    NoticeMgr& notices = NoticeMgr::Instance();
    notices.StartBattle();
    Seconds(1.5);
    EXPECT_TRUE(notices.recorded.empty());
    Seconds(1);
    ASSERT_EQ(notices.recorded.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Ids start at 2, so days 1 to 5 carry ids 2 to 6.
        EXPECT_EQ(notices.recorded[i].id, static_cast<int>(i) + 2);
        // The test asks only that the text comes from the list, not which entry it is.
        EXPECT_NE(std::find(notices.noticeList.begin(), notices.noticeList.end(), notices.recorded[i].text),
                  notices.noticeList.end());
    }
    // Five daily reminders span four gaps of 86400 seconds.
    EXPECT_EQ(notices.recorded[4].dueUnixSeconds - notices.recorded[0].dueUnixSeconds, 4 * 86400);
}

}  // namespace
