#pragma once
#include <cstdint>
#include <string>

#include "framework/refdata/RefBoost.h"

// The wall-clock timer of one boost kind; its end time survives restarts.
class BoostTimer {
public:
    static constexpr const char* TOTAL_TIME_KEY = "BoostTotalTime_";
    static constexpr const char* LAST_TIME_KEY = "BoostLastTime_";

    explicit BoostTimer(BoostType _type);

    int64_t TotalTime() const { return m_totalTime; }
    void SetTotalTime(int64_t value);
    int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(int64_t value);

    void AddTime(int64_t addTime);
    void CountTime();
    void m_Update();
    void QuitGame();
    int64_t GetChange() const;

    BoostType type;
    int64_t m_totalTime = 0;
    int64_t m_lastTime = 0;
    std::string iconStr;
    int64_t OffestTime = 0;
    float multiple = 1;
    float curTime = 0;
    float refreshTime = 1;
    bool inUse = false;
};

// The kind's name, used in its save keys.
const char* BoostTypeName(BoostType type);
