/*
 * Reads a gift tip row; an unknown TipGiftType is logged and becomes the zero value.
 */
#include "framework/refdata/RefTipGift.h"

void RefTipGift::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}
