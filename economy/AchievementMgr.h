#pragma once
#include "framework/core/Singleton.h"

// Achievements. Neutral for now: no world has a profit factor above the floors' 1.
class AchievementMgr : public Singleton<AchievementMgr> {
public:
    void Init() {}
    void SaveData() {}
    float GetProfit(int /*worldID*/) const { return 0; }
};
