/*
 * Turns the local wall clock into a 32-bit seed and picks an index from a generator seeded anew on
 * each call.
 */
#include "match3/core/LinqUtils.h"

#include <cmath>

int32_t LinqUtils::TimeSeed() {
    // .NET-style ticks: 100 ns since 0001-01-01, of local time.
    constexpr int64_t kEpochTicks = 621355968000000000LL;
    // Without a runtime both stay 0, so the seed is constant.
    double now = 0;
    int64_t offset = 0;
    if (auto* rt = eng::Runtime::TryCurrent()) {
        now = rt->wallClock().NowSeconds();
        offset = eng::WallClock::LocalOffsetSeconds(static_cast<int64_t>(now));
    }
    int64_t ticks = kEpochTicks + static_cast<int64_t>(std::llround((now + offset) * 1e7));
    return static_cast<int32_t>(static_cast<uint32_t>(ticks & 0xffffffffLL));
}

int LinqUtils::NextRandomIndex(int n) {
    std::mt19937 gen(static_cast<uint32_t>(TimeSeed()));
    int k = 0;
    if (n - 1 > 0) k = std::uniform_int_distribution<int>(0, n - 2)(gen);
    // For n = 5, k is 0 to 3 and the result 0, 0, 1 or 2: index 0 comes up twice as often.
    return k - 1 > 0 ? k - 1 : 0;
}
