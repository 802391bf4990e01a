/*
 * Farm animal row keyed by Index, not by FarmID, so rows sharing a FarmID can coexist;
 * ::AnimalType names the enum that the field hides.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/AnimalType.h"

class RefFarmAnimal : public RefRow<RefFarmAnimal> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    int FarmID = 0;
    float GrindRate = 0;
    ::AnimalType AnimalType{};
    int MaxLv = 0;
    std::string IconStr;
    std::string Desc;
};
