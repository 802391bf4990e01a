/*
 * Times one egg along its line, sending progress from 0 when laid until it arrives and the line is
 * paid.
 */
#include "minigames/merge/MergeProductInfo.h"

#include "framework/bus/Send.h"
#include "minigames/merge/MergeFloorInfo.h"

namespace MergeGame {

void ProductInfo::Use() {
    inUse = true;
    curTime = 0;
    productID = floorInfo->AnimalID();
    gain = floorInfo->gain;
    Send::SendMsg(SendType::MGProductProgress, {floorInfo->floorID, index, productID, 0.0f});
}

void ProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

void ProductInfo::m_Update(float dt, float speedMul) {
    if (!inUse) return;
    curTime += dt * speedMul;
    Send::SendMsg(SendType::MGProductProgress, {floorInfo->floorID, index, productID, curTime / productMoveTime});
    if (curTime < productMoveTime) return;
    // The record is free again before the line is paid. At a speed factor of 2 the 3 seconds pass
    // in 1.5.
    Reset();
    floorInfo->AddCoin();
}

}  // namespace MergeGame
