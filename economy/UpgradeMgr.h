#pragma once
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    void Init() {}
    void Reborn() {}
};
