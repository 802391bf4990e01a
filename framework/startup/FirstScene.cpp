#include "framework/startup/FirstScene.h"

#include "economy/GameClearWindow.h"
#include "economy/OfflineWindow.h"
#include "engine/scene/GameObject.h"
#include "framework/startup/Launch.h"
#include "framework/startup/LoadingWindow.h"
#include "framework/startup/StateWindows.h"
#include "framework/startup/TavoManager.h"
#include "framework/localization/LanguageWindow.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowMgr.h"
#include "mainui/MainWindow.h"
#include "mainui/MsgTipWindow.h"
#include "mainui/TopDataWindow.h"
#include "minigames/eggshot/FarmEggShotGameOverWindow.h"
#include "minigames/eggshot/FarmEggShotGameWindow.h"
#include "minigames/eggshot/FarmEggShotLevelWindow.h"
#include "minigames/eggshot/FarmEggShotTipWindow.h"

void LoadFirstScene() {
    WindowMgr::RegisterWindow<LoadingWindow>();
    WindowMgr::RegisterWindow<BattleWindow>();
    WindowMgr::RegisterWindow<GameOverWindow>();
    WindowMgr::RegisterWindow<LanguageWindow>();
    WindowMgr::RegisterWindow<OfflineWindow>();
    WindowMgr::RegisterWindow<GameClearWindow>();
    WindowMgr::RegisterWindow<MainWindow>();
    WindowMgr::RegisterWindow<TopDataWindow>();
    WindowMgr::RegisterWindow<MsgTipWindow>();
    WindowMgr::RegisterWindow<FarmEggShotLevelWindow>();
    WindowMgr::RegisterWindow<FarmEggShotGameWindow>();
    WindowMgr::RegisterWindow<FarmEggShotGameOverWindow>();
    WindowMgr::RegisterWindow<FarmEggShotTipWindow>();
    eng::GameObject::Create("UIRootTwoD")->AddComponent<UIRootTwoD>();
    eng::GameObject::Create("Launch")->AddComponent<Launch>();
    eng::GameObject::Create("TavoManager")->AddComponent<TavoManager>();
}
