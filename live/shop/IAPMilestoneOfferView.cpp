/*
 * Adds a world icon to the common package view, taking the world from the factory of the package's
 * table row.
 */
#include "live/shop/IAPMilestoneOfferView.h"

#include "economy/WorldMgr.h"
#include "engine/ui/Image.h"
#include "framework/refdata/RefShopPackage.h"
#include "framework/refdata/RefWorld.h"
#include "framework/util/Util.h"
#include "live/shop/ShopPackageInfo.h"

void IAPMilestoneOfferView::Init() {
    imgIcon = Util::GetChildControl<eng::Image>(gameObject(), "panel/BG/bg/Bg/icon");
    ShopPackageView::Init();
}

void IAPMilestoneOfferView::SetData(ShopPackageInfo* package) {
    ShopPackageView::SetData(package);
    // The base class has already handled the null package here; without a table row there is no
    // factory to look up, so the icon keeps its last sprite.
    if (!package || !package->refPackage) return;
    int world = WorldMgr::Instance().GetFactoryWorld(package->refPackage->Factory);
    if (const RefWorld* row = RefWorld::GetRef(world)) Util::SetSprite(imgIcon, row->IconStr, "UI", false);
}
