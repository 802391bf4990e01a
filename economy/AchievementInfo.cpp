#include "economy/AchievementInfo.h"

#include "framework/bus/Send.h"

void AchievementInfo::InitAchievement(const RefAchievement* row) {
    dataList.push_back(std::make_unique<AchievementData>(this, row));
    if (dataList.back()->State() == AchievementState::Complete) TotalProfit += row->Profit;
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (auto& data : dataList) data->AddValue(type, productID, value);
}

void AchievementInfo::Skip() {
    for (auto& data : dataList) data->Skip();
}

void AchievementInfo::SaveData() {
    for (auto& data : dataList) data->SaveData();
}

void AchievementInfo::CheckProfit() {
    float sum = 0;
    for (auto& data : dataList) {
        if (data->State() == AchievementState::Complete) sum += data->refAchievement->Profit;
    }
    if (sum == TotalProfit) return;
    TotalProfit = sum;
    Send::SendMsg(SendType::AchievementProfitChange);
}
