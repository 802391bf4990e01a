/*
 * Owns the boost items and timers and reduces the running timers to one income multiplier,
 * totalMul. A spent item comes back through AddTime to the timer of its kind, which then calls
 * GetTotalMul. Listeners hear of the multiplier only when its value changes.
 */
#include "economy/BoostMgr.h"

#include <algorithm>

#include "framework/bus/Send.h"

void BoostMgr::Init() {
    // A timer restored as running sets inUse without recomputing the multiplier, so GetTotalMul
    // has to follow.
    InitList();
    GetTotalMul();
}

void BoostMgr::InitList() {
    infoList.clear();
    timerList.clear();
    for (const RefBoost* row : RefBoost::GetList()) infoList.push_back(std::make_unique<BoostInfo>(row));
    timerList.push_back(std::make_unique<BoostTimer>(BoostType::Boost_x2));
}

void BoostMgr::m_Update() {
    for (auto& timer : timerList) timer->m_Update();
}

void BoostMgr::QuitGame() {
    for (auto& timer : timerList) timer->QuitGame();
}

void BoostMgr::GetTotalMul() {
    float s = 0;
    for (auto& timer : timerList) {
        if (timer->inUse) s += timer->multiple;
    }
    // Running multiples are added, not multiplied; with none running the result is 1, so income is
    // unchanged.
    float t = s == 0 ? 1 : s;
    if (t != totalMul) {
        totalMul = t;
        Send::SendMsg(SendType::TotalBoostMulChange);
    }
}

void BoostMgr::AddBoost(int index, bool use, bool) {
    BoostInfo* info = GetInfo(index);
    if (!info) return;
    // The item is stored first so that Use(1) finds at least one to spend.
    info->SetBoostBackpack(info->BoostBackpack() + 1);
    if (use) info->Use(1);
}

BoostInfo* BoostMgr::GetInfo(int index) {
    for (auto& info : infoList) {
        if (info->index == index) return info.get();
    }
    return nullptr;
}

BoostTimer* BoostMgr::GetTimer(BoostType _type) {
    for (auto& timer : timerList) {
        if (timer->type == _type) return timer.get();
    }
    return nullptr;
}

void BoostMgr::AddTime(BoostType type, int64_t time) {
    if (BoostTimer* timer = GetTimer(type)) timer->AddTime(time);
}

std::vector<std::pair<float, int64_t>> BoostMgr::GetUseTimeDic() const {
    std::vector<std::pair<float, int64_t>> periods;
    for (const auto& timer : timerList) {
        if (timer->LastTime() == 0) continue;
        // An end time of 1000 and a last save at 940 give 60 seconds.
        int64_t d = timer->TotalTime() - timer->LastTime();
        if (d < 1) continue;
        // The first timer with a given multiple wins; later ones are left out.
        bool taken = std::any_of(periods.begin(), periods.end(), [&](auto& p) { return p.first == timer->multiple; });
        if (!taken) periods.emplace_back(timer->multiple, d);
    }
    std::stable_sort(periods.begin(), periods.end(), [](auto& a, auto& b) { return a.second < b.second; });
    return periods;
}
