/*
 * Drives the farm's windows the way a player does: a test sets diamonds and levels on the shared
 * managers, opens a window, invokes its buttons and compares labels, levels and balances. Opening
 * and closing take effect over time, so frames or seconds are run before a window's state is
 * checked. Windows are reached through their Instance after opening, and some references are kept
 * across a close and a reopen, which relies on the same instance coming back.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/scene/FarmAnimalView.h"
#include "farm/windows/FarmAnimalUpWindow.h"
#include "farm/windows/FarmRewardWindow.h"
#include "farm/windows/FarmTaskWindow.h"
#include "farm/windows/FarmUpgradeWindow.h"
#include "farm/windows/FarmWindow.h"
#include "farm/windows/FarmWindows.h"
#include "farm/windows/FarmerUpgradeWindow.h"
#include "framework/bus/Send.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MsgTipWindow.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "minigames/eggshot/FarmEggShotTipWindow.h"
#include "tests/farm/FarmSceneFixture.h"

namespace {

class FarmWindowsTest : public FarmSceneFixture {
protected:
    void SetUp() override {
        FarmSceneFixture::SetUp();
        UseFarmWindows();
        StartFarm();
    }
    static void Open(const std::string& name) {
        WindowMgr::Instance().OpenWindow(name);
    }
    static bool IsOpen(const std::string& name) { return WindowMgr::Instance().IsOpen(name); }
    static bool Shown(eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    // A missing label reads as "?", so the comparison fails with a readable value instead of a
    // null access.
    static std::string Label(eng::Text* t) { return t ? t->text() : "?"; }
};

TEST_F(FarmWindowsTest, TheFarmWindowShowsTheWorkerBadgeAndTheOfferedTask) {
    // 30 diamonds pay for any one of the three offers behind the badge, but not for all of them,
    // which cost 20 + 30 + 4 = 54. The badge therefore counts offers that are affordable one by
    // one.
    CurrencyMgr::Instance().SetDiamond(30);
    Farm().GetAIInfo(0)->Lv = 3;
    Open("FarmWindow");
    Frames(2);
    FarmWindow& w = *FarmWindow::Instance();
    EXPECT_TRUE(w.farmerTip->activeSelf());
    EXPECT_EQ(Label(w.txtFarmerTip), "3");  // hire 2 for 20, hire 3 for 30, level-up of 1 for 4
    EXPECT_FALSE(Shown(w.btnTip));
    // The pen has to have an animal before the refresh; the tip button then appears without
    // another frame being run.
    BuildChickens(1);
    Farm().RefreshTask(false);
    EXPECT_TRUE(Shown(w.btnTip));
    // The task window names the goal; closing it keeps the task.
    w.btnTip->onClick.Invoke();
    Frames(2);
    ASSERT_TRUE(IsOpen("FarmTaskWindow"));
    FarmTaskWindow& task = *FarmTaskWindow::Instance();
    EXPECT_EQ(Label(task.txtCount), "x30");
    EXPECT_EQ(Label(task.txtReward), "x2");
    task.btnClose->onClick.Invoke();
    Frames(30);
    EXPECT_TRUE(Farm().hasTask);
    // Starting it opens the egg game; the task stays on offer until its reward is taken.
    double diamonds = CurrencyMgr::Instance().Diamond();
    w.btnTip->onClick.Invoke();
    Frames(2);
    FarmTaskWindow::Instance()->btnStart->onClick.Invoke();
    // The wait covers both the task window going away and the game window coming up, as both are
    // checked next.
    Frames(30);
    EXPECT_TRUE(IsOpen("FarmMiniGameWindow"));
    EXPECT_FALSE(IsOpen("FarmTaskWindow"));
    EXPECT_TRUE(Farm().hasTask);
    // The balance equals the one read before the start, so starting a task neither costs nor pays
    // anything.
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
    Open("FarmWindow");
    Frames(2);
    // The badge follows the balance at once, with no frame in between. Worker 0 is already hired
    // here; unhired, its price would be "Free" and could be met even with 0 diamonds.
    CurrencyMgr::Instance().SetDiamond(0);
    EXPECT_FALSE(w.farmerTip->activeSelf());
}

// The farm's first egg-shot intro waits behind a pop-up already open and shows once it closed.
TEST_F(FarmWindowsTest, TheEggShotIntroWaitsForAnOpenPopUp) {
    WindowMgr::RegisterWindow<FarmEggShotTipWindow>();
    EggShotMgr::Instance().canShowBtn = true;
    // A level below 0 means the ladder has not begun, which is the state the intro needs. Closing
    // the intro moves it to 0.
    ASSERT_LT(EggShotMgr::Instance().Lv(), 0);
    Open("FarmWindow");
    Open("FarmTaskWindow");
    // Three seconds is well over the one second in which the intro appears once the pop-up is
    // closed, so its absence here is due to the pop-up.
    Seconds(3);
    EXPECT_FALSE(IsOpen("FarmEggShotTipWindow"));
    WindowMgr::Instance().CloseWindow("FarmTaskWindow");
    Seconds(1);
    EXPECT_TRUE(IsOpen("FarmEggShotTipWindow"));
    // Closing the intro starts the ladder; no waiting copy opens it again.
    FarmEggShotTipWindow::Instance()->btnOK->onClick.Invoke();
    // Twice the time the intro took to appear above, so another waiting copy would have opened by
    // now.
    Seconds(2);
    EXPECT_EQ(EggShotMgr::Instance().Lv(), 0);
    EXPECT_FALSE(IsOpen("FarmEggShotTipWindow"));
}

TEST_F(FarmWindowsTest, TheRewardWindowPaysOnceTwoOrTenAfterAVideo) {
    struct Case {
        bool video;
        double paid;
    };
    for (Case c : {Case{false, 2}, Case{true, 10}}) {
        // Each round starts from 0, so the whole balance afterwards is what the window paid: 2 on
        // closing, or 2 x 5 = 10 after the video.
        CurrencyMgr::Instance().SetDiamond(0);
        int ended = 0;
        FarmRewardWindow::OpenWindow([&] { ++ended; });
        Frames(30);
        FarmRewardWindow& w = *FarmRewardWindow::Instance();
        EXPECT_EQ(Label(w.txtCount), "2");
        (c.video ? w.btnAD : w.btnClose)->onClick.Invoke();
        Frames(60);
        EXPECT_EQ(CurrencyMgr::Instance().Diamond(), c.paid);
        // The callback has to run exactly once on either path; a count shows a second run, which a
        // flag would hide.
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(IsOpen("FarmRewardWindow"));
    }
}

TEST_F(FarmWindowsTest, WorkerListRows) {
    CurrencyMgr::Instance().SetDiamond(100);
    // The three rows cover the three states: worker 0 not hired, worker 1 part of the way up,
    // worker 2 at the top level.
    Farm().GetAIInfo(1)->Lv = 3;
    Farm().GetAIInfo(2)->Lv = 10;
    Open("FarmerUpgradeWindow");
    Frames(2);
    auto& rows = FarmerUpgradeWindow::Instance()->viewList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Label(rows[0]->txtCount), "Free");
    EXPECT_EQ(Label(rows[0]->txtLv), "-");
    EXPECT_EQ(Label(rows[0]->txtUpgrade), "Hire");
    // Level 1 stands for 100% and each further level adds 20%: level 3 gives 100 + 2 x 20 = 140%,
    // level 10 gives 100 + 9 x 20 = 280%. The "(+20%)" is the gain of the next level, so the top
    // level has none.
    EXPECT_NE(Label(rows[1]->txtDesc).find("140%"), std::string::npos);
    EXPECT_NE(Label(rows[1]->txtDesc).find("(+20%)"), std::string::npos);
    EXPECT_NE(Label(rows[2]->txtDesc).find("280%"), std::string::npos);
    EXPECT_EQ(Label(rows[2]->txtDesc).find("(+"), std::string::npos);
    EXPECT_FALSE(rows[2]->btnUpgrade->gameObject()->activeSelf());
    EXPECT_TRUE(rows[2]->over->activeSelf());
    // Hiring the first worker closes the list and walks the figure in.
    rows[0]->btnUpgrade->onClick.Invoke();
    Frames(30);
    EXPECT_EQ(Farm().GetAIInfo(0)->Level(), 1);
    EXPECT_FALSE(IsOpen("FarmerUpgradeWindow"));
    EXPECT_TRUE(Figure(0).gameObject()->activeSelf());
}

// A pen is at its maximum only once its level and its animals are both full: at the top level
// the pen still sells its remaining animals.
TEST_F(FarmWindowsTest, APenAtItsTopLevelStillSellsItsAnimals) {
    BuildChickens(1);
    FarmAnimalInfo& pen = Pen(AnimalType::Chicken);
    while (!pen.lvUpgrade->IsMax()) pen.lvUpgrade->Upgrade(true);
    CurrencyMgr::Instance().SetDiamond(100);
    FarmAnimalView& view = PenView(AnimalType::Chicken);
    // The level was raised on the pen's data and not through the view, so the view is refreshed
    // before its label is read.
    view.Refresh();
    EXPECT_EQ(Label(view.txtCost), "Upgrade");
    view.OnUpgradeClick();
    Frames(2);
    ASSERT_TRUE(IsOpen("FarmAnimalUpWindow"));
    auto& rows = FarmAnimalUpWindow::Instance()->viewList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->btnUpgrade->gameObject()->activeSelf());  // animals
    EXPECT_FALSE(rows[1]->btnUpgrade->gameObject()->activeSelf());  // level: at its top
    rows[0]->btnUpgrade->onClick.Invoke();
    EXPECT_EQ(pen.Count(), 2);
    // This window has to be gone before the second half, or the last check would find it still
    // open.
    WindowMgr::Instance().CloseWindow("FarmAnimalUpWindow");
    Frames(30);

    // Filling the animal count as well leaves nothing to sell: the label turns to "Max" and a
    // click opens no window.
    auto* count = pen.GetUpgradeInfo(FarmAnimalUpgradeType::Count);
    while (!count->IsMax()) count->Upgrade(true);
    view.Refresh();
    EXPECT_EQ(Label(view.txtCost), "Max");
    view.OnUpgradeClick();
    Frames(2);
    EXPECT_FALSE(IsOpen("FarmAnimalUpWindow"));
}

TEST_F(FarmWindowsTest, PenAndBuildingWindows) {
    BuildChickens(1);
    CurrencyMgr::Instance().SetDiamond(100);
    FarmAnimalUpWindow::OpenWindow(&PenView(AnimalType::Chicken), &Pen(AnimalType::Chicken));
    Frames(2);
    auto& rows = FarmAnimalUpWindow::Instance()->viewList;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Label(rows[0]->txtLv), "LV 1");
    EXPECT_EQ(Label(rows[1]->txtDesc), "Income +10%");
    rows[0]->btnUpgrade->onClick.Invoke();  // one more animal
    EXPECT_EQ(Pen(AnimalType::Chicken).Count(), 2);
    EXPECT_EQ(Label(rows[0]->txtLv), "LV 2");
    // Buying the second animal also switches on its figure in the pen, again without a frame being
    // run.
    EXPECT_TRUE(PenView(AnimalType::Chicken).animalList[1]->tr->activeSelf());
    WindowMgr::Instance().CloseWindow("FarmAnimalUpWindow");
    Frames(30);
    // A building's window: effect lines per skill, the hire price, then the drop-in.
    FarmBuildingView& barn = *View().buildingList[0];
    EXPECT_FALSE(barn.go->activeSelf());
    barn.OnUpgradeClick();
    Frames(2);
    FarmUpgradeWindow& w = *FarmUpgradeWindow::Instance();
    // The first building's hire factor is 0, so hiring it is free although its Cost is 5. That 5
    // shows up as the price of the next level once it is hired.
    EXPECT_EQ(Label(w.txtCount), "0");
    w.OnHireClick();
    EXPECT_EQ(CEOMgr::Instance().infoList[0]->Lv(), 1);
    // The building drops in over time; after a second it is visible and its unlocking has ended.
    Seconds(1.0);
    EXPECT_TRUE(barn.go->activeSelf());
    EXPECT_FALSE(barn.inUnlock);
    EXPECT_EQ(Label(barn.txtCost), "5");
    barn.OnUpgradeClick();
    Frames(30);
    EXPECT_EQ(Label(w.txtSkillDesc), "a +1\ne +5");
    CurrencyMgr::Instance().SetDiamond(1);
    w.OnHireClick();  // 5 diamonds: refused
    EXPECT_EQ(CEOMgr::Instance().infoList[0]->Lv(), 1);
}

}  // namespace
