/*
 * Covers the flying bonus from launch to payout, and the panel of rows that count running bonuses
 * down. The proxy on the main screen draws a kind and an amount, flies for five seconds or until
 * tapped, then opens the offer window, which grants the bonus by message or by paying currency.
 * The battle state decides whether the farm or the merge event supplies the income and receives
 * the reward. The panel learns of bonuses through messages, so its tests send those and read the
 * rows and the height.
 */
#include <gtest/gtest.h>

#include <map>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/FloorInfo.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/bus/PayloadRead.h"
#include "framework/fx/FlyRewardProxy.h"
#include "framework/views/ADIconProxy.h"
#include "framework/startup/BattleMgr.h"
#include "mainui/PopupFixture.h"
#include "mainui/TimeProgressPanel.h"
#include "minigames/merge/MergeEventWindows.h"
#include "minigames/merge/MergeFactoryInfo.h"
#include "minigames/merge/MergeFloorInfo.h"
#include "minigames/merge/MergeGameMgr.h"
#include "minigames/merge/MergeGameWindow.h"

namespace {

class FlyRewardTest : public PopupFixture {
protected:
    // Sets the open-feature id to that of the flying bonus, so the main screen opened later by
    // each test can launch it.
    void SetUp() override {
        PopupFixture::SetUp();
        FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::FlyReward));
    }
    // Reaches through the main screen, so OpenMainScreen has to come first.
    FlyRewardProxy& Proxy() { return *Main().flyReward; }
    // Dereferences the current instance, so it may be used only while the offer window exists.
    FlyRewardWindow& Window() { return *FlyRewardWindow::Instance(); }
    // A text control that was not found gives a readable mismatch instead of a crash.
    static std::string Text(eng::Text* t) { return t ? t->text() : "<none>"; }
};

TEST_F(FlyRewardTest, CashIsFiveMinutesOfIncomeTimesTheAdShare) {
    OpenMainScreen(120);
    FactoryMgr::Instance().boostOpen = FactoryMgr::Instance().autoCollect = true;  // only cash is left
    Proxy().Show();
    ASSERT_EQ(Proxy().curRewardType, FlyRewardType::Coin);
    // 120 a second for 300 seconds is 36000, with a skill bonus of zero; times 0.666 that makes
    // 23976.
    EXPECT_NEAR(Proxy().reward, 120 * 300 * (1 + 0.0) * 0.666, 1e-3);
}

// Three kinds share 900 draws and two kinds share 600, so 300 of each is expected both times. The
// tolerance of 60 is more than four standard deviations.
TEST_F(FlyRewardTest, KindIsDrawnEvenlyAmongTheBonusesNotRunning) {
    OpenMainScreen(10);
    std::map<FlyRewardType, int> all, withBoost;
    for (int i = 0; i < 900; ++i) {
        // Show may be called again during a flight; it simply draws anew, which lets the loop run
        // without playing any time.
        Proxy().Show();
        ++all[Proxy().curRewardType];
    }
    FactoryMgr::Instance().boostOpen = true;
    for (int i = 0; i < 600; ++i) {
        Proxy().Show();
        ++withBoost[Proxy().curRewardType];
    }
    for (FlyRewardType kind : {FlyRewardType::Coin, FlyRewardType::Boost, FlyRewardType::AutoCollect}) {
        EXPECT_NEAR(all[kind], 300, 60) << static_cast<int>(kind);
    }
    EXPECT_EQ(withBoost[FlyRewardType::Boost], 0);
    EXPECT_NEAR(withBoost[FlyRewardType::Coin], 300, 60);
}

TEST_F(FlyRewardTest, LaunchesEverySixtySecondsAndOffersFiveSecondsLater) {
    OpenMainScreen(10);
    Seconds(59.5);
    EXPECT_FALSE(Proxy().inFly);
    Seconds(1);
    ASSERT_TRUE(Proxy().inFly);
    // 63.5 seconds in all, some 3.5 into the flight, so the offer must not be there yet; the next
    // 2.5 seconds pass the five-second mark.
    Seconds(3);
    EXPECT_FALSE(IsOpen("FlyRewardWindow"));
    Seconds(2.5);
    EXPECT_FALSE(Proxy().inFly);
    EXPECT_TRUE(IsOpen("FlyRewardWindow"));
}

