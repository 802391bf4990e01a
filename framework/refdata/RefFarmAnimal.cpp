/*
 * Reads a farm animal row; an AnimalType name the enum does not know is logged and becomes the
 * zero value, and the row still loads.
 */
#include "framework/refdata/RefFarmAnimal.h"

void RefFarmAnimal::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    Index = GetInt("Index");
    FarmID = GetInt("FarmID");
    GrindRate = GetFloat("GrindRate");
    AnimalType = GetEnum<::AnimalType>("AnimalType");
    MaxLv = GetInt("MaxLv");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
}
