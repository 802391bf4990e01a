#pragma once
#include <string>

#include "framework/refdata/IAPRewardType.h"
#include "live/tip/TipInfo.h"

class TipIAPPush;

// A sale bubble for one shop offer.
class TipIAPPushInfo : public TipInfo {
public:
    TipIAPPushInfo(TipIAPPush* push, TipType type);
    // Takes the offer and goes on show.
    void Show(IAPRewardType type);
    std::string GetIconStr(bool, int) const override { return "sale"; }

    TipIAPPush* iapPush = nullptr;
    IAPRewardType rewardType = IAPRewardType::Null;
};
