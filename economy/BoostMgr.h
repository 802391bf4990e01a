#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class BoostMgr : public Singleton<BoostMgr> {
public:
    void Init() {}
    void m_Update() {}
    void QuitGame() {}
};
