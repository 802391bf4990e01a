#pragma once
#include <string>

#include "engine/core/Log.h"
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
class SeasonMgr : public Singleton<SeasonMgr> {
public:
    void Init() {}
    // The season pass arrives later; its grants are only logged until then.
    void UnlockPremiun(bool isPro) { eng::Log::Info(std::string("UnlockPremiun ") + (isPro ? "pro" : "base")); }
    int Exp() const { return 0; }
    void SetExp(int value) { eng::Log::Info("Season Exp " + std::to_string(value)); }
    int TotalExp() const { return 0; }
    void SetTotalExp(int value) { eng::Log::Info("Season TotalExp " + std::to_string(value)); }
    // Factory 1 stepped up, or its eighth floor built.
    bool IsNewFeatureEnable() const;
};