TEST_F(FlyRewardTest, TapOpensTheOfferAtOnceAndNoIncomeLaunchesNothing) {
    OpenMainScreen(10);
    Proxy().Show();
    Proxy().btnReward->Press();
    EXPECT_TRUE(IsOpen("FlyRewardWindow"));
    WindowMgr::Instance().CloseWindow("FlyRewardWindow");

    // Without income a cash bonus would be worth nothing, so the launch is skipped, yet the timer
    // still starts over instead of staying due.
    FactoryMgr::Instance().secondIncome = 0;
    Seconds(61);
    EXPECT_FALSE(Proxy().inFly);
    EXPECT_LT(Main().curShowFlyTime, 2);  // the 60 s passed and the timer started over
}

TEST_F(FlyRewardTest, FillsEachKindWithTheDurationGranted) {
    OpenMainScreen(10);
    // An amount of 0 stands for the kind's standard length: 300 seconds for the boost, ten minutes
    // for auto collect.
    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0, false);
    EXPECT_EQ(Text(Window().txtDesc), "SPEED UP YOUR PRODUCTION FOR 5 MIN!");
    EXPECT_EQ(Text(Window().txtBoostTime), "5m");
    EXPECT_TRUE(Shown(Window().btnBoost));
    EXPECT_FALSE(Shown(Window().btnCollect) || Shown(Window().txtReward));
    EXPECT_TRUE(Shown(Window().btnClose) && Shown(Window().imgBoostAD));
    // Recording starts before the press, as the message goes out during it.
    Watch(SendType::OpenBoost);
    Window().btnBoost->Press();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_DOUBLE_EQ(PayloadValue<double>(messages[0].second, 0, "test"), 300);
    EXPECT_TRUE(FactoryMgr::Instance().boostOpen);
    EXPECT_FALSE(IsOpen("FlyRewardWindow"));

    FlyRewardWindow::OpenWindow(FlyRewardType::AutoCollect, 0, false);
    EXPECT_EQ(Text(Window().txtDesc), "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!");
}

TEST_F(FlyRewardTest, FreeSeasonRewardHidesAdMarksAndCloseAndGrantsAtOnce) {
    OpenMainScreen(10);
    HeldVideoAdapter& videos = HoldVideos();
    Watch(SendType::OpenAutoCollect);
    FlyRewardWindow::OpenWindow(FlyRewardType::AutoCollect, 900, true);
    // A given amount replaces the standard length: 900 seconds read as 15 minutes.
    EXPECT_EQ(Text(Window().txtDesc), "AUTO COLLECT IN ALL FACTORIES FOR 15 MIN!");
    EXPECT_FALSE(Shown(Window().btnClose));
    EXPECT_FALSE(Shown(Window().imgAutoAD) || Shown(Window().imgBoostAD) || Shown(Window().imgCollectAD));
    Window().btnAutoCollect->Press();
    // No video was asked for, so the grant below cannot have come from one.
    EXPECT_TRUE(videos.pending.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_DOUBLE_EQ(PayloadValue<double>(messages[0].second, 0, "test"), 900);
    EXPECT_FALSE(IsOpen("FlyRewardWindow"));
}

TEST_F(FlyRewardTest, CashNeedsACompletedVideo) {
    OpenMainScreen(10);
    HeldVideoAdapter& videos = HoldVideos();
    double gold = CurrencyMgr::Instance().m_gold;
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 5000, false);
    EXPECT_EQ(Text(Window().txtReward), "5K");
    Window().btnCollect->Press();
    // The window stays open and unpaid after a video closed early, so the player can press again.
    videos.Answer(1);  // closed early
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_gold, gold);
    EXPECT_TRUE(IsOpen("FlyRewardWindow"));
    Window().btnCollect->Press();
    videos.Answer(0);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_gold, gold + 5000);
    EXPECT_FALSE(IsOpen("FlyRewardWindow"));
}

