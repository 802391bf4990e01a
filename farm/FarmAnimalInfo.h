#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "farm/FarmAnimalUpgradeInfo.h"
#include "framework/refdata/AnimalType.h"

class FarmInfo;
class RefFarmAnimal;

// One pen: its row, two purchase tracks, its income per second (re-based on the factories'
// income at every purchase) and the start of its collect or build period.
class FarmAnimalInfo {
public:
    static constexpr int maxCount = 10;

    FarmAnimalInfo(FarmInfo* farm, const RefFarmAnimal* row);

    static int64_t Now();

    AnimalType type() const;
    double Income() const { return m_income; }
    void SetIncome(double value);
    int64_t LastTime() const { return m_lastTime; }
    void SetLastTime(int64_t value);
    int Lv() const;
    int Count() const;

    FarmAnimalUpgradeInfo* GetUpgradeInfo(FarmAnimalUpgradeType type);
    // Maxed only when both the level and the animal count are maxed.
    bool IsMax() const;
    bool CanUpgrade() const;
    double GetCost() const;
    void Upgrade(bool isFree);
    double GetIncome() const;
    double GetDiamond() const { return 1; }
    float CheckProgress() const;
    void Collect(float progress);
    bool CanUnlock() const;
    bool IsLock() const;

    // Purchase steps shared by both tracks.
    void CheckUpgrade(int oldLevel);
    void CheckIncome();

    const RefFarmAnimal* refAnimal;
    double m_income = 0;
    int64_t m_lastTime = 0;
    float incomeMul = 1.8f;
    float collectMinute = 1;
    float buildingMinute = 5;
    float minIncomeMul = 1.5f;
    FarmInfo* farmInfo;
    FarmAnimalUpgradeInfo* lvUpgrade = nullptr;
    std::map<FarmAnimalUpgradeType, std::unique_ptr<FarmAnimalUpgradeInfo>> upgradeDic;

private:
    std::string Key(const char* suffix) const;
};
