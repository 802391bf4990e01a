/*
 * Keeps play time and day counters that survive restarts: the setters write the field and its
 * LocalSave entry together. Init must run first, since it restores the values and lets Update
 * count. Update then adds a minute for each 60 seconds of earning play, reports it to missions and
 * season challenges, and repeats the two day checks that Init made.
 */
#include "framework/timers/TimeCountCtrl.h"

#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "framework/bus/Send.h"
#include "framework/refdata/MissionType.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/save/LocalSave.h"
#include "live/notads/NotAdsMgr.h"

namespace culture = eng::culture;

namespace {
int64_t NowSeconds() { return eng::Runtime::Current().wallClock().NowUnixSeconds(); }
int64_t DayNumber(const culture::DateTime& d) { return culture::DaysFromCivil(d.year, d.month, d.day); }
}  // namespace

culture::DateTime TimeCountCtrl::Today() {
    int64_t now = NowSeconds();
    // The offset is added before the conversion, so the resulting fields are those of the local
    // calendar day.
    culture::DateTime local = culture::CivilFromUnix(now + eng::WallClock::LocalOffsetSeconds(now));
    local.hour = local.minute = local.second = 0;
    return local;
}

void TimeCountCtrl::SetFirstGameDate(int64_t value) {
    m_firstGameDate = value;
    LocalSave::SetString(FIRST_GAME_DATE_KEY, std::to_string(value));
}

void TimeCountCtrl::SetLimitDay(int value) {
    m_limitDay = value;
    LocalSave::SetInt(LIMIT_DAY_KEY, value);
}

void TimeCountCtrl::SetCountMinute(int value) {
    m_countMinute = value;
    LocalSave::SetInt(COUNT_MINUTE_KEY, value);
}

void TimeCountCtrl::SetLastDateTime(const culture::DateTime& value) {
    m_lastDateTime = value;
    LocalSave::SetString(LAST_DATE_TIME_KEY, culture::FormatGeneralDate(value));
}

void TimeCountCtrl::Init() {
    // The default of -1 tells a missing entry from a stored 0; a missing one is then written as 0.
    m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, -1);
    if (m_countMinute < 0) SetCountMinute(0);
    m_limitDay = LocalSave::GetInt(LIMIT_DAY_KEY, 0);
    // A missing or unparsable date becomes 0, which the next test treats as no first day yet.
    m_firstGameDate = culture::ParseInt64(LocalSave::GetString(FIRST_GAME_DATE_KEY, "0")).value_or(0);
    if (m_firstGameDate == 0) {
        // A player from before the first day was kept starts on day one.
        if (m_countMinute > 0) SetLimitDay(1);
        SetFirstGameDate(NowSeconds());
    }
    if (LocalSave::HasKey(LAST_DATE_TIME_KEY)) {
        std::string text = LocalSave::GetString(LAST_DATE_TIME_KEY, culture::FormatGeneralDate(Today()));
        auto parsed = culture::ParseGeneralDate(text);
        // An unreadable date is logged and replaced by today in memory, so the day check below
        // sees no new day.
        if (!parsed) eng::Log::Error("LAST_DATE_TIME unreadable: " + text);
        m_lastDateTime = parsed.value_or(Today());
    } else {
        SetLastDateTime(Today());
    }
    inited_ = true;
    CheckDate();
    CheckDayInterval();
}

void TimeCountCtrl::Update() {
    // With no factory income the clock stands still, and a part-counted minute is kept until
    // income returns.
    if (!inited_ || FactoryMgr::Instance().secondIncome == 0) return;
    countTime += eng::Runtime::Current().clock().deltaTime();
    if (countTime < 60) return;
    SetCountMinute(m_countMinute + 1);
    countTime = 0;
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::PlayTime, 1.0, 0});
    Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::PlayTime, 1.0});
    eng::Log::Info("【log】minute : " + std::to_string(m_countMinute));
    CheckDate();
    CheckDayInterval();
}

void TimeCountCtrl::CheckDate() {
    if (m_firstGameDate == 0) return;
    // Counts day boundaries on the Unix clock, not spans of 24 hours: a first start at 23:00 UTC
    // gives 1 two hours later.
    int64_t d = NowSeconds() / 86400 - m_firstGameDate / 86400;
    // Raises the day by at most one per check. With a stored 1 and d at 4, Init makes it 2 and the
    // next two counted minutes make it 3 and 4.
    if (m_limitDay < d) SetLimitDay(m_limitDay + 1);
}

void TimeCountCtrl::CheckDayInterval() {
    // Subtracting day numbers works across month ends: 31 January to 1 February gives 1.
    dayInterval = static_cast<int>(DayNumber(Today()) - DayNumber(m_lastDateTime));
    // A clock set back gives a negative interval, which leaves the stored date and the daily count
    // alone.
    if (dayInterval > 0) {
        SetLastDateTime(Today());
        dayInterval = 0;
        NotAdsMgr::Instance().ResetRewardPlusCount();
    }
}

std::string TimeCountCtrl::GetNexDayIntervalDes() const {
    int64_t now = NowSeconds();
    int64_t local = now + eng::WallClock::LocalOffsetSeconds(now);
    // The double remainder keeps the time of day non-negative. At 01:00 local, 86400 - 3600 leaves
    // 82800 seconds; at midnight exactly the result is a full 86400.
    int64_t left = 86400 - ((local % 86400) + 86400) % 86400;
    return culture::FormatHms(left);
}
