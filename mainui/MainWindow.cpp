/*
 * Keeps the buttons, badges, timers and guide finger of the main screen in step with the game's
 * managers. InitCtrl looks up the controls, InitMsg ties clicks and broadcast messages to
 * handlers, and OnPreOpen runs the whole set of Refresh methods once. After that a message reruns
 * just the Refresh methods it concerns, which read the managers afresh instead of trusting values
 * kept here. Update covers what no message announces: countdowns, the camera position and the
 * touch mask's timeout. ClearMsg must undo what InitMsg did, since the bound callbacks hold this
 * window's pointer.
 */
#include "mainui/MainWindow.h"

#include "live/season/SeasonMgr.h"

#include "match3/eggmatch/EggMatchCtrl.h"

#include "economy/BoostMgr.h"
#include "economy/CEOMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryMgr.h"
#include "economy/FeaturesLimitMgr.h"
#include "economy/WorldMgr.h"
#include "economy/scene/FactoryCtrl.h"
#include "engine/core/Culture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "farm/FarmMgr.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/flags/JsonMgr.h"
#include "framework/fx/FlyRewardProxy.h"
#include "framework/refdata/RefWorld.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "framework/views/BtnTimeProxy.h"
#include "economy/AchievementMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/MissionMgr.h"
#include "economy/UpgradeMgr.h"
#include "mainui/ConveyorWindow.h"
#include "live/spin/SpinMgr.h"
#include "mainui/MsgTipWindow.h"
#include "framework/bus/PayloadRead.h"
#include "mainui/ShopWindow.h"
#include "mainui/TimeProgressPanel.h"
#include "mainui/TipPanel.h"
#include "mainui/TopDataWindow.h"
#include "minigames/cowboy/CowboyMgr.h"
#include "minigames/merge/MergeGameMgr.h"
#include "minigames/parkour/ParkourGameCtrl.h"
#include "platform/PlatformManager.h"
#include "platform/ads/TavoAdMgr.h"

namespace {

// Passes null through, so a control that was not found can go straight into SetShown, which
// ignores null.
eng::GameObject* Go(eng::Component* component) { return component ? component->gameObject() : nullptr; }

// Shows or hides an object only when that changes it; returns whether it changed.
bool SetShown(eng::GameObject* object, bool show) {
    // The changed/unchanged result matters to RefreshFeatures, which starts a guide on it; a null
    // object counts as unchanged.
    if (!object || object->activeSelf() == show) return false;
    object->SetActive(show);
    return true;
}

// Looks at the object's own flag and not at its parents, so a button under a hidden panel can
// still count as shown.
bool IsShown(eng::Component* component) { return component && component->gameObject()->activeSelf(); }

// Decides both the lock picture in RefreshFeatures and what OnUpgradeClick opens, so the two
// cannot disagree.
bool ResearchOpen() { return UpgradeMgr::IsNewFeatureEnable(); }
bool ManagerCardsOpen() { return ManagerCardMgr::IsNewFeatureEnable(); }

// Shortest number text: 3 for 3, 1.5 for 1.5.
std::string ShortNumber(double value) {
    std::string text = eng::culture::FormatFloat(static_cast<float>(value));
    return text;
}

}  // namespace

