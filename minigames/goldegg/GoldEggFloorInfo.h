/*
 * Declares the state of one floor and the slots of its eggs, which the views read directly through
 * the public fields.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "minigames/goldegg/GoldEggProductInfo.h"

namespace GoldEggFactory {

// One floor of the golden-egg factory: a golden chicken laying every spawnTime seconds.
class GoldEggFloorInfo {
public:
    static constexpr const char* LV_KEY = "GEF_FLOOR_LV";

    explicit GoldEggFloorInfo(int id);

    int Lv() const { return m_lv; }
    void SetLv(int value);
    bool CanUnlock() const;
    void Unlock();
    // In diamonds: floor 3 costs 3 * 20 = 60, whatever its level.
    double GetCost() const { return floorID * 20.0; }
    double GetGain() const;
    void OnUpdate(float speedMul);
    GoldEggProductInfo* GetProduct();
    GoldEggProductInfo* GetProductInfo(int index);
    void Produce();
    void AddCoin();
    std::string GetSaveKey(const std::string& name) const;

    int floorID;
    int m_lv = 0;
    float spawnTime = 3;
    float curTime = 0;
    float productMoveTime = 3;
    // Held by pointer so that slot addresses given out survive when the vector grows.
    std::vector<std::unique_ptr<GoldEggProductInfo>> productList;
};

}  // namespace GoldEggFactory
