#pragma once
#include <string>

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefUpgrade.h"

// Research. Neutral for now: no entry has a level, so every bonus sum is 0.
class UpgradeMgr : public Singleton<UpgradeMgr> {
public:
    void Init() {}
    void Reborn() {}
    void Reset(int /*factoryID*/) {}
    // Research coins arrive with the research tree; until then the grant is only logged.
    void AddResearchCoin(int value) { eng::Log::Info("AddResearchCoin " + std::to_string(value)); }
    float GetProfit(ProfitType /*type*/, int /*worldID*/) const { return 0; }
    float GetProfit(ProfitType /*type*/, int /*floorIndex*/, int /*worldID*/) const { return 0; }
};
