/*
 * Registers the window types with WindowMgr, then creates three objects that carry UIRootTwoD,
 * Launch and TavoManager. Registration comes first because GameStateMgr::SwitchState opens windows
 * by a string name alone. From there Launch drives the start-up: its Start enters the Loading
 * state, which opens LoadingWindow, and that window later switches to Main. Several features
 * register their own windows through a helper function, so the list here does not name every
 * window.
 */
#include "framework/startup/FirstScene.h"

#include "economy/GameClearWindow.h"
#include "economy/OfflineWindow.h"
#include "engine/scene/GameObject.h"
#include "farm/windows/FarmWindows.h"
#include "framework/startup/Launch.h"
#include "framework/startup/LoadingWindow.h"
#include "framework/startup/StateWindows.h"
#include "framework/startup/TavoManager.h"
#include "framework/localization/LanguageWindow.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/AchievementWindow.h"
#include "mainui/ChestWindow.h"
#include "mainui/FloorCardWindow.h"
#include "mainui/MainWindow.h"
#include "mainui/ManagerInfoWindow.h"
#include "mainui/ManagerUpgradeWindow.h"
#include "mainui/ManagerWindow.h"
#include "mainui/ManagerIAPWindow.h"
#include "mainui/MissionWindow.h"
#include "mainui/TipGiftWindow.h"
#include "mainui/TipGuideWindow.h"
#include "mainui/TipNewsWindow.h"
#include "mainui/ConnectionTipWindow.h"
#include "mainui/ConveyorWindow.h"
#include "mainui/FlyRewardWindow.h"
#include "mainui/GoldItemWindow.h"
#include "mainui/GoldMachineWindow.h"
#include "live/randomegg/RandomEggWindow.h"
#include "live/spin/SpinSurgeWindow.h"
#include "live/spin/SpinWindow.h"
#include "mainui/MainWindow.h"
#include "mainui/NewChickenWindow.h"
#include "mainui/NewWorldWindow.h"
#include "mainui/RateWindow.h"
#include "mainui/ResetFloorWindow.h"
#include "mainui/SettingWindow.h"
#include "mainui/WorldTipWindow.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/TopDataWindow.h"
#include "mainui/UpgradeTreeWindow.h"
#include "live/season/SeasonWindow.h"
#include "live/shop/ShopIAPAnimalWindow.h"
#include "live/shop/ShopIAPWindow.h"
#include "live/shop/ShopWindow.h"
#include "live/shop/SkinTipWindow.h"
#include "platform/iap/IAPWaitWindow.h"
#include "minigames/merge/MergeEventWindows.h"
#include "match3/gui/Match3Windows.h"
#include "minigames/parkour/ParkourGameCompleteWindow.h"
#include "minigames/parkour/ParkourGameWindow.h"
#include "minigames/eggshot/FarmEggShotGameOverWindow.h"
#include "minigames/eggshot/FarmEggShotGameWindow.h"
#include "minigames/eggshot/FarmEggShotLevelWindow.h"
#include "minigames/eggshot/FarmEggShotTipWindow.h"

void LoadFirstScene() {
    // SwitchState asks for LoadingWindow, BattleWindow, GameOverWindow, MainWindow and
    // TopDataWindow by name. A window opened for a new state belongs in this list too, and its
    // name there has to match.
    WindowMgr::RegisterWindow<LoadingWindow>();
    WindowMgr::RegisterWindow<BattleWindow>();
    WindowMgr::RegisterWindow<GameOverWindow>();
    WindowMgr::RegisterWindow<LanguageWindow>();
    WindowMgr::RegisterWindow<OfflineWindow>();
    WindowMgr::RegisterWindow<GameClearWindow>();
    // The Main state opens MainWindow first and TopDataWindow straight after it, then starts play.
    WindowMgr::RegisterWindow<MainWindow>();
    WindowMgr::RegisterWindow<TopDataWindow>();
    WindowMgr::RegisterWindow<MsgTipWindow>();
    WindowMgr::RegisterWindow<UpgradeTreeWindow>();
    WindowMgr::RegisterWindow<AchievementWindow>();
    WindowMgr::RegisterWindow<MissionWindow>();
    WindowMgr::RegisterWindow<ManagerWindow>();
    WindowMgr::RegisterWindow<ManagerInfoWindow>();
    WindowMgr::RegisterWindow<ManagerUpgradeWindow>();
    WindowMgr::RegisterWindow<FloorCardWindow>();
    WindowMgr::RegisterWindow<IAPWaitWindow>();
    WindowMgr::RegisterWindow<ShopWindow>();
    WindowMgr::RegisterWindow<ShopIAPWindow>();
    WindowMgr::RegisterWindow<ShopIAPAnimalWindow>();
    WindowMgr::RegisterWindow<SkinTipWindow>();
    WindowMgr::RegisterWindow<SeasonWindow>();
    // The merge event and match-3 windows are listed in their own modules; a new window of either
    // feature goes there, not here.
    RegisterMergeEventWindows();
    RegisterMatch3Windows();
    WindowMgr::RegisterWindow<ChestWindow>();
    WindowMgr::RegisterWindow<ManagerIAPWindow>();
    WindowMgr::RegisterWindow<TipGiftWindow>();
    WindowMgr::RegisterWindow<TipGuideWindow>();
    WindowMgr::RegisterWindow<TipNewsWindow>();
    WindowMgr::RegisterWindow<FlyRewardWindow>();
    WindowMgr::RegisterWindow<NewChickenWindow>();
    WindowMgr::RegisterWindow<RandomEggWindow>();
    WindowMgr::RegisterWindow<SpinWindow>();
    WindowMgr::RegisterWindow<SpinSurgeWindow>();
    WindowMgr::RegisterWindow<GoldItemWindow>();
    WindowMgr::RegisterWindow<ConnectionTipWindow>();
    WindowMgr::RegisterWindow<ConveyorWindow>();
    WindowMgr::RegisterWindow<GoldMachineWindow>();
    // LoadingWindow::Update opens this one directly after it has switched to the Main state.
    WindowMgr::RegisterWindow<WorldTipWindow>();
    WindowMgr::RegisterWindow<NewWorldWindow>();
    WindowMgr::RegisterWindow<ResetFloorWindow>();
    WindowMgr::RegisterWindow<RateWindow>();
    WindowMgr::RegisterWindow<SettingWindow>();
    // The farm windows are likewise registered by their own module.
    RegisterFarmWindows();
    WindowMgr::RegisterWindow<ParkourGameWindow>();
    WindowMgr::RegisterWindow<ParkourGameCompleteWindow>();
    WindowMgr::RegisterWindow<FarmEggShotLevelWindow>();
    WindowMgr::RegisterWindow<FarmEggShotGameWindow>();
    WindowMgr::RegisterWindow<FarmEggShotGameOverWindow>();
    WindowMgr::RegisterWindow<FarmEggShotTipWindow>();
    // Created ahead of Launch, whose Start leads to the first OpenWindow call, so the UI root
    // object exists by then.
    eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
    // Launch adds CoDelegator and SoundMgr to this same object and keeps it across scene loads, so
    // all three share one lifetime.
    eng::GameObject::Create("Launch")->AddComponent<Launch>();
    // The ad manager has its own object and is started from TavoManager::Start. It is not a step
    // of Launch::InitOrder and does not wait for the tables.
    eng::GameObject::Create("TavoManager")->AddComponent<TavoManager>();
}
