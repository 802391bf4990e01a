/*
 * Guide tip row keyed by Index; it holds two separate enums, and its Time is a float where the
 * Time of RefBoost is an int.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/TipGuideType.h"
#include "framework/refdata/TipGuildShowType.h"

class RefTipGuide : public RefRow<RefTipGuide> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string Desc;
    ::TipGuildShowType TipGuildShowType{};
    float Time = 0;
};
