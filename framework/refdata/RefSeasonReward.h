/*
 * Season reward row keyed by Index, not by TargetLv; Reward and ExtraReward share the RewardType
 * enum, each paired with its own value.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/RewardType.h"

class RefSeasonReward : public RefRow<RefSeasonReward> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    int TargetLv = 0;
    ::RewardType Reward{};
    int RewardValue = 0;
    ::RewardType ExtraReward{};
    int ExtraRewardValue = 0;
};
