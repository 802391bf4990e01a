#pragma once
#include "live/shop/BoostView.h"
#include "live/shop/ResearchCoinView.h"
#include "live/shop/ShopGroupView.h"
#include "live/shop/TimeWarpView.h"

// The three item groups of the shop: the same refresh over the items of their kind.
class TimeWarpGroup : public ShopGroupView {
public:
    void RefreshList() override { RefreshItems<TimeWarpView>(ItemType::TimeWarp); }
};

class BoostGroup : public ShopGroupView {
public:
    void RefreshList() override { RefreshItems<BoostView>(ItemType::Boost); }
};

class ResearchCoinGroup : public ShopGroupView {
public:
    void RefreshList() override { RefreshItems<ResearchCoinView>(ItemType::ResearchCoin); }
};
