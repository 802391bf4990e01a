#pragma once
#include "framework/core/Singleton.h"

enum class BattleState {
    Wait = 0,
    Game = 1,
    MergeGame = 2,
    Cowboy = 3,
    ParkourGame = 4,
    GoldEggFactory = 5,
    EggShot = 6,
    EggMatch = 7,
    Pause = 8,
    WaitRevive = 9,
    GameOver = 10,
};

// Holds the play state that side games set on entry and reset to Game on exit.
class BattleMgr : public Singleton<BattleMgr> {
public:
    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    void StartBattle();
    void ChangeBattleState(BattleState newState) { state = newState; }
    // After a world level-up: every reborn step, then WorldChange and RebornMsg.
    void SendRebornMsg();

    BattleState state = BattleState::Wait;
};
