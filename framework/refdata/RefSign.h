/*
 * Sign row keyed by Day, so GetRef is called with a day number and one Day holds one row.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/RewardType.h"

class RefSign : public RefRow<RefSign> {
public:
    std::string GetFirstKeyName() const override { return "Day"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Day = 0;
    ::RewardType RewardType{};
    int RewardNum = 0;
};
