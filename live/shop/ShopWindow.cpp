/*
 * Runs the shop window from opening at a page to closing. InitCtrl attaches a panel to each group
 * object and hides the groups whose gate is off, leaving their pointers null; later steps test for
 * that. OnPreOpen brings the offers up to date and draws the groups, then OnOpen starts
 * DelayLayout, which arranges the column and scrolls to the wanted page. That page is passed in
 * pageType and used up by the routine. OnClose undoes what opening changed: the paused banner and
 * the closed world window.
 */
#include "live/shop/ShopWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/bus/Send.h"
#include "framework/startup/CoDelegator.h"
#include "live/notads/NotAdsPanel.h"
#include "live/shop/IAPAnimalPanel.h"
#include "live/shop/IAPMilestoneOfferPanel.h"
#include "live/shop/IAPPanel.h"
#include "live/shop/IAPSpecialOfferPanel.h"
#include "live/shop/ItemGroups.h"
#include "live/shop/ShopLayout.h"
#include "live/shop/ShopMgr.h"
#include "platform/ads/TavoAdMgr.h"
#include "platform/iap/IAPManager.h"

namespace {
constexpr const char* kTemplate = "ui/Win_ShopWindow";
constexpr const char* kGroups = "Root/Scroll/groups";
constexpr const char* kWorldWindow = "NewWorldWindow";
}  // namespace

void ShopWindow::OpenWindow(ShopPageType page) {
    TavoAdMgr::Instance().PauseBanner(true);
    ShopWindow* window = Instance();
    if (!window) return;
    // Set before opening, since DelayLayout reads it after the window is up.
    window->pageType = page;
    WindowMgr::Instance().OpenWindow("ShopWindow");
}

template <typename Group>
Group* ShopWindow::InitGroup(const char* name) {
    // For "Boost" this finds Root/Scroll/groups/Boost, and the cell path below becomes
    // Root/Scroll/groups/Boost/plane/item.
    eng::GameObject* object = gameObject()->Find(std::string(kGroups) + "/" + name);
    if (!object) return nullptr;
    auto* group = object->GetOrAddComponent<Group>();
    // The paths exist only in these group types, so the branch is settled at compile time; they
    // have to be set before Init runs.
    if constexpr (std::is_base_of_v<ShopGroupView, Group>) {
        group->windowTemplate = kTemplate;
        group->cellPath = std::string(kGroups) + "/" + name + "/plane/item";
    }
    if constexpr (std::is_same_v<Group, IAPMilestoneOfferPanel>) {
        group->windowTemplate = kTemplate;
        group->viewPath = std::string(kGroups) + "/" + name + "/view";
    }
    group->Init();
    return group;
}

void ShopWindow::InitCtrl() {
    eng::GameObject* groups = gameObject()->Find(kGroups);
    groupParent = groups ? groups->GetComponent<eng::RectTransform>() : nullptr;
    if (eng::GameObject* view = gameObject()->Find("Root/Scroll")) scroll = view->GetComponent<eng::ScrollRect>();
    noAdsPanel = InitGroup<NotAdsPanel>("NoAds");
    timeWarp = InitGroup<TimeWarpGroup>("TimeWarp");
    boost = InitGroup<BoostGroup>("Boost");
    // The leading :: names the class, because inside the window the bare name is the pointer
    // member.
    ResearchCoinGroup = InitGroup<::ResearchCoinGroup>("ResearchCoin");
    iapPanel = InitGroup<IAPPanel>("IAP");
    // Hides the group of a closed gate and passes the gate on, so its panel is never created.
    auto gated = [this](const char* name, bool on) {
        eng::GameObject* object = gameObject()->Find(std::string(kGroups) + "/" + name);
        if (object && !on) object->SetActive(false);
        return on;
    };
    if (gated("SpecialOffer", ShopMgr::IsSpecialOfferEnable()))
        iapSpecialOfferPanel = InitGroup<IAPSpecialOfferPanel>("SpecialOffer");
    if (gated("MilestoneOffer", ShopMgr::IsMilestoneEnable()))
        iapMilestoneOfferPanel = InitGroup<IAPMilestoneOfferPanel>("MilestoneOffer");
    if (gated("AmazingAnimal", ShopMgr::IsIAPAnimalEnable()))
        iapAnimalPanel = InitGroup<IAPAnimalPanel>("AmazingAnimal");
    // Taken after the groups' Init, so layouts added there are in the list; those created later
    // are not.
    layoutList.clear();
    CollectLayouts(gameObject());
}

// Inactive objects are collected too; DelayLayout skips them at the time it arranges.
void ShopWindow::CollectLayouts(eng::GameObject* object) {
    for (int i = 0; i < object->childCount(); ++i) CollectLayouts(object->GetChild(i));
    // Children first, so a parent is arranged after the sizes below it are known.
    if (auto* layout = object->GetComponent<eng::LayoutGroup>()) layoutList.push_back(layout);
}

void ShopWindow::OnPreOpen() {
    // Must come before RefreshList, or an offer from an earlier day would be drawn.
    ShopMgr::Instance().CheckTime();
    if (groupParent) groupParent->SetAnchoredPosition({0, 0});
    RefreshList();
    IAPManager::Instance().CheckInit();
    if (iapSpecialOfferPanel) iapSpecialOfferPanel->CheckShow();
    if (iapMilestoneOfferPanel) iapMilestoneOfferPanel->CheckShow();
    if (WindowMgr::Instance().IsOpen(kWorldWindow)) {
        WindowMgr::Instance().CloseWindow(kWorldWindow);
        // Remembers that the shop closed the world window, so that OnClose brings it back only in
        // that case.
        isWorldWinOpen = true;
    }
}

