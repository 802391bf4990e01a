/*
 * Puts offers, free chests, guides, purchase pushes and a golden product on show and checks which
 * bubbles the main window's tip panel holds. Tips reach the panel in two ways: those already
 * showing are collected when the main window opens, later ones arrive by message or manager call.
 * Bubbles point at tips owned elsewhere, and a tip's canUse flag tells whether it is free to be
 * shown again.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "live/tip/TipMgr.h"
#include "framework/refdata/RefTipGift.h"
#include "mainui/ChestWindow.h"
#include "mainui/GoldItemWindow.h"
#include "mainui/MainScreenFixture.h"
#include "mainui/MainWindow.h"
#include "mainui/TipPanel.h"

// The main window's tip column over tips put on show by hand.
class TipPanelTest : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        WindowMgr::RegisterWindow<ChestWindow>();
    }
    static TipMgr& Tips() { return TipMgr::Instance(); }
    TipPanel& Panel() { return *Main().tipPanel; }
    // Puts an offer on show as if it had just begun: state first, then the present as its start,
    // and CheckState last, since it works from both.
    static void ShowOffer(TipManagerType type) {
        TipManagerInfo* offer = Tips().tipManager.GetInfo(type);
        offer->SetState(TipManagerState::Show);
        offer->SetLastTime(eng::Runtime::Current().wallClock().NowUnixSeconds());
        offer->CheckState();
    }
    // Shows a push and then searches the list for it, as the call's result is not used. A push
    // with canUse false is in use; when several of a type are, the last in the list wins. With no
    // match, the previous result is returned.
    TipIAPPushInfo* Push(IAPRewardType type) {
        Tips().tipIAPPush.ShowTip(type);
        for (auto& tip : Tips().tipIAPPush.infoList) {
            auto* push = static_cast<TipIAPPushInfo*>(tip.get());
            if (!push->canUse && push->rewardType == type) last = push;
        }
        return last;
    }
    TipIAPPushInfo* last = nullptr;
};

TEST_F(TipPanelTest, OpeningAddsOffersOnShowThenFreeChestsOnce) {
    ShowOffer(TipManagerType::Advanced);
    ShowOffer(TipManagerType::Mystery);
    Tips().tipChest.GetInfo(2)->SetFreeCount(2);
    OpenMainScreen();
    ASSERT_EQ(Panel().ShownCount(), 3);
    EXPECT_EQ(Panel().inUseViewList[0]->tipInfo->tipType, TipType::Manager);
    EXPECT_EQ(Panel().inUseViewList[1]->tipInfo->tipType, TipType::Manager);
    EXPECT_EQ(Panel().inUseViewList[2]->tipInfo, Tips().tipChest.GetInfo(2));
    EXPECT_TRUE(Panel().inUseViewList[0]->timeTr->activeSelf());
    EXPECT_FALSE(Panel().inUseViewList[2]->timeTr->activeSelf());

    // Opening the window again collects the same tips again, and the count must stay at 3 with no
    // doubles.
    WindowMgr::Instance().CloseWindow("MainWindow");
    WindowMgr::Instance().OpenWindow("MainWindow");
    Frames(1);
    EXPECT_EQ(Panel().ShownCount(), 3);
}

TEST_F(TipPanelTest, ChestBubbleStaysWhileFreeChestsRemain) {
    OpenMainScreen();
    TipChestInfo* chest = Tips().tipChest.GetInfo(2);
    // The main window is already open, so the bubble must appear from the count change alone.
    chest->SetFreeCount(2);
    ASSERT_EQ(Panel().ShownCount(), 1);
    TipBtnView* bubble = Panel().inUseViewList[0];
    bubble->btnTip->Press();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ChestWindow"));
    EXPECT_EQ(Panel().ShownCount(), 1);
    WindowMgr::Instance().CloseWindow("ChestWindow");
    chest->SetFreeCount(0);
    bubble->btnTip->Press();
    EXPECT_EQ(Panel().ShownCount(), 0);
}

TEST_F(TipPanelTest, WorldResetAndPurchaseClearTheirBubbles) {
    OpenMainScreen();
    Tips().tipChest.GetInfo(1)->SetFreeCount(1);
    // The test owns this tip and the panel only gets its pointer, so it has to live until its
    // bubble is gone.
    auto guide = std::make_unique<TipInfo>();
    guide->Init(&Tips().tipGuide, TipType::Guide);
    guide->Use();
    Send::SendMsg(SendType::ShowTip, {guide.get()});
    TipIAPPushInfo* first = Push(IAPRewardType::SpecialOffer2);
    TipIAPPushInfo* second = Push(IAPRewardType::SpecialOffer2);
    Push(IAPRewardType::SpecialOffer3);
    ASSERT_NE(first, second);
    // One chest, one guide and three pushes.
    ASSERT_EQ(Panel().ShownCount(), 5);

    Send::SendMsg(SendType::RebornMsg);
    EXPECT_EQ(Panel().ShownCount(), 4);  // the guide went, chest and pushes stay
    // Removes both pushes of this type, leaving the chest and the SpecialOffer3 push, and frees
    // the two tips for later use.
    Send::SendMsg(SendType::ClearIAPTip, {static_cast<int>(IAPRewardType::SpecialOffer2)});
    EXPECT_EQ(Panel().ShownCount(), 2);
    EXPECT_TRUE(first->canUse);
    EXPECT_TRUE(second->canUse);
    EXPECT_EQ(Tips().tipIAPPush.curShowCount, 1);
}

TEST_F(TipPanelTest, MysteryBubbleShakesWhileAnOrderCanBeCollected) {
    ShowOffer(TipManagerType::Mystery);
    OpenMainScreen();
    ASSERT_EQ(Panel().ShownCount(), 1);
    TipBtnView* bubble = Panel().inUseViewList[0];
    EXPECT_FALSE(bubble->animBtn->GetBool("Shake"));
    TipManagerChallenge& order = *Tips().tipManager.GetInfo(TipManagerType::Mystery)->challengeList[0];
    // Reaching the target makes the order collectable, and the bubble shakes without a frame
    // having to run; collecting stops it.
    order.AddValue(order.Target(), 3);  // posts the change
    EXPECT_TRUE(bubble->animBtn->GetBool("Shake"));
    order.Collect();
    EXPECT_FALSE(bubble->animBtn->GetBool("Shake"));
}

TEST_F(TipPanelTest, GoldenProductBubbleSellsForTheFactoryItAppearedIn) {
    WindowMgr::RegisterWindow<GoldItemWindow>();
    OpenMainScreen();
    RefTipGift row;
    row.TipGiftType = TipGiftType::GoldProduct;
    TipGiftInfo gold;
    gold.Init(&Tips().tipGift, &row);
    gold.Use();
    // Message arguments are held as std::any, which gives back only the exact type stored, so the
    // pointer is cast to the base type first.
    Send::SendMsg(SendType::ShowTip, {static_cast<TipInfo*>(&gold)});
    ASSERT_EQ(Panel().ShownCount(), 1);
    // Read before the press, to compare with the factory that the window records for the sale.
    int factory = FactoryMgr::Instance().CurFactoryID();
    Panel().inUseViewList[0]->btnTip->Press();
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("GoldItemWindow"));
    EXPECT_EQ(GoldItemWindow::Instance()->factoryID, factory);
    EXPECT_EQ(Panel().ShownCount(), 0);
    EXPECT_FALSE(gold.canUse);  // held until the window closes
    WindowMgr::Instance().CloseWindow("GoldItemWindow");
    Frames(1);
    EXPECT_TRUE(gold.canUse);
}
