#pragma once
#include "live/shop/ShopPackageView.h"

// The shop group of the daily special offer.
class IAPSpecialOfferPanel : public ShopPackageView {
public:
    void Init() override;
    void CheckShow();
};
