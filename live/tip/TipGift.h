#pragma once
#include "framework/refdata/TipGiftType.h"
#include "live/tip/TipGiftInfo.h"
#include "live/tip/TipGroup.h"

// Free gifts every two minutes or so, and golden products to sell every three.
class TipGift : public TipGroup {
public:
    void InitDic() override;
    void m_Update() override;
    // The gift draw: after the first gift, half of the draws give nothing.
    void RandomTip() override;
    // Both waits restart once the group is full.
    void ChangeShowCount(int count) override;
    void Reborn() override;
    void RandomGold();
    TipGiftInfo* GetGiftTip(TipGiftType type);
    TipGiftType DrawGiftType() const;

    float curTime = 0;
    float giftTime = 0;
    float baseGiftTime = 120;
    float curGoldTime = 0;
    float goldTime = 0;
    float baseGoldTime = 180;
    bool firstGift = true;

private:
    void ShowFree(TipGiftInfo* tip);
};