// Must run before the other methods, as they work on the pointers found here. The paths have to
// match the window's object tree; most later uses check for null, so a renamed node tends to leave
// its control idle without any message.
void MainWindow::InitCtrl() {
    eng::GameObject* root = gameObject();
    auto button = [root](const char* path) { return Util::GetChildControl<eng::Button>(root, path); };
    auto text = [root](const char* path) { return Util::GetChildControl<eng::Text>(root, path); };
    rootPanel = root->Find("Root");
    topPanel = root->Find("Root/Top");
    btnNext = button("Root/btnNext");
    btnPre = button("Root/btnPre");
    btnNextPortal = button("Root/btnNextPortal");
    btnPrePortal = button("Root/btnPrePortal");
    nextTip = root->Find("Root/btnNextPortal/nextTip");
    btnNewFloor = button("Root/Top/btnNewFloor");
    txtNewFloor = text("Root/Top/btnNewFloor/txtNewFloor");
    buttomButtonsParent = root->Find("Root/BG/Buttons");
    btnShop = button("Root/BG/Buttons/btnShop");
    shopTip = root->Find("Root/BG/Buttons/btnShop/shopTip");
    btnMission = button("Root/BG/Buttons/BtnTask");
    missionTip = root->Find("Root/BG/Buttons/BtnTask/missionTip");
    txtMissionTip = text("Root/BG/Buttons/BtnTask/missionTip/txtMissionTip");
    btnCollect = button("Root/BG/Buttons/btnCollect");
    txtCoin = text("Root/BG/Buttons/btnCollect/txtCoin");
    psCollect = root->Find("Root/BG/Buttons/btnCollect/FX_box_ui");
    btnUpgrade = button("Root/BG/Buttons/btnUpgrade");
    upgradeTip = root->Find("Root/BG/Buttons/btnUpgrade/upgradeTip");
    upgradeLockTr = root->Find("Root/BG/Buttons/btnUpgrade/upgradeLockTr");
    btnAchievement = button("Root/BG/Buttons/btnAchievement");
    achTip = root->Find("Root/BG/Buttons/btnAchievement/achTip");
    txtAchTip = text("Root/BG/Buttons/btnAchievement/achTip/txtAchTip");
    achievementLockTr = root->Find("Root/BG/Buttons/btnAchievement/achievementLockTr");
    btnSpin = button("Root/Top/Right/btnSpin");
    btnMultiple = button("Root/Top/Right/btnMultiple");
    txtMultiple = text("Root/Top/Right/btnMultiple/txtMultiple");
    btnMerge = button("Root/Top/Right/btnMerge");
    txtMerge = text("Root/Top/Right/btnMerge/txtMerge");
    btnCowboy = button("Root/Top/Right/BtnLasso");
    if (eng::GameObject* label = root->Find("Root/Top/Right/BtnLasso/txtTime")) {
        cowboyTime = label->GetOrAddComponent<BtnTimeProxy>();
        // The proxy asks this function for the time left. Negative values become 0 and fractions
        // are cut, so 59.9 gives 59 seconds. It captures nothing, so it does not depend on this
        // window's lifetime.
        cowboyTime->Init([] {
            double left = CowboyMgr::Instance().GetLimitTime(false);
            return std::chrono::seconds(static_cast<int64_t>(left > 0 ? left : 0));
        }, ShowTimeType::Hour);
    }
    managerCardTr = root->Find("Root/Top/Right/managerCardTr");
    btnManagerCard = button("Root/Top/Right/managerCardTr/btnManagerCard");
    btnSeason = button("Root/Top/Left/btnSeason");
    seasonTipTr = root->Find("Root/Top/Left/btnSeason/seasonTipTr");
    txtSeasonTip = text("Root/Top/Left/btnSeason/seasonTipTr/txtSeasonTip");
    btnFarmBuild = button("Root/Top/Left/btnFarmBuild");
    farmBuildTip = root->Find("Root/Top/Left/btnFarmBuild/UpgradeTip");
    btnConveyor = button("Root/Top/Left/btnConveyor");
    imgConveyor = Util::GetChildControl<eng::Image>(root, "Root/Top/Left/btnConveyor/imgConveyor");
    txtConveyorTime = text("Root/Top/Left/btnConveyor/txtConveyorTime");
    btnParkour = button("Root/Top/Left/btnParkour");
    btnMatch = button("Root/Top/Left/BtnMatch3");
    if (eng::GameObject* panel = root->Find("Root/Top/LeftPanel/TimeProgress")) {
        timePanel = panel->GetOrAddComponent<TimeProgressPanel>();
        timePanel->InitCtrl();
    }
    if (eng::GameObject* panel = root->Find("Root/Top/LeftPanel/Tip")) {
        tipPanel = panel->GetOrAddComponent<TipPanel>();
        tipPanel->InitCtrl();
    }
    if (eng::GameObject* fly = root->Find("Root/FlyReward")) {
        flyReward = fly->GetOrAddComponent<FlyRewardProxy>();
        flyReward->Init();
    }
    guideFinger = root->Find("Root/BG/Click");
    bottomTr = Util::GetChildControl<eng::RectTransform>(root, "Root/BG");
    touchMaskTr = root->Find("mask");
    // The resting position is saved before any banner offset is applied. RefreshBottomPos adds to
    // this saved value, so it has to be the bare one.
    if (bottomTr) bottomPos = bottomTr->anchoredPosition();
    // Start hidden until the Refresh methods have real state, so no arrow or portal is visible
    // before RefreshNavigation has decided on it.
    for (eng::Component* hidden : std::initializer_list<eng::Component*>{btnNext, btnPre, btnNextPortal, btnPrePortal}) {
        SetShown(Go(hidden), false);
    }
    for (eng::GameObject* hidden : {nextTip, upgradeTip, upgradeLockTr, achTip, achievementLockTr, managerCardTr,
                                    seasonTipTr, Go(btnConveyor), guideFinger}) {
        SetShown(hidden, false);
    }
}

// The order matters. HideGuide comes first because RefreshFeatures may put the finger up again,
// and would have it removed if the calls were swapped. CheckFirstIncome sets some buttons from
// flags alone, so RefreshFeatures follows to apply the feature gates. RefreshBadges comes after
// that, as the season badge depends on whether its button is visible.
void MainWindow::OnPreOpen() {
    HideGuide();
    SetShown(touchMaskTr, false);
    if (timePanel) timePanel->OnPreOpen();
    if (tipPanel) tipPanel->OnPreOpen();
    CheckFirstIncome();
    RefreshNavigation();
    RefreshNewFloor();
    RefreshCoin();
    RefreshMultiple();
    RefreshNextTip();
    RefreshFeatures();
    RefreshMergeBtn();
    RefreshCowboyBtn();
    RefreshParkourGameEnter();
    RefreshBottomPos();
    SetShown(shopTip, false);
    RefreshMatch();
    RefreshBadges();
}

// The mission number is written even at zero; the badge is hidden then, so the 0 is not seen.
void MainWindow::RefreshBadges() {
    int missions = MissionMgr::Instance().completeCount;
    SetShown(missionTip, missions > 0);
    if (txtMissionTip) txtMissionTip->SetText(std::to_string(missions));
    RefreshFarmTip();
    RefreshSeasonTip();
    RefreshAchievementTip();
}

