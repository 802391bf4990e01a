/*
 * CEO row keyed by Index; RefRow supplies the shared table, and GetRef logs an error and returns
 * null for an Index it does not hold.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefCEO : public RefRow<RefCEO> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;
};
