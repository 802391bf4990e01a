#pragma once
#include <utility>
#include <vector>

#include "live/tip/TipChestInfo.h"
#include "live/tip/TipGroup.h"

// The three card chests: a random level goes on show every few minutes of play.
class TipChest : public TipGroup {
public:
    void Init() override;
    void m_Update() override;
    TipChestInfo* GetInfo(int lv);
    // Draws a level by weight and shows its tip when free.
    void RandomChest();

    float curTime = 0;
    float showTime = 0;
    int maxChestLv = 3;
    std::vector<std::pair<int, float>> chestProbDic{{1, 50.f}, {2, 30.f}, {3, 20.f}};
};