void MainWindow::RefreshFarmTip() {
    // With the flag off the tip is left as it is, and neither manager is asked.
    if (!JsonMgr::Instance().jsonInfo.farm_build_enable) return;
    SetShown(farmBuildTip, CEOMgr::Instance().CanUnlockOrUpgrade() || FarmMgr::Instance().CanUnlockOrUpgrade());
}

void MainWindow::RefreshAchievementTip() {
    if (!JsonMgr::Instance().jsonInfo.achievement_enable) return;
    int goals = AchievementMgr::Instance().GetCanCompleteCount();
    SetShown(achTip, goals > 0);
    if (txtAchTip) txtAchTip->SetText(std::to_string(goals));
}

// Counts kinds of waiting things, not single rewards, so the badge runs from 0 to 3: a reward to
// collect and a finished weekly challenge, with the ordinary challenge still open, give 1 + 0 + 1
// = 2. It does nothing while the season button is hidden, so RefreshFeatures has to settle that
// button first.
void MainWindow::RefreshSeasonTip() {
    if (!btnSeason || !Go(btnSeason)->activeSelf()) return;
    const SeasonMgr& season = SeasonMgr::Instance();
    int count = (season.CheckCanCollectReward() ? 1 : 0) + (season.CheckChallengeComplete() ? 1 : 0) +
                (season.CheckWeeklyChallengeComplete() ? 1 : 0);
    SetShown(seasonTipTr, count > 0);
    if (txtSeasonTip) txtSeasonTip->SetText(std::to_string(count));
}

void MainWindow::OnOpen() {
    if (timePanel) timePanel->OnOpen();
    if (tipPanel) tipPanel->OnOpen();
}

void MainWindow::OnMatchClick() {
    SoundMgr::Instance().PlaySound("click");
    // Cleared before StartMatch, so the amount from an earlier match is not still there when the
    // new one begins.
    EggMatchCtrl::Instance().gainGold = 0;
    EggMatchCtrl::Instance().StartMatch(true);
}

void MainWindow::RefreshMatch() { SetShown(Go(btnMatch), EggMatchCtrl::Instance().MatchChance() > 0); }

void MainWindow::OnEggMatchChanceChange(const Payload&) { RefreshMatch(); }

// Each registration here needs its counterpart in ClearMsg with the same message and the same
// handler; one added in only one place leaves a callback to this window behind or removes
// something never registered. RebornMsg shares the handler of TotalBoostMulChange, since both end
// in RefreshMultiple.
void MainWindow::InitMsg() {
    if (timePanel) timePanel->InitMsg();
    if (tipPanel) tipPanel->InitMsg();
    BindButtons(true);
    Send::RegisterMsg(SendType::MGShowBtn, BroadcastCallBack::Of<&MainWindow::OnMergeShowBtn>(this));
    Send::RegisterMsg(SendType::CBShowBtn, BroadcastCallBack::Of<&MainWindow::OnCowboyShowBtn>(this));
    Send::RegisterMsg(SendType::ShowPGEnter, BroadcastCallBack::Of<&MainWindow::OnShowPGEnter>(this));
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&MainWindow::OnFloorUnlock>(this));
    Send::RegisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&MainWindow::OnFactoryChange>(this));
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&MainWindow::OnGoldChange>(this));
    Send::RegisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&MainWindow::OnDiamondChange>(this));
    Send::RegisterMsg(SendType::FactoryCoinChange, BroadcastCallBack::Of<&MainWindow::OnFactoryCoinChange>(this));
    Send::RegisterMsg(SendType::TotalBoostMulChange, BroadcastCallBack::Of<&MainWindow::OnTotalBoostMulChange>(this));
    Send::RegisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&MainWindow::OnShowFarm>(this));
    Send::RegisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&MainWindow::OnTotalBoostMulChange>(this));
    Send::RegisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&MainWindow::OnWorldChange>(this));
    Send::RegisterMsg(SendType::FeaturesRefresh, BroadcastCallBack::Of<&MainWindow::OnFeaturesRefresh>(this));
    Send::RegisterMsg(SendType::NextWorldTip, BroadcastCallBack::Of<&MainWindow::OnNextWorldTip>(this));
    Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&MainWindow::OnBannerShow>(this));
    Send::RegisterMsg(SendType::ShowConveyorBtn, BroadcastCallBack::Of<&MainWindow::OnShowConveyorBtn>(this));
    Send::RegisterMsg(SendType::ShowTouchMask, BroadcastCallBack::Of<&MainWindow::OnShowTouchMask>(this));
    Send::RegisterMsg(SendType::EggMatchChanceChange, BroadcastCallBack::Of<&MainWindow::OnEggMatchChanceChange>(this));
    // These messages share one handler, and the same list is repeated in ClearMsg; change both
    // together.
    for (SendType badge : {SendType::MissionTip, SendType::AchievementCanComplete, SendType::AchievementProfitChange,
                           SendType::SeasonRewardCollect, SendType::SeasonChallengeStateChange}) {
        Send::RegisterMsg(badge, BroadcastCallBack::Of<&MainWindow::OnBadgeChange>(this));
    }
}

