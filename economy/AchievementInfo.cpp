/*
 * Holds the goals of one world, passes each product on to the goals it counts towards and keeps
 * their total profit current.
 */
#include "economy/AchievementInfo.h"

#include "framework/bus/Send.h"

void AchievementInfo::InitAchievement(const RefAchievement* row) {
    dataList.push_back(std::make_unique<AchievementData>(this, row));
    // The new goal may belong to a list that is already cached, so the lists are dropped and
    // refilled on demand.
    goalsByProduct.clear();
    if (dataList.back()->State() == AchievementState::Complete) TotalProfit += row->Profit;
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (AchievementData* data : GoalsOf(type, productID)) data->AddValue(type, productID, value);
}

const std::vector<AchievementData*>& AchievementInfo::GoalsOf(AchievementType type, int productID) {
    // The type fills the upper 32 bits and the product the lower; the unsigned cast stops a
    // negative ID from overwriting the type.
    std::int64_t key = (static_cast<std::int64_t>(type) << 32) | static_cast<std::uint32_t>(productID);
    auto [it, added] = goalsByProduct.try_emplace(key);
    if (added) {
        for (auto& data : dataList) {
            const RefAchievement& row = *data->refAchievement;
            if (row.AchievementType == type && (row.ProductID == productID || row.ProductID == 0)) {
                it->second.push_back(data.get());
            }
        }
    }
    return it->second;
}

void AchievementInfo::Skip() {
    for (auto& data : dataList) data->Skip();
}

void AchievementInfo::SaveData() {
    for (auto& data : dataList) data->SaveData();
}

void AchievementInfo::CheckProfit() {
    // Summed afresh rather than added to, so repeated calls cannot count a goal twice.
    float sum = 0;
    for (auto& data : dataList) {
        if (data->State() == AchievementState::Complete) sum += data->refAchievement->Profit;
    }
    if (sum == TotalProfit) return;
    TotalProfit = sum;
    Send::SendMsg(SendType::AchievementProfitChange);
}
