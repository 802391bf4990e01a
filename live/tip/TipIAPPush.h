#pragma once
#include <vector>

#include "framework/refdata/IAPRewardType.h"
#include "live/tip/TipGroup.h"
#include "live/tip/TipIAPPushInfo.h"

// Sale bubbles for shop offers: one offer the player can still buy every five to seven
// minutes of play, each at most once per run; a new world pushes its milestone offer at once.
class TipIAPPush : public TipGroup {
public:
    void Init() override;
    void m_Update() override;
    // Shows a bubble for the offer whatever the counts and gates.
    void ShowTip(IAPRewardType rewardType);
    void AddIAPPushCount(IAPRewardType type);
    int GetIAPPushCount(IAPRewardType type) const;
    // The offers the timer may push now, in search order.
    std::vector<IAPRewardType> CheckCanShowIAP() const;

    std::vector<IAPRewardType> hasShowList;
    float curTime = 0;
    float showTime = 120;

private:
    bool HasShown(IAPRewardType type) const;
};