void ShopWindow::RefreshList() {
    if (noAdsPanel) noAdsPanel->Refresh();
    if (iapPanel) iapPanel->RefreshList();
    if (timeWarp) timeWarp->RefreshList();
    if (boost) boost->RefreshList();
    if (ResearchCoinGroup) ResearchCoinGroup->RefreshList();
    if (iapAnimalPanel) iapAnimalPanel->Refresh();
    if (iapSpecialOfferPanel) iapSpecialOfferPanel->Refresh();
    if (iapMilestoneOfferPanel) iapMilestoneOfferPanel->RefreshList();
}

void ShopWindow::InitMsg() {
    Send::RegisterMsg(SendType::UnLockItemSuccess, BroadcastCallBack::Of<&ShopWindow::OnRefresh>(this));
    Send::RegisterMsg(SendType::RemoveAd, BroadcastCallBack::Of<&ShopWindow::OnRefresh>(this));
    Send::RegisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&ShopWindow::OnLimitNotAd>(this));
}

// Each call has to name the same message and method as its partner in InitMsg.
void ShopWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::UnLockItemSuccess, BroadcastCallBack::Of<&ShopWindow::OnRefresh>(this));
    Send::UnregisterMsg(SendType::RemoveAd, BroadcastCallBack::Of<&ShopWindow::OnRefresh>(this));
    Send::UnregisterMsg(SendType::LimitNotAdMsg, BroadcastCallBack::Of<&ShopWindow::OnLimitNotAd>(this));
}

void ShopWindow::OnLimitNotAd(const Payload&) {
    if (noAdsPanel) noAdsPanel->RefreshLimit();
}

void ShopWindow::OnOpen() {
    Send::SendMsg(SendType::ShowTopClose, {windowName()});
    // Two running routines would both set the scroll position, so an earlier one is stopped first.
    if (coDelay) CoDelegator::StopRoutine(coDelay);
    coDelay = CoDelegator::StartRoutine(DelayLayout(), "ShopWindow.DelayLayout");
}

// Null means the top of the list: for NoAds, for a group that is not there and for one hidden by
// its gate.
eng::GameObject* ShopWindow::PageGroup(ShopPageType page) const {
    const char* name = nullptr;
    switch (page) {
        case ShopPageType::NoAds: return nullptr;
        case ShopPageType::IAP: name = "IAP"; break;
        case ShopPageType::TimeWarp: name = "TimeWarp"; break;
        case ShopPageType::Boost: name = "Boost"; break;
        case ShopPageType::AmazingAnimal: name = "AmazingAnimal"; break;
        case ShopPageType::SpecialOffer: name = "SpecialOffer"; break;
        case ShopPageType::MilestoneOffer: name = "MilestoneOffer"; break;
        case ShopPageType::ResearchCoin: name = "ResearchCoin"; break;
    }
    eng::GameObject* group = gameObject()->Find(std::string(kGroups) + "/" + name);
    return group && group->activeSelf() ? group : nullptr;
}

eng::Routine ShopWindow::DelayLayout() {
    // Lets a frame pass before heights are measured and layouts arranged.
    co_await eng::NextFrame{};
    if (groupParent) ShopLayout::FitHeight(groupParent->gameObject());
    for (eng::LayoutGroup* layout : layoutList) {
        if (layout->gameObject()->activeInHierarchy()) layout->Arrange();
    }
    // Waits about one more frame, so the group's position is read after the arranging above.
    co_await eng::WaitSeconds{eng::Runtime::Current().clock().deltaTime()};
    float y = 0;
    if (eng::GameObject* group = PageGroup(pageType)) {
        // Groups lower in the column have a negative y, so the sign is turned to move the list up.
        // A group at -900 asks for 900; with content 1500 high and a view of 800, the clamp below
        // allows 700. Content shorter than the view gives 0.
        y = -group->GetComponent<eng::RectTransform>()->anchoredPosition().y;
        // The list stops at its end: the last groups cannot come further up than that.
        if (scroll && groupParent) y = std::clamp(y, 0.0f, std::max(0.0f, scroll->ContentBounds().h - scroll->ViewBounds().h));
    }
    // The request counts once; opening again without a page starts at the top.
    pageType = ShopPageType::NoAds;
    if (groupParent) groupParent->SetAnchoredPosition({0, y});
    // Ends movement left from an earlier drag, which would carry the list off the position just
    // set.
    if (scroll) scroll->StopMovement();
    // The routine is about to end, so OnOpen and OnClose must not find its handle and try to stop
    // it.
    coDelay = nullptr;
}

void ShopWindow::OnClose() {
    // Closing before the delay is over would otherwise let the routine move the list of a closed
    // window.
    if (coDelay) CoDelegator::StopRoutine(coDelay);
    coDelay = nullptr;
    TavoAdMgr::Instance().PauseBanner(false);
    if (!isWorldWinOpen) return;
    // Cleared before the world window opens again, so one closing restores it once.
    isWorldWinOpen = false;
    WindowMgr::Instance().OpenWindow(kWorldWindow);
}
