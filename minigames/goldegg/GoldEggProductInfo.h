#pragma once

namespace GoldEggFactory {

class GoldEggFloorInfo;

// One egg slot of a golden-egg floor: reused, never saved.
class GoldEggProductInfo {
public:
    GoldEggProductInfo(GoldEggFloorInfo* floor, int slot) : floorInfo(floor), index(slot) {}

    void Use(double value);
    // Advances a travelling egg; true when it arrived this frame.
    bool m_Update(float deltaTime, float speedMul);
    void Reset();
    void SendMsg() const;

    GoldEggFloorInfo* floorInfo;
    int index;
    bool inUse = false;
    float curTime = 0;
    double gain = 0;
};

}  // namespace GoldEggFactory
