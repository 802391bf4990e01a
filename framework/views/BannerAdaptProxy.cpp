/*
 * Moves the element on enabling and on each banner message, using the position recorded in Awake.
 */
#include "framework/views/BannerAdaptProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/TavoAdMgr.h"

void BannerAdaptProxy::Awake() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    if (rectTr) defaultPos = rectTr->anchoredPosition();
    Send::RegisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&BannerAdaptProxy::OnBannerShow>(this));
}

void BannerAdaptProxy::OnDestroy() {
    Send::UnregisterMsg(SendType::OnBannerShow, BroadcastCallBack::Of<&BannerAdaptProxy::OnBannerShow>(this));
}

void BannerAdaptProxy::OnEnable() { Refresh(); }

void BannerAdaptProxy::Refresh() {
    // Starts from defaultPos, not the current position, so repeated calls do not add up: y 20 with
    // height 100 stays at 120.
    if (rectTr) rectTr->SetAnchoredPosition(defaultPos + glm::vec2(0.0f, TavoAdMgr::Instance().GetBannerHeight()));
}

void BannerAdaptProxy::OnBannerShow(const Payload&) { Refresh(); }
