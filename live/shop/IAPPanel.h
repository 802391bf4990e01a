#pragma once
#include "live/shop/ShopGroupView.h"

// The diamond packs of the catalogue; hidden in the shipped purchase mode.
class IAPPanel : public ShopGroupView {
public:
    void RefreshList() override;
};
