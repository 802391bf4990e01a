/*
 * Refresh chooses what the button shows, on enabling and on each count message; Update then renews
 * the countdown once a second while it is visible. Messages are bound only while enabled, and the
 * Refresh in OnEnable picks up changes missed meanwhile.
 */
#include "framework/views/RewardBtnProxy.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/timers/TimeCountCtrl.h"
#include "live/notads/NotAdsMgr.h"
#include "live/spin/SpinMgr.h"
#include "platform/ads/TavoAdMgr.h"

void RewardBtnProxy::OnEnable() {
    curTime = 0;
    Refresh();
    Send::RegisterMsg(SendType::RewadPlusCountChange, BroadcastCallBack::Of<&RewardBtnProxy::OnCountChange>(this));
}

void RewardBtnProxy::OnDisable() {
    Send::UnregisterMsg(SendType::RewadPlusCountChange, BroadcastCallBack::Of<&RewardBtnProxy::OnCountChange>(this));
}

void RewardBtnProxy::OnCountChange(const Payload&) { Refresh(); }

// A free spin outranks the cap: hideList stays and the countdown is off even when capped. Entries
// of hideList must not be null.
void RewardBtnProxy::Refresh() {
    bool skipped = TavoAdMgr::Instance().removeADType == RemoveADType::Plus || NotAdsMgr::Instance().CanSkipAD();
    bool capped = NotAdsMgr::Instance().IsMaxRewardPlusCount(adType);
    bool freeSpin = adType == ADType::Spin && SpinMgr::Instance().FreeCount() > 0;
    if (imgADIcon) imgADIcon->SetActive(!freeSpin && !skipped && !capped);
    for (eng::GameObject* object : hideList) object->SetActive(!capped || freeSpin);
    if (txtTime) txtTime->gameObject()->SetActive(capped && !freeSpin);
    // Comes after the SetActive calls, since RefreshTime writes only to an active label.
    RefreshTime();
}

void RewardBtnProxy::Update() {
    if (!txtTime || !txtTime->gameObject()->activeSelf()) return;
    curTime += eng::Runtime::Current().clock().deltaTime();
    if (curTime < 1) return;
    curTime = 0;
    RefreshTime();
}

void RewardBtnProxy::RefreshTime() {
    if (txtTime && txtTime->gameObject()->activeSelf()) txtTime->SetText(TimeCountCtrl::Instance().GetNexDayIntervalDes());
}
