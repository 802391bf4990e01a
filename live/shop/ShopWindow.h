/*
 * Declares the shop window, its group panels and the state that lasts from opening to closing.
 * Panel pointers are set in InitCtrl and remain null for a group that is missing or gated off.
 */
#pragma once
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/bus/BroadcastCallBack.h"
#include "framework/window/BaseWindowWrapper.h"
#include "live/shop/ShopPageType.h"

namespace eng {
class LayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace eng
class NotAdsPanel;
class IAPPanel;
class TimeWarpGroup;
class BoostGroup;
class ResearchCoinGroup;
class IAPAnimalPanel;
class IAPSpecialOfferPanel;
class IAPMilestoneOfferPanel;
class ShopGroupView;

// The shop: one scrolled column of groups, opened at a page whose group is scrolled to the top.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    static void OpenWindow(ShopPageType page);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnClose() override;
    void RefreshList();

    eng::RectTransform* groupParent = nullptr;
    NotAdsPanel* noAdsPanel = nullptr;
    IAPPanel* iapPanel = nullptr;
    TimeWarpGroup* timeWarp = nullptr;
    BoostGroup* boost = nullptr;
    ResearchCoinGroup* ResearchCoinGroup = nullptr;
    IAPAnimalPanel* iapAnimalPanel = nullptr;
    IAPSpecialOfferPanel* iapSpecialOfferPanel = nullptr;
    IAPMilestoneOfferPanel* iapMilestoneOfferPanel = nullptr;
    // Children stand before their parents, the order in which DelayLayout arranges them.
    std::vector<eng::LayoutGroup*> layoutList;
    eng::ScrollRect* scroll = nullptr;
    // True while the shop owes the world window a reopening.
    bool isWorldWinOpen = false;
    // The pending DelayLayout, or null when none is running.
    eng::RoutineHandle coDelay;
    // The page for the next layout pass; NoAds also serves as "no page asked for".
    ShopPageType pageType = ShopPageType::NoAds;

private:
    // Defined in the source file, so it can be used just there.
    template <typename Group>
    Group* InitGroup(const char* name);
    eng::GameObject* PageGroup(ShopPageType page) const;
    void CollectLayouts(eng::GameObject* object);
    eng::Routine DelayLayout();
    // Adapts RefreshList to the bus signature; the payload is not read.
    void OnRefresh(const Payload&) { RefreshList(); }
    void OnLimitNotAd(const Payload&);
};
