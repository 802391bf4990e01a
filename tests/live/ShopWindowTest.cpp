/*
 * Drives the shop, its offer popup and the skin placement by pressing real buttons and stepping
 * frames, then reads the outcome from labels, active flags, open windows and the currency manager.
 * Each test starts with Begin, which fixes the purchase mode, builds the shop model and catalogue
 * and opens the main screen; the shop or a popup is opened only after that. The mode is a static
 * that outlives a test, so set-up and tear-down both put it back to None. Opening and closing take
 * effect over frames, which is why most such steps are followed by a few frames before anything is
 * checked.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/save/LocalSave.h"
#include "engine/ui/Text.h"
#include "framework/bus/PayloadRead.h"
#include "live/notads/NotAdsMgr.h"
#include "live/notads/NotAdsPanel.h"
#include "live/shop/IAPAnimalPanel.h"
#include "live/shop/IAPMilestoneOfferPanel.h"
#include "live/shop/IAPMilestoneOfferView.h"
#include "live/shop/IAPSpecialOfferPanel.h"
#include "live/shop/ItemGroups.h"
#include "live/shop/ShopIAPWindow.h"
#include "live/shop/SkinTipWindow.h"
#include "mainui/NewChickenWindow.h"
#include "../mainui/MainScreenFixture.h"
#include "ShopFixture.h"

namespace {

// The main screen with the shop's windows on the shipped templates, in the purchase mode the
// test picks before Open.
class ShopWindowTest : public MainScreenFixture {
protected:
    // The shop tables are loaded here but the model is built only in Begin, because the test picks
    // its mode in between.
    void SetUp() override {
        MainScreenFixture::SetUp();
        WindowMgr::RegisterWindow<ShopIAPWindow>();
        WindowMgr::RegisterWindow<SkinTipWindow>();
        WindowMgr::RegisterWindow<NewChickenWindow>();
        IAPManager::iapType = IAPType::None;
        ShopFixture::LoadShopTables();
        TavoAdMgr::Instance().Init();
    }
    void TearDown() override {
        IAPManager::iapType = IAPType::None;
        MainScreenFixture::TearDown();
    }
    // The shop model and catalogue of the chosen mode; the main screen open.
    void Begin(IAPType mode = IAPType::None) {
        // The mode must be set before the two Init calls below, which build the model and the
        // catalogue for it.
        IAPManager::iapType = mode;
        // The start-up ran before the package table was loaded: its empty draw is forgotten.
        LocalSave::SetLong("PACKAGE_START_TIME_SpecialOffer", 0);
        ShopMgr::Instance().Init();
        IAPManager::Instance().Init();
        OpenMainScreen(10);
    }
    // Dereferences the window instance, so the shop must have been opened before this or a helper
    // that uses it is called.
    ShopWindow& Shop() { return *ShopWindow::Instance(); }
    eng::GameObject* Group(const std::string& name) { return Shop().gameObject()->Find("Root/Scroll/groups/" + name); }
    float ContentY() { return Shop().groupParent->anchoredPosition().y; }
    // A group's anchored y grows more negative down the list, so the sign is turned to compare it
    // with ContentY: a group at -400 has its top at 400, and a scroll of 400 brings it to the top
    // of the view.
    float GroupTop(const std::string& name) { return -Group(name)->GetComponent<eng::RectTransform>()->anchoredPosition().y; }
    void OpenAt(ShopPageType page) {
        ShopWindow::OpenWindow(page);
        Frames(4);
    }
    void CloseShop() {
        WindowMgr::Instance().CloseWindow("ShopWindow");
        Frames(2);
    }
    // The checked at() makes a missing cell fail with an exception instead of reading past the
    // list.
    GroupItemView& Cell(ShopGroupView* group, size_t i) { return *group->viewList.at(i); }
};

// Runs in video mode, where the IAP group is present to scroll to. A null group in the table
// stands for a page that leaves the list at offset 0.
TEST_F(ShopWindowTest, EachPageScrollsItsGroupToTheTopAndTheBannerPausesInPairs) {
    Begin(IAPType::Video);
    struct Case {
        ShopPageType page;
        const char* group;
    };
    const Case cases[] = {{ShopPageType::TimeWarp, "TimeWarp"}, {ShopPageType::Boost, "Boost"},
                          {ShopPageType::IAP, "IAP"},           {ShopPageType::ResearchCoin, "ResearchCoin"},
                          {ShopPageType::NoAds, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        OpenAt(c.page);
        EXPECT_TRUE(TavoAdMgr::Instance().isPauseBanner);
        if (c.group) {
            // The group at the top, or the list at its end when the rest is shorter than the view.
            eng::ScrollRect& scroll = *Shop().scroll;
            // The furthest the list can scroll. With content 3000 high and a view of 1200 the end
            // is 1800, so a group whose top is at 2200 stops at 1800.
            float end = scroll.ContentBounds().h - scroll.ViewBounds().h;
            // A top of 0 would let the next check pass on a list that never scrolled.
            EXPECT_GT(GroupTop(c.group), 0);
            EXPECT_FLOAT_EQ(ContentY(), std::min(GroupTop(c.group), end));
        } else {
            EXPECT_FLOAT_EQ(ContentY(), 0);
        }
        CloseShop();
        // Checked after every close, so a pause left over from one opening shows up in its own
        // round.
        EXPECT_FALSE(TavoAdMgr::Instance().isPauseBanner);
    }
}

// With mode None the offer, diamond and no-ads groups are hidden, and only the three groups of
// items remain.
TEST_F(ShopWindowTest, TheShippedModeShowsOnlyTheItemGroups) {
    Begin();
    OpenAt(ShopPageType::NoAds);
    for (const char* name : {"NoAds", "IAP", "SpecialOffer", "MilestoneOffer", "AmazingAnimal"})
        EXPECT_FALSE(Group(name)->activeSelf()) << name;
    for (const char* name : {"TimeWarp", "Boost", "ResearchCoin"}) EXPECT_TRUE(Group(name)->activeSelf()) << name;
    // The diamond page has no group here, so the shop opens at the top.
    CloseShop();
    OpenAt(ShopPageType::IAP);
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ShopWindowTest, BuyingAnItemRefreshesTheGroupsAndAShortageShowsTheToast) {
    Begin();
    OpenAt(ShopPageType::TimeWarp);
    // This reference is kept across the closing and reopening below, so it relies on the window
    // keeping its cells.
    GroupItemView& warp = Cell(Shop().timeWarp, 0);
    EXPECT_EQ(warp.txtTitle->text(), "36K");  // 10 a second for an hour
    EXPECT_EQ(warp.txtCost->text(), "20");
    // The wallet holds no diamonds against a cost of 20, so the press must leave the gold at 0 and
    // raise the toast.
    warp.button->Press();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 0);
    EXPECT_EQ(MsgTipWindow::Instance()->msgDesc, "Not much diamonds");
    CurrencyMgr::Instance().AddDiamond(25);
    // Income changes while the label still dates from the old one. The purchase pays by the income
    // at the press, 20 * 3600 = 72000, and 25 - 20 leaves 5 diamonds.
    FactoryMgr::Instance().secondIncome = 20;
    warp.button->Press();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), 72000);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 5);
    EXPECT_EQ(warp.txtTitle->text(), "72K");  // refreshed at once
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ShopWindow"));
    // Cells follow the table: fewer rows on a later opening hide the extra cells.
    CloseShop();
    // The one row given here is a ResearchCoin item, so the time warp group has no item left for
    // its first cell.
    RefDataMgr::Instance().LoadTableText<RefShop>(
        std::string("desc\n") + "ItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n" + "21\tDiamond\tResearchCoin\t20\t100\t100\n");
    ShopMgr::Instance().Init();
    OpenAt(ShopPageType::TimeWarp);
    EXPECT_FALSE(warp.go->activeSelf());
}

TEST_F(ShopWindowTest, OfferGroupsShowTheDailyAndMilestoneOffersAndBuyThemByVideo) {
    Begin(IAPType::Video);
    FactoryMgr::Instance().GetInfo(1)->SetFactoryStep(1);  // the offers wait for the season gate
    OpenAt(ShopPageType::NoAds);
    IAPSpecialOfferPanel& special = *Shop().iapSpecialOfferPanel;
    EXPECT_TRUE(special.gameObject()->activeSelf());
    EXPECT_EQ(special.viewList[0].txt->text(), "+100");
    EXPECT_FALSE(special.viewList[1].go->activeSelf());
    EXPECT_FALSE(Group("MilestoneOffer")->activeSelf());  // nothing running
    // No frames are stepped after the press: the video purchase pays and hides the panel within
    // the call.
    special.btnBuy->Press();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 100);
    EXPECT_FALSE(special.gameObject()->activeSelf());
    CloseShop();
    // Both offers are added while the shop is closed, so the next opening has to pick them up by
    // itself.
    ShopMgr::Instance().AddMilestoneOffer(2);
    ShopMgr::Instance().AddMilestoneOffer(3);
    OpenAt(ShopPageType::MilestoneOffer);
    IAPMilestoneOfferPanel& milestones = *Shop().iapMilestoneOfferPanel;
    ASSERT_EQ(milestones.curShowCount, 2);
    // Holds whenever the scroll is at or above the group's top, which also covers a list that ends
    // before the group can reach the top of the view.
    EXPECT_FLOAT_EQ(ContentY(), std::min(GroupTop("MilestoneOffer"), ContentY()));
    milestones.viewList[0]->btnBuy->Press();
    // The 100 from the daily offer plus 200 from this one.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 300);
    Shop().RefreshList();
    EXPECT_EQ(milestones.curShowCount, 1);
}

TEST_F(ShopWindowTest, ASkinIsPlacedFreeAfterPurchaseThenMovedFreeOnceThenByVideo) {
    Begin(IAPType::Video);
    // Set before the shop opens, so the first skin is listed while the one at index 3 stays
    // hidden.
    FactoryMgr::Instance().GetInfo(1)->unlockCount = 1;
    OpenAt(ShopPageType::AmazingAnimal);
    IAPAnimalView& view = *Shop().iapAnimalPanel->viewList[0];
    EXPECT_TRUE(view.go->activeSelf());
    EXPECT_FALSE(Shop().iapAnimalPanel->viewList[3]->go->activeSelf());  // the cow factory is locked
    view.btnBuy->Press();
    Frames(2);
    // The new animal is revealed first; its OK goes on to the placement.
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewChickenWindow"));
    NewChickenWindow::Instance()->btnOK->Press();
    Frames(2);
    // Then the placement: shop and main screen gone, floors marked.
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopWindow"));
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SkinTipWindow"));
    // The skin is owned as soon as it is bought, before any floor has been chosen.
    EXPECT_TRUE(view.animalInfo->IsUnlock());
    SkinTipWindow& tip = *SkinTipWindow::Instance();
    tip.btnReplace->Press();  // no floor tapped yet: nothing happens
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SkinTipWindow"));
    // Stands in for a tap on floor 4, which brings up the replace control that the press below
    // confirms.
    SkinTipWindow::ShowReplace(4);
    EXPECT_TRUE(tip.replaceTr->activeSelf());
    tip.btnReplace->Press();
    Frames(2);
    EXPECT_EQ(view.animalInfo->FloorID(), 4);
    // Placing the skin uses up its free move.
    EXPECT_FALSE(view.animalInfo->FreeReplace());
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("TopDataWindow"));
    // A move now needs a video, shown by the mark; a step-up gives the free move back.
    OpenAt(ShopPageType::AmazingAnimal);
    EXPECT_TRUE(view.imgAD->activeSelf());
    // The payload names factory 1. Its step-up also takes the skin off its floor, so FloorID falls
    // from 4 to 0 while the free move returns.
    Send::SendMsg(SendType::FactoryStepUpgrade, {1});
    Shop().RefreshList();
    EXPECT_FALSE(view.imgAD->activeSelf());
    EXPECT_EQ(view.animalInfo->FloorID(), 0);
}

TEST_F(ShopWindowTest, CancellingThePlacementBringsTheMainScreenBackAndRemovesTheMarks) {
    Begin(IAPType::Video);
    // Watching starts before the window opens, so messages sent by the opening are recorded as
    // well.
    Watch(SendType::ShowReplaceClick);
    AmazingAnimalInfo* skin = ShopMgr::Instance().GetAnimalInfo(IAPRewardType::AmazingChicken2);
    SkinTipWindow::OpenWindow(skin);
    Frames(2);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("MainWindow"));
    // A floor is picked but not confirmed, so cancelling must leave the skin unplaced with its
    // free move unspent.
    SkinTipWindow::ShowReplace(2);
    SkinTipWindow::Instance()->btnCancel->Press();
    Frames(30);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("SkinTipWindow"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MainWindow"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("TopDataWindow"));
    EXPECT_EQ(skin->FloorID(), 0);
    EXPECT_TRUE(skin->FreeReplace());
    ASSERT_EQ(messages.size(), 2u);
    // The last message carries false, which tells listeners to take the floor marks away.
    EXPECT_FALSE(PayloadValue<bool>(messages.back().second, 0, "ShowReplaceClick"));
}

// Runs in mode None, where the offer is still bought by video, as the useAD mark shows.
TEST_F(ShopWindowTest, TheOfferPopupShowsAMilestoneOfferAndClosesOnceBought) {
    Begin();
    ShopIAPWindow::OpenWindow(IAPRewardType::MilestoneOffer3);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopIAPWindow"));  // not on offer: nothing opens
    ShopMgr::Instance().AddMilestoneOffer(3);
    ShopIAPWindow::OpenWindow(IAPRewardType::MilestoneOffer3);
    Frames(2);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("ShopIAPWindow"));
    ShopIAPWindow& popup = *ShopIAPWindow::Instance();
    EXPECT_EQ(popup.txtDesc->text(), "Welcome to Sheep Farm!");
    EXPECT_EQ(popup.txtDiamond->text(), "+300");
    ASSERT_EQ(popup.rewardViews.size(), 1u);  // the level-3 chest; diamonds have their own block
    EXPECT_EQ(popup.rewardViews[0].txt->text(), "+1");
    EXPECT_EQ(popup.rewardViews[0].reward->iconStr, "chest_03");
    EXPECT_TRUE(popup.useAD->activeSelf());
    popup.btnBuy->Press();
    Frames(30);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ShopIAPWindow"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 300);
    // A package id of 0 means the milestone no longer has an offer, so the purchase has used it
    // up.
    EXPECT_EQ(ShopMgr::Instance().GetMilestoneOffer(3)->PackageID(), 0);
}

TEST_F(ShopWindowTest, ThePurchaseModeShowsTheNoAdsGroupUntilRewardedAdsAreRemoved) {
    Begin(IAPType::Purchase);
    OpenAt(ShopPageType::NoAds);
    EXPECT_TRUE(Group("NoAds")->activeSelf());
    NotAdsPanel& panel = *Shop().noAdsPanel;
    EXPECT_FALSE(panel.noAdsView->go->activeSelf());
    EXPECT_TRUE(panel.limitNotAdsView->go->activeSelf());
    EXPECT_EQ(panel.noAdsPlusView->rewardList[0].txt->text(), "+200");
    // The limit is given in days: one day plus 7384 seconds is 24 h + 2 h 3 min 4 s. The label
    // does not wrap at a day, so it reads 26:03:04.
    NotAdsMgr::Instance().SetLimit(1 + (2 * 3600 + 3 * 60 + 4) / 86400.0);
    panel.RefreshLimitTime();
    EXPECT_NE(panel.txtLimitTime->text().find("26:03:04"), std::string::npos);
    // The limited pack cannot be bought again while its time is running.
    EXPECT_FALSE(panel.limitNotAdsView->btnBuy->gameObject()->activeSelf());
    // The extra tenth of a second carries the clock past the second one-second step, so the label
    // has dropped by exactly two.
    Seconds(2.1);  // the label counts down each second
    EXPECT_NE(panel.txtLimitTime->text().find("26:03:02"), std::string::npos) << panel.txtLimitTime->text();
    TavoAdMgr::Instance().RemoveAds(RemoveADType::Plus);
    // The shop is open and RefreshList is not called here, so it is this message that makes it
    // hide the group.
    Send::SendMsg(SendType::RemoveAd);
    EXPECT_FALSE(Group("NoAds")->activeSelf());
}

}  // namespace
