#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/merge/MergeProductInfo.h"

namespace MergeGame {

class FactoryInfo;

// One production line of the merge factory: its build state, its chicken and the eggs it lays.
class FloorInfo {
public:
    FloorInfo(FactoryInfo* factoryInfo, int floorID);

    int Lv() const { return m_lv; }
    void SetLv(int value);
    int64_t StartUnlockTime() const { return m_startUnlockTime; }
    void SetStartUnlockTime(int64_t value);
    int AnimalID() const { return m_animalID; }

    void RefreshData();
    // Stores the chicken (0 empties the line: no laying, no income, no timer left over).
    void SetAnimal(int animalID, bool showFx);
    // A chicken picked up by the finger: the line stops laying, nothing is stored.
    void HoldAnimal() { m_animalID = 0; }
    // The picked chicken put back unchanged.
    void ReleaseAnimal(int animalID) { m_animalID = animalID; }
    void AddCoin();
    double GetUnlockCost() const;
    float GetUnlockTime() const;
    bool CanUnlock() const;
    float GetUnlockTimeProgress() const;
    void Unlock();
    void SkipUnlockTime();
    void Produce();
    ProductInfo* GetProductInfo(int index);
    void Reset();
    void m_Update(float dt, float speedMul);

    std::string Key(const char* name) const;

    FactoryInfo* factoryInfo = nullptr;
    int floorID = 0;
    int animalLv = 0;
    float unlockTime = 0;
    bool inBuilding = false;
    double secondIncome = 0;
    float productTime = 0;
    double gain = 0;
    float distance = 2, baseSpeed = 0.55f, maxSpeed = 4;
    float productMoveTime = 3;
    std::vector<ProductInfo> productList;
    float curTime = 0, refreshTime = 1;

private:
    void DeriveLv();

    int m_lv = 0;
    int64_t m_startUnlockTime = 0;
    int m_animalID = 0;
};

}  // namespace MergeGame
