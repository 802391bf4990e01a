#pragma once
#include <string>

namespace Cowboy {

class FactoryInfo;

// One slot of the cowboy board: locked or open, and the cow in it.
class FloorInfo {
public:
    FloorInfo(FactoryInfo* factoryInfo, int floorID);

    int Lv() const { return m_lv; }
    void SetLv(int value);
    int AnimalID() const { return m_animalID; }
    void SetAnimal(int animalID, bool showFx);
    bool IsPreUnlock() const;
    double GetUnlockCost() const;
    bool CanUnlock() const;
    // Pays the slot from the stored cow-coin balance, then opens it.
    void Unlock();
    void Reset();
    std::string Key(const char* name) const;

    FactoryInfo* factoryInfo = nullptr;
    int floorID = 0;
    int animalLv = 0;

private:
    int m_lv = 0;
    int m_animalID = 0;
};

}  // namespace Cowboy
