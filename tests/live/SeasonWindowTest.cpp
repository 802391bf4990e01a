/*
 * Drives the season window through its buttons, the message bus and the clock, then reads back its
 * texts and which objects are visible. Tests change the season through Season(), open the window
 * with Open() and reach the reward rows through Cell(). Many expected values rest on a level
 * costing 5 exp in the tables used here. State changed while a page or the window is hidden has to
 * show up once it is displayed again, and several tests depend on that order.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/LocalSave.h"
#include "framework/views/TavoUILoopList.h"
#include "live/season/SeasonChallengePanel.h"
#include "live/season/SeasonContestPanel.h"
#include "live/season/SeasonPermiumRewardTipPanel.h"
#include "live/season/SeasonRewardPanel.h"
#include "live/season/SeasonRewardView.h"
#include "live/season/SeasonWindow.h"
#include "../mainui/MainScreenFixture.h"
#include "SeasonFixture.h"

namespace {
using Target = SeasonChallengeTarget;

// The shipped season window over the small economy in the video purchase mode, the season
// started at 01:00 UTC of day 0.
class SeasonWindowTest : public MainScreenFixture, protected SeasonTables {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        IAPManager::iapType = IAPType::Video;
        wall->Set(static_cast<double>(kDay0 + 3600));
        LocalSave::SetInt("Factory_1_Step", 1);
        // The singletons are dropped after the clock and the saved factory step are set and before
        // the tables are loaded, so the game started below begins from these values and not from
        // what the base SetUp left in memory.
        SingletonRegistry::ResetAll();
        MainScreenTables::LoadTables();
        LoadSeasonTables();
        MainScreenTables::StartGame();
        WindowMgr::RegisterWindow<SeasonWindow>();
    }
    void TearDown() override {
        // The purchase mode is static and outlives the test, so it is put back here.
        IAPManager::iapType = IAPType::None;
        MainScreenFixture::TearDown();
    }
    static SeasonMgr& Season() { return SeasonMgr::Instance(); }
    SeasonWindow& Open() {
        WindowMgr::Instance().OpenWindow("SeasonWindow");
        // The frames run before the window is handed out, so a test reads it after the opening has
        // been processed.
        Frames(30);
        return *SeasonWindow::Instance();
    }
    // The reward cell bound to the row of that level.
    static SeasonRewardView* Cell(SeasonWindow& window, int targetLv) {
        // The list reuses its views, so a level has no fixed cell. Inactive views are skipped
        // because they may still hold the row they showed last. The result is null when the level
        // has no active view, so callers ask only for levels in view and look the cell up again
        // after the list may have changed.
        for (eng::GameObject* view : window.rewardPanel->loopList->entryViews) {
            auto* cell = view->GetComponent<SeasonRewardView>();
            if (cell && view->activeSelf() && cell->info->refReward->TargetLv == targetLv) return cell;
        }
        return nullptr;
    }
    // Visible means active together with all parents, so a button on a hidden page counts as not
    // shown. A null also counts as not shown.
    static bool Shown(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(eng::GameObject* o) { return o && o->activeInHierarchy(); }
};

TEST_F(SeasonWindowTest, TheRewardPageOpensReachedRowsAndTakesTheFreeSideOnce) {
    // Two levels of 5 exp use up 10 of the 12, which leaves the 2/5 in the header.
    Season().AddExp(12);  // level 2
    SeasonWindow& window = Open();
    EXPECT_EQ(window.txtExp->text(), "2/5");
    EXPECT_EQ(window.txtCurLv->text(), "LEVEL 2");
    EXPECT_EQ(window.txtNextLv->text(), "LEVEL 3");
    ASSERT_GE(window.rewardPanel->loopList->ViewCount(), 3);  // the rows in view
    SeasonRewardView* first = Cell(window, 1);
    SeasonRewardView* third = Cell(window, 3);
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->txtFreeCount->text(), "60s");
    EXPECT_EQ(Cell(window, 2)->txtFreeCount->text(), "+10");
    EXPECT_EQ(SeasonRewardView::CountText(RewardType::Coin, 120, true), "2min");
    // Level 1 is reached, so both of its sides can be claimed, while level 3 is still locked and
    // offers no claim button.
    EXPECT_TRUE(Shown(first->btnFreeClaim));
    EXPECT_TRUE(Shown(first->btnPremiumClaim));
    EXPECT_FALSE(Shown(first->imgLock));
    EXPECT_TRUE(Shown(third->imgLock));
    EXPECT_FALSE(Shown(third->btnFreeClaim));
    EXPECT_TRUE(Shown(window.rewardPanel->btnTipTr));
    EXPECT_EQ(window.rewardPanel->txtPremiumProLv->text(), "Season Lv +15");

    double diamonds = CurrencyMgr::Instance().Diamond();
    Cell(window, 2)->btnFreeClaim->Press();
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond() - diamonds, 10);
    EXPECT_FALSE(Shown(Cell(window, 2)->btnFreeClaim));
    EXPECT_TRUE(Shown(Cell(window, 2)->imgFreeGet));
    // The handler is called directly because the button is hidden by now. The refusal must
    // therefore come from the claim itself and not from the missing button.
    Cell(window, 2)->OnClaimClick();  // a second tap grants nothing
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond() - diamonds, 10);

    // A level gained on another page: the track shows its rows again on coming back.
    window.challengePanel->btnTitle->Press();
    // 12 and 5 make 17 exp, which is level 3 with 2 left over. Row 3 becomes claimable while the
    // reward page is not the one in front.
    Season().AddExp(5);
    window.rewardPanel->btnTitle->Press();
    ASSERT_NE(Cell(window, 3), nullptr);
    EXPECT_TRUE(Shown(Cell(window, 3)->btnFreeClaim));
}

// The tip holds the row: a cell rebound to another row while the tip is open does not change
// what the video pays, and a row already taken plays no video at all.
TEST_F(SeasonWindowTest, ThePremiumTipPaysTheRowItWasOpenedForAndOnlyWhileItCanBeTaken) {
    Season().AddExp(10);  // level 2
    SeasonWindow& window = Open();
    SeasonPermiumRewardTipPanel& tip = *window.permiumRewardTipPanel;
    SeasonRewardView* cell = Cell(window, 1);
    // The row infos are kept apart from the cell, because SetData below changes what cell->info
    // points to.
    SeasonRewardInfo* row1 = cell->info;
    SeasonRewardInfo* row2 = Cell(window, 2)->info;
    cell->btnPremiumClaim->Press();
    ASSERT_TRUE(Shown(tip.gameObject()));
    EXPECT_EQ(tip.txtCount->text(), "+20");
    // Closing the tip is no claim: the row stays uncollected and the same button can open the tip
    // again.
    tip.btnClose->Press();
    EXPECT_FALSE(Shown(tip.gameObject()));
    EXPECT_FALSE(row1->IsCollected(true));

    cell->btnPremiumClaim->Press();
    cell->SetData(row2);  // the list recycles the cell while the tip is open
    double diamonds = CurrencyMgr::Instance().Diamond();
    tip.btnAD->Press();
    EXPECT_TRUE(row1->IsCollected(true));
    EXPECT_FALSE(row2->IsCollected(true));
    // The 20 is the premium amount of row 1 that the tip showed, although the cell already
    // displays row 2.
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond() - diamonds, 20);
    EXPECT_FALSE(Shown(tip.gameObject()));

    // A played video would report itself through this message. Watching starts only after the
    // first video, so the list stays empty unless the second press plays another.
    Watch(SendType::AddSeasonChallengeValue);
    window.ShowPermiumRewardTip(row1);
    tip.btnAD->Press();  // taken already: no video, nothing paid
    EXPECT_TRUE(messages.empty());
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Diamond() - diamonds, 20);
    EXPECT_FALSE(Shown(tip.gameObject()));
}

TEST_F(SeasonWindowTest, APremiumPlayerTakesThePremiumSideWithoutTheTip) {
    Season().AddExp(5);
    Season().UnlockPremiun(false);
    SeasonWindow& window = Open();
    EXPECT_FALSE(Shown(window.rewardPanel->premiumTr));
    EXPECT_TRUE(Shown(window.rewardPanel->imgPremium));
    // With premium unlocked the press collects at once, where the same button opens the tip for a
    // player without it.
    Cell(window, 1)->btnPremiumClaim->Press();
    EXPECT_FALSE(Shown(window.permiumRewardTipPanel->gameObject()));
    EXPECT_TRUE(Season().rewardList[0]->IsCollected(true));
}

TEST_F(SeasonWindowTest, TheHeaderReadsMaxAtTheTopAndDayTenResetsBeforeDrawing) {
    // Four levels take 20 of the 22 exp. On the last row the remaining 2 are not shown as
    // progress, and the next level label repeats level 4.
    Season().AddExp(22);  // level 4, the last row
    SeasonWindow& window = Open();
    EXPECT_EQ(window.txtExp->text(), "Max");
    EXPECT_EQ(window.txtNextLv->text(), "LEVEL 4");
    window.CloseWindow();
    Frames(2);
    // The clock moves past the ten-day season while the window is closed, so the reset has to
    // happen on reopening and before the header is drawn. Otherwise the old level would still
    // show.
    wall->Set(static_cast<double>(kDay0 + 10 * kDay));
    Open();
    // The reference from the first opening is used again, which relies on the window object being
    // kept across a close.
    EXPECT_EQ(window.txtExp->text(), "0/5");
    EXPECT_EQ(window.txtCurLv->text(), "LEVEL 0");
    EXPECT_TRUE(Shown(window.rewardPanel->premiumTr));
    EXPECT_EQ(window.rewardPanel->txtTime->text(), "Time left to end: 10d 0h");
}

TEST_F(SeasonWindowTest, ChallengeRowsShowTheirStateAndACompleteOnePaysItsExp) {
    SeasonWindow& window = Open();
    window.challengePanel->btnTitle->Press();
    auto& daily = window.challengePanel->viewDic[SeasonChallengeType::Daily];
    ASSERT_EQ(daily.size(), 4u);
    EXPECT_EQ(daily[0]->info->refChallenge->ChallengeTarget, Target::EnterFarm);  // the first day's farm visit
    SeasonChallengeView* product = nullptr;
    // The row is found by its target and not by its index, so the order of the season challenges
    // does not matter here.
    for (auto& row : window.challengePanel->viewDic[SeasonChallengeType::Season])
        if (row->info->refChallenge->ChallengeTarget == Target::GetProduct) product = row.get();
    ASSERT_NE(product, nullptr);
    EXPECT_TRUE(Shown(product->unActive));
    product->btnGet->Press();  // still counting: only the sound
    EXPECT_EQ(Season().TotalExp(), 0);

    // Message values add up: 99 leaves the row one short of its 100, and the next 1.0 completes it
    // without reopening the window.
    Send::SendMsg(SendType::AddSeasonChallengeValue, {Target::GetProduct, 99.0});
    EXPECT_EQ(product->txtProgress->text(), "99/100");
    Send::SendMsg(SendType::AddSeasonChallengeValue, {Target::GetProduct, 1.0});
    EXPECT_FALSE(Shown(product->unActive));
    EXPECT_TRUE(Shown(window.challengePanel->btnTipTr));
    product->btnGet->Press();
    // The 15 exp paid are exactly three levels, hence 0/5 at level 3.
    EXPECT_EQ(Season().TotalExp(), 15);
    EXPECT_EQ(window.txtExp->text(), "0/5");
    EXPECT_EQ(window.txtCurLv->text(), "LEVEL 3");
    EXPECT_FALSE(Shown(product->btnGet));
    EXPECT_TRUE(Shown(product->imgComplete));
    EXPECT_FALSE(Shown(window.challengePanel->btnTipTr));
}

TEST_F(SeasonWindowTest, TheMainWindowsSeasonButtonCountsWhatWaitsAndOpensTheWindow) {
    OpenMainScreen();
    ASSERT_TRUE(Shown(Main().btnSeason));
    EXPECT_FALSE(Shown(Main().seasonTipTr));
    Send::SendMsg(SendType::AddSeasonChallengeValue, {Target::EnterFarm, 1.0});  // the farm visit
    Season().AddExp(5);
    // The badge is refreshed by hand after a challenge message and one full level of exp, and goes
    // from hidden to 2.
    Main().RefreshBadges();
    EXPECT_TRUE(Shown(Main().seasonTipTr));
    EXPECT_EQ(Main().txtSeasonTip->text(), "2");
    Main().btnSeason->Press();
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("SeasonWindow"));
}

TEST_F(SeasonWindowTest, AnEmptyDailySlotIsHiddenAndTheOthersKeepTheirPlaces) {
    SeasonWindow& window = Open();
    window.CloseWindow();
    Frames(2);
    // Only slot 1 is filled after the reset, so slot 0 stays empty. This is done while the window
    // is closed, so the rows are drawn from these slots on reopening.
    Season().ResetChallenge(SeasonChallengeType::Daily);
    Season().Slots(SeasonChallengeType::Daily)[1]->SetData(RefSeasonChallenge::GetRef(2));
    Open();
    window.challengePanel->btnTitle->Press();
    auto& daily = window.challengePanel->viewDic[SeasonChallengeType::Daily];
    // The row of the empty slot is switched off and not removed, so index 1 in the view list still
    // belongs to slot 1.
    EXPECT_FALSE(daily[0]->go->activeSelf());
    EXPECT_TRUE(daily[1]->go->activeSelf());
    EXPECT_EQ(daily[1]->txtDesc->text(), "Watch 2 videos");
}

TEST_F(SeasonWindowTest, TheRankingPageSortsItsRowsAndShowsThePlayersMove) {
    SeasonWindow& window = Open();
    SeasonContestPanel& contest = *window.contestPanel;
    // The exp comes after the window was opened, so pressing the tab must refresh the rank. The
    // gain is what makes the change positive and shows the up arrow.
    Season().AddExp(10);
    contest.btnTitle->Press();
    ASSERT_EQ(contest.rankViewList.size(), 5u);
    // Ranks start at 1, so a previous rank of 0 lets the first row pass. The strict comparison
    // also rules out two rows with the same rank.
    int previous = 0, players = 0;
    for (auto& row : contest.rankViewList) {
        EXPECT_GT(row->rankInfo->Rank(), previous);
        previous = row->rankInfo->Rank();
        players += row->isPlayer ? 1 : 0;
        EXPECT_EQ(Shown(row->txtChange), row->isPlayer);
        if (row->isPlayer) {
            EXPECT_EQ(row->txtName->text(), "You");
            EXPECT_EQ(row->txtChange->text(), std::to_string(Season().rankChange));
            EXPECT_TRUE(Shown(row->imgUp));
            EXPECT_FALSE(Shown(row->imgDown));
        }
    }
    EXPECT_EQ(players, 1);
    EXPECT_GT(Season().rankChange, 0);
    ASSERT_EQ(contest.viewList.size(), 1u);
    EXPECT_EQ(contest.viewList[0]->txtDesc->text(), "Make 50 products");
}

}  // namespace
