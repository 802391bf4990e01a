/*
 * Shows the amount and price of a research coin item; setting the data redraws at once, and a null
 * item leaves the texts unchanged.
 */
#include "live/shop/ResearchCoinView.h"

#include "economy/AcNumMgr.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefShop.h"
#include "live/shop/ShopItemInfo.h"

void ResearchCoinView::SetData(ShopItemInfo* _info) {
    GroupItemView::SetData(_info);
    Refresh();
}

void ResearchCoinView::Refresh() {
    if (!info) return;
    if (txtTitle) txtTitle->SetText(AcNumMgr::ACNum(info->refShop->Value, false, 3));
    ShowPrice();
}
