#pragma once
#include "economy/Money.h"

class FloorInfo;

// One conveyor slot: a product riding to the end of the belt.
class ProductInfo {
public:
    ProductInfo(FloorInfo* owner, int slot, float moveTime) : floorInfo(owner), index(slot), productMoveTime(moveTime) {}

    void Use(bool big);
    void Reset();
    // Moves the product by step, the belt's distance this frame. listened says whether the
    // progress message has handlers; it is asked again after each message sent, since only a
    // handler can change it.
    void m_Update(float step, bool& listened) {
        if (!inUse) return;
        curTime += step;
        if (listened) {
            ReportProgress();
            listened = HasListener(SendType::ProductProgress);
        }
        if (curTime >= productMoveTime) {
            Arrive();
            listened = HasListener(SendType::ProductProgress);
        }
    }
    // Keeps the ride's fraction when the floor's ride time changes.
    void RefreshProgress(float newMoveTime);

    FloorInfo* floorInfo;
    int index;
    bool inUse = false;
    bool isBigProduct = false;
    float curTime = 0;
    float productMoveTime;

private:
    void ReportProgress();
    void Arrive();
};
