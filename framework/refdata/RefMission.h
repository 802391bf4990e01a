/*
 * Mission row keyed by MissionId; its type, method and reward enums have the same names as their
 * fields, hence the leading :: in the declarations. Condition and RewardValue are plain integers.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/MissionMethod.h"
#include "framework/refdata/MissionType.h"
#include "framework/refdata/RewardType.h"

class RefMission : public RefRow<RefMission> {
public:
    std::string GetFirstKeyName() const override { return "MissionId"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int MissionId = 0;
    ::MissionType MissionType{};
    ::MissionMethod MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    ::RewardType RewardType{};
    int RewardValue = 0;
};
