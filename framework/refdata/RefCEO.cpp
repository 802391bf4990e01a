/*
 * Copies a CEO row's cells into plain int and string fields; Skills stays raw text here, and
 * BuildingID and BuildingName are read separately, with no look-up between them.
 */
#include "framework/refdata/RefCEO.h"

void RefCEO::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    Name = GetString("Name");
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}
