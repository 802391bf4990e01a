/*
 * Keeps a timed ad-free period as two saved Unix timestamps, start and end, plus a saved counter
 * for each capped ad type. Init loads the timestamps, SetLimit writes a new pair and m_Update
 * polls while a period runs. All three end in CheckLimitTime, which turns the timestamps into
 * m_limitNotAds and broadcasts a change.
 */
#include "live/notads/NotAdsMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace {
std::string CountKey(ADType type) { return NotAdsMgr::REWARD_PLUS_PREFIX + ToString(type); }
}  // namespace

int64_t NotAdsMgr::Now() { return eng::Runtime::Current().wallClock().NowUnixSeconds(); }

void NotAdsMgr::SetLastRemoveADTime(int64_t value) {
    m_LastRemoveADTime = value;
    LocalSave::SetLong(LAST_REMOVE_AD_TIME_KEY, value);
}

void NotAdsMgr::SetRemoveADTime(int64_t value) {
    m_RemoveADTime = value;
    LocalSave::SetLong(REMOVE_AD_TIME_KEY, value);
}

void NotAdsMgr::Init() {
    m_LastRemoveADTime = LocalSave::GetLong(LAST_REMOVE_AD_TIME_KEY, 0);
    m_RemoveADTime = LocalSave::GetLong(REMOVE_AD_TIME_KEY, 0);
    plusRewardList = {{RewardType::Diamond, 200}, {RewardType::FreeSpin, 1}, {RewardType::ResearchCoin, 200},
                      {RewardType::SeasonExp, 15}};
    CheckLimitTime();
}

void NotAdsMgr::CheckLimitTime() {
    // The end second itself is already outside the period, since a difference of 0 is not active.
    bool active = m_RemoveADTime - Now() > 0;
    // Leaving on an unchanged state keeps the polling from sending the same message again.
    if (active == m_limitNotAds) return;
    m_limitNotAds = active;
    Send::SendMsg(SendType::LimitNotAdMsg);
}

void NotAdsMgr::m_Update() {
    // A clock set to before the start pauses polling, and CanSkipAD says no by the same
    // comparison.
    if (!m_limitNotAds || Now() < m_LastRemoveADTime) return;
    curCheckTime += eng::Runtime::Current().clock().deltaTime();
    if (curCheckTime < checkTime) return;
    curCheckTime = 0;
    CheckLimitTime();
}

bool NotAdsMgr::CanSkipAD() const { return m_limitNotAds && Now() >= m_LastRemoveADTime; }

void NotAdsMgr::SetLimit(double removeDay) {
    int64_t now = Now();
    SetLastRemoveADTime(now);
    // Fractions of a day work: 0.5 becomes 43200 seconds. The end counts from now, so time left in
    // a running period is replaced, not added to.
    SetRemoveADTime(now + static_cast<int64_t>(std::llround(removeDay * 86400.0)));
    CheckLimitTime();
}

int64_t NotAdsMgr::GetLimitTime() const { return m_RemoveADTime - Now(); }

bool NotAdsMgr::IsLimited(ADType adType) const {
    return std::find(limitRewardADList.begin(), limitRewardADList.end(), adType) != limitRewardADList.end();
}

bool NotAdsMgr::IsMaxRewardPlusCount(ADType adType) const {
    // Count 10 is the first at the cap (10 > 9); types outside the list have no cap.
    return IsLimited(adType) && GetRewardPlusCount(adType) > MaxRewardPlusCount - 1;
}

int NotAdsMgr::GetRewardPlusCount(ADType adType) const { return LocalSave::GetInt(CountKey(adType), 0); }

void NotAdsMgr::AddRewardPlusCount(ADType adType, int addCount) {
    if (!IsLimited(adType)) return;
    LocalSave::SetInt(CountKey(adType), GetRewardPlusCount(adType) + addCount);
    Send::SendMsg(SendType::RewadPlusCountChange);
}

void NotAdsMgr::ResetRewardPlusCount() {
    eng::Log::Info("ResetDay");
    for (ADType type : limitRewardADList) LocalSave::SetInt(CountKey(type), 0);
    Send::SendMsg(SendType::RewadPlusCountChange);
}
