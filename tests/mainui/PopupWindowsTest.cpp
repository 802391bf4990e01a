/*
 * Runs the pop-ups from opening to their continuation: gold machine, floor reset, conveyor skin,
 * new animal, world and settings windows. Tests open a window through its static entry, press its
 * buttons and then check both the visible text and the game state behind it. Where a video stands
 * between the press and the effect, some tests hold it and answer by hand, with 0 for completed
 * and 1 for not completed. Windows that can be asked for twice are also checked for keeping their
 * continuations in order.
 */
#include <gtest/gtest.h>

#include "economy/CurrencyMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/flags/JsonMgr.h"
#include "framework/localization/LanguageWindow.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/window/WindowControls.h"
#include "mainui/PopupFixture.h"

namespace {

// A missing text becomes a readable marker, so the comparison fails with a message instead of
// dereferencing null.
std::string Text(eng::Text* t) { return t ? t->text() : "<none>"; }

class GoldMachineWindowTest : public PopupFixture {
protected:
    GoldMachineWindow& Window() { return *GoldMachineWindow::Instance(); }
    std::vector<bool> results;
    // The continuation writes into this fixture, so it must not run after the test object is gone.
    std::function<void(bool)> Record() {
        return [this](bool use) { results.push_back(use); };
    }
};

// The first offer hides both the close button and the video icon, and its press succeeds with no
// video pending. That use sets the guide flag, so the second offer shows both controls and waits
// for a video.
TEST_F(GoldMachineWindowTest, FirstUseIsFreeWithNoWayOutAndLaterOnesAskForAVideo) {
    OpenMainScreen();
    HeldVideoAdapter& videos = HoldVideos();
    GoldMachineWindow::OpenWindow(ProductViewType::Egg, Record());
    EXPECT_EQ(Text(Window().txtDesc), "CONVERT EGG INTO GOLD COINS! GET EXTRA INCOME.");
    EXPECT_EQ(Text(Window().txtTime), "03:00");
    EXPECT_FALSE(Shown(Window().btnClose) || Shown(Window().imgAD));
    Window().btnAD->Press();
    EXPECT_TRUE(videos.pending.empty());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(FactoryMgr::Instance().GoldMachineGuide());
    EXPECT_FALSE(IsOpen("GoldMachineWindow"));

    GoldMachineWindow::OpenWindow(ProductViewType::Milk, Record());
    EXPECT_EQ(Text(Window().txtDesc), "CONVERT MILK INTO GOLD COINS! GET EXTRA INCOME.");
    EXPECT_TRUE(Shown(Window().btnClose) && Shown(Window().imgAD));
    Window().btnAD->Press();
    videos.Answer(1);  // not completed: nothing
    // An unfinished video neither reports a result nor closes the window, so the offer can still
    // be declined. Closing it then adds the false seen in the last check.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(IsOpen("GoldMachineWindow"));
    Window().btnClose->Press();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// A second offer while one shows waits: both continuations are heard, in order.
TEST_F(GoldMachineWindowTest, AnOfferOnShowKeepsItsContinuation) {
    OpenMainScreen();
    // Marks the free first use as done, which gives the window the close button this test presses.
    FactoryMgr::Instance().SetGoldMachineGuide(true);
    std::vector<int> heard;
    GoldMachineWindow::OpenWindow(ProductViewType::Egg, [&](bool) { heard.push_back(1); });
    GoldMachineWindow::OpenWindow(ProductViewType::Wool, [&](bool) { heard.push_back(2); });
    EXPECT_EQ(Text(Window().txtDesc), "CONVERT EGG INTO GOLD COINS! GET EXTRA INCOME.");
    Window().btnClose->Press();
    // The waiting offer opens after the first has closed, and a frame is run for it before its
    // text is read.
    Frames(1);
    EXPECT_EQ(Text(Window().txtDesc), "CONVERT WOOL INTO GOLD COINS! GET EXTRA INCOME.");
    Window().btnClose->Press();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST_F(GoldMachineWindowTest, TheFloorOfferStartsTheMachine) {
    OpenMainScreen();
    FactoryInfo& factory = Factory();
    // Five floors are raised to level 1 so that the factory has a floor to offer; the check below
    // stops the test if it still has none, shown by an ID of 0.
    for (int i = 0; i < 5; ++i) factory.floorList[i]->SetLv(1);
    ASSERT_NE(factory.GetCanGoldMachineFloorID(), 0);
    Watch(SendType::OpenGoldMachine);
    // The offer's tap, as the factory view makes it, with its continuation.
    int floorID = factory.GetCanGoldMachineFloorID();
    // The continuation does no more than send the message. The factory fields checked at the end
    // therefore show that a listener acted on it with the right floor.
    GoldMachineWindow::OpenWindow(ProductViewType::Egg, [floorID](bool use) {
        if (use) Send::SendMsg(SendType::OpenGoldMachine, {floorID});
    });
    Window().btnAD->Press();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(factory.goldMachine);
    EXPECT_EQ(factory.GoldMachineFloorID, floorID);
}

class ResetFloorWindowTest : public PopupFixture {};

TEST_F(ResetFloorWindowTest, StageLabelsProfitAndThePrestigeAfterItsVideo) {
    OpenMainScreen();
    HeldVideoAdapter& videos = HoldVideos();
    FloorInfo* floor = Factory().floorList[0];
    // Level 25 is the top of stage 0 here, hence the MAX in the first label.
    floor->SetLv(25);
    int done = 0;
    ResetFloorWindow::OpenWindow(floor, [&] { ++done; });
    ResetFloorWindow& w = *ResetFloorWindow::Instance();
    EXPECT_EQ(Text(w.txtCurStage), "Stage 0 - MAX");
    EXPECT_EQ(Text(w.txtNextStage), "Stage 1");
    EXPECT_EQ(Text(w.txtProfit), "Profit x 4");
    w.btnReset->Press();
    // An unfinished video must cost nothing: the prestige level stays 0 and the window stays open
    // for another try. The completed one below raises prestige to 1, puts the floor back to level
    // 1 and runs the continuation once.
    videos.Answer(1);
    EXPECT_EQ(floor->PrestigeLv(), 0);
    EXPECT_TRUE(IsOpen("ResetFloorWindow"));
    w.btnReset->Press();
    videos.Answer(0);
    EXPECT_EQ(floor->PrestigeLv(), 1);
    EXPECT_EQ(floor->Lv(), 1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(IsOpen("ResetFloorWindow"));
    // The same reference is read after closing and reopening, so this relies on the window object
    // being reused. An empty continuation is accepted when opening.
    ResetFloorWindow::OpenWindow(floor, {});
    EXPECT_EQ(Text(w.txtCurStage), "Stage 1 - MAX");
}

class ConveyorWindowTest : public PopupFixture {};

TEST_F(ConveyorWindowTest, CountsDownAndClosesWhenTheOfferEndsOrChanges) {
    OpenMainScreen();
    FactoryMgr& factories = FactoryMgr::Instance();
    factories.ShowConveyorSkin();
    ASSERT_NE(factories.curSaveSkinID, 0);
    ConveyorWindow& w = *ConveyorWindow::Instance();
    ASSERT_TRUE(IsOpen("ConveyorWindow"));
    EXPECT_EQ(Text(w.txtTime), "03:00");
    // The field holds time already used, not time left: 180 - 65 = 115 seconds, or 01:55.
    factories.curSkinSaveTime = 65;
    Seconds(1.1);
    // Comparing four characters leaves the last digit open, so the check does not depend on the
    // exact frame at which the second passes.
    EXPECT_EQ(Text(w.txtTime).substr(0, 4), "01:5");  // 115 s left, less the second waited
    // All 180 seconds are now used, so the next countdown step must close the window.
    factories.curSkinSaveTime = 180;
    Seconds(1.1);
    EXPECT_FALSE(IsOpen("ConveyorWindow"));

    // An offer that is no longer the one on offer is not shown at 03:00.
    factories.ShowConveyorSkin();
    int offered = factories.curSaveSkinID;
    ASSERT_TRUE(IsOpen("ConveyorWindow"));
    factories.curSaveSkinID = 0;
    // Zero time used would read as a full 03:00, so the window has to notice the missing offer by
    // its ID and not by the clock.
    factories.curSkinSaveTime = 0;
    Seconds(1.1);
    EXPECT_FALSE(IsOpen("ConveyorWindow"));

    // A completed video takes the skin for the current factory and ends the offer.
    factories.curSaveSkinID = offered;
    ConveyorWindow::OpenWindow(offered, false);
    // Videos are not held in this test, so the answer arrives during the press and the results can
    // be checked at once.
    w.btnReplace->Press();
    EXPECT_EQ(Factory().ConveyorSkinID(), offered);
    EXPECT_EQ(factories.curSaveSkinID, 0);
    EXPECT_FALSE(IsOpen("ConveyorWindow"));
}

class NewChickenWindowTest : public PopupFixture {
protected:
    NewChickenWindow& Window() { return *NewChickenWindow::Instance(); }
    // at() throws for a type that has no view, so a missing entry fails the test instead of adding
    // a null one to the map.
    TavoUIObject3D* View(AnimalType type) { return Window().uiObjDic.at(type); }
};

// Covers opening with a floor, with the conversion flag, with no floor, and with a model name
// given directly. The same window is reused, so the checks also show that the lock line and floor
// of one reveal do not leak into the next. For a product ID the model name joins type and number:
// Cow and 4 give Cow_4.
TEST_F(NewChickenWindowTest, TheFourWaysInAndTheirFollowUps) {
    OpenMainScreen(10);
    std::vector<std::string> done;
    FloorInfo* floor = Factory().floorList[0];
    Watch(SendType::ShowFlyCoin);

    NewChickenWindow::ShowWindow(AnimalType::Cow, 4, floor, [&] { done.push_back("floor"); });
    EXPECT_TRUE(View(AnimalType::Cow)->gameObject()->activeSelf());
    EXPECT_FALSE(View(AnimalType::Chicken)->gameObject()->activeSelf());
    EXPECT_EQ(View(AnimalType::Cow)->modelName(), "Cow_4");
    EXPECT_EQ(Window().floorID, floor->FloorID());
    EXPECT_FALSE(Shown(Window().txtLock) || Shown(Window().txtReward));
    Window().btnOK->Press();
    EXPECT_EQ(done, std::vector<std::string>{"floor"});
    EXPECT_TRUE(messages.empty());  // the reward line was never revealed

    NewChickenWindow::ShowWindow(AnimalType::Sheep, 3, true, [&] { done.push_back("skin"); });
    EXPECT_TRUE(Shown(Window().txtLock));
    EXPECT_EQ(Text(Window().txtLock),
              "The specified factory has no available production line, has been converted to cash 3K");
    // The floor from the first reveal must be cleared, or this one would still point at it.
    EXPECT_EQ(Window().floorInfo, nullptr);
    Window().btnOK->Press();

    NewChickenWindow::ShowWindow(AnimalType::Duck, 2, static_cast<FloorInfo*>(nullptr), nullptr);
    EXPECT_EQ(View(AnimalType::Duck)->modelName(), "Duck_2");
    EXPECT_FALSE(Shown(Window().txtLock));
    Window().btnOK->Press();  // no follow-up: closes all the same
    EXPECT_FALSE(IsOpen("NewChickenWindow"));

    NewChickenWindow::ShowWindow(AnimalType::Chicken, "ChickenGold_01", [&] { done.push_back("gold"); });
    EXPECT_EQ(View(AnimalType::Chicken)->modelName(), "ChickenGold_01");
    EXPECT_EQ(Window().floorInfo, nullptr);
    Window().btnOK->Press();
    EXPECT_EQ(done, (std::vector<std::string>{"floor", "skin", "gold"}));
    EXPECT_TRUE(messages.empty());

    // Product id 0 keeps the type's previous model.
    NewChickenWindow::ShowWindow(AnimalType::Duck, 0, static_cast<FloorInfo*>(nullptr), nullptr);
    // The name dates from the earlier duck reveal, although a chicken was shown in between, so the
    // views keep their models separately.
    EXPECT_EQ(View(AnimalType::Duck)->modelName(), "Duck_2");
}

// The second request arrives while the cow is on show and must replace neither its model nor its
// follow-up. Pressing OK runs the first follow-up alone; after a frame the chicken appears, and
// its own press adds the 2.
TEST_F(NewChickenWindowTest, ARevealOnShowKeepsItsFollowUpAndTheNextWaits) {
    OpenMainScreen(10);
    std::vector<int> done;
    NewChickenWindow::ShowWindow(AnimalType::Cow, 4, static_cast<FloorInfo*>(nullptr), [&] { done.push_back(1); });
    NewChickenWindow::ShowWindow(AnimalType::Chicken, "ChickenGold_02", [&] { done.push_back(2); });
    EXPECT_EQ(View(AnimalType::Cow)->modelName(), "Cow_4");
    Window().btnOK->Press();
    EXPECT_EQ(done, std::vector<int>{1});
    Frames(1);
    ASSERT_TRUE(IsOpen("NewChickenWindow"));
    EXPECT_EQ(View(AnimalType::Chicken)->modelName(), "ChickenGold_02");
    Window().btnOK->Press();
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
}

class WorldWindowsTest : public PopupFixture {};

// The greeting is spent even when its feature flag is off: the window stays closed, yet
// showWorldTip is cleared. The flag therefore has to be set again before the second half, where a
// further call after OK opens nothing.
TEST_F(WorldWindowsTest, GreetingIsUsedUpOnceAndNamesTheProduct) {
    OpenMainScreen();
    WorldInfo* world = WorldMgr::Instance().GetInfo(WorldMgr::Instance().CurWorldID());
    ASSERT_TRUE(world);
    world->showWorldTip = true;
    JsonMgr::Instance().jsonInfo.new_world_tip_enable = false;
    WorldTipWindow::OpenWindow();
    EXPECT_FALSE(IsOpen("WorldTipWindow"));
    EXPECT_FALSE(world->showWorldTip);

    JsonMgr::Instance().jsonInfo.new_world_tip_enable = true;
    world->showWorldTip = true;
    WorldTipWindow::OpenWindow();
    ASSERT_TRUE(IsOpen("WorldTipWindow"));
    EXPECT_EQ(Text(WorldTipWindow::Instance()->txtDesc), "You just unlocked the Chicken farm. Egg can sell for money.");
    WorldTipWindow::Instance()->btnOK->Press();
    WorldTipWindow::OpenWindow();
    EXPECT_FALSE(IsOpen("WorldTipWindow"));
}

TEST_F(WorldWindowsTest, PortalBuysThenEnters) {
    OpenMainScreen();
    NewWorldWindow::OpenWindow(101);
    NewWorldWindow& w = *NewWorldWindow::Instance();
    WorldInfo* next = w.nextWorldInfo;
    ASSERT_TRUE(next && !next->WorldUnlock());
    // Adding the negative of the balance brings the wallet to 0, so the portal cannot be paid for,
    // whatever the game started with.
    CurrencyMgr::Instance().AddCoin(-CurrencyMgr::Instance().m_gold);
    Send::SendMsg(SendType::GoldChange);
    EXPECT_TRUE(w.imgUnlockUnactive->activeSelf());
    EXPECT_FALSE(Shown(w.btnEnter));
    EXPECT_EQ(Text(w.txtDesc), "ENTER\nNEXT FARM");
    // Pressing while the cover is up must have no effect, so the handler has to check the price
    // itself.
    w.btnUnlock->Press();
    EXPECT_FALSE(next->WorldUnlock());

    // Exactly the price is added to an empty wallet, so this also checks that having just enough
    // is enough.
    CurrencyMgr::Instance().AddCoin(next->GetCost());
    EXPECT_FALSE(w.imgUnlockUnactive->activeSelf());  // gold earned uncovers it
    w.btnUnlock->Press();
    EXPECT_TRUE(next->WorldUnlock());
    // Buying does not enter the world: it swaps the unlock button for the enter button, and the
    // current world changes on the second press.
    EXPECT_TRUE(Shown(w.btnEnter) && !Shown(w.btnUnlock));
    w.btnEnter->Press();
    EXPECT_EQ(WorldMgr::Instance().CurWorldID(), 101);
    EXPECT_FALSE(IsOpen("NewWorldWindow"));
}

class WindowControlsTest : public PopupFixture {};

// A lookup that finds nothing returns null and logs once, with the root's name and the full path.
// Callers can pass that null on to Show, which has to accept it.
TEST_F(WindowControlsTest, AMissingChildIsAnErrorLineNamingIt) {
    eng::LogCapture log;
    auto* root = eng::GameObject::Create("Win_Broken");
    WindowControls c(root);
    EXPECT_EQ(c.Get<eng::Text>("Root/BG/txtNothing"), nullptr);
    EXPECT_EQ(log.Count("Win_Broken: child Root/BG/txtNothing is missing"), 1);
    WindowControls::Show(static_cast<eng::Component*>(nullptr), true);  // a missing control is skipped
}

}  // namespace

namespace {

class SettingWindowTest : public PopupFixture {};

TEST_F(SettingWindowTest, SwitchesFlipTheSettingsAndLanguageOpensThePicker) {
    OpenMainScreen();
    // The picker is not part of the pop-up fixture, so it is registered here before the language
    // button opens it.
    WindowMgr::RegisterWindow<LanguageWindow>();
    Top().btnSetting->Press();
    ASSERT_TRUE(IsOpen("SettingWindow"));
    SettingWindow& w = *SettingWindow::Instance();
    // The starting values are kept so that the test checks for a flip and does not depend on how
    // the settings begin.
    bool music = SettingsMgr::Instance().OpenMusic(), vibrate = SettingsMgr::Instance().OpenVibrate();
    w.btnMusic->Press();
    w.btnVibration->Press();
    EXPECT_NE(SettingsMgr::Instance().OpenMusic(), music);
    EXPECT_NE(SettingsMgr::Instance().OpenVibrate(), vibrate);
    // Two presses must cancel out, so the check for true below also expects sound to be on at the
    // start.
    w.btnSound->Press();
    w.btnSound->Press();
    EXPECT_TRUE(SettingsMgr::Instance().OpenSound());
    w.btnLanguage->Press();
    // The picker replaces the settings window instead of opening on top of it.
    EXPECT_FALSE(IsOpen("SettingWindow"));
    EXPECT_TRUE(IsOpen("LanguageWindow"));
}

}  // namespace
