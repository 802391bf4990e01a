#include <gtest/gtest.h>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FeaturesLimitMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mainui/MainScreenFixture.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "platform/PlatformManager.h"
#include "framework/bus/PayloadRead.h"

namespace {

bool Shown(eng::Component* c) { return c && c->gameObject()->activeSelf(); }

class MainWindowTest : public MainScreenFixture {};

TEST_F(MainWindowTest, CollectCreditsTheFactoryCoinAndCountsAClick) {
    FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::Collect));
    OpenMainScreen();
    Watch(SendType::FactoryCoinCollect);
    Watch(SendType::GoldChange);
    Watch(SendType::ShowFlyCoin);
    Watch(SendType::FactoryCoinChange);
    double gold = CurrencyMgr::Instance().m_gold;
    Factory().SetCoin(1500);
    int clicks = PlatformManager::Instance().clickTimes;
    ASSERT_TRUE(Shown(Main().btnCollect));
    ASSERT_EQ(Main().curGuideType, FeaturesType::Collect);

    messages.clear();
    Main().btnCollect->Press();

    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_gold, gold + 1500);
    EXPECT_DOUBLE_EQ(Factory().Coin(), 0);
    EXPECT_EQ(Main().txtCoin->text(), "0");
    EXPECT_EQ(Top().txtCurrency->text(), AcNumMgr::ACNum(gold + 1500, false, 3));
    EXPECT_EQ(PlatformManager::Instance().clickTimes, clicks + 1);
    EXPECT_EQ(Main().curGuideType, FeaturesType::None);
    EXPECT_EQ(Main().showCollectFlyCount, 2);
    std::vector<SendType> order{SendType::FactoryCoinCollect, SendType::GoldChange, SendType::ShowFlyCoin,
                                SendType::FactoryCoinChange};
    EXPECT_EQ(MessageTypes(), order);
    EXPECT_EQ(PayloadValue<int>(messages.back().second, 0, "test"), 1);
    EXPECT_EQ(PayloadValue<int>(messages[2].second, 2, "test"), 5);
}

TEST_F(MainWindowTest, CollectWithoutCoinStillSendsAndCounts) {
    OpenMainScreen();
    Watch(SendType::FactoryCoinCollect);
    Watch(SendType::FactoryCoinChange);
    Watch(SendType::GoldChange);
    double gold = CurrencyMgr::Instance().m_gold;
    int clicks = PlatformManager::Instance().clickTimes;
    Main().OnCollectClick();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_gold, gold);
    EXPECT_EQ(PlatformManager::Instance().clickTimes, clicks + 1);
    std::vector<SendType> order{SendType::FactoryCoinCollect, SendType::FactoryCoinChange};
    EXPECT_EQ(MessageTypes(), order);
}

TEST_F(MainWindowTest, OnlyTheFirstThreeCollectsFlyCoins) {
    FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::Collect));
    OpenMainScreen();
    Watch(SendType::ShowFlyCoin);
    for (int i = 0; i < 4; ++i) {
        Factory().SetCoin(10);
        Main().OnCollectClick();
    }
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(MainWindowTest, CountersFollowTheWallet) {
    OpenMainScreen();
    for (double gold : {0.0, 999.0, 1500.0, 2.5e6}) {
        CurrencyMgr::Instance().SetGold(gold);
        EXPECT_EQ(Top().txtCurrency->text(), AcNumMgr::ACNum(gold, false, 3)) << gold;
    }
    CurrencyMgr::Instance().SetDiamond(1234);
    EXPECT_EQ(Top().txtDiamond->text(), AcNumMgr::ACNum(1234, false, 3));
    EXPECT_EQ(Top().txtDiamond->text(), "1.23K");
}

