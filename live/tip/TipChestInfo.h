#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RewardType.h"
#include "live/tip/TipInfo.h"

class TipChest;

// One line of an opened chest: a manager card and its pieces.
struct ChestRewardData {
    explicit ChestRewardData(RewardType type) : rewardType(type) {}
    RewardType rewardType;
    int rewardID = 0;
    double rewardCount = 0;
};

// A card chest of one level (1 to 3): its bubble, its free chests held, its price and its opening.
class TipChestInfo : public TipInfo {
public:
    static constexpr const char* TIP_CHEST_FREE_COUNT = "TIP_CHEST_FREE_COUNT";

    explicit TipChestInfo(int _lv);
    // Joins the chest group; a level with free chests held goes on show at once.
    void Init(TipChest* group, TipType type, int _lv);

    int FreeCount() const { return m_freeCount; }
    // Writes at once; with a free chest held and the tip free, the tip goes on show.
    void SetFreeCount(int value);
    // 0 for level 1 or with a free chest held; else 10 for level 2, 100 for level 3.
    double GetCost() const;
    int minCard() const;
    int maxCard() const;
    // Draws the cards, grants their pieces, and reports a newly hired card (0 when none).
    std::vector<ChestRewardData> GetRewardList(int& newMgrCardID);
    // Taken and counted, then its bubble is asked for.
    void Use() override;
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    std::string GetIconStr() const { return GetIconStr(true, 0); }
    int rarity() const { return lv; }

    TipChest* tipChest = nullptr;

    int lv;
    int m_freeCount = 0;
};
