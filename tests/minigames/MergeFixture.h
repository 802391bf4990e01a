#pragma once
#include <cstdint>

#include "framework/save/LocalSave.h"
#include "minigames/merge/MergeGameMgr.h"
#include "tests/economy/EconomyFixture.h"

// The small economy game with the merge event: the clock starts at 08:00 UTC of a day,
// factory 2 is still locked, and play runs on 0.1 s frames.
class MergeFixture : public EconomyFixture {
protected:
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kMidnight = 1'799'971'200;  // a UTC midnight

    void SetUp() override {
        EconomyFixture::SetUp();
        wall->Set(static_cast<double>(kMidnight + 8 * 3600));
        StartGame();
    }

    static MergeGameMgr& Mgr() { return MergeGameMgr::Instance(); }
    static MergeGame::FactoryInfo& Merge() { return *Mgr().curFactoryInfo; }
    static MergeGame::FloorInfo& Line(int id) { return *Merge().GetFloorInfo(id); }

    // Unlocks factory 2's first floor, which starts the event.
    static void OpenFactory2() {
        Factories().SetCurFactoryID(2);
        Floor(11).Upgrade(true, true, false);
        Factories().SetCurFactoryID(1);
    }

    // Frames: the battle controller ticks the event.
    void Play(double seconds, double step = 0.1) {
        int n = static_cast<int>(seconds / step + 0.5);
        for (int i = 0; i < n; ++i) runtime->Frame(step);
    }
};
