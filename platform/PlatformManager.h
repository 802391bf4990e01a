#pragma once
#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"

// Placeholder until its feature lands: the operations the start-up spine calls.
// The desktop adapter needs no agreement dialog yet, so the first-start tip records it.
class PlatformManager : public Singleton<PlatformManager> {
public:
    void showFirstStartTip();
    // Waits for the recorded agreement, then 0.5 s, then the platform's own start.
    eng::Routine waitAgreement();
    bool HasAgreement() const;
};
