/*
 * Floor row found by FloorID; RefTable::Put lets a later row with the same FloorID take the
 * earlier one's place.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"

class RefFloor : public RefRow<RefFloor> {
public:
    std::string GetFirstKeyName() const override { return "FloorID"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int FloorID = 0;
    int Factory = 0;
    int GrindRate = 0;
    float UnlockTime = 0;
    int ProductID = 0;
    int NumFloor = 0;
};