// A free reward on show is never replaced by a flying bonus: the bonus keeps flying until
// the window closes, then offers itself.
TEST_F(FlyRewardTest, AnOfferOnShowIsNeverReplaced) {
    OpenMainScreen(10);
    FlyRewardWindow::OpenWindow(FlyRewardType::AutoCollect, 900, true);
    Proxy().Show();
    // Longer than the five-second flight, so the bonus is already due and is held back by the open
    // window.
    Seconds(6);
    EXPECT_TRUE(Window().isFree);
    EXPECT_DOUBLE_EQ(Window().reward, 900);
    EXPECT_TRUE(Proxy().inFly);
    Window().btnAutoCollect->Press();
    // The waiting bonus needs frames to notice that the window has closed; it then opens its own,
    // non-free offer.
    Frames(2);
    EXPECT_TRUE(IsOpen("FlyRewardWindow"));
    EXPECT_FALSE(Window().isFree);
    EXPECT_FALSE(Proxy().inFly);

    // And a season reward that comes while a flying offer shows waits for it.
    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 600, true);
    // The second OpenWindow call left the shown offer untouched; its reward is kept and appears a
    // frame after the close.
    EXPECT_FALSE(Window().isFree);
    WindowMgr::Instance().CloseWindow("FlyRewardWindow");
    Frames(1);
    EXPECT_TRUE(Window().isFree);
    EXPECT_EQ(Text(Window().txtBoostTime), "10m");
}

// Inside the merge event the bonus is drawn from the event's income and pays into the event.
TEST_F(FlyRewardTest, InTheMergeEventTheBonusPaysFromAndIntoTheEvent) {
    OpenMainScreen(10);
    FactoryMgr::Instance().SetCurFactoryID(2);
    FactoryMgr::Instance().GetInfo(2)->floorList[0]->Upgrade(true, true, false);  // starts the event
    // Back to the first factory, so the event runs while the farm is the current one.
    FactoryMgr::Instance().SetCurFactoryID(1);
    MergeGameMgr& merge = MergeGameMgr::Instance();
    ASSERT_TRUE(merge.curFactoryInfo);
    // Gives one event floor an income of 2 a second, which makes the cash bonus 2 x 300 = 600. The
    // 0.666 ad share of the farm is not applied here.
    merge.curFactoryInfo->floorDic.begin()->second->secondIncome = 2;
    // This state is what turns the proxy and the offer window towards the event.
    BattleMgr::Instance().state = BattleState::MergeGame;
    std::map<FlyRewardType, int> kinds, withBoost;
    for (int i = 0; i < 600; ++i) {
        Proxy().Show();
        ++kinds[Proxy().curRewardType];
        if (Proxy().curRewardType == FlyRewardType::Coin) EXPECT_DOUBLE_EQ(Proxy().reward, 2 * 300);
    }
    // Auto collect is not drawn in the event, so cash and boost split the 600 draws.
    EXPECT_EQ(kinds[FlyRewardType::AutoCollect], 0);
    EXPECT_NEAR(kinds[FlyRewardType::Boost], 300, 60);
    merge.boostOpen = true;
    for (int i = 0; i < 100; ++i) {
        Proxy().Show();
        ++withBoost[Proxy().curRewardType];
    }
    // With the event's boost running and auto collect ruled out, cash is the one kind left.
    EXPECT_EQ(withBoost[FlyRewardType::Coin], 100);
    // Cleared so that the boost check at the end proves the button press and not this leftover.
    merge.boostOpen = false;

    double gold = CurrencyMgr::Instance().m_gold, coin = merge.Coin();
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 600, true);
    Window().btnCollect->Press();
    EXPECT_DOUBLE_EQ(merge.Coin(), coin + 600);
    // The farm's gold must not move when the event is paid.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_gold, gold);
    FlyRewardWindow::OpenWindow(FlyRewardType::Boost, 0, true);
    Window().btnBoost->Press();
    EXPECT_TRUE(merge.boostOpen);
    EXPECT_FALSE(FactoryMgr::Instance().boostOpen);
}

class TimePanelTest : public PopupFixture {
protected:
    TimeProgressPanel& Panel() { return *Main().timePanel; }
    // The height one shown row adds: the cell plus the spacing below it.
    float Row() { return Panel().gridLayout->cellSize.y + Panel().gridLayout->spacing.y; }
};

