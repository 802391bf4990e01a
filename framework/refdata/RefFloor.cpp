/*
 * Reads a floor row; UnlockTime goes through the integer reader and is then widened to float,
 * while the other columns stay int.
 */
#include "framework/refdata/RefFloor.h"

void RefFloor::LoadByLine(const TableRow& cells, int lineNumber) {
    RefBase::LoadByLine(cells, lineNumber);
    FloorID = GetInt("FloorID");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    UnlockTime = static_cast<float>(GetInt("UnlockTime"));
    ProductID = GetInt("ProductID");
    NumFloor = GetInt("NumFloor");
}
