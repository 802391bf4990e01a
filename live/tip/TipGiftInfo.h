#pragma once
#include <string>

#include "live/tip/TipInfo.h"

class RefTipGift;
class TipGift;

// A free gift (coins, a diamond, research coins) or a golden product to sell, by its table row.
class TipGiftInfo : public TipInfo {
public:
    void Init(TipGift* group, const RefTipGift* row);
    // Drawn anew at each call: the income of 10 to 29 seconds, scaled by the gift's kind.
    double GetRewardCount() const;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;

    TipGift* tipGift = nullptr;
    const RefTipGift* refTipGift = nullptr;
};
