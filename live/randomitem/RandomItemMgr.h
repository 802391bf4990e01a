#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class RandomItemMgr : public Singleton<RandomItemMgr> {
public:
    void Init() {}
    void m_Update() {}
};
