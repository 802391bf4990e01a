#pragma once

class FloorInfo;

// One conveyor slot: a product riding to the end of the belt.
class ProductInfo {
public:
    ProductInfo(FloorInfo* owner, int slot, float moveTime) : floorInfo(owner), index(slot), productMoveTime(moveTime) {}

    void Use(bool big);
    void Reset();
    // The product reached the belt's end: the slot is freed and the floor paid.
    void Arrive();
    // Keeps the ride's fraction when the floor's ride time changes.
    void RefreshProgress(float newMoveTime);

    FloorInfo* floorInfo;
    int index;
    bool inUse = false;
    bool isBigProduct = false;
    float curTime = 0;
    float productMoveTime;
};
