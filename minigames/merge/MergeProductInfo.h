#pragma once

namespace MergeGame {

class FloorInfo;

// One egg record of a line: laid, travelling for productMoveTime seconds, then paid.
class ProductInfo {
public:
    ProductInfo(FloorInfo* floorInfo, int index) : floorInfo(floorInfo), index(index) {}
    void Use();
    void Reset();
    void m_Update(float dt, float speedMul);

    FloorInfo* floorInfo = nullptr;
    int index = 0;
    int productID = 0;
    double gain = 0;
    bool inUse = false;
    float curTime = 0;
    float productMoveTime = 3;
};

}  // namespace MergeGame
