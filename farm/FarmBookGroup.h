#pragma once
#include <memory>
#include <vector>

#include "farm/FarmBookInfo.h"
#include "framework/refdata/AnimalType.h"

// The book's slots of one animal type, one per variant.
class FarmBookGroup {
public:
    explicit FarmBookGroup(AnimalType type);

    FarmBookInfo* FindAnimal(int animalID);
    FarmBookInfo* FirstEmpty();

    AnimalType type;
    int maxCount;
    std::vector<std::unique_ptr<FarmBookInfo>> infoList;
};
