/*
 * Fills a boost row from its cells by column name; an empty BoostType cell gives the enum's zero
 * value.
 */
#include "framework/refdata/RefBoost.h"

void RefBoost::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    BoostType = GetEnum<::BoostType>("BoostType");
    Multiple = GetFloat("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}
