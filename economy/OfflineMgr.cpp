/*
 * Measures the time between a pause and the next resume. Pausing saves a Unix timestamp; resuming
 * turns it into capped seconds, stamps again, announces the span and opens the reward window if it
 * is long enough. The two reward helpers only compute figures and change no state.
 */
#include "economy/OfflineMgr.h"

#include <algorithm>
#include <string>

#include "economy/BoostMgr.h"
#include "economy/CEOMgr.h"
#include "economy/ManagerCardMgr.h"
#include "economy/OfflineWindow.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace {
int64_t Now() { return eng::Runtime::Current().wallClock().NowUnixSeconds(); }
}  // namespace

void OfflineMgr::Init() {
    m_offlineDate = LocalSave::GetLong(OFFLINE_DATE_KEY, 0);
    hasInit = true;
}

void OfflineMgr::SetOfflineDate(int64_t value) {
    m_offlineDate = value;
    LocalSave::SetLong(OFFLINE_DATE_KEY, value);
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    if (pause) {
        SetOfflineDate(Now());
        return;
    }
    // Counted before the new stamp, which would shrink the span to zero.
    int64_t t = CountOffTime();
    eng::Log::Info("OffTime :" + std::to_string(t));
    SetOfflineDate(Now());
    Send::SendMsg(SendType::OfflineTimeGain, {t});
    if (t >= showWindowTime) OfflineWindow::OpenWindow(t);
}

int64_t OfflineMgr::CountOffTime() const {
    // A stamp of 0 means none was saved yet, so a first run counts as no time away.
    int64_t d = m_offlineDate == 0 ? 0 : Now() - m_offlineDate;
    // The addition counts in minutes: 10 gives 300 + 60 * 10 = 900 seconds.
    float cap = maxOffTime + 60 * CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
    return std::min(d, static_cast<int64_t>(cap));
}

float OfflineMgr::GetOffTimeRewardMul() const {
    return rewardMul *
           (1 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit) + ManagerCardMgr::Instance().offlineRevenueMul);
}

double OfflineMgr::CountBoostReward(double income, int64_t time) const {
    auto periods = BoostMgr::Instance().GetUseTimeDic();
    if (periods.empty()) return static_cast<double>(time) * income;
    double result = 0;
    double t = static_cast<double>(time);
    // Periods run one after another, and each pays the sum of the multiples still listed. With
    // income 10, time 100 and periods (2, 30 s), (3, 50 s): 5 * 10 * 30 + 3 * 10 * 50, then 20
    // unboosted seconds * 10, gives 3200.
    while (!periods.empty()) {
        auto [multiple, seconds] = periods.front();
        (void)multiple;
        float rest = std::max(static_cast<float>(t - static_cast<double>(seconds)), 0.0f);
        float s = 0;
        for (auto& p : periods) s += p.first;
        // Under a second would be left, so the time away ends in this period.
        if (rest < 1) {
            result += s * income * t;
            break;
        }
        result += s * income * static_cast<double>(seconds);
        periods.erase(periods.begin());
        if (periods.empty()) {
            result += rest * income;
            break;
        }
        t = rest;
    }
    return result;
}
