/*
 * Measures a boost against the wall clock by saving its end time in Unix seconds. AddTime moves
 * the end, m_Update checks it periodically, and QuitGame stamps the moment of leaving. Whenever a
 * boost starts or ends here, BoostMgr recomputes the total multiplier.
 */
#include "economy/BoostTimer.h"

#include <algorithm>

#include "economy/BoostMgr.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/save/LocalSave.h"

namespace {
int64_t Now() { return eng::Runtime::Current().wallClock().NowUnixSeconds(); }
}  // namespace

const char* BoostTypeName(BoostType type) {
    switch (type) {
        case BoostType::Boost_x2: return "Boost_x2";
    }
    return "Boost_x2";
}

BoostTimer::BoostTimer(BoostType _type) : type(_type) {
    for (const RefBoost* row : RefBoost::GetList()) {
        if (row->BoostType == type) {
            multiple = row->Multiple;
            iconStr = row->IconStr;
            break;
        }
    }
    std::string name = BoostTypeName(type);
    m_totalTime = LocalSave::GetLong(TOTAL_TIME_KEY + name, 0);
    m_lastTime = LocalSave::GetLong(LAST_TIME_KEY + name, 0);
    // Restores inUse from the saved end time. inUse is still false here, so CountTime cannot call
    // back into BoostMgr while its timer list is being filled.
    CountTime();
}

void BoostTimer::SetTotalTime(int64_t value) {
    m_totalTime = value;
    LocalSave::SetLong(std::string(TOTAL_TIME_KEY) + BoostTypeName(type), value);
}

void BoostTimer::SetLastTime(int64_t value) {
    m_lastTime = value;
    LocalSave::SetLong(std::string(LAST_TIME_KEY) + BoostTypeName(type), value);
}

void BoostTimer::AddTime(int64_t addTime) {
    int64_t now = Now();
    // An expired timer restarts from now, a running one is extended. At now 1000, adding 60 to an
    // end of 900 gives 1060, to an end of 1030 gives 1090.
    if (m_totalTime <= now) {
        SetTotalTime(now);
        SetLastTime(now);
    }
    SetTotalTime(m_totalTime + addTime);
    inUse = true;
    BoostMgr::Instance().GetTotalMul();
}

void BoostTimer::CountTime() {
    int64_t now = Now();
    if (m_totalTime > now) {
        inUse = true;
    } else if (inUse) {
        inUse = false;
        BoostMgr::Instance().GetTotalMul();
    }
    OffestTime = m_totalTime - now;
    Send::SendMsg(SendType::BoostTime, {type, OffestTime, multiple});
}

void BoostTimer::m_Update() {
    if (!inUse) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    // The clock is read once per refreshTime of accumulated frame time, not on each frame.
    if (curTime >= refreshTime) {
        curTime = 0;
        CountTime();
    }
}

void BoostTimer::QuitGame() { SetLastTime(Now()); }

int64_t BoostTimer::GetChange() const { return m_lastTime == 0 ? 0 : std::max<int64_t>(m_totalTime - m_lastTime, 0); }
