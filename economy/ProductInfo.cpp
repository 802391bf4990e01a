#include "economy/ProductInfo.h"

#include "economy/FactoryInfo.h"
#include "economy/FloorInfo.h"
#include "economy/Money.h"
#include "engine/runtime/Runtime.h"

void ProductInfo::Use(bool big) {
    inUse = true;
    isBigProduct = big;
    curTime = 0;
}

void ProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

void ProductInfo::m_Update(float rate) {
    if (!inUse) return;
    curTime += eng::Runtime::Current().clock().deltaTime() * rate;
    if (floorInfo->factoryInfo->IsCurFactor() && HasListener(SendType::ProductProgress)) {
        Send::SendMsg(SendType::ProductProgress,
                      {floorInfo->FloorID(), index, curTime / floorInfo->productMoveTime, isBigProduct});
    }
    if (curTime >= productMoveTime) {
        Reset();
        floorInfo->AddCoin(isBigProduct);
    }
}

void ProductInfo::RefreshProgress(float newMoveTime) {
    if (productMoveTime > 0) curTime = curTime / productMoveTime * newMoveTime;
    productMoveTime = newMoveTime;
}
