/*
 * Reads a season reward row, whose two rewards are each an enum plus a value; an empty ExtraReward
 * cell gives the enum's zero value.
 */
#include "framework/refdata/RefSeasonReward.h"

void RefSeasonReward::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    TargetLv = GetInt("TargetLv");
    Reward = GetEnum<::RewardType>("Reward");
    RewardValue = GetInt("RewardValue");
    ExtraReward = GetEnum<::RewardType>("ExtraReward");
    ExtraRewardValue = GetInt("ExtraRewardValue");
}
