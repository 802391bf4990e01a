/*
 * Units row keyed by UnitsID; InitBasic loads it together with the shop, not Init.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefUnits : public RefRow<RefUnits> {
public:
    std::string GetFirstKeyName() const override { return "UnitsID"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int UnitsID = 0;
    std::string Part;
};
