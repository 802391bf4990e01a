#pragma once
#include "live/shop/GroupItemView.h"

// A time warp: the cash it pays now and its duration; a purchase flies coins to the counter.
class TimeWarpView : public GroupItemView {
public:
    void SetData(ShopItemInfo* _info) override;
    void Refresh() override;
    void OnClick() override;
};