// Mirrors InitMsg entry by entry, the two panels included. The callbacks are built anew from
// method and object, so both must be the same as at registration.
void MainWindow::ClearMsg() {
    if (timePanel) timePanel->ClearMsg();
    if (tipPanel) tipPanel->ClearMsg();
    BindButtons(false);
    Send::UnregisterMsg(SendType::MGShowBtn, BroadcastCallBack::Of<&MainWindow::OnMergeShowBtn>(this));
    Send::UnregisterMsg(SendType::CBShowBtn, BroadcastCallBack::Of<&MainWindow::OnCowboyShowBtn>(this));
    Send::UnregisterMsg(SendType::ShowPGEnter, BroadcastCallBack::Of<&MainWindow::OnShowPGEnter>(this));
    Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&MainWindow::OnFloorUnlock>(this));
    Send::UnregisterMsg(SendType::FactoryChange, BroadcastCallBack::Of<&MainWindow::OnFactoryChange>(this));
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Of<&MainWindow::OnGoldChange>(this));
    Send::UnregisterMsg(SendType::DiamondChange, BroadcastCallBack::Of<&MainWindow::OnDiamondChange>(this));
    Send::UnregisterMsg(SendType::FactoryCoinChange, BroadcastCallBack::Of<&MainWindow::OnFactoryCoinChange>(this));
    Send::UnregisterMsg(SendType::TotalBoostMulChange, BroadcastCallBack::Of<&MainWindow::OnTotalBoostMulChange>(this));
    Send::UnregisterMsg(SendType::ShowFarm, BroadcastCallBack::Of<&MainWindow::OnShowFarm>(this));
    Send::UnregisterMsg(SendType::RebornMsg, BroadcastCallBack::Of<&MainWindow::OnTotalBoostMulChange>(this));
    Send::UnregisterMsg(SendType::WorldChange, BroadcastCallBack::Of<&MainWindow::OnWorldChange>(this));
    Send::UnregisterMsg(SendType::FeaturesRefresh, BroadcastCallBack::Of<&MainWindow::OnFeaturesRefresh>(this));
    Send::UnregisterMsg(SendType::NextWorldTip, BroadcastCallBack::Of<&MainWindow::OnNextWorldTip>(this));
    Send::UnregisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&MainWindow::OnBannerShow>(this));
    Send::UnregisterMsg(SendType::ShowConveyorBtn, BroadcastCallBack::Of<&MainWindow::OnShowConveyorBtn>(this));
    Send::UnregisterMsg(SendType::ShowTouchMask, BroadcastCallBack::Of<&MainWindow::OnShowTouchMask>(this));
    Send::UnregisterMsg(SendType::EggMatchChanceChange, BroadcastCallBack::Of<&MainWindow::OnEggMatchChanceChange>(this));
    for (SendType badge : {SendType::MissionTip, SendType::AchievementCanComplete, SendType::AchievementProfitChange,
                           SendType::SeasonRewardCollect, SendType::SeasonChallengeStateChange}) {
        Send::UnregisterMsg(badge, BroadcastCallBack::Of<&MainWindow::OnBadgeChange>(this));
    }
}

// Binds or unbinds the click handlers in one place. A button in the table is covered for both
// directions by a single entry, while those handled after the loop must be named twice, once for
// removal and once for adding.
void MainWindow::BindButtons(bool bind) {
    struct Binding {
        eng::Button* button;
        void (MainWindow::*handler)();
    };
    const Binding bindings[] = {
        {btnNext, &MainWindow::OnNextClick},           {btnPre, &MainWindow::OnPreClick},
        {btnNextPortal, &MainWindow::OnNextPortalClick}, {btnPrePortal, &MainWindow::OnPrePortalClick},
        {btnNewFloor, &MainWindow::OnNewFloorClick},   {btnShop, &MainWindow::OnShopClick},
        {btnMultiple, &MainWindow::OnMultipleClick},   {btnMission, &MainWindow::OnMissionClick},
        {btnUpgrade, &MainWindow::OnUpgradeClick},     {btnAchievement, &MainWindow::OnAchievementClick},
        {btnSpin, &MainWindow::OnSpinClick},           {btnManagerCard, &MainWindow::OnManagerCardClick},
        {btnSeason, &MainWindow::OnSeasonClick},       {btnFarmBuild, &MainWindow::OnFarmBuildClick},
        {btnConveyor, &MainWindow::OnConveyorClick},
    };
    for (const Binding& b : bindings) {
        if (!bind) {
            Util::RemoveListener(b.button);
        } else {
            // Copied into a local so that the lambda owns the method pointer; capturing b by
            // reference would leave it pointing into the table, which is gone when this method
            // returns.
            auto handler = b.handler;
            Util::AddListener(b.button, [this, handler] { (this->*handler)(); }, true);
        }
    }
    if (!bind) {
        for (eng::Button* b : {btnCollect, btnMerge, btnCowboy, btnParkour, btnMatch}) Util::RemoveListener(b);
        return;
    }
    // The collect button is the one bound with false as the last argument; keep that when moving
    // it into the table, whose loop passes true for each entry.
    Util::AddListener(btnCollect, [this] { OnCollectClick(); }, false);
    Util::AddListener(btnMerge, [this] { OnMergeClick(); }, true);
    Util::AddListener(btnCowboy, [this] { OnCowboyClick(); }, true);
    Util::AddListener(btnParkour, [this] { OnParkourClick(); }, true);
    Util::AddListener(btnMatch, [this] { OnMatchClick(); }, true);
}

