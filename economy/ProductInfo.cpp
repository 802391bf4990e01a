/*
 * Tracks one belt slot from use to arrival, when it is freed and then pays its floor.
 */
#include "economy/ProductInfo.h"

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"

void ProductInfo::Use(bool big) {
    inUse = true;
    isBigProduct = big;
    curTime = 0;
}

void ProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

void ProductInfo::Arrive() {
    Reset();
    floorInfo->AddCoin(isBigProduct);
}

void ProductInfo::RefreshProgress(float newMoveTime) {
    // One second of a 4-second ride becomes 0.5 of a 2-second one.
    if (productMoveTime > 0) curTime = curTime / productMoveTime * newMoveTime;
    productMoveTime = newMoveTime;
}
