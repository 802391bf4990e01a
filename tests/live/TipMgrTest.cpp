/*
 * Checks the tip bubbles and the timed manager offers by playing simulated seconds, then reading
 * counters, offer states and the fixture's record of what was shown and hidden. Play drives the
 * timers, while an offer's countdown text can also be moved by setting the wall clock alone.
 * Relaunch closes and reopens the game after a number of seconds away; with false as its second
 * argument the features start closed. Tips and offers are looked up again after a relaunch instead
 * of being kept across it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/flags/JsonMgr.h"
#include "framework/save/LocalSave.h"
#include "framework/window/WindowMgr.h"
#include "live/tip/TipMgr.h"
#include "mainui/ManagerInfoWindow.h"
#include "tests/economy/ProgressionFixture.h"
#include "tests/live/TipFixture.h"

// Chests and offers alone: the gift, guide and news groups keep no tips here.
class TipMgrTest : public TipFixture {
protected:
    // Empties these three groups so that the totals in Tips().curShowCount come from chests and
    // from the guide bubbles a test adds itself with FillGuide.
    void AfterLaunch() override {
        for (TipGroup* group : std::initializer_list<TipGroup*>{&Tips().tipGift, &Tips().tipGuide, &Tips().tipNews})
            group->infoList.clear();
    }
};

TEST_F(TipMgrTest, ChestTimerShowsOneChestWithinThreeMinutesAndNextWithinFiveMore) {
    Play(119);
    EXPECT_EQ(Tips().tipChest.curShowCount, 0);
    // 119 + 62 = 181 seconds, just past the three-minute upper end of the first wait.
    Play(62);
    ASSERT_EQ(Tips().tipChest.curShowCount, 1);
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0]->tipType, TipType::Chest);
    EXPECT_EQ(Tips().curShowCount, 1);
    float wait = Tips().tipChest.showTime;
    EXPECT_GE(wait, 170.f);  // 3 to 5 minutes less the cards' chest-time skill
    EXPECT_LE(wait, 300.f);
    // Plays what is left of the second wait plus one second, so curTime has started over and is
    // close to zero.
    Play(wait - Tips().tipChest.curTime + 1);
    EXPECT_LT(Tips().tipChest.curTime, 3.f);  // drawn again; a level already on show adds nothing
}

TEST_F(TipMgrTest, TimersStandStillWithoutIncomeOrWhileTipsAreClosed) {
    for (int i = 0; i < 400; ++i) {
        // Set again before each tick, so that income worked out during one tick cannot let the
        // timer run in the next.
        FactoryMgr::Instance().secondIncome = 0;
        Tick();
    }
    EXPECT_EQ(Tips().tipChest.curShowCount, 0);
    EXPECT_EQ(Tips().tipChest.curTime, 0.f);

    Relaunch(0, false);
    ASSERT_FALSE(FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::Tip));
    Play(200);
    EXPECT_EQ(Tips().tipChest.curShowCount, 0);
    Tips().SetCanShowTip(true);  // the player left the farm view once
    Relaunch(0, false);
    EXPECT_TRUE(Tips().CanShowTip());
    // The feature is still closed after this relaunch, so the saved flag alone lets the timer run;
    // 181 seconds covers the longest first wait.
    Play(181);
    EXPECT_EQ(Tips().tipChest.curShowCount, 1);
}

TEST_F(TipMgrTest, CapOfSixStopsTimedChestsButNotFreeChestsOrGuides) {
    FillGuide(6);
    EXPECT_FALSE(Tips().CanShowNewTip());
    Play(400);
    EXPECT_EQ(Tips().tipChest.curShowCount, 0);
    // At the cap the timer does not even build up, so a chest is not due the moment room appears.
    EXPECT_EQ(Tips().tipChest.curTime, 0.f);

    TipChestInfo* chest = Tips().GetChestInfo(2);
    chest->SetFreeCount(2);
    // The free chest goes over the cap: six guides and one chest make 7.
    EXPECT_EQ(Tips().curShowCount, 7);
    chest->SetFreeCount(3);  // already on show: no second bubble
    EXPECT_EQ(Tips().tipChest.curShowCount, 1);
    EXPECT_EQ(rec.shown.size(), 1u);

    Tips().tipGuide.Reborn();
    // Reborn takes its six guides off the shared total as well: 7 - 6 = 1, which is below the cap
    // again.
    EXPECT_EQ(Tips().curShowCount, 1);
    EXPECT_TRUE(Tips().CanShowNewTip());
}

TEST_F(TipMgrTest, FreeChestsReshowAfterRestartAndRecycleOnlyOnce) {
    Tips().GetChestInfo(3)->SetFreeCount(1);
    Relaunch(0);
    TipChestInfo* chest = Tips().GetChestInfo(3);
    // canUse is false while a bubble is on show and true once it can be drawn again.
    EXPECT_FALSE(chest->canUse);
    EXPECT_EQ(Tips().tipChest.curShowCount, 1);
    chest->Recycle();
    chest->Recycle();  // a window closing twice gives nothing more back
    EXPECT_EQ(Tips().tipChest.curShowCount, 0);
}

// With 6000 draws the expected counts are 3000, 1800 and 1200. The tolerance of 0.03 is 180 draws,
// more than four standard deviations for each level, so chance alone hardly ever fails the test.
TEST_F(TipMgrTest, ChestLevelsAreDrawnByWeight) {
    std::map<int, int> drawn;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        Tips().tipChest.RandomChest();
        for (auto& tip : Tips().tipChest.infoList) {
            if (!tip->canUse) {
                ++drawn[static_cast<TipChestInfo*>(tip.get())->lv];
                // The level is given back before the next draw. Left on show, it would add nothing
                // when drawn again and the shares would drift from the weights.
                tip->Recycle();
            }
        }
    }
    EXPECT_NEAR(drawn[1] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(drawn[2] / double(draws), 0.3, 0.03);
    EXPECT_NEAR(drawn[3] / double(draws), 0.2, 0.03);
}

TEST_F(TipMgrTest, WorldResetClearsGuideBubblesButKeepsChests) {
    Tips().GetChestInfo(1)->SetFreeCount(1);
    FillGuide(3);
    Send::SendMsg(SendType::RebornMsg);
    EXPECT_EQ(Tips().tipGuide.curShowCount, 0);
    EXPECT_EQ(Tips().tipChest.curShowCount, 1);
    // The total follows the group: three guides and one chest were 4, and clearing the guides
    // leaves 1.
    EXPECT_EQ(Tips().curShowCount, 1);
}

// The advanced offer: shown after its idle wait, counts down, hides at the first check past a minute.
TEST_F(TipMgrTest, AdvancedOfferShowsCountsDownAndCoolsDown) {
    TipManagerInfo& adv = Offer(TipManagerType::Advanced);
    ASSERT_EQ(adv.State(), TipManagerState::Idle);
    ASSERT_TRUE(PlayUntilShown(TipManagerType::Advanced, 10 * 60 + 1));
    ASSERT_NE(adv.CurID(), 0);
    int64_t shownAt = adv.LastTime();
    // Moves the wall clock without playing frames, so the text is exact: one second of the 60 has
    // gone, which leaves 00:59.
    wall->Set(static_cast<double>(shownAt) + 1);
    EXPECT_EQ(adv.GetTime(), "00:59");
    Play(60);
    EXPECT_EQ(adv.State(), TipManagerState::CoolDown);
    EXPECT_TRUE(adv.canUse);
    EXPECT_FALSE(rec.hidden.empty());
    EXPECT_EQ(rec.hidden.back(), &adv);
}

// Mystery shown, game closed: 30 minutes away gives a cool-down counted from the reopening,
// 60 minutes away gives idle with the challenges redrawn.
TEST_F(TipMgrTest, MysteryOfferStateAcrossRestart) {
    ASSERT_TRUE(PlayUntilShown(TipManagerType::Mystery, 5 * 60 + 1));
    TipManagerInfo* mystery = &Offer(TipManagerType::Mystery);
    Send::SendMsg(SendType::AddTipManagerChallenge, {mystery->challengeList[0]->Target(), 1.0});
    EXPECT_EQ(mystery->challengeList[0]->CurValue(), 1);

    // Five minutes away is short enough for the offer to stay on show with its progress kept.
    Relaunch(5 * 60);
    mystery = &Offer(TipManagerType::Mystery);
    EXPECT_EQ(mystery->State(), TipManagerState::Show);
    EXPECT_FALSE(mystery->canUse);
    EXPECT_EQ(mystery->challengeList[0]->CurValue(), 1);

    Relaunch(30 * 60);
    mystery = &Offer(TipManagerType::Mystery);
    EXPECT_EQ(mystery->State(), TipManagerState::CoolDown);
    // LastTime now holds the moment of reopening, not the moment the offer would have run out.
    EXPECT_NEAR(static_cast<double>(mystery->LastTime()), wall->NowSeconds(), 1.0);
    EXPECT_EQ(mystery->challengeList[0]->CurValue(), 1);

    Relaunch(60 * 60);
    mystery = &Offer(TipManagerType::Mystery);
    EXPECT_EQ(mystery->State(), TipManagerState::Idle);
    // Progress outlives the cool-down and goes back to zero only with the redraw on returning to
    // idle.
    EXPECT_EQ(mystery->challengeList[0]->CurValue(), 0);
}

TEST_F(TipMgrTest, ChallengesCountOnlyWhileShownAndPayOnce) {
    TipManagerInfo& mystery = Offer(TipManagerType::Mystery);
    TipManagerChallenge& first = *mystery.challengeList[0];
    Send::SendMsg(SendType::AddTipManagerChallenge, {first.Target(), 1.0});
    EXPECT_EQ(first.CurValue(), 0);  // not shown: lost
    ASSERT_TRUE(PlayUntilShown(TipManagerType::Mystery, 5 * 60 + 1));
    // Five messages against a target of 3: the value stops at 3, so the text never reads 5 / 3.
    for (int i = 0; i < 5; ++i) Send::SendMsg(SendType::AddTipManagerChallenge, {first.Target(), 1.0});
    EXPECT_EQ(first.CurValue(), 3);
    EXPECT_EQ(first.GetProgressStr(), "3 / 3");
    EXPECT_TRUE(mystery.CanGetReward());
    double before = Wallet().Diamond();
    first.Collect();
    first.Collect();
    // The second Collect pays nothing, so the balance rises by 2 and not by 4.
    EXPECT_EQ(Wallet().Diamond(), before + 2);
    EXPECT_FALSE(mystery.CanReveal());
}

// The offers run only while their feature is open.
TEST_F(TipMgrTest, ManagerOffersWaitWhileTheirFeatureIsClosed) {
    Relaunch(0, false);
    // Tips themselves are allowed here, which leaves the closed manager feature as the reason the
    // offers wait. Eleven minutes is longer than both idle waits, ten and five minutes.
    Tips().SetCanShowTip(true);
    ASSERT_FALSE(FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::AdvancedManager));
    Play(11 * 60);
    EXPECT_EQ(Offer(TipManagerType::Advanced).State(), TipManagerState::Idle);
    EXPECT_EQ(Offer(TipManagerType::Mystery).State(), TipManagerState::Idle);
}

TEST_F(TipMgrTest, TakingTheAdvancedOfferPaysAndCoolsDown) {
    // Registered first because taking the offer opens this window by name.
    WindowMgr::RegisterWindow<ManagerInfoWindow>();
    ASSERT_TRUE(PlayUntilShown(TipManagerType::Advanced, 10 * 60 + 1));
    TipManagerInfo& adv = Offer(TipManagerType::Advanced);
    // Covers the price of 200 whatever the starting balance; the balance to compare with is read
    // after this.
    Wallet().AddDiamond(500);
    double diamonds = Wallet().Diamond();
    adv.GetManager(false);
    EXPECT_EQ(Wallet().Diamond(), diamonds - 200);
    EXPECT_EQ(adv.State(), TipManagerState::CoolDown);
    EXPECT_TRUE(adv.canUse);
    EXPECT_EQ(rec.hidden.back(), &adv);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ManagerInfoWindow"));
}
