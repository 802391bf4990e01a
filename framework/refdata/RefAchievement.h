/*
 * Holds one achievement row, keyed by its "Index" column.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/AchievementType.h"

class RefAchievement : public RefRow<RefAchievement> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    /* The fields carry the names of the columns LoadByLine reads; the defaults hold until then. */
    int Index = 0;
    int WorldID = 0;
    ::AchievementType AchievementType{};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    float Profit = 0;
    float Difficulty = 0;
};
