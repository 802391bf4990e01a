/*
 * Season challenge row keyed by Index; the fields ChallengeType and ChallengeTarget follow the
 * column names, while their enums carry a Season prefix, so no field hides its enum here.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/refdata/SeasonChallengeType.h"

class RefSeasonChallenge : public RefRow<RefSeasonChallenge> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::SeasonChallengeType ChallengeType{};
    ::SeasonChallengeTarget ChallengeTarget{};
    std::string Desc;
    int TargetCount = 0;
    int RewardValue = 0;
};
