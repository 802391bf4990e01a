/*
 * Converts the game's wall clock and calendar dates to Unix timestamps and back.
 */
#include "framework/util/TimeMgr.h"

#include <cmath>

#include "engine/runtime/Runtime.h"

int64_t TimeMgr::GetTimeStamp(bool seconds) const {
    double now = eng::Runtime::Current().wallClock().NowSeconds();
    // Rounds to the nearest whole unit: 1.6 seconds gives 2, or 1600 in milliseconds.
    return static_cast<int64_t>(std::nearbyint(seconds ? now : now * 1000.0));
}

int64_t TimeMgr::GetTimeStamp(const eng::culture::DateTime& date, bool seconds) {
    int64_t s = eng::culture::UnixFromCivil(date);
    return seconds ? s : s * 1000;
}

eng::culture::DateTime TimeMgr::TimeSpanToDateTime(int64_t seconds) { return eng::culture::CivilFromUnix(seconds); }
