#pragma once
#include "live/tip/TipGroup.h"
#include "live/tip/TipManagerInfo.h"

// The two manager-card offers; each runs its own timer.
class TipManager : public TipGroup {
public:
    void InitDic() override;
    void m_Update() override;
    TipManagerInfo* GetInfo(TipManagerType type);
    // Reaches the mystery offer's challenges only while it is shown.
    void AddChallengeValue(TipManagerChallengeTarget target, double value);
};
