#pragma once
#include "engine/routine/Routine.h"
#include "framework/refdata/BaseRefDataMgr.h"

// The game's reference tables, loaded at start-up in a fixed order.
class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
public:
    // Shop and units, at once (before the loading window opens).
    void InitBasic();
    // The other 23 tables, one routine after another.
    eng::Routine Init();

    // Tables of Init loaded so far, of kInitTableCount.
    static constexpr int kInitTableCount = 23;
    int loadedTables = 0;
};
