#pragma once
#include "live/shop/ShopPackageView.h"

namespace eng {
class Image;
}

// One running milestone offer, with the icon of its world.
class IAPMilestoneOfferView : public ShopPackageView {
public:
    void Init() override;
    void SetData(ShopPackageInfo* package) override;

    eng::Image* imgIcon = nullptr;
};
