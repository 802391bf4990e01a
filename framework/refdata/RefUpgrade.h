/*
 * Upgrade row keyed by Index, holding the table's columns plus one derived list, FloorIDList,
 * built while the row loads.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/ProfitType.h"
#include "framework/refdata/UpgradeType.h"

class RefUpgrade : public RefRow<RefUpgrade> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    int WorldID = 0;
    ::UpgradeType UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0;
    ::ProfitType ProfitType{};
    // Source text of FloorIDList; changing it after the load does not change the list.
    std::string Floors;
    int Max = 0;
    float GrindRate = 0;
    int Step = 0;
    std::string Conditions;

    std::vector<int> FloorIDList;  // Floors split at ",", pieces that are not whole numbers left out
};
