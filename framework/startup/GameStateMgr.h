#pragma once
#include "framework/core/Singleton.h"

enum class GameState { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

// The top-level state: switching closes the window groups and opens the state's windows.
class GameStateMgr : public Singleton<GameStateMgr> {
public:
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};
