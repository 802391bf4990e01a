/*
 * Drives the main window and top bar through their buttons and through bus messages, then checks
 * the wallet, the visible controls and the messages sent. Most state sits in shared managers, so a
 * test sets a manager first and then opens the screen or sends the message that makes it refresh.
 * Later groups cover the egg-match button, the farm badge and the shipped layout, including
 * caption widths in the offered languages. One test reads the window template as plain JSON and
 * needs no running game.
 */
#include "mainui/AchievementWindow.h"
#include "mainui/MissionWindow.h"
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "economy/AcNumMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FeaturesLimitMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmMgr.h"
#include "framework/flags/JsonMgr.h"
#include "mainui/MainScreenFixture.h"
#include "match3/eggmatch/EggMatchCtrl.h"
#include "platform/PlatformManager.h"
#include "framework/bus/PayloadRead.h"
#include "tests/farm/FarmTables.h"

namespace {

// A missing control counts as hidden, so a false result does not prove that the control exists.
bool Shown(eng::Component* c) { return c && c->gameObject()->activeSelf(); }

class MainWindowTest : public MainScreenFixture {};

// One press has to move the whole factory balance into the wallet, refresh both counters, count a
// click and end the collect guide. With 1500 in the factory the wallet grows by 1500 and the
// factory is left with 0.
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

    // The watches are already on while the coin is set up, so the list is emptied to leave just
    // what the press sends.
    messages.clear();
    Main().btnCollect->Press();

    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().m_gold, gold + 1500);
    EXPECT_DOUBLE_EQ(Factory().Coin(), 0);
    EXPECT_EQ(Main().txtCoin->text(), "0");
    EXPECT_EQ(Top().txtCurrency->text(), AcNumMgr::ACNum(gold + 1500, false, 3));
    EXPECT_EQ(PlatformManager::Instance().clickTimes, clicks + 1);
    EXPECT_EQ(Main().curGuideType, FeaturesType::None);
    // Three coin flights are granted, and this collect has used one of them: 3 - 1 = 2.
    EXPECT_EQ(Main().showCollectFlyCount, 2);
    // The order is part of the contract: the wallet changes before the coins fly, and the factory
    // reports its own change last.
    std::vector<SendType> order{SendType::FactoryCoinCollect, SendType::GoldChange, SendType::ShowFlyCoin,
                                SendType::FactoryCoinChange};
    EXPECT_EQ(MessageTypes(), order);
    // back() is the FactoryCoinChange message and index 2 is ShowFlyCoin, as fixed by the order
    // checked above; a change in that order also changes which payloads are read here.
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
    // The handler is called directly because the collect feature has not been opened here, so the
    // test does not depend on the button being visible. With no coin there is no GoldChange, yet
    // the click still counts and the two factory messages still go out.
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
        // A collect empties the factory, so the coin is refilled in each round. The fourth round
        // therefore has coin to collect and still sends no flight, which leaves three messages.
        Factory().SetCoin(10);
        Main().OnCollectClick();
    }
    EXPECT_EQ(messages.size(), 3u);
}

TEST_F(MainWindowTest, CountersFollowTheWallet) {
    OpenMainScreen();
    for (double gold : {0.0, 999.0, 1500.0, 2.5e6}) {
        // The counter is read straight after the setter with no frame run, so the text must be
        // refreshed by the change itself.
        CurrencyMgr::Instance().SetGold(gold);
        EXPECT_EQ(Top().txtCurrency->text(), AcNumMgr::ACNum(gold, false, 3)) << gold;
    }
    CurrencyMgr::Instance().SetDiamond(1234);
    EXPECT_EQ(Top().txtDiamond->text(), AcNumMgr::ACNum(1234, false, 3));
    // The literal pins the format as well: 1234 keeps three digits and becomes 1.23K, whereas the
    // comparison above would follow a change in the formatter.
    EXPECT_EQ(Top().txtDiamond->text(), "1.23K");
}

TEST_F(MainWindowTest, FeatureButtonsFollowTheirGates) {
    struct Case {
        FeaturesType open;
        bool collect, farm, mission, spin, shop, upgrade, achievement;
    };
    // The rows run in opening order and are cumulative: a button shown in one row stays shown in
    // the rows below. Opening up to Shop, for example, adds spin and shop to collect, farm and
    // mission, while upgrade and achievement stay hidden.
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
        // The window is already open, so it is told to read the gates again after the open ID
        // changes.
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

// An open upgrade feature is not enough: the button can be pressed but still wears its lock, and
// the press ends in a toast. The log is captured before the press, so an attempt that names
// UpgradeTreeWindow would be seen.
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

TEST_F(MainWindowTest, MissionAndAchievementButtonsOpenTheirWindows) {
    // These two windows are not registered by the main screen fixture, so it is done here before
    // their buttons are pressed.
    WindowMgr::RegisterWindow<MissionWindow>();
    WindowMgr::RegisterWindow<AchievementWindow>();
    FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::Achievenment));
    OpenMainScreen();
    Main().btnMission->Press();
    Main().btnAchievement->Press();
    Frames(1);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("MissionWindow"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("AchievementWindow"));
}

