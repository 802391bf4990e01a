#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/refdata/RewardType.h"
#include "framework/refdata/ShopPackageType.h"
#include "live/shop/SpecialReward.h"

class RefShopPackage;

// One offer package: the daily special offer or one factory's milestone offer, its saved
// row and first day, and its rewards.
class ShopPackageInfo {
public:
    static constexpr int LimitDay = 1;

    ShopPackageInfo(ShopPackageType type, const RefShopPackage* row);

    void CheckReward();
    // Ends the offer once its UTC day is over.
    void CheckTime();
    void Reset();
    void SetPackage(const RefShopPackage* row);
    // The time left (or past) to the end of the offer's day, "hh:mm:ss" without sign or days.
    std::string GetTime() const;
    // The purchase is fulfilled: every reward above 0 collected in order, the offer taken off.
    void Collect();

    int PackageID() const { return m_packageID; }
    void SetPackageID(int value);
    int64_t StartTime() const { return m_startTime; }
    void SetStartTime(int64_t value);

    // Unix seconds of today's 00:00 UTC.
    static int64_t TodayStart();

    ShopPackageType type;
    const RefShopPackage* refPackage = nullptr;
    // The rewards in the order of CheckReward (an ordered map would sort them by kind).
    std::vector<std::pair<RewardType, SpecialReward>> rewardDic;

private:
    std::string GetSaveKey(const char* word) const;
    void AddReward(RewardType kind, int amount);

    int m_packageID = 0;
    int64_t m_startTime = 0;
};