TEST_F(TimePanelTest, HeightFollowsTheRowsShownAndABoostReadsFiveMinutes) {
    OpenMainScreen(10);
    ASSERT_EQ(Panel().viewList.size(), 3u);
    EXPECT_FLOAT_EQ(Panel().Height(), 0);
    // A length of 0.0 again means the standard one, which is why the boost row starts at 05:00.
    Send::SendMsg(SendType::OpenAutoCollect, {0.0});
    Send::SendMsg(SendType::OpenBoost, {0.0});
    EXPECT_FLOAT_EQ(Panel().Height(), 2 * Row());
    TimeProgressView* boost = Panel().GetTimerView(FlyRewardType::Boost);
    EXPECT_EQ(boost->txtTime->text(), "05:00");
    Seconds(3);
    EXPECT_EQ(boost->txtTime->text(), "04:57");
    Send::SendMsg(SendType::SpeedBoostOpen, {false});
    // The hidden row gives up its space, so the height drops from two rows to one.
    EXPECT_FLOAT_EQ(Panel().Height(), Row());
    EXPECT_FALSE(boost->go->activeSelf());
}

// The rows follow the five messages only: reopening the host does not ask the managers.
TEST_F(TimePanelTest, RowsFollowTheirMessagesOnly) {
    OpenMainScreen(10);
    WindowMgr::Instance().CloseWindow("MainWindow");
    // Sent while the main window is closed: the boost starts, but the panel does not hear of it
    // and shows no row after reopening.
    Send::SendMsg(SendType::OpenBoost, {0.0});
    WindowMgr::Instance().OpenWindow("MainWindow");
    EXPECT_FALSE(Panel().GetTimerView(FlyRewardType::Boost)->isShow);
    // The event's boost message drives the same row as the farm's.
    Send::SendMsg(SendType::MGBoostOpen, {true});
    EXPECT_TRUE(Panel().GetTimerView(FlyRewardType::Boost)->isShow);
    // Changing the flag does nothing to the row by itself; the panel reads it when FactoryChange
    // arrives.
    FactoryMgr::Instance().GetInfo(1)->goldMachine = true;
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_TRUE(Panel().GetTimerView(FlyRewardType::GoldMachine)->isShow);
    FactoryMgr::Instance().GetInfo(1)->goldMachine = false;
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_FALSE(Panel().GetTimerView(FlyRewardType::GoldMachine)->isShow);
}

// Inside the merge event its window carries the same panel, whose boost row counts down the
// event's own boost and whose factory rows read 00:00.
TEST_F(TimePanelTest, TheMergeEventWindowCountsDownTheEventsBoost) {
    OpenMainScreen(10);
    // The event's windows must be registered before one can be opened by name.
    RegisterMergeEventWindows();
    BattleMgr::Instance().state = BattleState::MergeGame;
    WindowMgr::Instance().OpenWindow("MergeGameWindow");
    Frames(1);
    TimeProgressPanel* panel = MergeGame::MergeGameWindow::Instance()->timePanel;
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->viewList.size(), 3u);
    EXPECT_FLOAT_EQ(panel->Height(), 0);
    // Shows the row without starting auto collect, and the farm's timers do not count in the
    // event, hence its 00:00.
    Send::SendMsg(SendType::AutoCollectOpen, {true});
    MergeGameMgr::Instance().OpenBoost();
    float row = panel->gridLayout->cellSize.y + panel->gridLayout->spacing.y;
    EXPECT_FLOAT_EQ(panel->Height(), 2 * row);
    TimeProgressView* boost = panel->GetTimerView(FlyRewardType::Boost);
    EXPECT_EQ(boost->txtTime->text(), "05:00");
    EXPECT_EQ(panel->GetTimerView(FlyRewardType::AutoCollect)->txtTime->text(), "00:00");
    // boostTime holds the seconds used, not those left: 300 - 65 = 235, which reads 03:55.
    MergeGameMgr::Instance().boostTime = 65;
    Seconds(1.1);
    EXPECT_EQ(boost->txtTime->text(), "03:55");
    Send::SendMsg(SendType::MGBoostOpen, {false});
    EXPECT_FALSE(boost->go->activeSelf());
    EXPECT_FLOAT_EQ(panel->Height(), row);
    // Closed, the window's panel no longer listens.
    WindowMgr::Instance().CloseWindow("MergeGameWindow");
    Frames(30);
    Send::SendMsg(SendType::MGBoostOpen, {true});
    // Had the panel stayed subscribed, this message would have set isShow again.
    EXPECT_FALSE(boost->isShow);
}

}  // namespace