// Showing the bars is a one-way step. Income of 0 at opening hides them and income of 2 reveals
// them at the next FloorUnlock, but a later return to 0 does not hide the bottom bar again.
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

// Three malformed messages are sent: text where a skin number belongs, no value at all, and a coin
// flight with just its currency. They give 1 + 2 + 1 = 4 error lines, and the controls must stay
// as they were.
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
    // A nonzero skin number is an offer and shows the button; 0 means no offer and hides it.
    Send::SendMsg(SendType::ShowConveyorBtn, {7});
    EXPECT_TRUE(Shown(Main().btnConveyor));
    Send::SendMsg(SendType::ShowConveyorBtn, {0});
    EXPECT_FALSE(Shown(Main().btnConveyor));
}

}  // namespace

#include <fstream>
#include <sstream>

#include "engine/ui/RectTransform.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SettingsMgr.h"

namespace {

// The bar's captions stay inside their buttons in every offered language, and the padlocks
// leave the captions clear.
TEST_F(MainWindowTest, CaptionsFitTheirButtonsInEveryLanguage) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/refdata/language.txt", std::ios::binary);
    std::stringstream table;
    table << in.rdbuf();
    // The full shipped language table is loaded here, since the check is about the real captions
    // and not about test rows.
    RefDataMgr::Instance().LoadTableText<RefLanguage>(table.str());
    FeaturesLimitMgr::Instance().SetFeaturesOpenID(static_cast<int>(FeaturesType::Achievenment));
    OpenMainScreen();
    Send::SendMsg(SendType::FeaturesRefresh);
    eng::GameObject* root = Main().gameObject();
    const char* buttons[] = {"Root/BG/Buttons/btnShop", "Root/BG/Buttons/BtnTask", "Root/BG/Buttons/btnUpgrade",
                             "Root/BG/Buttons/btnAchievement", "Root/Top/Left/btnFarmBuild", "Root/Top/Left/btnSeason",
                             "Root/Top/Right/btnSpin"};
    root->Find("Root/Top/Left/btnSeason")->SetActive(true);  // shown while a season runs
    // auto takes a copy of the map, so the loop does not walk the manager's own container while
    // the language is being switched.
    auto languages = SettingsMgr::Instance().languageDic;
    ASSERT_EQ(languages.size(), 15u);
    for (auto& [lang, name] : languages) {
        SettingsMgr::SetCurLang(lang);
        // Lets the screen run a frame in the new language before text and font size are read.
        Frames(1);
        for (const char* path : buttons) {
            SCOPED_TRACE(name + " " + path);
            eng::GameObject* button = root->Find(path);
            ASSERT_TRUE(button && button->activeInHierarchy());
            ASSERT_TRUE(button->Find("caption"));
            auto* caption = button->Find("caption")->GetComponent<eng::Text>();
            // The caption's width is measured by rendering its current text at its current size,
            // so a font that was shrunk to fit is measured as shrunk.
            eng::TextRequest request;
            request.runs = {{caption->text(), eng::Color::White()}};
            request.pixelSize = caption->fontSize;
            auto image = renderer->RenderText(request);
            ASSERT_TRUE(image.texture);
            float buttonWidth = button->GetComponent<eng::RectTransform>()->rect().w;
            // Six units are kept free across the button: one that is 100 wide takes a caption of
            // at most 94. The lower limit on the font size stops a caption from passing by
            // becoming too small to read.
            EXPECT_LE(image.texture->width(), buttonWidth - 6) << caption->text();
            EXPECT_GE(caption->fontSize, 12);
        }
    }
    for (const char* lock : {"Root/BG/Buttons/btnUpgrade/upgradeLockTr", "Root/BG/Buttons/btnAchievement/achievementLockTr"}) {
        auto* rect = root->Find(lock)->GetComponent<eng::RectTransform>();
        // For a centred pivot this is the lock's bottom edge, which must lie above -36 + 15 = -21.
        // A lock 30 high at y 0 ends at -15 and passes; at y -10 it ends at -25 and fails.
        EXPECT_GT(rect->anchoredPosition().y - rect->rect().h / 2, -36 + 15) << lock;  // above the caption's top
    }
}

