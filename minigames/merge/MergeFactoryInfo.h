#pragma once
#include <map>
#include <memory>
#include <string>

#include "minigames/merge/MergeFloorInfo.h"

namespace MergeGame {

// The merge factory: ten lines, the highest chicken level of the event and the purchases.
class FactoryInfo {
public:
    explicit FactoryInfo(int factoryID);

    int AnimalLv() const { return m_animalLv; }
    void SetAnimalLv(int value);
    int BuyCount() const { return m_buyCount; }
    void SetBuyCount(int value);

    FloorInfo* GetFloorInfo(int floorID) const;
    // The last open line before the first locked one (true), or that locked line (false).
    FloorInfo* GetLastFloor(bool isUnlock) const;
    bool HasIdleFloor() const;
    int GetAnimalLv(bool isAD) const;
    double GetAnimalCost() const;
    bool CanBuy() const;
    void BuyAnimal(bool isAD);
    void CheckNewAnimal(int floorID, int animalLv);
    double GetSecondIncome() const;
    bool IsComplete() const { return m_animalLv >= TargetLv; }
    bool IsCurFactory() const;
    void Reset();
    void m_Update(float dt, float speedMul);

    std::string GetSaveKey(const char* name) const { return std::to_string(factoryID) + "_" + name; }

    int factoryID = 1;
    int TargetLv = 10;
    int adLv = 3;
    int CanBuyAnimalLv = 1;
    std::map<int, std::unique_ptr<FloorInfo>> floorDic;

private:
    void InitFloor();

    int m_animalLv = 1;
    int m_buyCount = 0;
};

}  // namespace MergeGame
