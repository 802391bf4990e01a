/*
 * Binds the special offer's package once in Init; CheckShow then shows the group only while new
 * features are enabled and that package has a table row.
 */
#include "live/shop/IAPSpecialOfferPanel.h"

#include "engine/scene/GameObject.h"
#include "live/season/SeasonMgr.h"
#include "live/shop/ShopMgr.h"

void IAPSpecialOfferPanel::Init() {
    ShopPackageView::Init();
    SetData(&ShopMgr::Instance().GetPackageInfo(ShopPackageType::SpecialOffer));
}

void IAPSpecialOfferPanel::CheckShow() {
    gameObject()->SetActive(SeasonMgr::Instance().IsNewFeatureEnable() && packageInfo && packageInfo->refPackage);
}