// Works as a latch: once income has been seen, hasIncome stays true and later calls return at
// once. Until then each call hides or shows the top panel and the bottom buttons by whether
// secondIncome is above zero, so a new player starts with a nearly bare screen.
void MainWindow::CheckFirstIncome() {
    if (hasIncome) return;
    hasIncome = FactoryMgr::Instance().secondIncome > 0;
    ShowTopPanel(hasIncome);
    SetShown(buttomButtonsParent, hasIncome);
    const JsonInfo& flags = JsonMgr::Instance().jsonInfo;
    // These follow only the configuration flags. Callers run RefreshFeatures afterwards, whose
    // feature gates then have the last word on the same buttons.
    SetShown(Go(btnFarmBuild), flags.farm_build_enable);
    SetShown(Go(btnUpgrade), flags.extra_upgrade_enable);
    SetShown(Go(btnAchievement), flags.achievement_enable);
}

// Chooses between plain arrows to a neighbouring factory and portal buttons to another world.
// GetNextID gives 0 when there is no neighbour on that side. Inside a portal view both portal
// buttons are hidden, and the arrows are the way out.
void MainWindow::RefreshNavigation() {
    FactoryMgr& factories = FactoryMgr::Instance();
    WorldMgr& worlds = WorldMgr::Instance();
    int cur = factories.m_curFactoryID;
    bool inPortal = FactoryCtrl::inPortal;
    int right = factories.GetNextID(cur, true);
    int left = factories.GetNextID(cur, false);
    // In a portal, showProtalFactoryID stands one step beyond the factory it was opened from.
    // Opened forwards from factory 5 it is 6, so 5 < 6 shows the back arrow; opened backwards from
    // 6 it is 5, so 6 > 5 shows the forward arrow. The arrow leading back is thus there even
    // without a neighbour on that side.
    SetShown(Go(btnNext), right != 0 || (inPortal && cur > showProtalFactoryID));
    SetShown(Go(btnPre), left > 0 || (inPortal && cur < showProtalFactoryID));
    const RefWorld* world = worlds.refWorld;
    // The forward portal needs the last factory of the world, with no next one and a portal ahead.
    // refWorld is tested before its fields are read, as it may be null.
    bool nextPortal = right == 0 && worlds.HasPortal(true) && world && cur == world->EndFactory;
    bool prePortal = false;
    // On a new map the forward portal is also offered at a factory that is still locked, and the
    // way back is offered from the world's first factory.
    if (worlds.newMap) {
        if (!nextPortal) {
            FactoryInfo* factory = factories.GetInfo(cur);
            nextPortal = factory && !factory->IsUnlock();
        }
        prePortal = worlds.HasPortal(false) && world && cur == world->StartFactory;
    }
    SetShown(Go(btnNextPortal), nextPortal && !inPortal);
    SetShown(Go(btnPrePortal), prePortal && !inPortal);
}

void MainWindow::ShowTopPanel(bool show) {
    // Requests are dropped, not remembered, while in a portal, so the panel stays as it was until
    // a later call, such as the one in OnFactoryChange.
    if (FactoryCtrl::inPortal) return;
    SetShown(topPanel, show);
}

// One button serves two offers: opening the next floor and raising the factory's step. The floor
// wins, because the step is looked at only when no floor can be unlocked right now. Without a
// current factory neither applies and the button is hidden.
void MainWindow::RefreshNewFloor() {
    bool stepUp = false;
    canShowNewTip = false;
    if (FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().m_curFactoryID)) {
        FloorInfo* next = factory->GetLastFloor(false);
        // A floor whose unlock timer has been started no longer counts, so the offer goes away
        // while it is being built.
        if (next && next->CanUnlock() && next->StartUnlockTime() <= 0) {
            canShowNewTip = true;
        } else if (factory->IsFinished() && factory->CanStepUpgrade() && !factory->IsStepMax()) {
            canShowNewTip = true;
            stepUp = true;
        }
    }
    // Remembered so that Update can notice when the camera reaches or leaves the last floor and
    // call this again. The button is pointless when the camera is already there, as its click only
    // moves the camera.
    cameraClosest = CameraCtrl::Instance().ClosestLast();
    SetShown(Go(btnNewFloor), canShowNewTip && !cameraClosest && !FactoryCtrl::inPortal);
    // The label is rewritten only when the offer changes. The test for empty text covers the first
    // run, when stepUp may already equal the stored value and the label would otherwise stay
    // blank.
    if (stepUp != showStepUp || (txtNewFloor && txtNewFloor->text().empty())) {
        showStepUp = stepUp;
        Util::SetText(txtNewFloor, showStepUp ? "Upgrade Factory" : "New Line");
    }
}

void MainWindow::RefreshCoin() {
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().m_curFactoryID);
    // With no current factory the label keeps its last text.
    if (factory && txtCoin) txtCoin->SetText(coinText_.Of(factory->Coin()));
}

void MainWindow::RefreshMultiple() {
    float mul = BoostMgr::Instance().totalMul;
    SetShown(Go(btnMultiple), mul > 1);
    // A multiplier of 1.5 reads "x1.5" and 2 reads "x2"; at 1 or below the button is hidden and
    // the text emptied.
    if (txtMultiple) txtMultiple->SetText(mul > 1 ? "x" + ShortNumber(mul) : std::string());
}

