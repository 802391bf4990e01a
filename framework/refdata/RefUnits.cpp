/*
 * Reads a units row: its id and the Part text.
 */
#include "framework/refdata/RefUnits.h"

void RefUnits::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}
