/*
 * Shows a time warp as the cash earned in its duration at the present income, and reloads that
 * figure on each refresh.
 */
#include "live/shop/TimeWarpView.h"

#include "economy/AcNumMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/refdata/RefShop.h"
#include "live/shop/ShopItemInfo.h"

void TimeWarpView::SetData(ShopItemInfo* _info) {
    GroupItemView::SetData(_info);
    Refresh();
}

void TimeWarpView::Refresh() {
    if (!info) return;
    // Value is in seconds: an income of 50 per second and a Value of 3600 show 180000.
    double cash = FactoryMgr::Instance().secondIncome * info->refShop->Value;
    if (txtTitle) txtTitle->SetText(AcNumMgr::ACNum(cash, false, 3));
    if (txtMul) txtMul->SetText(info->refShop->Desc);
    ShowPrice();
}

void TimeWarpView::OnClick() {
    // Tested before the base class handles the click, so the coins follow the state the player
    // clicked on.
    bool bought = info && info->CanUnLock();
    GroupItemView::OnClick();
    if (bought && go) Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, go->transform().position(), 20});
}
