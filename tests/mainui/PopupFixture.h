/*
 * Extends the main screen setup with the pop-up windows and gives control over when a rewarded
 * video finishes. A test that calls HoldVideos answers the videos itself and can look at the state
 * before and after. Two small helpers tell whether a window is open and whether a control is
 * active.
 */
#pragma once
#include "framework/window/WindowMgr.h"
#include "mainui/ConnectionTipWindow.h"
#include "mainui/ConveyorWindow.h"
#include "mainui/FlyRewardWindow.h"
#include "mainui/GoldMachineWindow.h"
#include "mainui/MainScreenFixture.h"
#include "mainui/NewChickenWindow.h"
#include "mainui/NewWorldWindow.h"
#include "mainui/RateWindow.h"
#include "mainui/ResetFloorWindow.h"
#include "mainui/SettingWindow.h"
#include "mainui/WorldTipWindow.h"
#include "platform/PlatformManager.h"
#include "support/PlatformFixture.h"

// The main screen with the pop-ups registered; videos answer at once unless HoldVideos.
class PopupFixture : public MainScreenFixture {
protected:
    void SetUp() override {
        MainScreenFixture::SetUp();
        WindowMgr::RegisterWindow<FlyRewardWindow>();
        WindowMgr::RegisterWindow<NewChickenWindow>();
        WindowMgr::RegisterWindow<ConnectionTipWindow>();
        WindowMgr::RegisterWindow<ConveyorWindow>();
        WindowMgr::RegisterWindow<GoldMachineWindow>();
        WindowMgr::RegisterWindow<WorldTipWindow>();
        WindowMgr::RegisterWindow<NewWorldWindow>();
        WindowMgr::RegisterWindow<ResetFloorWindow>();
        WindowMgr::RegisterWindow<RateWindow>();
        WindowMgr::RegisterWindow<SettingWindow>();
    }
    // Videos wait for Answer on the returned adapter.
    HeldVideoAdapter& HoldVideos() {
        auto adapter = std::make_unique<HeldVideoAdapter>();
        // The reference is taken before ownership moves to PlatformManager. It refers to the same
        // adapter afterwards, but must not be used once that adapter has been destroyed.
        HeldVideoAdapter& held = *adapter;
        PlatformManager::Instance().SetAdapter(std::move(adapter));
        return held;
    }
    static bool IsOpen(const char* name) { return WindowMgr::Instance().IsOpen(name); }
    // A null control counts as hidden, so a check for a hidden control also passes when the
    // control was not found.
    static bool Shown(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }
};
