#pragma once
#include "framework/core/Singleton.h"

// The player hook of the start of play; it holds nothing yet.
class PlayerMgr : public Singleton<PlayerMgr> {
public:
    void Init() {}
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    void OnUpdate() {}
    void StartBattle() {}
};
