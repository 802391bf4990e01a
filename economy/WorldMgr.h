#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class WorldMgr : public Singleton<WorldMgr> {
public:
    void Init() {}
    int curWorldID() const { return 100; }
};
