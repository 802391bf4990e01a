/*
 * Gift tip row keyed by Index, so several rows may share one TipGiftType and differ in Desc.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/TipGiftType.h"

class RefTipGift : public RefRow<RefTipGift> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    ::TipGiftType TipGiftType{};
    std::string Desc;
};
