/*
 * Map row keyed by Index; AnimalType shares its enum with RefFarmAnimal, and the leading :: tells
 * that enum from the field.
 */
#pragma once
#include <string>

#include "framework/refdata/RefRow.h"
#include "framework/refdata/AnimalType.h"

class RefMap : public RefRow<RefMap> {
public:
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const TableRow& cells, int lineNumber) override;

    int Index = 0;
    std::string MapName;
    bool ShowZoo = false;
    ::AnimalType AnimalType{};
    int AnimalTypeCount = 0;
};
