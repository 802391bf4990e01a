#pragma once
#include <cstdint>

#include "engine/core/Culture.h"
#include "framework/core/Singleton.h"

// Unix time stamps from the device clock, rounded half to even, and back to dates (UTC).
class TimeMgr : public Singleton<TimeMgr> {
public:
    int64_t GetTimeStamp(bool seconds = true) const;
    // The date's clock value is read as UTC.
    static int64_t GetTimeStamp(const eng::culture::DateTime& date, bool seconds = true);
    static eng::culture::DateTime TimeSpanToDateTime(int64_t seconds);

    float curTime = 0;
};
