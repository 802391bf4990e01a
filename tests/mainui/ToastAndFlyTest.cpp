/*
 * Steps the toast window, the flying-coin controller and the button timer text through time and
 * checks the state at chosen moments. Toast cases call ShowTip or ShowTipWithWindow, advance the
 * clock with Seconds and Frames, then read the closing flag and the window manager's open state,
 * so the sampled times bracket each change. Coin cases start flights by a direct call or by
 * message and watch inFlyList and the share callback. The format cases are a plain table and need
 * no fixture.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyType.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/fx/GainCoinCtrl.h"
#include "framework/views/BtnTimeProxy.h"
#include "mainui/MainScreenFixture.h"

namespace {

class ToastTest : public MainScreenFixture {
protected:
    MsgTipWindow& Tip() { return *MsgTipWindow::Instance(); }
    bool TipOpen() const { return WindowMgr::Instance().IsOpen("MsgTipWindow"); }
};

TEST_F(ToastTest, ClosesAfterOneAndAHalfSecondsAndItsCloseAnimation) {
    Tip().ShowTip("Under construction");
    // Samples at 1.45 s, 1.55 s and 2.1 s: open, closing but still open, then gone.
    Seconds(1.45);
    EXPECT_TRUE(TipOpen());
    EXPECT_FALSE(Tip().closing());
    Seconds(0.1);
    EXPECT_TRUE(Tip().closing());
    EXPECT_TRUE(TipOpen());
    Seconds(0.55);
    EXPECT_FALSE(TipOpen());
}

TEST_F(ToastTest, ATapEndsItAndASecondTapChangesNothing) {
    Tip().ShowTip("Under construction");
    Frames(1);
    Tip().btnClose->Press();
    Frames(1);
    EXPECT_TRUE(Tip().closing());
    Seconds(0.3);
    // This tap lands inside the close animation. The window must still be gone 0.25 s later, so
    // the close is timed from the first tap.
    Tip().btnClose->Press();
    Seconds(0.25);
    EXPECT_FALSE(TipOpen());
}

TEST_F(ToastTest, NotMuchDiamondsOpensTheShopAndClosesTheRaisingWindow) {
    OpenMainScreen();
    eng::LogCapture log;
    Tip().ShowTipWithWindow("MainWindow", "Not much diamonds");
    // 1.9 s falls inside the close animation: the shop must wait until the toast is gone.
    Seconds(1.9);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopWindow"));
    Seconds(0.2);
    EXPECT_FALSE(TipOpen());
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_EQ(Tip().lastWindowName, "MainWindow");
    // The top bar's close reopens it and forgets it.
    Tip().ShowLastWindow(true, true);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_TRUE(Tip().lastWindowName.empty());
}

TEST_F(ToastTest, OnlyTheTwoShortageKeysJumpToTheShop) {
    struct Case {
        const char* key;
        bool shop;
    };
    const Case cases[] = {{"Not much diamonds", true}, {"Not much research coin", true}, {"Not much cash", false}};
    for (const Case& c : cases) {
        Tip().ShowTip(c.key);
        Seconds(2.1);
        EXPECT_FALSE(TipOpen()) << c.key;
        EXPECT_EQ(WindowMgr::Instance().IsOpen("ShopWindow"), c.shop) << c.key;
        // Without this the shop opened by one row would still be open for the next, and the cash
        // row expects it closed.
        WindowMgr::Instance().CloseWindow("ShopWindow");
        Seconds(0.1);
    }
}

TEST_F(ToastTest, ASecondToastKeepsTheRemainingTime) {
    Tip().ShowTip("Not much cash");
    Seconds(1.0);
    Tip().ShowTip("Under construction");
    // 1.0 s + 0.55 s passes the first toast's 1.5 s, while a restarted toast would still have 0.95
    // s to run. Only the text is replaced.
    Seconds(0.55);
    EXPECT_TRUE(Tip().closing());
    EXPECT_EQ(Tip().msgDesc, "Under construction");
}

TEST_F(ToastTest, ClosedFromOutsideDuringItsCloseTheNextToastRunsInFull) {
    eng::LogCapture log;
    Tip().ShowTip("Not much diamonds");
    Seconds(1.6);
    ASSERT_TRUE(Tip().closing());
    // Closing the window by name cuts the animation short, so the pending jump to the shop must be
    // dropped with it.
    WindowMgr::Instance().CloseWindow("MsgTipWindow");
    Frames(1);
    Tip().ShowTip("Not much cash");
    Seconds(1.4);
    EXPECT_TRUE(TipOpen());
    EXPECT_EQ(log.Count("ShopWindow"), 0);
}

class FlyCoinTest : public MainScreenFixture {};

TEST_F(FlyCoinTest, FiveCoinsOfAHundredReportTwentyEach) {
    std::vector<double> shares;
    GainCoinCtrl::Instance().ShowFlyEffect(100, eng::Vec3(0, -400, 0), eng::Vec3(-300, 600, 0), 5, "coin_02",
                                           [&](double share) { shares.push_back(share); });
    EXPECT_EQ(GainCoinCtrl::Instance().inFlyList.size(), 5u);
    Seconds(3);
    // 100 split over 5 coins is 20 each. Comparing whole vectors also proves that each coin
    // reports exactly once.
    EXPECT_EQ(shares, std::vector<double>(5, 20.0));
    EXPECT_TRUE(GainCoinCtrl::Instance().inFlyList.empty());
}

TEST_F(FlyCoinTest, RecycleAllReportsNone) {
    int calls = 0;
    GainCoinCtrl::Instance().ShowFlyEffect(100, eng::Vec3(0), eng::Vec3(0, 600, 0), 5, "coin_02",
                                           [&](double) { ++calls; });
    Seconds(0.2);
    GainCoinCtrl::Instance().RecycleAll();
    // Waits far past the flight time, so a callback that survived the recycling would be counted.
    Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(GainCoinCtrl::Instance().inFlyList.empty());
}

TEST_F(FlyCoinTest, ShowFlyCoinFliesIconsToTheCashCounter) {
    OpenMainScreen();
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, eng::Vec3(0, -400, 0), 3});
    EXPECT_EQ(GainCoinCtrl::Instance().inFlyList.size(), 3u);
    // A count of 0 adds no icon. No frame runs between the two messages, so the first three are
    // still in flight.
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, eng::Vec3(0), 0});
    EXPECT_EQ(GainCoinCtrl::Instance().inFlyList.size(), 3u);
}

TEST(BtnTimeProxyFormat, DaysHoursMinutesAndExpired) {
    using std::chrono::seconds;
    struct Case {
        long long left;
        ShowTimeType type;
        const char* text;
    };
    // From one day up the text switches to days and hours. Below that, Minute drops the hours
    // (3903 s is 1 h 5 min 3 s and reads 05:03), and negative time reads as zero.
    const Case cases[] = {
        {2 * 86400 + 3 * 3600, ShowTimeType::Minute, "2d 3h"}, {59, ShowTimeType::Minute, "00:59"},
        {59, ShowTimeType::Hour, "00:00:59"},                    {3600 + 5 * 60 + 3, ShowTimeType::Minute, "05:03"},
        {0, ShowTimeType::Minute, "00:00"},                      {-5, ShowTimeType::Hour, "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(BtnTimeProxy::Format(seconds(c.left), c.type), c.text) << c.left;
}

}  // namespace
