/*
 * Shows one diamond pack and starts its purchase. SetIAPData stores the catalogue entry that
 * Refresh and OnClick read, and both do nothing while it is null.
 */
#include "live/shop/IAPView.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyType.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/Util.h"
#include "platform/iap/IAPManager.h"

void IAPView::SetIAPData(const IAPData* data) {
    iapData = data;
    if (data) Util::SetSprite(imgIcon, data->iconStr, "UI", false);
    if (go) go->SetActive(true);
}

void IAPView::Refresh() {
    if (!iapData) return;
    if (txtTitle) txtTitle->SetText(AcNumMgr::ACNum(iapData->rewardNum, false, 3));
    if (txtCost) {
        txtCost->SetText(iapData->desc);
        // The price text and the useAD mark exclude each other: purchase mode shows the price, any
        // other mode the mark.
        txtCost->gameObject()->SetActive(IAPManager::iapType == IAPType::Purchase);
    }
    if (useAD) useAD->SetActive(IAPManager::iapType != IAPType::Purchase);
}

void IAPView::OnClick() {
    if (!iapData) return;
    SoundMgr::Instance().PlaySound("click");
    IAPManager::Purchase(iapData->id, [this](bool success) { Callback(success); });
}

void IAPView::Callback(bool success) {
    // Success only sends the flying diamond message from this cell's position; no balance changes
    // here.
    if (success && go) Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Diamond, go->transform().position(), 20});
}
