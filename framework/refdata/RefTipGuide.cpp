/*
 * Reads a guide tip row; TipGuildShowType is the exact column name, and without that column the
 * row throws before Time is read.
 */
#include "framework/refdata/RefTipGuide.h"

void RefTipGuide::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<::TipGuildShowType>("TipGuildShowType");
    Time = GetFloat("Time");
}
