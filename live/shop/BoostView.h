#pragma once
#include "live/shop/GroupItemView.h"

class BoostInfo;

// A boost item: its title and income multiple.
class BoostView : public GroupItemView {
public:
    void SetData(ShopItemInfo* _info) override;
    void Refresh() override;

    BoostInfo* boostInfo = nullptr;
};
