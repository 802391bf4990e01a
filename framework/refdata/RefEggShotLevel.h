#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RefRow.h"

class RefEggShotLevel : public RefRow<RefEggShotLevel> {
public:
    std::string GetFirstKeyName() const override { return "Level"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Level = 0;
    int EnvID = 0;
    int StageID = 0;

    float DifficultMul = 1;
    std::vector<int> EnemyTeam;
    int EnemyMaxLv = 0;

    // The enemy team, asked of the egg-shot manager once; a copy the caller may change.
    std::vector<int> GetEnemyTeam();
};
