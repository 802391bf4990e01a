/*
 * Card skill row keyed by Index, not by the Skill enum: GetRef takes the Index, so finding a row
 * by its skill means going through GetList.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/ManagerCardSkill.h"

class RefManagerCardSkill : public RefRow<RefManagerCardSkill> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::ManagerCardSkill Skill{};
    std::string IconStr;
    float Value = 0;
    float RarityMul = 0;
    float LvMul = 0;
    int FactoryID = 0;
    std::string Desc;
};
