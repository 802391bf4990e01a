/*
 * Polls the connection from Update and opens the tip window after repeated failures. Checking
 * starts once CheckEnable sees more than one unlocked floor, either in Init or after a FloorUnlock
 * message.
 */
#include "framework/notice/InternetDetectionMgr.h"

#include "economy/FactoryMgr.h"
#include "engine/core/Log.h"
#include "engine/net/Reachability.h"
#include "framework/window/WindowMgr.h"
#include "platform/ads/TavoAdMgr.h"

void InternetDetectionMgr::Init() {
    CheckEnable();
    // A repeated Init refreshes inCheck but must not register the callback twice.
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&InternetDetectionMgr::OnFloorUnlock>(this));
}

void InternetDetectionMgr::OnDestroy() {
    if (subscribed_) Send::UnregisterMsg(SendType::FloorUnlock, BroadcastCallBack::Of<&InternetDetectionMgr::OnFloorUnlock>(this));
    subscribed_ = false;
}

void InternetDetectionMgr::CheckEnable() { inCheck = FactoryMgr::Instance().curUnlockFloorCount > 1; }

void InternetDetectionMgr::OnFloorUnlock(const Payload&) {
    if (inCheck) return;
    FactoryMgr::Instance().CheckUnlockFloorCount();
    CheckEnable();
}

bool InternetDetectionMgr::HasInternet() {
    // With any ad removal type set, the network is not asked at all.
    if (TavoAdMgr::Instance().removeADType != RemoveADType::None) return true;
    auto* reach = eng::Runtime::Current().Get<eng::Reachability>();
    return !reach || reach->Reachable();
}

void InternetDetectionMgr::Update() {
    static const std::string kTipWindow = "ConnectionTipWindow";  // made once, not every frame
    // Time does not accumulate while the tip is open, so the next check waits for the rest of the
    // interval.
    if (!inCheck || linkCount >= maxLinkCount || WindowMgr::Instance().IsOpen(kTipWindow)) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < checkTime) return;
    curTime = 0;
    Check();
}

void InternetDetectionMgr::Check() {
    if (HasInternet()) {
        ++linkCount;
        eng::Log::Info("【CheckInternet】: linkCount:" + std::to_string(linkCount));
        return;
    }
    // A failure restarts the run of successes, but a success leaves notLinkCount alone: fail,
    // success, fail still opens the tip.
    linkCount = 0;
    ++notLinkCount;
    eng::Log::Info("【CheckInternet】: notLinkCount:" + std::to_string(notLinkCount));
    if (notLinkCount < maxNotLinkCount) return;
    notLinkCount = 0;
    WindowMgr::Instance().OpenWindow("ConnectionTipWindow");
}
