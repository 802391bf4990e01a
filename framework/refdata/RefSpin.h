/*
 * Spin row keyed by Index, joining a RewardType and its Value with an int Probability; the Prob of
 * RefManagerCard is a float by contrast.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/RewardType.h"

class RefSpin : public RefRow<RefSpin> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::RewardType RewardType{};
    int Value = 0;
    int Probability = 0;
};