// Each entry of the main screen wears an icon of its own, never a navigation arrow.
TEST(MainWindowTemplate, EntriesWearIconsOfTheirOwnNotNavigationArrows) {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/ui/Win_MainWindow.json");
    // With exceptions switched off, a parse failure gives a discarded value, which the next line
    // turns into a test failure.
    nlohmann::json window = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(window.is_discarded());
    // Walks the template from its root, one path part per level, with /icon added to the given
    // path, and returns the sprite of the first Image component found there. A missing node or a
    // node without an Image gives an empty string.
    auto sprite = [&window](const std::string& path) -> std::string {
        const nlohmann::json* node = &window;
        std::stringstream parts(path + "/icon");
        for (std::string part; node && std::getline(parts, part, '/');) {
            const nlohmann::json* next = nullptr;
            if (auto children = node->find("children"); children != node->end()) {
                for (const auto& child : *children) {
                    if (child.value("name", "") == part) next = &child;
                }
            }
            // If no child has the wanted name this becomes null, which ends the loop and leads to
            // the empty result below.
            node = next;
        }
        if (!node) return {};
        for (const auto& component : node->value("components", nlohmann::json::array())) {
            if (component.value("type", "") == "Image") return component.value("sprite", "");
        }
        return {};
    };
    std::set<std::string> arrows;
    for (const char* nav : {"Root/btnNext", "Root/btnPre", "Root/btnNextPortal", "Root/btnPrePortal"}) arrows.insert(sprite(nav));
    for (const char* entry : {"Root/Top/Left/btnParkour", "Root/Top/Left/BtnMatch3", "Root/Top/Left/btnSeason",
                              "Root/Top/Right/btnSpin", "Root/Top/Right/btnMerge", "Root/Top/Right/BtnLasso"}) {
        std::string icon = sprite(entry);
        // Checked on its own, because an empty name would otherwise pass the comparison with the
        // arrows whenever it is absent from the set.
        EXPECT_FALSE(icon.empty()) << entry;
        EXPECT_EQ(arrows.count(icon), 0u) << entry << " wears " << icon;
    }
}

}  // namespace

namespace {

class MainWindowMatch : public MainScreenFixture {};

// The egg-match button shows only while chances are left, and follows the chance count.
TEST_F(MainWindowMatch, EggMatchButtonFollowsTheChances) {
    EggMatchCtrl::Instance().Init();
    // The count is set to zero before the screen opens, so the first check covers the state the
    // window takes on opening. After that the button must react both to the message that adds
    // chances and to a direct change of the count.
    EggMatchCtrl::Instance().SetMatchChance(0);
    OpenMainScreen();
    EXPECT_FALSE(Main().btnMatch->gameObject()->activeSelf());
    Send::SendMsg(SendType::AddEggMatchChance, {3});
    EXPECT_TRUE(Main().btnMatch->gameObject()->activeSelf());
    EggMatchCtrl::Instance().SetMatchChance(0);
    EXPECT_FALSE(Main().btnMatch->gameObject()->activeSelf());
}

}  // namespace

namespace {

// The main screen over a farm of three pens and five farm buildings.
class MainWindowFarm : public MainScreenFixture {
protected:
    // The base fixture starts the game without the farm rows. The singletons are therefore reset
    // and the tables loaded again with the farm rows added, before a second start builds the game
    // from them.
    void SetUp() override {
        MainScreenFixture::SetUp();
        SingletonRegistry::ResetAll();
        MainScreenTables::LoadTables();
        LoadFarmTableRows();
        MainScreenTables::StartGame();
    }
    static FarmInfo& Farm() { return *FarmMgr::Instance().GetFramInfo(1); }
    bool Badge() { return Main().farmBuildTip->activeSelf(); }
};

// First uses up what could be bought for nothing, so that diamonds alone decide the badge. It then
// checks three rules in turn: the badge follows the diamond count, it is refreshed when the farm
// view closes, and it is left alone while farm building is switched off.
TEST_F(MainWindowFarm, TheFarmBadgeShowsWhileSomethingOnTheFarmCanBeBought) {
    CurrencyMgr::Instance().SetDiamond(0);
    CEOMgr::Instance().HireCEO(*CEOMgr::Instance().GetInfo(1));  // the free buys are made
    FarmDecorationInfo& road = *Farm().GetDecorationInfo(FarmDecorationType::Road);
    road.LvUp(true);
    Farm().GetAIInfo(0)->Upgrade();
    OpenMainScreen();
    ASSERT_NE(Main().farmBuildTip, nullptr);
    EXPECT_FALSE(Badge());
    CurrencyMgr::Instance().SetDiamond(2);  // the second road level costs 2
    EXPECT_TRUE(Badge());
    CurrencyMgr::Instance().SetDiamond(0);
    EXPECT_FALSE(Badge());

    Send::SendMsg(SendType::ShowFarm, {true});
    // The level is written directly and sends nothing, so the badge keeps its old state until the
    // farm view is closed two lines below.
    road.Lv = 0;  // free again, with no diamond message
    EXPECT_FALSE(Badge());
    Send::SendMsg(SendType::ShowFarm, {false});
    EXPECT_TRUE(Badge());

    JsonMgr::Instance().jsonInfo.farm_build_enable = false;  // the badge is left as it is
    // Together with the zero diamonds this leaves nothing to buy, which would clear the badge if
    // the flag were on. That it stays lit shows the refresh was skipped.
    road.LvUp(true);
    CurrencyMgr::Instance().SetDiamond(0);
    EXPECT_TRUE(Badge());
    // The flag lives in a shared manager, so it is switched back on before the test ends.
    JsonMgr::Instance().jsonInfo.farm_build_enable = true;
}

}  // namespace
