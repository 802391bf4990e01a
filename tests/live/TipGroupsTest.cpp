/*
 * Runs the tip groups on a started game with simulated time and checks when each puts a tip on
 * show, how the counts move and what the tip windows pay. The tables are loaded before launch,
 * since the groups are built from them. Tests advance time with Play or Tick and then read the
 * groups' timers and lists directly. Use puts a tip on show and Recycle gives it back, changing
 * both the count of its group and the total in TipMgr, and that total is what the cap of six is
 * measured against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefTipGift.h"
#include "framework/refdata/RefTipGuide.h"
#include "framework/refdata/RefTipNews.h"
#include "framework/refdata/RefWorld.h"
#include "mainui/ManagerIAPWindow.h"
#include "mainui/ManagerInfoWindow.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/TipGiftWindow.h"
#include "mainui/TipGuideWindow.h"
#include "platform/iap/IAPManager.h"
#include "tests/live/TipFixture.h"

// The shipped kinds of tips, small: four gifts, a mission and a research guide, two news rows.
// World 101 starts at factory 2 so that unlocking it pushes its milestone offer.
class TipGroupsTest : public TipFixture {
protected:
    // The fixture calls this before every game start, a relaunch included, so the groups find
    // these rows when they are built.
    void LoadTipTables() override {
        auto& data = RefDataMgr::Instance();
        data.LoadTableText<RefTipGift>(Table("Index\tTipGiftType\tDesc",
                                             "1\tCash\tc\n2\tGoldProduct\tg\n3\tDiamond\td\n4\tResearchCoin\tr\n"));
        // The rest times are far apart on purpose: at the guide draw at 120 s the mission guide
        // has rested its 30 s and the research guide has not rested its 500 s, so the draw has one
        // possible result.
        data.LoadTableText<RefTipGuide>(Table("Index\tTipGuideType\tIconStr\tDesc\tTipGuildShowType\tTime",
                                              "1\tMission\ttipMission\tm\tRandom\t30\n"
                                              "2\tResearch\ttipResearch\tr\tRandom\t500\n"));
        data.LoadTableText<RefTipNews>(Table("Index\tTitle\tDesc", "1\tT1\tD1\n2\tT2\tD2\n"));
        data.LoadTableText<RefWorld>(Table("Index\tMapName\tStartFactory\tEndFactory\tPortalName\tIconStr",
                                           "100\tFarm\t1\t1\tPortal_100\ti100\n101\tHills\t2\t8\tPortal_101\ti101\n"));
    }
    static TipGift& Gifts() { return Tips().tipGift; }
    // Fills the total to count with plain tips of the push group, which then waits too.
    static void FillPushes(int count) {
        // The total covers all groups, so tips already on show count too: with two on show, a
        // count of 6 adds four. Init ties the tip to its group before Use, which raises the total
        // and so ends the loop, and the group then owns the tip.
        while (Tips().curShowCount < count) {
            auto tip = std::make_unique<TipInfo>();
            tip->Init(&Tips().tipIAPPush, TipType::IAPPush);
            tip->Use();
            Tips().tipIAPPush.infoList.push_back(std::move(tip));
        }
    }
};

// Shares of the gift draw: nothing on half the draws after the first gift; research coins only
// once research is open.
TEST_F(TipGroupsTest, GiftDrawFollowsItsShares) {
    struct Case {
        bool firstGift, researchOpen;
        double none, cash, research, diamond;  // shares of all draws
    };
    // With research closed its 0.3 goes to cash, giving 0.5 + 0.3 = 0.8. After the first gift half
    // the draws give nothing and the other shares halve, so cash falls from 0.5 to 0.25.
    const Case cases[] = {
        {true, true, 0.0, 0.5, 0.3, 0.2},
        {true, false, 0.0, 0.8, 0.0, 0.2},
        {false, true, 0.5, 0.25, 0.15, 0.1},
    };
    for (const Case& c : cases) {
        // Set once per case: a draw by itself does not clear the flag, so all 4000 draws run under
        // the same rule.
        Gifts().firstGift = c.firstGift;
        Factory(1).SetFactoryStep(c.researchOpen ? 1 : 0);
        std::map<TipGiftType, int> counts;
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) ++counts[Gifts().DrawGiftType()];
        auto share = [&](TipGiftType type) { return counts[type] / static_cast<double>(draws); };
        SCOPED_TRACE(testing::Message() << "first " << c.firstGift << " research " << c.researchOpen);
        // At 4000 draws a share of 0.5 has a standard deviation of about 0.008, so 0.03 leaves
        // room for chance but still tells the cases apart.
        EXPECT_NEAR(share(TipGiftType::None), c.none, 0.03);
        EXPECT_NEAR(share(TipGiftType::Cash), c.cash, 0.03);
        EXPECT_NEAR(share(TipGiftType::ResearchCoin), c.research, 0.03);
        EXPECT_NEAR(share(TipGiftType::Diamond), c.diamond, 0.03);
        // The tolerance above would let through up to 120 research draws, so the closed case is
        // checked for exactly none.
        if (!c.researchOpen) EXPECT_EQ(counts[TipGiftType::ResearchCoin], 0);
    }
}

TEST_F(TipGroupsTest, FirstGiftWithinEightySecondsAndGoldenProductEveryThreeMinutes) {
    Play(49);
    EXPECT_EQ(Gifts().curShowCount, 0);
    // Now at 81 s, just past the latest moment for the first gift.
    Play(32);
    ASSERT_EQ(Gifts().curShowCount, 1);  // the first gift always yields
    EXPECT_FALSE(Gifts().firstGift);
    // After the first gift the wait for the next becomes 120 s.
    EXPECT_EQ(Gifts().giftTime, 120.f);
    TipGiftInfo* gold = Gifts().GetGiftTip(TipGiftType::GoldProduct);
    EXPECT_TRUE(gold->canUse);
    Play(100);  // 181 s
    // The golden product came on show at 180 s; at 81 s it was still free to use.
    EXPECT_FALSE(gold->canUse);
    EXPECT_EQ(Gifts().goldTime, 180.f);  // no research or card bonus
}

TEST_F(TipGroupsTest, TwoGiftsOnShowHoldBothGiftTimersAtZero) {
    // Lets both timers build up first, so that the zeros below show a reset and not just timers
    // that never ran.
    Play(20);
    Gifts().GetGiftTip(TipGiftType::Cash)->Use();
    Gifts().GetGiftTip(TipGiftType::GoldProduct)->Use();
    Play(300);
    EXPECT_EQ(Gifts().curTime, 0.f);
    EXPECT_EQ(Gifts().curGoldTime, 0.f);
    Gifts().GetGiftTip(TipGiftType::Cash)->Recycle();
    Play(10);
    // About 10 s after the recycle. The bound of 9 allows for frame steps.
    EXPECT_GT(Gifts().curTime, 9.f);  // the wait starts again from zero
}

TEST_F(TipGroupsTest, CapOfSixHoldsGiftsButNotGuides) {
    // Six plain pushes reach the cap without using any gift or guide, so the timers of those
    // groups are tested on their own.
    FillPushes(6);
    Play(200);
    EXPECT_EQ(Gifts().curShowCount, 0);
    EXPECT_EQ(Gifts().curTime, 0.f);
    EXPECT_EQ(Tips().tipGuide.curShowCount, 1);  // the mission guide, rested 30 s, drawn at 120 s
    // The six pushes plus the mission guide: a guide goes on show even when the cap is reached.
    EXPECT_EQ(Tips().curShowCount, 7);
}

TEST_F(TipGroupsTest, GuideRestsForItsTimeBeforeAndAfterShowing) {
    // With no gifts to show, only the guides' own timing decides the results below.
    Gifts().infoList.clear();
    auto& guides = Tips().tipGuide;
    auto* mission = static_cast<TipGuideInfo*>(guides.infoList[0].get());
    auto* research = static_cast<TipGuideInfo*>(guides.infoList[1].get());
    Play(29);
    EXPECT_FALSE(mission->canUse);
    Play(2);
    EXPECT_TRUE(mission->canUse);
    Play(90);  // 121 s: the draw finds only the mission guide rested
    EXPECT_TRUE(mission->onShow);
    EXPECT_FALSE(research->onShow);
    // Giving the guide back starts its full rest of 30 s again, so it is not usable at once.
    mission->Recycle();
    EXPECT_EQ(guides.curShowCount, 0);
    EXPECT_FALSE(mission->canUse);
    EXPECT_EQ(mission->curTime, 30.f);
    Play(31);
    EXPECT_TRUE(mission->canUse);

    JsonMgr::Instance().jsonInfo.extra_upgrade_enable = false;
    EXPECT_FALSE(research->CheckCanUse());
}

TEST_F(TipGroupsTest, NewsEveryThreeMinutesOnlyWithoutGiftOrGuideAndOncePerRun) {
    Gifts().infoList.clear();
    auto& news = Tips().tipNews;
    Tips().tipGuide.infoList[0]->Use();  // a guide on show holds the news timer
    // Longer than the 180 s news wait, yet the timer stays at 0 because it is held and not merely
    // late.
    Play(200);
    EXPECT_EQ(news.curTime, 0.f);
    Tips().tipGuide.infoList[0]->Recycle();
    Tips().tipGuide.infoList.clear();
    Play(179);
    EXPECT_EQ(news.curShowCount, 0);
    Play(2);
    ASSERT_EQ(news.curShowCount, 1);
    // Giving back the row on show lets the group's timer run again, so the second row can follow
    // after another 180 s.
    for (auto& tip : news.infoList) {
        if (tip->onShow) tip->Recycle();  // its window closed
    }
    Play(181);
    ASSERT_EQ(news.curShowCount, 1);
    for (auto& tip : news.infoList) {
        if (tip->onShow) tip->Recycle();
    }
    // Long enough for two more waits, so an empty group means the rows are used up and not that
    // the timer is still running.
    Play(400);
    EXPECT_EQ(news.curShowCount, 0);  // both rows were shown this run
    EXPECT_EQ(std::count_if(rec.shown.begin(), rec.shown.end(), [](TipInfo* t) { return t->tipType == TipType::News; }), 2);
}

// In the shipped purchase mode the timer finds nothing, while a new world's milestone offer
// is pushed even past the cap.
TEST_F(TipGroupsTest, WorldUnlockPushesInModeNoneWhileTheTimerFindsNothing) {
    ASSERT_EQ(IAPManager::iapType, IAPType::None);
    Play(700);
    EXPECT_EQ(Tips().tipIAPPush.curShowCount, 0);
    EXPECT_TRUE(Tips().tipIAPPush.hasShowList.empty());

    // Adds six to whatever is on show already, so the total is at the cap or above it however the
    // 700 s went.
    FillPushes(Tips().curShowCount + 6);
    Wallet().AddCoin(1e30);
    WorldInfo* hills = WorldMgr::Instance().GetInfo(101);
    ASSERT_NE(hills, nullptr);
    // Drops the tips recorded so far, so the first entry below comes from the unlock. Assigning
    // keeps the recorder at the same address, which the registered callbacks point to.
    rec = {};
    hills->Unlock();
    ASSERT_EQ(rec.shown.size(), 1u);
    // The cast below is valid only for a push tip, so a wrong type has to stop the test here.
    ASSERT_EQ(rec.shown[0]->tipType, TipType::IAPPush);
    // World 101 starts at factory 2, and the offer pushed is the one for that factory.
    EXPECT_EQ(static_cast<TipIAPPushInfo*>(rec.shown[0])->rewardType, IAPRewardType::MilestoneOffer2);
}

TEST_F(TipGroupsTest, GiftWindowPaysTenOrFiveTimesByVideo) {
    WindowMgr::RegisterWindow<TipGiftWindow>();
    struct Case {
        TipGiftType type;
        const char* amount;
        const char* byVideo;
        const char* mul;
    };
    // The factor depends on the gift: 1 diamond times 10 pays 10, while 10 research coins times 5
    // pay 50.
    for (const Case& c : {Case{TipGiftType::Diamond, "1", "10", "x10"}, Case{TipGiftType::ResearchCoin, "10", "50", "x5"}}) {
        TipGiftInfo* gift = Gifts().GetGiftTip(c.type);
        gift->Use();
        TipGiftWindow::OpenWindow(gift);
        TipGiftWindow* window = TipGiftWindow::Instance();
        ASSERT_TRUE(WindowMgr::Instance().IsOpen("TipGiftWindow"));
        EXPECT_EQ(window->txtRewardCount->text(), c.amount);
        EXPECT_EQ(window->txtADReward->text(), c.byVideo);
        EXPECT_EQ(window->txtAdMul->text(), c.mul);
        EXPECT_FALSE(window->btnOK->gameObject()->activeSelf());  // shown after 2 s
        // Three frames of 0.5 s make 1.5 s, still short of the 2 s; the two frames after that
        // reach 2.5 s.
        Tick(3);
        EXPECT_FALSE(window->btnOK->gameObject()->activeSelf());
        Tick(2);
        EXPECT_TRUE(window->btnOK->gameObject()->activeSelf());
        // Balances are read just before the press, so the checks measure what this video paid and
        // nothing earlier.
        double diamonds = Wallet().Diamond(), research = UpgradeMgr::Instance().ResearchCoin();
        window->btnAD->Press();
        Tick(2);
        EXPECT_FALSE(WindowMgr::Instance().IsOpen("TipGiftWindow"));
        // Closing the window has recycled the gift, so it can be drawn again.
        EXPECT_TRUE(gift->canUse);
        if (c.type == TipGiftType::Diamond) EXPECT_EQ(Wallet().Diamond(), diamonds + 10);
        else EXPECT_EQ(UpgradeMgr::Instance().ResearchCoin(), research + 50);
    }
}

TEST_F(TipGroupsTest, ResearchGuideWithResearchClosedSaysUnderConstruction) {
    WindowMgr::RegisterWindow<TipGuideWindow>();
    WindowMgr::RegisterWindow<MsgTipWindow>();
    // Step 0 closes the research feature, so the GO button has to answer with the message instead
    // of opening the tree.
    Factory(1).SetFactoryStep(0);
    ASSERT_FALSE(UpgradeMgr::IsNewFeatureEnable());
    auto* research = static_cast<TipGuideInfo*>(Tips().tipGuide.infoList[1].get());
    research->Use();
    TipGuideWindow::OpenWindow(research);
    TipGuideWindow* window = TipGuideWindow::Instance();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("TipGuideWindow"));
    EXPECT_EQ(window->txtBtn->text(), "GO");
    window->btnOK->Press();
    Tick(2);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("UpgradeTreeWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("TipGuideWindow"));
    EXPECT_EQ(research->curTime, 500.f);  // resting again
}

// The pieces of a chest: every card but the last gets the share plus or minus the level's
// spread, the last one the rest (at least 1), and the whole is the drawn total.
TEST_F(TipGroupsTest, ChestPiecesSplitEvenlyWithTheRestToTheLastCard) {
    // Three unlocked cards give the chest several known cards to split its total between.
    for (int id = 1; id <= 3; ++id) ManagerCardMgr::Instance().GetCardInfo(id)->Unlock();
    for (int lv = 1; lv <= 3; ++lv) {
        TipChestInfo* chest = Tips().tipChest.GetInfo(lv);
        // Both the total and the split are random, so each level is drawn 60 times.
        for (int round = 0; round < 60; ++round) {
            int newCard = 0;
            std::vector<ChestRewardData> rewards = chest->GetRewardList(newCard);
            ASSERT_FALSE(rewards.empty());
            double total = 0;
            for (const auto& r : rewards) total += r.rewardCount;
            double last = rewards.back().rewardCount;
            int n = static_cast<int>(rewards.size());
            SCOPED_TRACE(testing::Message() << "level " << lv << " cards " << n << " last " << last);
            EXPECT_GE(last, 1);
            // A last piece of 1 may have been raised to that minimum, which lifts the sum above
            // the drawn total. For example, 6 over three cards at level 3 has a share of 2; pieces
            // of 5 and 4 leave -3, which becomes 1, and the sum is 10. The range is therefore
            // checked only from 2 up.
            if (last >= 2) {
                EXPECT_GE(total, chest->minCard());
                EXPECT_LE(total, chest->maxCard());
            }
            // Leaves out the last card, which takes the remainder and is not bound by the spread.
            // For the others the spread equals the level, so a level 2 chest allows 2 either way.
            for (int i = 0; i + 1 < n; ++i) {
                EXPECT_GE(rewards[i].rewardCount, chest->minCard() / n - lv);
                EXPECT_LE(rewards[i].rewardCount, chest->maxCard() / n + lv);
            }
        }
    }
}

// The mystery offer's window: orders pay their diamonds once, the card shows once both are
// collected, and diamonds take the card.
TEST_F(TipGroupsTest, MysteryWindowRevealsByOrdersAndSellsForDiamonds) {
    WindowMgr::RegisterWindow<ManagerIAPWindow>();
    WindowMgr::RegisterWindow<ManagerInfoWindow>();
    WindowMgr::RegisterWindow<MsgTipWindow>();
    IAPManager::Instance().Init();
    TipManagerInfo& mystery = *Tips().tipManager.GetInfo(TipManagerType::Mystery);
    // The offer is put on show by hand: the id and state first, then a start time of now, so the
    // full 20 minutes remain when CheckState looks at it and the window opens.
    mystery.SetCurID(5);
    mystery.SetState(TipManagerState::Show);
    mystery.SetLastTime(static_cast<int64_t>(wall->NowSeconds()));
    mystery.CheckState();
    ManagerIAPWindow::OpenWindow(&mystery);
    ManagerIAPWindow* window = ManagerIAPWindow::Instance();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("ManagerIAPWindow"));
    ASSERT_EQ(window->challengeViews.size(), 2u);
    EXPECT_EQ(window->txtTime->text(), "valid time:20:00");
    EXPECT_FALSE(window->specialTr->activeSelf());

    double diamonds = Wallet().Diamond();
    for (auto& row : window->challengeViews) {
        TipManagerChallenge& order = *row->challenge;
        EXPECT_TRUE(row->btnLock->activeSelf());
        // Adds the whole target in one go, which completes the order; its row unlocks within the
        // call, with no frame stepped.
        order.AddValue(order.Target(), order.GetTargetValue());
        EXPECT_FALSE(row->btnLock->activeSelf());
        row->btnCollect->Press();
        row->btnCollect->Press();  // once only
        EXPECT_TRUE(row->txtComplete->activeSelf());
    }
    // The two orders pay 2 and 4. A second payout from the repeated presses would give 12 instead
    // of 6.
    EXPECT_EQ(Wallet().Diamond(), diamonds + 2 + 4);
    EXPECT_TRUE(window->specialTr->activeSelf());

    window->btnDiamond->Press();  // 6 diamonds held, 300 asked
    EXPECT_EQ(mystery.State(), TipManagerState::Show);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    Wallet().AddDiamond(300);
    // The card costs 300 and brings 100 back, so the 306 diamonds become 106. The sale also ends
    // the offer by moving it to its cool-down.
    window->btnDiamond->Press();
    EXPECT_EQ(mystery.State(), TipManagerState::CoolDown);
    EXPECT_EQ(Wallet().Diamond(), diamonds + 6 + 100);  // paid 300, the bonus 100
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ManagerIAPWindow"));
}

// A world reset while a guide's window is open, then the window closing, gives the tip back
// to its group once: the counts stay in step.
TEST_F(TipGroupsTest, TipRecycledByTheResetAndItsWindowLeavesTheCountOnce) {
    TipInfo& guide = *Tips().tipGuide.infoList[0];
    TipInfo& gift = *Gifts().GetGiftTip(TipGiftType::Cash);
    guide.Use();
    gift.Use();
    ASSERT_EQ(Tips().curShowCount, 2);
    // The reset recycles both tips by itself, so the two Recycle calls below are the second for
    // each and must change nothing. If they counted again, the total would fall to -2.
    Send::SendMsg(SendType::RebornMsg);
    guide.Recycle();
    gift.Recycle();
    EXPECT_EQ(Tips().tipGuide.curShowCount, 0);
    EXPECT_EQ(Gifts().curShowCount, 0);
    EXPECT_EQ(Tips().curShowCount, 0);
    // One more use shows that the tip still works after the double recycle and that the total
    // counts up from exactly 0.
    guide.Use();
    EXPECT_EQ(Tips().curShowCount, 1);
}
