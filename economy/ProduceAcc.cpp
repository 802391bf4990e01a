/*
 * Times an active token and, on expiry, frees it and takes one step off its floor.
 */
#include "economy/ProduceAcc.h"

#include "economy/FloorInfo.h"

void ProduceAcc::m_Update(float deltaTime) {
    if (!inUse) return;
    curTime += deltaTime;
    if (curTime >= maxTime) {
        curTime = 0;
        inUse = false;
        floorInfo->AccStepChange(-1);
    }
}
