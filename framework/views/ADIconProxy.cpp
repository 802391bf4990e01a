/*
 * Shows or hides its own object according to the ad state. The messages are bound from Awake to
 * OnDestroy, not by enabling, so that a hidden badge can still be told to show again.
 */
#include "framework/views/ADIconProxy.h"

#include "engine/scene/GameObject.h"
#include "live/notads/NotAdsMgr.h"
#include "platform/ads/TavoAdMgr.h"

void ADIconProxy::Awake() {
    Send::RegisterMsg(SendType::RemoveAd, BroadcastCallBack::Of<&ADIconProxy::OnRemoveAd>(this));
    Send::RegisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&ADIconProxy::OnLimitNotAd>(this));
}

void ADIconProxy::OnDestroy() {
    Send::UnregisterMsg(SendType::RemoveAd, BroadcastCallBack::Of<&ADIconProxy::OnRemoveAd>(this));
    Send::UnregisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&ADIconProxy::OnLimitNotAd>(this));
}

void ADIconProxy::OnEnable() { Refresh(); }

// Check must come second: it can only hide, and the SetActive before it would otherwise undo a
// removal.
void ADIconProxy::Refresh() {
    gameObject()->SetActive(!NotAdsMgr::Instance().CanSkipAD());
    Check();
}

void ADIconProxy::Check() {
    if (TavoAdMgr::Instance().IsRemoveRewardAD(adType)) gameObject()->SetActive(false);
}

void ADIconProxy::OnRemoveAd(const Payload&) { Check(); }

// When a no-ads period ends the bought removal still holds, so it is applied again.
void ADIconProxy::OnLimitNotAd(const Payload&) { Refresh(); }
