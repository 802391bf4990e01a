/*
 * Declares the singleton that answers whether ads may be skipped and how often a capped ad type
 * has been used. The flag and the poll timer live only in memory, while the timestamps and
 * counters are written to LocalSave as they change.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/Singleton.h"
#include "live/shop/SpecialReward.h"
#include "platform/ads/ADType.h"

// Timed no-ads periods and the daily caps on rewarded videos.
class NotAdsMgr : public Singleton<NotAdsMgr> {
public:
    // These strings name stored data, so changing one makes players lose the value saved under the
    // old name.
    static constexpr const char* LAST_REMOVE_AD_TIME_KEY = "Last_Remove_AD_Time";
    static constexpr const char* REMOVE_AD_TIME_KEY = "Remove_AD_Time";
    static constexpr const char* REWARD_PLUS_PREFIX = "Reward_Plus_";
    static constexpr int MaxRewardPlusCount = 10;

    void Init();
    void m_Update();
    bool CanSkipAD() const;
    void SetLimit(double removeDay);
    // Seconds left; goes negative once the end has passed.
    int64_t GetLimitTime() const;
    bool IsJsonEnable() const { return true; }
    bool IsLimitRewardJsonEnable() const { return true; }

    bool IsMaxRewardPlusCount(ADType adType) const;
    int GetRewardPlusCount(ADType adType) const;
    void AddRewardPlusCount(ADType adType, int addCount);
    void ResetRewardPlusCount();
    bool IsLimited(ADType adType) const;

    int64_t LastRemoveADTime() const { return m_LastRemoveADTime; }
    void SetLastRemoveADTime(int64_t value);
    int64_t RemoveADTime() const { return m_RemoveADTime; }
    void SetRemoveADTime(int64_t value);

    // Cached result of the last CheckLimitTime, so it can trail the clock by up to checkTime.
    bool m_limitNotAds = false;
    std::vector<ADType> limitRewardADList{ADType::Spin, ADType::FreeUpgrade};
    // The extras of the no-ads-plus product.
    std::vector<SpecialReward> plusRewardList;
    // Seconds gathered towards the next check, which is due at checkTime.
    float curCheckTime = 0;
    float checkTime = 5;

private:
    void CheckLimitTime();
    static int64_t Now();

    int64_t m_LastRemoveADTime = 0;
    int64_t m_RemoveADTime = 0;
};
