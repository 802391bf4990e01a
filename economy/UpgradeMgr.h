#pragma once
#include "framework/core/Singleton.h"
#include "framework/refdata/RefUpgrade.h"

// Research. Neutral for now: no entry has a level, so every bonus sum is 0.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    void Init() {}
    void Reborn() {}
    void Reset(int /*factoryID*/) {}
    float GetProfit(ProfitType /*type*/, int /*worldID*/) const { return 0; }
    float GetProfit(ProfitType /*type*/, int /*floorIndex*/, int /*worldID*/) const { return 0; }
};
