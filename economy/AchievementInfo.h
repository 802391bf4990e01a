#pragma once
#include <memory>
#include <vector>

#include "economy/AchievementData.h"

// The goals of one world and the sum of the profits of its claimed goals.
class AchievementInfo {
public:
    explicit AchievementInfo(int _worldID) : worldID(_worldID) {}

    void InitAchievement(const RefAchievement* row);
    void AddAchievement(AchievementType type, int productID, int value);
    void Skip();
    void SaveData();
    void CheckProfit();

    int worldID;
    std::vector<std::unique_ptr<AchievementData>> dataList;
    float TotalProfit = 0;
};
