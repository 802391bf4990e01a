#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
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

private:
    // The goals a product of this kind counts towards, in table order; filled on the first
    // product of each kind so that a product touches only its own goals.
    const std::vector<AchievementData*>& GoalsOf(AchievementType type, int productID);

    std::unordered_map<std::int64_t, std::vector<AchievementData*>> goalsByProduct;
};