void MainWindow::RefreshNextTip() { SetShown(nextTip, FactoryMgr::Instance().NextWorldTip()); }

bool MainWindow::SetFeatureButton(eng::Button* button, FeaturesType type) {
    return SetShown(Go(button), FeaturesLimitMgr::Instance().IsFeaturesOpen(type));
}

// Applies the feature gates to the buttons. SetFeatureButton returns true only when this call
// changed the button, so repeating the refresh with unchanged gates does not bring the guide
// finger back.
void MainWindow::RefreshFeatures() {
    const FeaturesLimitMgr& gates = FeaturesLimitMgr::Instance();
    if (SetFeatureButton(btnCollect, FeaturesType::Collect) &&
        gates.FeaturesOpenID() == static_cast<int>(FeaturesType::Collect)) {
        ShowGuide(FeaturesType::Collect);
        // Arms the collect lesson: the counter lets that many paying clicks send flying coins, and
        // while it is above zero OnFactoryCoinChange keeps pointing the finger at the button.
        showCollectFlyCount = collectFlyCount;
    }
    SetFeatureButton(btnFarmBuild, FeaturesType::Farm);
    if (SetFeatureButton(btnMission, FeaturesType::Mission)) ShowGuide(FeaturesType::Mission);
    SetFeatureButton(btnSpin, FeaturesType::Spin);
    SetFeatureButton(btnShop, FeaturesType::Shop);
    SetFeatureButton(btnUpgrade, FeaturesType::Upgrade);
    SetFeatureButton(btnAchievement, FeaturesType::Achievenment);
    SetShown(managerCardTr, ManagerCardsOpen());
    SetShown(Go(btnSeason), SeasonMgr::IsEnable() && SeasonMgr::IsNewFeatureEnable());
    SetShown(upgradeLockTr, !ResearchOpen());
}

void MainWindow::RefreshConveyorTime() {
    if (!txtConveyorTime) return;
    auto left = FactoryMgr::Instance().GetSkinSaveTime().count();
    // A time that has run out reads 00:00 instead of a negative number; 125 seconds read 02:05.
    if (left < 0) left = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60 % 60),
                  static_cast<long long>(left % 60));
    txtConveyorTime->SetText(text);
}

void MainWindow::RefreshBottomPos() {
    // Starts from the saved position each time, so repeated banner messages do not add up: with a
    // resting y of 10 and a banner height of 90 the result is 100 however often this runs.
    if (bottomTr) bottomTr->SetAnchoredPosition(bottomPos + glm::vec2(0.0f, TavoAdMgr::Instance().GetBannerHeight()));
}

// Moves the single finger object to the button of the given feature, so one guide replaces
// another. Types without a case leave the present guide untouched, and curGuideType changes only
// when the finger is really placed.
void MainWindow::ShowGuide(FeaturesType type) {
    eng::Button* target = nullptr;
    glm::vec2 pos(0.0f);
    float angle = 0;
    switch (type) {
        case FeaturesType::Mission: target = btnMission, pos = {0, 25}, angle = -145; break;
        case FeaturesType::Farm: target = btnFarmBuild, pos = {50, 0}, angle = 130; break;
        case FeaturesType::Collect: target = btnCollect, pos = {0, 50}, angle = -145; break;
        default: return;
    }
    if (!guideFinger || !target) return;
    // The parent is set first, because the position, angle and scale that follow are relative to
    // it. As a child of the button, the finger also moves and disappears with it.
    guideFinger->SetParent(target->gameObject(), false);
    if (auto* rt = guideFinger->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition(pos);
    guideFinger->transform().SetLocalEulerAngles(eng::Vec3(0, 0, angle));
    guideFinger->transform().SetLocalScale(eng::Vec3(1.0f));
    curGuideType = type;
    guideFinger->SetActive(true);
}

// Clears the guide type even when there is no finger object, so click handlers do not act on a
// guide that has ended. The finger goes back under the root panel and belongs to no button.
void MainWindow::HideGuide() {
    curGuideType = FeaturesType::None;
    if (!guideFinger) return;
    guideFinger->SetParent(rootPanel, false);
    guideFinger->SetActive(false);
}

void MainWindow::OnCollectClick() {
    Send::SendMsg(SendType::FactoryCoinCollect);
    int factoryID = FactoryMgr::Instance().m_curFactoryID;
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(factoryID);
    // Tested before CollectCoin, which takes the coins; an empty box gives only the plain click
    // sound.
    if (factory && factory->Coin() > 0) {
        SoundMgr::Instance().PlaySound("coinGet");
        if (psCollect) {
            // Switching the effect off and on restarts it, so quick clicks in a row each show it
            // from the beginning.
            psCollect->SetActive(false);
            psCollect->SetActive(true);
        }
        factory->CollectCoin();
        SettingsMgr::Instance().Vibrate();
        // Only clicks that really collected something use up the counter; with 3 left, the next
        // three such clicks send flying coins and the fourth does not.
        if (showCollectFlyCount > 0) {
            --showCollectFlyCount;
            Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, btnCollect->transform().position(), 5});
        }
    } else {
        SoundMgr::Instance().PlaySound("click");
    }
    // Sent even when nothing was collected. It comes before the guide check because
    // OnFactoryCoinChange may raise the collect finger, which this click should then put away.
    Send::SendMsg(SendType::FactoryCoinChange, {factoryID});
    if (curGuideType == FeaturesType::Collect) HideGuide();
    PlatformManager::Instance().addClickTimes();
}

