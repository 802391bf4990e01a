#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Culture.h"
#include "framework/core/SceneSingleton.h"

// Counts the minutes played while the factories earn, the days since the first day of play,
// and resets the daily counters on a new local day.
class TimeCountCtrl : public SceneSingleton<TimeCountCtrl> {
public:
    static constexpr const char* FIRST_GAME_DATE_KEY = "FirstGameDate";
    static constexpr const char* LIMIT_DAY_KEY = "LimitDay";
    static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";
    static constexpr const char* LAST_DATE_TIME_KEY = "LAST_DATE_TIME";

    void Init();
    void InitMsg() {}
    void ClearMsg() {}

    int64_t FirstGameDate() const { return m_firstGameDate; }
    void SetFirstGameDate(int64_t value);
    int LimitDay() const { return m_limitDay; }
    void SetLimitDay(int value);
    int CountMinute() const { return m_countMinute; }
    void SetCountMinute(int value);
    const eng::culture::DateTime& LastDateTime() const { return m_lastDateTime; }
    void SetLastDateTime(const eng::culture::DateTime& value);

    // Time left until the next local midnight, "hh:mm:ss".
    std::string GetNexDayIntervalDes() const;
    int dayInterval = 0;
    // Today's local midnight, from the game's wall clock.
    static eng::culture::DateTime Today();

protected:
    void Update() override;

private:
    void CheckDate();
    void CheckDayInterval();

    bool inited_ = false;
    int64_t m_firstGameDate = 0;
    int m_limitDay = 0;
    int m_countMinute = 0;
    float countTime = 0;
    eng::culture::DateTime m_lastDateTime;
};
