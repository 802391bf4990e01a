#pragma once
#include <string>

#include "engine/core/Log.h"
#include "framework/core/SceneSingleton.h"
#include "mainui/LaterWindow.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class SpinMgr : public SceneSingleton<SpinMgr> {
public:
    void Init() {}
    // The lucky wheel arrives later; a free spin is only logged until then.
    int FreeCount() const { return 0; }
    void SetFreeCount(int value) { eng::Log::Info("Spin FreeCount " + std::to_string(value)); }
    void OpenSpinWindow() { LaterWindow::Open("SpinWindow"); }
};