TEST_F(MainWindowTest, FeatureButtonsFollowTheirGates) {
    struct Case {
        FeaturesType open;
        bool collect, farm, mission, spin, shop, upgrade, achievement;
    };
    const Case cases[] = {
        {FeaturesType::None, false, false, false, false, false, false, false},
        {FeaturesType::Collect, true, false, false, false, false, false, false},
        {FeaturesType::Mission, true, true, true, false, false, false, false},
        {FeaturesType::Shop, true, true, true, true, true, false, false},
        {FeaturesType::Achievenment, true, true, true, true, true, true, true},
    };
    OpenMainScreen();
    for (const Case& c : cases) {
        FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(c.open));
        Send::SendMsg(SendType::FeaturesRefresh);
        MainWindow& m = Main();
        SCOPED_TRACE(static_cast<int>(c.open));
        EXPECT_EQ(Shown(m.btnCollect), c.collect);
        EXPECT_EQ(Shown(m.btnFarmBuild), c.farm);
        EXPECT_EQ(Shown(m.btnMission), c.mission);
        EXPECT_EQ(Shown(m.btnSpin), c.spin);
        EXPECT_EQ(Shown(m.btnShop), c.shop);
        EXPECT_EQ(Shown(m.btnUpgrade), c.upgrade);
        EXPECT_EQ(Shown(m.btnAchievement), c.achievement);
    }
}

TEST_F(MainWindowTest, ResearchBeforeFloorFourShowsTheToastAndOpensNothing) {
    FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::Upgrade));
    OpenMainScreen();
    EXPECT_TRUE(Main().upgradeLockTr->activeSelf());
    eng::LogCapture log;
    Main().btnUpgrade->Press();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MsgTipWindow"));
    EXPECT_EQ(MsgTipWindow::Instance()->msgDesc, "Under construction");
    EXPECT_FALSE(log.Contains("UpgradeTreeWindow"));
}

TEST_F(MainWindowTest, LaterWindowsLogOneLineAndOpenNothing) {
    FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::Achievenment));
    OpenMainScreen();
    size_t open = WindowMgr::Instance().openList.size();
    eng::LogCapture log;
    Main().btnShop->Press();
    Main().btnMission->Press();
    Main().btnAchievement->Press();
    EXPECT_EQ(log.Count("not available yet"), 3);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(WindowMgr::Instance().openList.size(), open);
}

TEST_F(MainWindowTest, ZeroIncomeHidesTheBarsUntilTheFirstIncome) {
    OpenMainScreen(0);
    EXPECT_FALSE(Main().buttomButtonsParent->activeSelf());
    EXPECT_FALSE(Main().topPanel->activeSelf());
    FactoryMgr::Instance().secondIncome = 2;
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_TRUE(Main().buttomButtonsParent->activeSelf());
    EXPECT_TRUE(Main().topPanel->activeSelf());
    FactoryMgr::Instance().secondIncome = 0;
    Send::SendMsg(SendType::FloorUnlock);
    EXPECT_TRUE(Main().buttomButtonsParent->activeSelf());
}

TEST_F(MainWindowTest, BadMessagePayloadsLogAndChangeNothing) {
    OpenMainScreen();
    eng::LogCapture log;
    Send::SendMsg(SendType::ShowConveyorBtn, {std::string("seven")});
    Send::SendMsg(SendType::ShowFarm);
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash});
    EXPECT_EQ(log.ErrorCount(), 4);  // the farm message reaches both windows
    EXPECT_FALSE(Shown(Main().btnConveyor));
    EXPECT_TRUE(Main().rootPanel->activeSelf());
}

TEST_F(MainWindowTest, ConveyorButtonFollowsTheOfferedSkin) {
    OpenMainScreen();
    Send::SendMsg(SendType::ShowConveyorBtn, {7});
    EXPECT_TRUE(Shown(Main().btnConveyor));
    Send::SendMsg(SendType::ShowConveyorBtn, {0});
    EXPECT_FALSE(Shown(Main().btnConveyor));
}

}  // namespace

namespace {

class MainWindowMatch : public MainScreenFixture {};

// The egg-match button shows only while chances are left, and follows the chance count.
TEST_F(MainWindowMatch, EggMatchButtonFollowsTheChances) {
    EggMatchCtrl::Instance().Init();
    EggMatchCtrl::Instance().SetMatchChance(0);
    OpenMainScreen();
    EXPECT_FALSE(Main().btnMatch->gameObject()->activeSelf());
    Send::SendMsg(SendType::AddEggMatchChance, {3});
    EXPECT_TRUE(Main().btnMatch->gameObject()->activeSelf());
    EggMatchCtrl::Instance().SetMatchChance(0);
    EXPECT_FALSE(Main().btnMatch->gameObject()->activeSelf());
}

}  // namespace