void MainWindow::OnNextClick() {
    SoundMgr::Instance().PlaySound("click");
    FactoryCtrl::Instance().NextFactor(true);
}

void MainWindow::OnPreClick() {
    SoundMgr::Instance().PlaySound("click");
    FactoryCtrl::Instance().NextFactor(false);
    // Asked after NextFactor, since ShowTopPanel has no effect as long as inPortal is set.
    ShowTopPanel(true);
}

void MainWindow::OnNextPortalClick() {
    SoundMgr::Instance().PlaySound("click");
    // Set before ShowPortal, because RefreshNavigation compares it with the current factory to
    // find the arrow leading back out.
    showProtalFactoryID = FactoryMgr::Instance().m_curFactoryID + 1;
    SetShown(topPanel, false);
    FactoryCtrl::Instance().ShowPortal(true);
    if (nextTip && nextTip->activeSelf()) {
        // The manager's state is cleared along with the picture; otherwise the next RefreshNextTip
        // would show the tip again.
        FactoryMgr::Instance().SetNextWorldTip(false);
        nextTip->SetActive(false);
    }
}

void MainWindow::OnPrePortalClick() {
    SoundMgr::Instance().PlaySound("click");
    // One step down, the counterpart of OnNextPortalClick, so that the forward arrow becomes the
    // way back.
    showProtalFactoryID = FactoryMgr::Instance().m_curFactoryID - 1;
    SetShown(topPanel, false);
    FactoryCtrl::Instance().ShowPortal(false);
}

void MainWindow::OnNewFloorClick() {
    SoundMgr::Instance().PlaySound("click");
    Send::SendMsg(SendType::CameraToLastLockFloor);
}

void MainWindow::OnShopClick() {
    SoundMgr::Instance().PlaySound("click");
    ShopWindow::OpenWindow(ShopPageType::NoAds);
}

void MainWindow::OnMultipleClick() {
    SoundMgr::Instance().PlaySound("click");
    ShopWindow::OpenWindow(ShopPageType::Boost);
}

void MainWindow::OnMissionClick() {
    SoundMgr::Instance().PlaySound("click");
    WindowMgr::Instance().OpenWindow("MissionWindow");
    // The guide is a chain: the mission click hands the finger on to the farm button, and
    // OnFarmBuildClick ends it. Without an active mission guide, the click does not start one.
    if (curGuideType == FeaturesType::Mission) ShowGuide(FeaturesType::Farm);
}

void MainWindow::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (ResearchOpen()) {
        WindowMgr::Instance().OpenWindow("UpgradeTreeWindow");
    } else if (MsgTipWindow* tip = MsgTipWindow::Instance()) {
        tip->ShowTip("Under construction");
    }
}

void MainWindow::OnAchievementClick() {
    SoundMgr::Instance().PlaySound("click");
    WindowMgr::Instance().OpenWindow("AchievementWindow");
}

void MainWindow::OnSpinClick() {
    SoundMgr::Instance().PlaySound("click");
    SpinMgr::OpenSpinWindow();
}

void MainWindow::OnManagerCardClick() {
    SoundMgr::Instance().PlaySound("click");
    WindowMgr::Instance().OpenWindow("ManagerWindow");
}

void MainWindow::OnSeasonClick() {
    SoundMgr::Instance().PlaySound("click");
    WindowMgr::Instance().OpenWindow("SeasonWindow");
}

void MainWindow::OnFarmBuildClick() {
    SoundMgr::Instance().PlaySound("click");
    if (TopDataWindow* top = TopDataWindow::Instance()) top->ShowFarm(true, true);
    // Sent whether or not the top window was there to show the farm, so the challenge counts the
    // click itself.
    Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::EnterFarm, 1.0});
    if (curGuideType == FeaturesType::Farm) HideGuide();
}

void MainWindow::OnConveyorClick() {
    SoundMgr::Instance().PlaySound("click");
    ConveyorWindow::OpenWindow(FactoryMgr::Instance().curSaveSkinID, false);
}

void MainWindow::OnParkourClick() {
    SoundMgr::Instance().PlaySound("click");
    ParkourGameCtrl::Instance().StartGame(true);
}

void MainWindow::RefreshParkourGameEnter() { SetShown(Go(btnParkour), ParkourGameCtrl::Instance().CanShowEnter()); }

void MainWindow::OnShowPGEnter(const Payload&) { RefreshParkourGameEnter(); }

void MainWindow::OnMergeClick() {
    SoundMgr::Instance().PlaySound("click");
    MergeGameMgr::Instance().StartMergeGame(true);
}

// Called from Update at intervals as well as by message, so both the time text and the button's
// disappearance keep up. The text is fetched only while the button is shown.
void MainWindow::RefreshMergeBtn() {
    MergeGameMgr& merge = MergeGameMgr::Instance();
    bool show = merge.CanShowBtn();
    SetShown(Go(btnMerge), show);
    if (show && txtMerge) txtMerge->SetText(merge.GetLimitTime(false));
}

void MainWindow::OnMergeShowBtn(const Payload&) { RefreshMergeBtn(); }

void MainWindow::OnCowboyClick() {
    SoundMgr::Instance().PlaySound("click");
    CowboyMgr::Instance().StartMergeGame(true);
}

