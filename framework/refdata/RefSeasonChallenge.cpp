/*
 * Reads a season challenge row; both enums come before TargetCount and RewardValue, so a missing
 * enumeration column throws with those two still unread.
 */
#include "framework/refdata/RefSeasonChallenge.h"

void RefSeasonChallenge::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    ChallengeType = GetEnum<::SeasonChallengeType>("ChallengeType");
    ChallengeTarget = GetEnum<::SeasonChallengeTarget>("ChallengeTarget");
    Desc = GetString("Desc");
    TargetCount = GetInt("TargetCount");
    RewardValue = GetInt("RewardValue");
}
