#pragma once
#include "live/shop/GroupItemView.h"

// A pile of research coins: its amount.
class ResearchCoinView : public GroupItemView {
public:
    void SetData(ShopItemInfo* _info) override;
    void Refresh() override;
};
