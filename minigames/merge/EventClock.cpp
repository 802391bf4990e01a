/*
 * Computes event times, animal ids and rewards from the wall clock and the main factories. The
 * functions keep no state of their own. Days are counted on the wall clock's seconds, and animal
 * ids run in a circle from 1 to maxID.
 */
#include "minigames/merge/EventClock.h"

#include <cmath>
#include <cstdio>

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "engine/runtime/Runtime.h"

namespace EventClock {

int64_t TodayMidnight() {
    auto now = static_cast<int64_t>(std::floor(eng::Runtime::Current().wallClock().NowSeconds()));
    // Plain division rounds toward zero, so negative times are shifted first to round down: second
    // -1 belongs to day -1, not day 0.
    int64_t day = now >= 0 ? now / kDaySeconds : (now - kDaySeconds + 1) / kDaySeconds;
    return day * kDaySeconds;
}

double SecondsLeft(int64_t startTime, double days) {
    int64_t day = startTime >= 0 ? startTime / kDaySeconds : (startTime - kDaySeconds + 1) / kDaySeconds;
    double end = static_cast<double>(day * kDaySeconds) + days * kDaySeconds;
    return end - eng::Runtime::Current().wallClock().NowSeconds();
}

std::string LimitText(double secondsLeft) {
    if (secondsLeft <= 0) return "00:00:00";
    auto total = static_cast<int64_t>(secondsLeft);
    char text[32];
    // 3725 seconds give 01:02:05; a day and an hour gives 1d 1h.
    if (total < kDaySeconds) {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(total / 3600),
                      static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
    } else {
        std::snprintf(text, sizeof text, "%lldd %lldh", static_cast<long long>(total / kDaySeconds),
                      static_cast<long long>(total / 3600 % 24));
    }
    return text;
}

int GetMaxID(AnimalType type) {
    switch (type) {
        case AnimalType::Chicken:
        case AnimalType::Cow: return 30;
        case AnimalType::Sheep: return 20;
        default: return 0;
    }
}

int AnimalIDOf(int lv, int startID, int maxID) {
    if (maxID <= 0) return 0;
    // The second % brings negative remainders back into range, and 0 stands for maxID: with
    // startID 1 and maxID 30, level 30 gives 30 and level 31 gives 1.
    int id = ((lv + startID - 1) % maxID + maxID) % maxID;
    return id == 0 ? maxID : id;
}

int StartIDOf(int step, int maxID) { return AnimalIDOf(step * FactoryMgr::maxFloorCount + 1, 1, maxID); }

// Equals (lv - 1) squared plus 1: levels 1 to 4 give 1, 2, 5 and 10.
int DiamondReward(int lv) {
    float l = static_cast<float>(lv);
    return static_cast<int>(l * l - 2.0f * l + 2.0f);
}

int UnlockedFloors(int factoryID) {
    ::FactoryInfo* factory = FactoryMgr::Instance().GetInfo(factoryID);
    if (!factory) return 0;
    int count = 0;
    for (const ::FloorInfo* floor : factory->floorList) count += floor->Lv() > 0 ? 1 : 0;
    return count;
}

double CashReward() { return FactoryMgr::Instance().secondIncome * 300; }

}  // namespace EventClock
