/*
 * Drives the farm's main overlay: its buttons, their hints and dots, and the two collection book
 * panels. OnPreOpen brings every element up to date, after which bus messages keep them current: a
 * diamond change refreshes the farmer count and the egg shot dot, a coin change the golden egg
 * dot. Update additionally polls the golden egg dot. First visits to the two minigame entries
 * start delayed introductions. The window passes its own InitCtrl, open and message calls on to
 * the panels, so InitMsg and ClearMsg must stay mirror images.
 */
#include "farm/windows/FarmWindow.h"

#include "economy/scene/SceneWidgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "farm/FarmInfo.h"
#include "farm/FarmMgr.h"
#include "farm/book/FarmBookPanel.h"
#include "farm/book/FarmBookShowPanel.h"
#include "farm/scene/FarmCtrl.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "framework/util/Util.h"
#include "engine/runtime/Runtime.h"
#include "mainui/NewChickenWindow.h"
#include "minigames/eggshot/EggShotMgr.h"
#include "minigames/eggshot/FarmEggShotTipWindow.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"
#include "platform/ads/TavoAdMgr.h"

void FarmWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    btnFarmer = Util::GetChildControl<eng::Button>(root, "Root/btnFarmer");
    farmerTip = root->Find("Root/btnFarmer/tip");
    txtFarmerTip = Util::GetChildControl<eng::Text>(root, "Root/btnFarmer/tip/Text");
    if (farmerTip) farmerTip->SetActive(false);
    btnTip = Util::GetChildControl<eng::Button>(root, "Root/btnTip");
    btnGoldenEgg = root->Find("Root/layout/BtnFarmGoldenEgg");
    goldenEggHint = root->Find("Root/layout/BtnFarmGoldenEgg/Click");
    goldenEggTip = root->Find("Root/layout/BtnFarmGoldenEgg/tip");
    btnEggShoot = root->Find("Root/layout/BtnFarmEggShoot");
    eggShootHint = root->Find("Root/layout/BtnFarmEggShoot/Click");
    eggShootTip = root->Find("Root/layout/BtnFarmEggShoot/tip");
    // The panels are components added to existing nodes on demand. If a node is absent its pointer
    // stays null, which is why later calls check it.
    if (eng::GameObject* book = root->Find("Root/FarmBook/bookBg")) {
        bookPanel = book->GetOrAddComponent<FarmBookPanel>();
        bookPanel->InitCtrl();
    }
    if (eng::GameObject* show = root->Find("Root/animalShow")) {
        showPanel = show->GetOrAddComponent<FarmBookShowPanel>();
        showPanel->InitCtrl();
    }
}

void FarmWindow::OnOpen() {
    if (bookPanel) bookPanel->OnOpen();
    if (showPanel) showPanel->OnOpen();
}

void FarmWindow::ShowAnimal(AnimalType type, int animalID) {
    if (showPanel) showPanel->Show(type, animalID);
}

void FarmWindow::OnPreOpen() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    // Without a farm the task button is hidden, the same as for a farm with no task.
    RefreshTask(farm && farm->hasTask);
    RefreshFarmerTip();
    RefreshGoldEgg();
    RefreshEggShotBtn();
    RefreshEggShotTip();
    if (bookPanel) bookPanel->OnPreOpen();
    if (showPanel) showPanel->OnPreOpen();
}

void FarmWindow::RefreshEggShotBtn() {
    EggShotMgr& eggShot = EggShotMgr::Instance();
    if (btnEggShoot) btnEggShoot->SetActive(eggShot.canShowBtn);
    // The level stays below 0 until the intro's callback sets it to 0, so this marks a player who
    // has not been through the intro.
    bool first = eggShot.canShowBtn && eggShot.Lv() < 0;
    if (eggShootHint) eggShootHint->SetActive(first);
    if (!first) return;
    // The first visit shows the intro; closing it opens the ladder at level 1.
    TimeDelayCtrl::Instance().AddDelay(1.5f, [] { ShowEggShotIntro(); });
}

void FarmWindow::ShowEggShotIntro() {
    // The level is checked again because time has passed since the timer was set: reopening the
    // window can queue a second timer, and the first may already have finished the intro.
    if (EggShotMgr::Instance().Lv() >= 0) return;
    // A pop-up already showing, such as a new animal's reveal, keeps the intro waiting.
    if (WindowMgr::Instance().IsPopUpOpen()) {
        // Retries every half second until no pop-up is open, passing through the level check each
        // time.
        TimeDelayCtrl::Instance().AddDelay(0.5f, [] { ShowEggShotIntro(); });
        return;
    }
    FarmEggShotTipWindow::ShowWindow([] {
        EggShotMgr::Instance().SetLv(0);
        // The window is looked up when the callback runs instead of being captured, since it may
        // no longer exist by then. The hint stays on until the entry is clicked.
        FarmWindow* window = FarmWindow::Instance();
        if (window && window->eggShootHint) window->eggShootHint->SetActive(true);
        TavoAdMgr::Instance().TrackEvent("EggShotLvComplete:" + std::to_string(EggShotMgr::Instance().Lv()));
    });
}

void FarmWindow::RefreshEggShotTip() {
    if (eggShootTip) eggShootTip->SetActive(EggShotMgr::Instance().CanBattle());
}

