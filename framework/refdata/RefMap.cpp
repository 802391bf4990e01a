/*
 * Reads a map row; ShowZoo goes through the yes/no reader, and AnimalType must exist as a column
 * or the row throws.
 */
#include "framework/refdata/RefMap.h"

void RefMap::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    AnimalType = GetEnum<::AnimalType>("AnimalType");
    AnimalTypeCount = GetInt("AnimalTypeCount");
}
