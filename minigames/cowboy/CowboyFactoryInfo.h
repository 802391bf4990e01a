#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "minigames/cowboy/CowboyFloorInfo.h"

namespace Cowboy {

// The cowboy board: nine slots, the highest cow level and the nooses with their refill stamp.
class FactoryInfo {
public:
    explicit FactoryInfo(int factoryID);

    int AnimalLv() const { return m_animalLv; }
    void SetAnimalLv(int value);
    int NooseCount() const { return m_nooseCount; }
    void SetNooseCount(int value);
    int64_t RefreshNooseTime() const { return m_refreshNooseTime; }
    void SetRefreshNooseTime(int64_t value);

    FloorInfo* GetFloorInfo(int id) const;
    bool CanAddAnimal() const;
    void AddAnimal(int id);
    void UseNoose();
    void ResetNoose();
    float GetUnlockTimeProgress() const;
    // Whole seconds until the nooses refill.
    double GetRefreshNooseTime() const;
    void CheckNewAnimal(int lv);
    void Reset();
    void m_Update(float dt);

    std::string GetSaveKey(const char* name) const { return std::to_string(factoryID) + "_" + name; }

    int factoryID = 1;
    int TargetLv = 10;
    float maxRefreshNooseTime = 300;
    float curTime = 0, refreshTime = 1;
    std::map<int, std::unique_ptr<FloorInfo>> floorDic;

private:
    int m_animalLv = 1;
    int m_nooseCount = 5;
    int64_t m_refreshNooseTime = 0;
};

}  // namespace Cowboy