void FarmWindow::RefreshGoldEgg() {
    GoldEggFactoryMgr& goldEgg = GoldEggFactoryMgr::Instance();
    if (btnGoldenEgg) btnGoldenEgg->SetActive(goldEgg.canShowBtn);
    // No recorded time, meaning 0 or less, counts as never started.
    bool first = goldEgg.canShowBtn && goldEgg.LastTime() <= 0;
    if (goldenEggHint) goldenEggHint->SetActive(first);
    RefreshGoldEggTip();
    if (!first) return;
    // The first visit reveals the golden chicken; its OK starts the factory.
    TimeDelayCtrl::Instance().AddDelay(1.5f, [] {
        NewChickenWindow::ShowWindow(AnimalType::Chicken, "ChickenGold_01", [] { GoldEggFactoryMgr::Instance().Activate(); });
    });
}

void FarmWindow::RefreshGoldEggTip() {
    if (goldenEggTip) goldenEggTip->SetActive(GoldEggFactoryMgr::Instance().CanShowTip());
}

void FarmWindow::Update() {
    // Polling is needed only while the dot is hidden, to notice when it becomes due. Once it
    // shows, the coin change message is what refreshes it.
    if (!goldenEggTip || goldenEggTip->activeSelf()) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < refreshTime) return;
    // The timer restarts from 0 and drops the excess: with refreshTime at 1 and frames of 0.4
    // seconds, the third frame reaches 1.2 and triggers the check.
    curTime = 0;
    RefreshGoldEggTip();
}

void FarmWindow::OnGoldEggClick() {
    SoundMgr::Instance().PlaySound("click");
    GoldEggFactoryMgr::Instance().StartGame(true);
}

void FarmWindow::OnEggShotClick() {
    SoundMgr::Instance().PlaySound("click");
    EggShotMgr::Instance().StartGame(true);
    if (eggShootHint) eggShootHint->SetActive(false);
}

void FarmWindow::RefreshTask(bool hasTask) {
    if (btnTip) btnTip->gameObject()->SetActive(hasTask);
}

void FarmWindow::RefreshFarmerTip() {
    FarmInfo* farm = FarmMgr::Instance().GetFramInfo(1);
    // A missing farm counts as 0 possible upgrades, which hides the tip.
    int n = farm ? farm->CanUpgradeCount() : 0;
    if (farmerTip) farmerTip->SetActive(n > 0);
    SceneWidgets::SetPlain(txtFarmerTip, std::to_string(n));
}

void FarmWindow::InitMsg() {
    Util::AddListener(btnFarmer, [] {
        SoundMgr::Instance().PlaySound("click");
        WindowMgr::Instance().OpenWindow("FarmerUpgradeWindow");
    }, true);
    Util::AddListener(btnTip, [] {
        SoundMgr::Instance().PlaySound("click");
        FarmCtrl::Instance().OpenTaskWindow();
    }, true);
    // The minigame entries are kept as game objects so they can be shown and hidden, so the button
    // has to be fetched from each, here and again in ClearMsg.
    if (btnGoldenEgg) Util::AddListener(btnGoldenEgg->GetComponent<eng::Button>(), [this] { OnGoldEggClick(); }, true);
    if (btnEggShoot) Util::AddListener(btnEggShoot->GetComponent<eng::Button>(), [this] { OnEggShotClick(); }, true);
    // Handlers compare equal by object and method, so ClearMsg can remove these by building the
    // same Of expression. They hold a raw pointer to this window and must be unregistered before
    // it is destroyed.
    Send::RegisterMsg(SendType::GEFCoinChange, BroadcastCallBack::Of<&FarmWindow::OnGoldEggCoinChange>(this));
    Send::RegisterMsg(SendType::FarmTaskRefresh, BroadcastCallBack::Of<&FarmWindow::OnTaskRefresh>(this));
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmWindow::OnDiamondChange>(this));
    Send::RegisterMsg(SendType::FarmAIUpgrade, BroadcastCallBack::Of<&FarmWindow::OnFarmerChange>(this));
    if (bookPanel) bookPanel->InitMsg();
    if (showPanel) showPanel->InitMsg();
}

void FarmWindow::ClearMsg() {
    Util::RemoveListener(btnFarmer);
    Util::RemoveListener(btnTip);
    if (btnGoldenEgg) Util::RemoveListener(btnGoldenEgg->GetComponent<eng::Button>());
    if (btnEggShoot) Util::RemoveListener(btnEggShoot->GetComponent<eng::Button>());
    Send::UnregisterMsg(SendType::GEFCoinChange, BroadcastCallBack::Of<&FarmWindow::OnGoldEggCoinChange>(this));
    Send::UnregisterMsg(SendType::FarmTaskRefresh, BroadcastCallBack::Of<&FarmWindow::OnTaskRefresh>(this));
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&FarmWindow::OnDiamondChange>(this));
    Send::UnregisterMsg(SendType::FarmAIUpgrade, BroadcastCallBack::Of<&FarmWindow::OnFarmerChange>(this));
    if (bookPanel) bookPanel->ClearMsg();
    if (showPanel) showPanel->ClearMsg();
}

void FarmWindow::OnTaskRefresh(const Payload& payload) {
    bool hasTask = false;
    // The button changes only if the first payload value could be read as a bool; otherwise it
    // keeps its state.
    if (ReadPayload(payload, 0, hasTask, "FarmTaskRefresh")) RefreshTask(hasTask);
}
