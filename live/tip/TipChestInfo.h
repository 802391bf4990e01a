#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RewardType.h"

// One line of an opened chest: a manager card and its pieces.
struct ChestRewardData {
    explicit ChestRewardData(RewardType type) : rewardType(type) {}
    RewardType rewardType;
    int rewardID = 0;
    double rewardCount = 0;
};

// A card chest of one level (1 to 3): its free chests held, its price and its opening.
// The tip group that shows chest bubbles builds on this record.
class TipChestInfo {
public:
    static constexpr const char* TIP_CHEST_FREE_COUNT = "TIP_CHEST_FREE_COUNT";

    explicit TipChestInfo(int _lv);

    int FreeCount() const { return m_freeCount; }
    void SetFreeCount(int value);
    // 0 for level 1 or with a free chest held; else 10 for level 2, 100 for level 3.
    double GetCost() const;
    int minCard() const;
    int maxCard() const;
    // Draws the cards, grants their pieces, and reports a newly hired card (0 when none).
    std::vector<ChestRewardData> GetRewardList(int& newMgrCardID);
    // Frees the bubble again; the tip group hooks in here.
    void Recycle() {}
    std::string GetIconStr() const;

    int lv;
    int m_freeCount = 0;
};
