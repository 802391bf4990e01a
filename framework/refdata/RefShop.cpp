/*
 * Reads a shop row; a cell naming no member of UnLockType or ItemType is logged and stored as
 * zero.
 */
#include "framework/refdata/RefShop.h"

void RefShop::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<::UnLockType>("UnLockType");
    ItemType = GetEnum<::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}