// Handles visibility only; the countdown on this button is run by the BtnTimeProxy set up in
// InitCtrl.
void MainWindow::RefreshCowboyBtn() { SetShown(Go(btnCowboy), CowboyMgr::Instance().CanShowBtn()); }

void MainWindow::OnCowboyShowBtn(const Payload&) { RefreshCowboyBtn(); }

// Does nothing until the window has opened. Each job has its own timer, which restarts from zero
// when it fires, so the intervals are minimum times and stretch slightly with the frame length.
void MainWindow::Update() {
    if (!hasOpen) return;
    float dt = eng::Runtime::Current().clock().deltaTime();
    curTime += dt;
    if (curTime >= refreshTime) {
        curTime = 0;
        RefreshMergeBtn();
    }
    // Camera movement is noticed by comparing with the value from the last RefreshNewFloor, which
    // stores the new one, so a change triggers one refresh and not one per frame.
    if (CameraCtrl::Instance().ClosestLast() != cameraClosest) RefreshNewFloor();
    // The wait counts only while no reward is flying and the feature is open; otherwise the timer
    // stands still and keeps its value.
    if (flyReward && !flyReward->inFly && FeaturesLimitMgr::Instance().IsFeaturesOpen(FeaturesType::FlyReward)) {
        curShowFlyTime += dt;
        if (curShowFlyTime >= maxShowFlyTime) {
            // Reset before the ad is checked, so if no ad is ready a full interval passes before
            // the next try.
            curShowFlyTime = 0;
            if (TavoAdMgr::Instance().IsRewardADReady()) flyReward->Show();
        }
    }
    if (IsShown(btnConveyor)) {
        curRefreshConveyorTime += dt;
        if (curRefreshConveyorTime >= maxRefreshConveyorTime) {
            curRefreshConveyorTime = 0;
            RefreshConveyorTime();
        }
    }
    // A time limit on the mask: it is switched off after maxMaskTime even if no message to hide it
    // comes, so input cannot stay blocked for good.
    if (touchMaskTr && touchMaskTr->activeSelf()) {
        curMaskTime += dt;
        if (curMaskTime >= maxMaskTime) {
            curMaskTime = 0;
            touchMaskTr->SetActive(false);
        }
    }
}

// The unlocked floor may bring the first income, so that check runs first; RefreshFeatures comes
// last to override the flags it applied.
void MainWindow::OnFloorUnlock(const Payload&) {
    CheckFirstIncome();
    RefreshNavigation();
    RefreshNewFloor();
    RefreshFeatures();
}

void MainWindow::OnFactoryChange(const Payload&) {
    RefreshNavigation();
    RefreshNewFloor();
    RefreshCoin();
    ShowTopPanel(true);
}

// Gold affects only the new floor offer here; the coin label follows FactoryCoinChange instead.
void MainWindow::OnGoldChange(const Payload&) { RefreshNewFloor(); }

void MainWindow::OnFactoryCoinChange(const Payload&) {
    RefreshCoin();
    // Past this point only the collect lesson is served: the finger returns when there are coins
    // to take and counted clicks remain.
    if (showCollectFlyCount <= 0) return;
    FactoryInfo* factory = FactoryMgr::Instance().GetInfo(FactoryMgr::Instance().m_curFactoryID);
    if (factory && factory->Coin() > 0) ShowGuide(FeaturesType::Collect);
}

void MainWindow::OnTotalBoostMulChange(const Payload&) { RefreshMultiple(); }

// Hides everything under the root panel while the farm is up. The farm tip is worked out again on
// the way back, as upgrades may have been made there. An unreadable payload changes nothing.
void MainWindow::OnShowFarm(const Payload& payload) {
    bool shown = false;
    if (!ReadPayload(payload, 0, shown, "ShowFarm")) return;
    SetShown(rootPanel, !shown);
    if (!shown) RefreshFarmTip();
}

void MainWindow::OnFeaturesRefresh(const Payload&) { RefreshFeatures(); }

void MainWindow::OnNextWorldTip(const Payload&) { RefreshNextTip(); }

void MainWindow::OnBannerShow(const Payload&) { RefreshBottomPos(); }

// A skin ID of 0 means no conveyor and hides the button. For others the picture name is padded to
// two digits, so 3 gives "conveyor_03".
void MainWindow::OnShowConveyorBtn(const Payload& payload) {
    int skinID = 0;
    if (!ReadPayload(payload, 0, skinID, "ShowConveyorBtn")) return;
    char name[32];
    std::snprintf(name, sizeof name, "conveyor_%02d", skinID);
    // Picture first, then visibility, so the button does not appear with the previous skin. The
    // time is filled in at once instead of waiting for Update's next interval.
    if (skinID != 0) Util::SetSprite(imgConveyor, name, "UI");
    SetShown(Go(btnConveyor), skinID != 0);
    if (skinID != 0) RefreshConveyorTime();
}

void MainWindow::OnShowTouchMask(const Payload& payload) {
    bool show = false;
    if (!ReadPayload(payload, 0, show, "ShowTouchMask")) return;
    // Restarted with each message, so a new mask gets its full time even if an earlier one was
    // hidden partway through its count.
    curMaskTime = 0;
    SetShown(touchMaskTr, show);
}
