#pragma once
#include "minigames/cowboy/CowboyMgr.h"
#include "tests/minigames/MergeFixture.h"

// The small economy game with the cowboy event: factory 2 with five floors built, one short
// of the event's start.
class CowboyFixture : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        Factories().SetCurFactoryID(2);
        for (int id = 11; id <= 15; ++id) Floor(id).Upgrade(true, true, false);
        Factories().SetCurFactoryID(1);
    }

    static CowboyMgr& Cb() { return CowboyMgr::Instance(); }
    static Cowboy::FactoryInfo& Board() { return *Cb().curFactoryInfo; }
    static Cowboy::FloorInfo& Slot(int id) { return *Board().GetFloorInfo(id); }

    // The sixth floor of factory 2 starts the event.
    static void OpenEvent() {
        Factories().SetCurFactoryID(2);
        Floor(16).Upgrade(true, true, false);
        Factories().SetCurFactoryID(1);
    }
};
