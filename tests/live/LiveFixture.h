#pragma once
#include "economy/FloorInfo.h"
#include "live/randomegg/RandomEggMgr.h"
#include "live/randomegg/RandomEggWindow.h"
#include "live/randomitem/RandomItemMgr.h"
#include "live/spin/SpinMgr.h"
#include "live/spin/SpinSurgeWindow.h"
#include "live/spin/SpinWindow.h"
#include "mainui/PopupFixture.h"

// The main screen with the egg's reveal and the two wheels registered; the game ticks its
// live managers in play, a second at a time unless told otherwise.
class LiveFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        WindowMgr::RegisterWindow<RandomEggWindow>();
        WindowMgr::RegisterWindow<SpinWindow>();
        WindowMgr::RegisterWindow<SpinSurgeWindow>();
        OpenMainScreen(100);
    }
    // Builds the first n floors of factory 1 (level 1).
    void Build(int n) {
        for (int id = 1; id <= n; ++id) Floor(id).SetLv(1);
        Factory(1).unlockCount = n;
    }
    static FloorInfo& Floor(int id) { return *FactoryMgr::Instance().GetFloorInfo(id); }
    static RandomEggMgr& Eggs() { return RandomEggMgr::Instance(); }
    static RandomItemMgr& Items() { return RandomItemMgr::Instance(); }
    static SpinMgr& Spins() { return SpinMgr::Instance(); }
    int Sent(SendType type) const {
        int n = 0;
        for (const auto& m : messages) n += m.first == type ? 1 : 0;
        return n;
    }
    // Plays until the message is sent, at most limit seconds; the seconds it took, or -1.
    double SecondsUntil(SendType type, double limit, double step = 0.5) {
        int before = Sent(type);
        for (double t = step; t <= limit + 1e-9; t += step) {
            Frames(1, step);
            if (Sent(type) > before) return t;
        }
        return -1;
    }
};
