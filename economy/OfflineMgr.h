/*
 * Holds the last stamp and derives capped away time and reward figures from it; pauses and resumes
 * are ignored until Init has loaded the stamp.
 */
#pragma once
#include <cstdint>

#include "framework/core/Singleton.h"

// Time away: stamped at every pause and resume, paid at resume.
class OfflineMgr : public Singleton<OfflineMgr> {
public:
    static constexpr const char* OFFLINE_DATE_KEY = "OfflineDate";
    // In seconds, before the AwayTime addition.
    static constexpr int maxOffTime = 300;
    // Equals the base cap, so without an addition only a full cap opens the window.
    static constexpr int showWindowTime = 300;
    static constexpr float rewardMul = 0.1f;

    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    void OnPause(bool pause);

    int64_t CountOffTime() const;
    float GetOffTimeRewardMul() const;
    double CountBoostReward(double income, int64_t time) const;

    int64_t OfflineDate() const { return m_offlineDate; }
    void SetOfflineDate(int64_t value);

    int64_t m_offlineDate = 0;
    bool hasInit = false;
};
