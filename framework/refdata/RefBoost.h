/*
 * Boost row, kept in a table by its int Index; the enum is written ::BoostType because the field
 * of that name hides it inside the class.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/BoostType.h"

class RefBoost : public RefRow<RefBoost> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::BoostType BoostType{};
    float Multiple = 0;
    int Time = 0;
    std::string IconStr;
};
