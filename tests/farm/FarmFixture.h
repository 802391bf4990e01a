#pragma once
#include <string>

#include "economy/CEOMgr.h"
#include "farm/FarmBookMgr.h"
#include "farm/FarmMgr.h"
#include "framework/refdata/RefCEO.h"
#include "framework/refdata/RefCEOSkill.h"
#include "framework/refdata/RefFarmAnimal.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/farm/FarmTables.h"

// The economy's small game plus three pens (price bases 1, 3, 5), five farm buildings
// (hire factors 0 to 4; the fourth with two skill pieces that name no skill) and their skills.
class FarmFixture : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        LoadFarmTables();
    }

    static void LoadFarmTables() { LoadFarmTableRows(); }

    void RestartFarm(double awaySeconds = 0) {
        SaveOnFocusLoss();
        SingletonRegistry::ResetAll();
        wall->Advance(awaySeconds);
        LoadTables();
        LoadFarmTables();
        StartGame();
    }

    static FarmInfo& Farm() { return *FarmMgr::Instance().GetFramInfo(1); }
    static FarmAnimalInfo& Pen(AnimalType type) { return *Farm().GetAnimalInfo(type); }
    static FarmDecorationInfo& Road() { return *Farm().GetDecorationInfo(FarmDecorationType::Road); }
    static FarmAIInfo& Worker(int position) { return *Farm().GetAIInfo(position); }
    static void SetRoad(int level) { Road().Lv = level; }
    static void SetDiamonds(double value) { CurrencyMgr::Instance().SetDiamond(value); }
};
