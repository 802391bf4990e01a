/*
 * Registers the farm's window classes with WindowMgr and then the farm's games. The farm code
 * opens windows by name, as in OpenWindow("FarmTaskWindow"), so this has to run before the first
 * of them is opened.
 */
#include "farm/windows/FarmWindows.h"

#include "farm/games/FarmGames.h"
#include "farm/windows/FarmAnimalUpWindow.h"
#include "farm/windows/FarmMiniGameWindow.h"
#include "farm/windows/FarmRewardWindow.h"
#include "farm/windows/FarmTaskWindow.h"
#include "farm/windows/FarmUpgradeWindow.h"
#include "farm/windows/FarmWindow.h"
#include "farm/windows/FarmerUpgradeWindow.h"
#include "framework/window/WindowMgr.h"

void RegisterFarmWindows() {
    WindowMgr::RegisterWindow<FarmWindow>();
    WindowMgr::RegisterWindow<FarmAnimalUpWindow>();
    WindowMgr::RegisterWindow<FarmerUpgradeWindow>();
    WindowMgr::RegisterWindow<FarmUpgradeWindow>();
    WindowMgr::RegisterWindow<FarmTaskWindow>();
    WindowMgr::RegisterWindow<FarmRewardWindow>();
    WindowMgr::RegisterWindow<FarmMiniGameWindow>();
    RegisterFarmGames();
}
