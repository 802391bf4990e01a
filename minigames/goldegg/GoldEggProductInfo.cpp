/*
 * Moves one egg slot through its trip: Use starts it, m_Update advances it, and Reset frees it for
 * the next egg.
 */
#include "minigames/goldegg/GoldEggProductInfo.h"

#include "framework/bus/Send.h"
#include "framework/startup/BattleMgr.h"
#include "minigames/goldegg/GoldEggFloorInfo.h"

namespace GoldEggFactory {

void GoldEggProductInfo::Use(double value) {
    inUse = true;
    curTime = 0;
    gain = value;
    SendMsg();
}

bool GoldEggProductInfo::m_Update(float deltaTime, float speedMul) {
    if (!inUse) return false;
    curTime += deltaTime * speedMul;
    // Sent before the arrival test, so the last message carries a progress of at least 1 and the
    // view can hand the coin over.
    SendMsg();
    if (curTime < floorInfo->productMoveTime) return false;
    Reset();
    return true;
}

void GoldEggProductInfo::Reset() {
    inUse = false;
    curTime = 0;
}

void GoldEggProductInfo::SendMsg() const {
    // The trip is timed in other game states too; only the messages stop.
    if (BattleMgr::Instance().state != BattleState::GoldEggFactory) return;
    Send::SendMsg(SendType::GEFProductProgress, {floorInfo->floorID, index, curTime / floorInfo->productMoveTime});
}

}  // namespace GoldEggFactory
