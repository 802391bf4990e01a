/*
 * Turns a clock's fractional seconds into whole units and reads the system clock and the local
 * time offset.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {

// Floor, since a plain cast rounds towards zero: -0.5 becomes -1, not 0.
int64_t WallClock::NowUnixSeconds() const { return static_cast<int64_t>(std::floor(NowSeconds())); }

int64_t WallClock::NowUnixMilliseconds() const {
    return static_cast<int64_t>(std::floor(NowSeconds() * 1000.0));
}

int64_t WallClock::LocalOffsetSeconds(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&t, &local);
    // Includes daylight saving where it applies at t.
    return local.tm_gmtoff;
}

double SystemWallClock::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace eng
