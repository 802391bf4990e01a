/*
 * Opens the research tree, achievement, manager card, floor card and chest windows over live
 * managers, then checks what they show and what a click changes. A test usually sets balances or
 * levels, opens the window, runs some frames so it can build, and then presses a button or calls
 * the click handler directly. Managers and windows are singletons shared by all the tests, so
 * set-up resets them before it loads tables and starts the game. Two tests work differently: they
 * lay out translated texts with the shipped fonts and tables and measure whether they fit.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FloorCardMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/UpgradeMgr.h"
#include "economy/WorldMgr.h"
#include <SDL_ttf.h>

#include "engine/render/FontLibrary.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/flags/JsonMgr.h"
#include "framework/refdata/EnumText.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/views/TavoUILoopList.h"
#include "live/shop/SpecialReward.h"
#include "live/tip/TipMgr.h"
#include "mainui/AchievementWindow.h"
#include "mainui/ChestWindow.h"
#include "mainui/FloorCardWindow.h"
#include "mainui/ManagerInfoWindow.h"
#include "mainui/ManagerUpgradeWindow.h"
#include "mainui/ManagerWindow.h"
#include "mainui/ResearchUpgradePanel.h"
#include "mainui/TipPanel.h"
#include "mainui/UpgradeTreeLineView.h"
#include "mainui/UpgradeTreeWindow.h"
#include "tests/economy/ProgressionFixture.h"
#include "tests/mainui/MainScreenFixture.h"

namespace {

// Makes the loader reachable under a public name, so the fixture below can call it without also
// deriving from ProgressionFixture. It is called without an object, so the loader has to stay
// static.
struct ProgressTables : ProgressionFixture {
    using ProgressionFixture::LoadProgressTables;
};

class ProgressWindowsTest : public MainScreenFixture {
protected:
    // The order matters: the reset drops what the singletons held, so tables loaded before it
    // would be lost, and the game must start only after the research rows are in. Windows are
    // registered last, because the reset would drop their registration too.
    void SetUp() override {
        MainScreenFixture::SetUp();
        SingletonRegistry::ResetAll();
        MainScreenTables::LoadTables();
        ProgressTables::LoadProgressTables();
        // Chicken: 11 (step 2), 12 (step 3, needs 11), 31 (step 4, priced 40 coins at level 0);
        // a premium research at 41 diamonds; Cow: 41 (step 1), 42 and 43 (step 2, need 41).
        RefDataMgr::Instance().LoadTableText<RefUpgrade>(
            "desc\nIndex\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\tProfit\tProfitType\tFloors\tMax\tGrindRate\tStep\tConditions\n"
            "11\t0\tChicken\tC\ti\t{0}\t0\t0.1\tConveyorSpeed\t1,2\t5\t1.5\t2\t0\n"
            "12\t0\tChicken\tD\ti\t{0}\t0\t0.1\tAutoCollectTime\t\t5\t1.5\t3\t11\n"
            "41\t0\tCow\tH\ti\t{0}\t0\t0.1\tProductPrice\t\t5\t1\t1\t0\n"
            "42\t0\tCow\tI\ti\t{0}\t0\t0.1\tProductPrice\t\t5\t1\t2\t41\n"
            "43\t0\tCow\tJ\ti\t{0}\t0\t0.1\tProductPrice\t\t5\t1\t2\t41\n"
            "31\t0\tChicken\tF\ti\tline {1} {0}\t0\t0.05\tRevenue\t1,2,3,4,5\t5\t1\t4\t0\n"
            "32\t0\tEpic\tG\ti\t{0}\t41\t0.1\tProductPrice\t\t5\t1\t0\t0\n");
        MainScreenTables::StartGame();
        // The array holds pointers to static registration functions, one instantiation per window.
        // ManagerInfoWindow is not among them; the tests that reach it register it themselves.
        for (auto reg : {&WindowMgr::RegisterWindow<UpgradeTreeWindow>, &WindowMgr::RegisterWindow<AchievementWindow>,
                         &WindowMgr::RegisterWindow<ManagerWindow>, &WindowMgr::RegisterWindow<ManagerUpgradeWindow>,
                         &WindowMgr::RegisterWindow<FloorCardWindow>, &WindowMgr::RegisterWindow<ChestWindow>, &WindowMgr::RegisterWindow<MsgTipWindow>}) {
            reg();
        }
    }
    // Gives the toast's text only while the toast is open, so a message left in the instance by an
    // earlier toast does not count as a new one. An empty result means that no toast is showing.
    std::string Toast() {
        MsgTipWindow* tip = MsgTipWindow::Instance();
        return tip && WindowMgr::Instance().IsOpen("MsgTipWindow") ? tip->msgDesc : "";
    }
    // Returns the manager's own object, not a copy, so a level set through it is what the windows
    // see.
    static UpgradeInfo* Research(int index) { return UpgradeMgr::Instance().GetUpgradeInfo(index); }
};

TEST_F(ProgressWindowsTest, ResearchPanelOffersTheVideoOnlyForCheapUnaffordableLevels) {
    WindowMgr::Instance().OpenWindow("UpgradeTreeWindow");
    Frames(30);
    ResearchUpgradePanel& panel = *UpgradeTreeWindow::Instance()->upgradePanel;
    // 39 coins against a price of 40 leave the level just out of reach, which is the case where
    // the panel offers the video in place of the buy button.
    UpgradeMgr::Instance().AddResearchCoin(39);
    panel.Show({0, 0, 0}, Research(31));
    EXPECT_DOUBLE_EQ(Research(31)->GetCost(), 40);
    EXPECT_TRUE(panel.VideoShown());
    EXPECT_FALSE(panel.BuyShown());
    panel.Show({0, 0, 0}, Research(32));  // 41 diamonds, none held
    EXPECT_FALSE(panel.VideoShown());
    EXPECT_TRUE(panel.BuyShown());
    EXPECT_TRUE(panel.BuyLockShown());
    panel.OnUpgradeClick();
    EXPECT_EQ(Toast(), "Not much research coin");
    EXPECT_EQ(Research(32)->Lv(), 0);
    panel.Show({0, 0, 0}, Research(32));  // the same research again closes the panel
    EXPECT_EQ(panel.info, nullptr);
}

TEST_F(ProgressWindowsTest, ResearchDescriptionCarriesTheColouredTotal) {
    // Writes the level directly, without a purchase. The floors 1 to 5 of the table shrink to the
    // range "1-5" for {1}, and {0} takes the gain per level. The coloured part is gain times
    // level: 5% x 2 = 10%.
    Research(31)->m_Lv = 2;
    EXPECT_EQ(ResearchUpgradePanel::GetDesc(*Research(31)), "line 1-5 +5% <color=#11ca12>(+10%)</color>");
    // At level 1 the gain per level and the total are the same, 10%. This row's text has only {0},
    // so no floors appear.
    Research(32)->m_Lv = 1;
    EXPECT_EQ(ResearchUpgradePanel::GetDesc(*Research(32)), "+10% <color=#11ca12>(+10%)</color>");
}

TEST_F(ProgressWindowsTest, LinkGeometryBetweenCells) {
    glm::vec2 cell(130, 160);
    // Both cells are 160 high, so the line runs from the upper cell's bottom edge at y = -80 to
    // the lower one's top edge at -200 + 80 = -120, which is 40 long. Angle 0 means straight down.
    auto down = UpgradeTreeLineView::Link({0, 0}, cell, {0, -200}, cell, 10, 0, 0);
    EXPECT_NEAR(down.angle, 0, 1e-4);
    EXPECT_NEAR(down.length, 40, 1e-4);
    // The rows are still clear of each other, so bottom and top edges are joined as before: from
    // (0, -80) to (200, -120).
    auto diagonal = UpgradeTreeLineView::Link({0, 0}, cell, {200, -200}, cell, 10, 0, 0);
    EXPECT_NEAR(diagonal.angle, 78.6901f, 1e-3);  // to (200, -40): towards the right, from straight down
    EXPECT_NEAR(diagonal.length, std::sqrt(200.0f * 200 + 40.0f * 40), 1e-3);
    // The centres are only 100 apart vertically while the cells are 160 high, so the cells overlap
    // in height and the link joins their sides. It runs from (65, 0) to (200 - 65, -100), an
    // offset of (70, -100).
    auto side = UpgradeTreeLineView::Link({0, 0}, cell, {200, -100}, cell, 10, 0, 0);
    EXPECT_NEAR(side.start.x, 65, 1e-4);  // right edge of the prerequisite
    EXPECT_NEAR(side.length, std::sqrt(70.0f * 70 + 100.0f * 100), 1e-3);
}

TEST_F(ProgressWindowsTest, TreePageRowsCellsAndLinks) {
    WindowMgr::Instance().OpenWindow("UpgradeTreeWindow");
    Frames(30);
    UpgradeTreeWindow& tree = *UpgradeTreeWindow::Instance();
    ASSERT_EQ(tree.stepInfoDic.size(), 3u);  // steps 2, 3, 4 in order of appearance
    EXPECT_EQ(tree.stepInfoDic[0].first, 2);
    // Research 12 needs 11, but 11 sits in row 1 while its step is 2: no line.
    EXPECT_EQ(tree.VisibleLineCount(), 0);
    // The first argument is the row counted from 1 in order of appearance, not the step: 11 has
    // step 2 but sits in row 1. Row 2 exists without holding 11 and row 9 does not exist; both
    // give null.
    EXPECT_NE(tree.GetStepResearchCell(1, 11), nullptr);
    EXPECT_EQ(tree.GetStepResearchCell(2, 11), nullptr);
    EXPECT_EQ(tree.GetStepResearchCell(9, 11), nullptr);
    // On this page steps and rows agree, 1 with 1 and 2 with 2, so the links of 42 and 43 back to
    // 41 can be drawn.
    tree.ChangePageType(UpgradeType::Cow, false);  // steps 1, 2: two lines from 41
    Frames(2);
    EXPECT_EQ(tree.stepInfoDic.size(), 2u);
    EXPECT_EQ(tree.VisibleLineCount(), 2);
    // Row views are kept between pages. The Chicken page needed three and this one needs two, so
    // the surplus view must be hidden or it would show a stale row.
    for (size_t i = 2; i < tree.stepViewList.size(); ++i) EXPECT_FALSE(tree.stepViewList[i]->go->activeSelf());
}

TEST_F(ProgressWindowsTest, AchievementRowsShowTheirProgressLabels) {
    // Stops one short of the goal of 75, so the row must still be covered as not claimable.
    for (int i = 0; i < 74; ++i) Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 1, 1, 100});
    WindowMgr::Instance().OpenWindow("AchievementWindow");
    Frames(30);
    AchievementWindow& window = *AchievementWindow::Instance();
    ASSERT_FALSE(window.circularScroll->cellList.empty());
    auto* row = window.circularScroll->cellList[0]->child->GetComponent<AchievementView>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtFill->text(), "74/75");
    EXPECT_TRUE(row->unActive->activeSelf());
    // Sent while the window is open and checked without running a frame: the row has to refresh
    // within the message itself.
    Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 1, 1, 100});
    EXPECT_EQ(row->txtFill->text(), "75/75");
    EXPECT_FALSE(row->unActive->activeSelf());
    // Claiming opens the completion panel and marks the same row as done.
    row->OnCompleteClick();
    EXPECT_TRUE(window.completePanel->activeSelf());
    EXPECT_EQ(AchievementWindow::RewardText(AnimalType::Chicken, 1.0f), "Reward: Chicken profit X1");
    EXPECT_TRUE(row->imgComplete->activeSelf());
}

// The text of a file of the shipped tables.
std::string ShippedTable(const char* file) {
    // Reads in binary so that the bytes arrive unchanged on every platform. A file that can't be
    // opened gives an empty string and no error, so callers must notice an empty table themselves.
    std::ifstream in(std::string(GAME_DATA_DIR) + "/refdata/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A label's current text laid out with the shipped fonts, wrapped at the given width.
eng::TextRasterizer::Result LayOut(eng::TextRasterizer& layout, const eng::Text& label, float width) {
    // Uses one run for the whole label; the colour has no influence on the size. The cast drops a
    // fraction of the width, so 310.6 wraps at 310, never wider than the label.
    eng::TextRequest request;
    request.runs = {{label.text(), eng::Color::White()}};
    request.pixelSize = label.fontSize;
    request.maxWidth = static_cast<int>(width);
    return layout.Rasterize(request);
}

// Every goal text, in every offered language and with the largest figures, fits its row's label
// when laid out with the shipped fonts.
TEST_F(ProgressWindowsTest, AchievementDescriptionsFitTheirRowInEveryLanguage) {
    // Measuring with too few font faces would say nothing about the real layout, so the test skips
    // rather than fails.
    if (eng::FontLibrary().faceCount() < 4) GTEST_SKIP() << "the shipped fonts are needed";
    // SDL_ttf must be running before any font is opened; it reports success with 0.
    ASSERT_EQ(TTF_Init(), 0);
    RefDataMgr::Instance().LoadTableText<RefLanguage>(ShippedTable("language.txt"));
    WindowMgr::Instance().OpenWindow("AchievementWindow");
    Frames(30);
    AchievementWindow& window = *AchievementWindow::Instance();
    ASSERT_FALSE(window.circularScroll->cellList.empty());
    // Only the first row's label is measured and stands for the others.
    eng::Text* desc = window.circularScroll->cellList[0]->child->GetComponent<AchievementView>()->txtDesc;
    ASSERT_NE(desc, nullptr);
    eng::Rect box = desc->gameObject()->GetComponent<eng::RectTransform>()->rect();
    {
        // The inner scope destroys the rasterizer and then the font library before TTF_Quit runs.
        // Fonts must be closed while SDL_ttf is still up.
        eng::FontLibrary fonts;
        eng::TextRasterizer layout(fonts);
        // The goal table's texts with its largest figures.
        std::pair<const char*, LangArgs> goals[] = {{"Make {1} products on line {0}", {10, 600}},
                                                    {"Make {1} products on line {0} at upgrade level {2}", {10, 5000, 6}},
                                                    {"Make {0} products in total", {100000}}};
        for (auto& [lang, name] : SettingsMgr::Instance().languageDic) {
            // The language has to change before the text is set, because the label receives the
            // translation at that moment.
            SettingsMgr::SetCurLang(lang);
            for (auto& [key, figures] : goals) {
                Util::SetText(desc, key, figures);
                // Adds the language and the translated text to a failure message; without it, a
                // failure inside these loops would not tell which text was too long.
                SCOPED_TRACE(name + ": " + desc->text());
                auto laid = LayOut(layout, *desc, box.w);
                ASSERT_TRUE(laid.surface);
                // Compares the height of the wrapped lines with the label's box. With a line
                // height of 28 and a box of 60, two lines (56) would pass and three (84) would
                // not.
                EXPECT_LE(laid.lineCount * laid.lineHeight, box.h) << laid.lineCount << " lines";
            }
        }
    }
    TTF_Quit();
}

// Every research name, in every offered language, stays on one line of the panel's title and
// clear of the level badge beside it.
TEST_F(ProgressWindowsTest, ResearchNamesFitBesideTheLevelBadgeInEveryLanguage) {
    if (eng::FontLibrary().faceCount() < 4) GTEST_SKIP() << "the shipped fonts are needed";
    ASSERT_EQ(TTF_Init(), 0);
    RefDataMgr::Instance().LoadTableText<RefLanguage>(ShippedTable("language.txt"));
    std::vector<std::string> names;
    std::stringstream rows(ShippedTable("upgrade.txt"));
    std::string line;
    for (int i = 0; std::getline(rows, line); ++i) {
        // The first two rows are the table's description and its column names, not research.
        if (i < 2) continue;
        std::stringstream cells(line);
        std::string cell;
        // Reads up to four cells and keeps the last, which is the Name column after Index, WorldID
        // and UpgradeType. The loop body is empty because the reading happens in the condition.
        for (int c = 0; c < 4 && std::getline(cells, cell, '\t'); ++c) {}
        names.push_back(cell);
    }
    // Without this an unreadable table would leave the loops below with nothing to check, and the
    // test would pass.
    ASSERT_GT(names.size(), 10u);
    WindowMgr::Instance().OpenWindow("UpgradeTreeWindow");
    Frames(30);
    ResearchUpgradePanel& panel = *UpgradeTreeWindow::Instance()->upgradePanel;
    eng::Text* title = panel.txtTitle;
    // Both rectangles in the panel's space.
    auto placed = [](eng::GameObject* go) {
        // Moves the rectangle by its object's local x so that title and badge can be compared.
        // Only x is shifted, so y must not be compared between the results. It holds only for
        // direct children of the same parent, which is how the badge is looked up below.
        eng::Rect r = go->GetComponent<eng::RectTransform>()->rect();
        r.x += go->transform().localPosition().x;
        return r;
    };
    eng::Rect titleRect = placed(title->gameObject());
    float badgeRight = placed(title->gameObject()->transform().parent()->gameObject()->Find("bgLv")).max().x;
    {
        eng::FontLibrary fonts;
        eng::TextRasterizer layout(fonts);
        for (auto& [lang, language] : SettingsMgr::Instance().languageDic) {
            SettingsMgr::SetCurLang(lang);
            for (const std::string& name : names) {
                Util::SetText(title, name);
                SCOPED_TRACE(language + ": " + title->text());
                // Wrapping at the title's own width turns a name that is too long into a second
                // line, which the line count then shows.
                auto laid = LayOut(layout, *title, titleRect.w);
                ASSERT_TRUE(laid.surface);
                EXPECT_EQ(laid.lineCount, 1);
                // The title is centred, so its text starts half the unused width in from the box.
                // In a box at x = -150 that is 300 wide, a 200 wide name starts at -150 + 50 =
                // -100, and the badge must then end at -104 or further left.
                float left = titleRect.x + (titleRect.w - static_cast<float>(laid.surface->w)) / 2;
                EXPECT_GE(left, badgeRight + 4);
            }
        }
    }
    TTF_Quit();
}

TEST_F(ProgressWindowsTest, CardListOwnedFirstThenById) {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    // Only card 3 is unlocked here. Card 1 is owned from the start, which is why it leads the
    // expected order; the cards not owned, 2 and 4, follow by id.
    cards.GetCardInfo(3)->Unlock();
    std::vector<ManagerCardInfo*> list;
    // The list borrows plain pointers; the manager's dictionary keeps ownership, so sorting does
    // not touch it.
    for (auto& [id, card] : cards.cardDic) list.push_back(card.get());
    ManagerWindow::SortList(list);
    std::vector<int> ids;
    for (auto* card : list) ids.push_back(card->Index());
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2, 4}));
}

TEST_F(ProgressWindowsTest, CardUpgradeVideoOnlyForCheapLevels) {
    // Ten levels for the common rarity, each needing one piece.
    std::string rows;
    for (int lv = 1; lv <= 13; ++lv) rows += std::to_string(100 + lv) + "\t" + std::to_string(lv) + "\tCommon\t1\n";
    RefDataMgr::Instance().LoadTableText<RefManagerCardLv>("desc\nIndex\tLevel\tRarity\tExp\n" + rows);
    // Sets the cards up again over the new level rows, so the card is fetched only afterwards.
    ManagerCardMgr::Instance().InitDic();
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(1);
    struct Case {
        int lv;
        double diamonds;
        bool video, upgrade, overlay;
    };
    // At level 10 the price is 20, so 19 diamonds bring the video. At level 11 the price is past
    // the video's limit: 21 diamonds are too few and darken the upgrade button, 22 are enough.
    for (Case c : std::vector<Case>{{10, 19, true, false, true}, {11, 21, false, true, true}, {11, 22, false, true, false}}) {
        card->SetLv(c.lv);
        // Five pieces against the one needed, so diamonds alone decide the outcome.
        card->SetPiece(5);
        // The card keeps its level row apart from the level number, so the row must be refreshed
        // after SetLv or the window would show the old level's needs.
        card->RefreshLvRow();
        CurrencyMgr::Instance().SetDiamond(c.diamonds);
        ManagerUpgradeWindow::OpenWindow(card);
        Frames(2);
        ManagerUpgradeWindow& window = *ManagerUpgradeWindow::Instance();
        EXPECT_EQ(window.VideoShown(), c.video) << c.lv;
        EXPECT_EQ(window.UpgradeShown(), c.upgrade) << c.lv;
        EXPECT_EQ(window.imgBtnUnactive->activeSelf(), c.overlay) << c.lv;
        if (c.video) EXPECT_EQ(window.txtUpgradeLock->text(), "20");
        ASSERT_FALSE(window.txtSkillList.empty());
        EXPECT_NE(window.txtSkillList[0]->text().find("Chicken price"), std::string::npos) << window.txtSkillList[0]->text();
        // Only the case with a darkened upgrade button is clicked: the click must be refused with
        // a toast and leave the level alone.
        if (c.overlay && c.upgrade) {
            window.OnUpgradeClick();
            EXPECT_EQ(Toast(), "Not much diamonds");
            EXPECT_EQ(card->Lv(), c.lv);
        }
        // Closes the window so that the next case builds it again from the changed card and
        // balance.
        WindowMgr::Instance().CloseWindow("ManagerUpgradeWindow");
        Frames(2);
    }
}

TEST_F(ProgressWindowsTest, AnAdvancedOfferIsSoldFromItsBubbleInTheUpgradeWindow) {
    WindowMgr::RegisterWindow<ManagerInfoWindow>();
    // From here on, messages of this type are recorded in messages, which the purchase is checked
    // against further down.
    Watch(SendType::ShowFlyCoin);
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(3);
    // The card is made owned beforehand, so buying the offer has to give pieces instead of the
    // card.
    card->Unlock();
    card->SetLv(2);
    card->RefreshLvRow();
    TipManagerInfo* offer = TipMgr::Instance().GetManagerTip(TipManagerType::Advanced);
    offer->SetCurID(3);
    offer->SetState(TipManagerState::Show);
    // Starts the offer's time at the present, so that CheckState finds it still running and keeps
    // it on show.
    offer->SetLastTime(eng::Runtime::Current().wallClock().NowUnixSeconds());
    offer->CheckState();
    CurrencyMgr::Instance().SetDiamond(150);
    OpenMainScreen();
    TipPanel& bubbles = *Main().tipPanel;
    ASSERT_EQ(bubbles.ShownCount(), 1);
    bubbles.inUseViewList[0]->btnTip->Press();
    Frames(2);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("ManagerUpgradeWindow"));
    ManagerUpgradeWindow& window = *ManagerUpgradeWindow::Instance();
    EXPECT_EQ(window.txtLv->text(), "LV 2");
    // In offer mode the window shows price and reward, and hides the piece bar, the upgrade button
    // and the video, which belong to card mode.
    EXPECT_TRUE(window.btnBuy->gameObject()->activeSelf());
    EXPECT_EQ(window.txtBuyCost->text(), "200");
    EXPECT_TRUE(window.imgBtnBuyLock->activeSelf());
    EXPECT_TRUE(window.rewardTr->activeSelf());
    EXPECT_EQ(window.txtReward->text(), "+50");
    EXPECT_FALSE(window.fillTr->activeSelf());
    EXPECT_FALSE(window.btnUpgrade->gameObject()->activeSelf());
    EXPECT_FALSE(window.ADTr->activeSelf());

    window.btnBuy->Press();  // 150 of 200 diamonds
    EXPECT_EQ(Toast(), "Not much diamonds");
    EXPECT_EQ(card->Piece(), 0);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ManagerUpgradeWindow"));

    CurrencyMgr::Instance().SetDiamond(250);
    // Remembers the balance, so the check below measures only the 50 that the offer adds.
    double research = UpgradeMgr::Instance().ResearchCoin();
    window.btnBuy->Press();
    Frames(2);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond(), 50);
    EXPECT_EQ(card->Piece(), 10);  // already owned: pieces instead
    EXPECT_DOUBLE_EQ(UpgradeMgr::Instance().ResearchCoin(), research + 50);
    // The refused press above must not have sent anything, so exactly one message is recorded,
    // from the successful purchase.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(std::any_cast<CurrencyType>(messages[0].second.at(0)), CurrencyType::ResearchCoin);
    EXPECT_EQ(std::any_cast<int>(messages[0].second.at(2)), 10);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ManagerUpgradeWindow"));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ManagerInfoWindow"));
    EXPECT_EQ(offer->State(), TipManagerState::CoolDown);
    EXPECT_EQ(bubbles.ShownCount(), 0);

    // From the card list the same window is back in card mode.
    ManagerUpgradeWindow::OpenWindow(card);
    Frames(2);
    EXPECT_EQ(window.tipManagerInfo, nullptr);
    EXPECT_FALSE(window.btnBuy->gameObject()->activeSelf());
    EXPECT_FALSE(window.rewardTr->activeSelf());
    EXPECT_TRUE(window.fillTr->activeSelf());
    WindowMgr::Instance().CloseWindow("ManagerUpgradeWindow");
    Frames(2);
    offer->SetCurID(99);  // no such card: nothing opens
    ManagerUpgradeWindow::OpenWindow(offer);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("ManagerUpgradeWindow"));
}

TEST_F(ProgressWindowsTest, CardAndChestRewardsOpenTheirWindows) {
    WindowMgr::RegisterWindow<ManagerInfoWindow>();
    WindowMgr& windows = WindowMgr::Instance();
    ManagerCardInfo* card = ManagerCardMgr::Instance().GetCardInfo(4);  // the one card of the purchase pool
    SpecialReward(RewardType::ManagerCard, 1).Collect(SpecialReward::NormalCanvasPosition());
    Frames(2);
    EXPECT_TRUE(card->IsOwned());
    ASSERT_TRUE(windows.IsOpen("ManagerInfoWindow"));
    EXPECT_EQ(ManagerInfoWindow::Instance()->cardInfo, card);

    TipChestInfo* chest = TipMgr::Instance().GetChestInfo(2);
    // The count is read first because collecting a chest reward adds one free chest to whatever
    // was there.
    int free = chest->FreeCount();
    SpecialReward(RewardType::Chest, 2).Collect(SpecialReward::NormalCanvasPosition());
    Frames(2);
    EXPECT_EQ(chest->FreeCount(), free + 1);
    ASSERT_TRUE(windows.IsOpen("ChestWindow"));
    EXPECT_EQ(ChestWindow::Instance()->chestInfo, chest);
    EXPECT_TRUE(windows.IsOpen("ManagerInfoWindow"));  // both stay, the chest on top

    windows.CloseWindow("ChestWindow");
    windows.CloseWindow("ManagerInfoWindow");
    Frames(2);
    SpecialReward(RewardType::Chest, 9).Collect(SpecialReward::NormalCanvasPosition());  // no such chest
    EXPECT_FALSE(windows.IsOpen("ChestWindow"));
}

TEST_F(ProgressWindowsTest, FloorCardPickOnlyForUpperFloorsAndKeepsTheFirstContinuation) {
    JsonMgr::Instance().jsonInfo.floor_card_enable = true;
    std::vector<std::pair<int, bool>> calls;
    for (int floor : {5, 15}) {
        // The floor is captured by value because the loop variable changes, while calls is shared
        // by reference. Both continuations run at once with false, without a pick.
        FloorCardWindow::OpenWindow(floor, [&, floor](bool ad) { calls.push_back({floor, ad}); });
    }
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{5, false}, {15, false}}));  // no pick below index 6
    calls.clear();
    FloorCardWindow::OpenWindow(6, [&](bool ad) { calls.push_back({6, ad}); });
    Frames(30);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FloorCardWindow"));
    // A second request must not replace the stored continuation; the claim below then reports
    // floor 6 and nothing for 7.
    FloorCardWindow::OpenWindow(7, [&](bool ad) { calls.push_back({7, ad}); });  // while open: ignored
    FloorCardWindow& window = *FloorCardWindow::Instance();
    window.SelectCard(*window.view1List[0]);
    EXPECT_EQ(window.curStep, CardStepType::Claim);
    FloorCardData* chosen = window.selectView->floorCardData;
    ASSERT_NE(chosen, nullptr);
    // The profit label shows only for a positive profit; the chosen card varies, so the check
    // follows its data.
    EXPECT_EQ(window.selectView->ProfitShown(), chosen->profit > 0);
    EXPECT_EQ(FloorCardView::ProfitText(0.2f), "+20%");
    // The turned card shows the live model of its variant, of the floor's animal only.
    ASSERT_EQ(window.selectView->uiObjDic.size(), 4u);
    for (const auto& [type, model] : window.selectView->uiObjDic) {
        bool floorAnimal = type == AnimalType::Chicken;
        EXPECT_EQ(model->gameObject()->activeInHierarchy(), floorAnimal) << EnumName(type);
        if (floorAnimal) EXPECT_EQ(model->modelName(), "Chicken_" + std::to_string(chosen->cardID));
    }
    // Claiming without a video passes false to the continuation and stores the chosen card for
    // floor 6.
    window.OnClaim();
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{6, false}}));
    EXPECT_EQ(FloorCardMgr::Instance().GetInfo(6)->FloorCardID(), chosen->cardID);
}

TEST_F(ProgressWindowsTest, ChestPriceVideoAndOpening) {
    struct Case {
        int lv, free;
        double diamonds;
        std::string cost;
        bool video, cover;
    };
    // Level 1 is free even with nothing held. Level 2 costs 10, so 9 diamonds bring the video and
    // 10 do not. Level 3 costs 100, and a shortage there only covers the button. A free chest in
    // stock overrides the price.
    std::vector<Case> cases = {{1, 0, 0, "Free", false, false}, {2, 0, 9, "10", true, true},
                               {2, 0, 10, "10", false, false}, {3, 0, 50, "100", false, true},
                               {3, 1, 0, "Free", false, false}};
    for (const Case& c : cases) {
        // The window gets a pointer to this local chest, so it is closed before the loop body ends
        // and the chest is destroyed.
        TipChestInfo chest(c.lv);
        chest.SetFreeCount(c.free);
        CurrencyMgr::Instance().SetDiamond(c.diamonds);
        ChestWindow::OpenWindow(&chest);
        Frames(2);
        ChestWindow& window = *ChestWindow::Instance();
        EXPECT_EQ(window.CostText(), c.cost) << c.lv;
        EXPECT_EQ(window.VideoShown(), c.video) << c.lv;
        EXPECT_EQ(window.ADTr->activeSelf(), c.video) << c.lv;
        EXPECT_EQ(window.btnUnactive->gameObject()->activeSelf(), c.cover) << c.lv;
        // With a free chest in stock the close button is hidden, so the player has to open it.
        EXPECT_EQ(window.btnClose->gameObject()->activeSelf(), c.free == 0) << c.lv;
        WindowMgr::Instance().CloseWindow("ChestWindow");
        Frames(2);
    }
    // A level-1 chest opens for nothing and shows its cards 1.5 s later.
    TipChestInfo chest(1);
    CurrencyMgr::Instance().SetDiamond(0);
    ChestWindow::OpenWindow(&chest);
    Frames(2);
    ChestWindow& window = *ChestWindow::Instance();
    window.OnOpenClick();
    EXPECT_TRUE(window.openChest);
    window.OnCloseClick();  // ignored while the chest opens
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ChestWindow"));
    // Four steps of 0.5 s make 2 s, past the 1.5 s of the opening.
    Frames(4, 0.5);
    EXPECT_FALSE(window.openChest);
    EXPECT_TRUE(window.rewardPanel->activeSelf());
    ASSERT_FALSE(window.rewards.empty());
    // Adds up the pieces over all the reward cards, because the chest fixes the total at 4 to 5
    // and not how it is split.
    double pieces = 0;
    for (auto& r : window.rewards) pieces += r.rewardCount;
    EXPECT_TRUE(pieces >= 4 && pieces <= 5) << pieces;
}

TEST_F(ProgressWindowsTest, MainWindowBadgesCountClaimableMissionsAndGoals) {
    OpenMainScreen();
    EXPECT_FALSE(Main().missionTip->activeSelf());
    for (int id : {1, 2}) {
        FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(id);
        floor->Upgrade(true, true, false);
    }
    EXPECT_TRUE(Main().missionTip->activeSelf());  // the second line finishes the first mission
    EXPECT_EQ(Main().txtMissionTip->text(), "1");
    // Ten messages are enough to reach one goal, so the badge counts 1.
    for (int i = 0; i < 10; ++i) Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 3, 1, 100});
    EXPECT_TRUE(Main().achTip->activeSelf());
    EXPECT_EQ(Main().txtAchTip->text(), "1");
    // The world is changed before the message goes out, because the badge counts again when the
    // message arrives.
    WorldMgr::Instance().SetCurWorldID(101);  // a world without goals
    Send::SendMsg(SendType::WorldChange, {101, 5});
    EXPECT_FALSE(Main().achTip->activeSelf());
}

}  // namespace
