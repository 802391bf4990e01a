/*
 * Shop row keyed by ItemId and loaded early, through InitBasic; Param and Value are bare integers,
 * and the enums need :: because the fields share their names.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/ItemType.h"
#include "framework/refdata/UnLockType.h"

class RefShop : public RefRow<RefShop> {
public:
    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int ItemId = 0;
    ::UnLockType UnLockType{};
    ::ItemType ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;
};
