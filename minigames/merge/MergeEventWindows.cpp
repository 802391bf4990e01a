/*
 * Hands the seven window classes of the merge and cowboy events to WindowMgr by type. Only
 * MergeGameWindow sits in the MergeGame namespace, the other six being global, and a window added
 * to either event joins the list with its header.
 */
#include "minigames/merge/MergeEventWindows.h"

#include "framework/window/WindowMgr.h"
#include "minigames/cowboy/CowboyGoldenWindow.h"
#include "minigames/cowboy/CowboyWindow.h"
#include "minigames/merge/MergeGameCompleteWindow.h"
#include "minigames/merge/MergeGameGuideWindow.h"
#include "minigames/merge/MergeGameInfoWindow.h"
#include "minigames/merge/MergeGameNewWindow.h"
#include "minigames/merge/MergeGameWindow.h"

void RegisterMergeEventWindows() {
    WindowMgr::RegisterWindow<MergeGame::MergeGameWindow>();
    WindowMgr::RegisterWindow<MergeGameCompleteWindow>();
    WindowMgr::RegisterWindow<MergeGameNewWindow>();
    WindowMgr::RegisterWindow<MergeGameInfoWindow>();
    WindowMgr::RegisterWindow<MergeGameGuideWindow>();
    WindowMgr::RegisterWindow<CowboyWindow>();
    WindowMgr::RegisterWindow<CowboyGoldenWindow>();
}
