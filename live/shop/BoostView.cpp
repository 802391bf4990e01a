/*
 * Binds a boost cell to its shop item and shows title, multiple and price.
 */
#include "live/shop/BoostView.h"

#include "economy/BoostInfo.h"
#include "economy/BoostMgr.h"
#include "engine/core/Culture.h"
#include "engine/ui/Text.h"
#include "framework/refdata/RefBoost.h"
#include "framework/refdata/RefShop.h"
#include "live/shop/ShopItemInfo.h"

void BoostView::SetData(ShopItemInfo* _info) {
    GroupItemView::SetData(_info);
    // Reads the info member that the base call has just set, so that call must stay first. The
    // item's Value serves as the boost id.
    boostInfo = info ? BoostMgr::Instance().GetInfo(info->refShop->Value) : nullptr;
    Refresh();
}

void BoostView::Refresh() {
    if (!info) return;
    if (txtTitle) txtTitle->SetText(info->refShop->Desc);
    if (txtMul && boostInfo && boostInfo->refBoost)
        txtMul->SetText("x" + eng::culture::FormatFloat(static_cast<float>(boostInfo->refBoost->Multiple)));
    ShowPrice();
}
