/*
 * Moves the game between its top-level states by closing the window groups, then opening what the
 * new state needs.
 */
#include "framework/startup/GameStateMgr.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/startup/BattleMgr.h"
#include "framework/window/WindowMgr.h"

namespace {
// Matches the five GameState values, None to GameOver; the loop in SwitchState closes groups 0 to
// 4.
constexpr int kGameStateCount = 5;
}

void GameStateMgr::SwitchState(GameState state) {
    // Only logged: the switch still goes through, leaves preState equal to curState and reopens
    // the windows.
    if (state == curState) eng::Log::Error("The Same State, Please Check Code");
    preState = curState;
    curState = state;
    for (int group = 0; group < kGameStateCount; ++group) WindowMgr::Instance().CloseGroupWindow(group);
    auto& windows = WindowMgr::Instance();
    switch (state) {
        case GameState::None: break;
        case GameState::Loading: windows.OpenWindow("LoadingWindow"); break;
        case GameState::Main:
            windows.OpenWindow("MainWindow");
            windows.OpenWindow("TopDataWindow");
            // Play starts after both windows have been asked for.
            BattleMgr::Instance().StartBattle();
            break;
        case GameState::Battle: windows.OpenWindow("BattleWindow"); break;
        case GameState::GameOver: windows.OpenWindow("GameOverWindow"); break;
        default: eng::Log::Error("Undefined:" + std::to_string(static_cast<int>(state))); break;
    }
}
