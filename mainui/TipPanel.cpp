/*
 * Keeps a pool of tip bubbles and puts them on screen or takes them off as messages arrive. A
 * bubble moves between two raw pointer lists, free and in use, while a third list owns it for the
 * life of the panel. Showing a tip takes a bubble from GetTipView, and RecycleTip gives it back.
 * Both paths end in Resize, which fits the panel's height to the number in use.
 */
#include "mainui/TipPanel.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/PayloadRead.h"
#include "framework/window/UITemplate.h"
#include "live/tip/TipIAPPushInfo.h"
#include "live/tip/TipMgr.h"

namespace {
constexpr const char* kTemplate = "ui/Win_MainWindow";
constexpr const char* kBubblePath = "Root/Top/LeftPanel/Tip/tip";
}  // namespace

void TipPanel::InitCtrl() {
    rectTr = gameObject()->GetComponent<eng::RectTransform>();
    gridLayout = gameObject()->GetComponent<eng::GridLayoutGroup>();
    tipTemplate = gameObject()->Find("tip");
    if (tipTemplate) tipTemplate->SetActive(false);
}

void TipPanel::OnOpen() {
    TipMgr& tips = TipMgr::Instance();
    // The casts here are unchecked, so tipManager's list must hold TipManagerInfo objects and
    // tipChest's list TipChestInfo objects.
    for (auto& tip : tips.tipManager.infoList) {
        if (static_cast<TipManagerInfo*>(tip.get())->State() == TipManagerState::Show) AddTip(tip.get());
    }
    for (auto& tip : tips.tipChest.infoList) {
        if (static_cast<TipChestInfo*>(tip.get())->FreeCount() > 0) AddTip(tip.get());
    }
    Resize();
}

void TipPanel::AddTip(TipInfo* tip) {
    if (!tip || CheckContains(tip)) return;
    if (TipBtnView* view = GetTipView()) view->Show(tip);
    Resize();
}

// Reuses the bubble that has been free longest and makes a new one when none is free. Growing
// views moves the unique_ptrs but not the bubbles, so the raw pointers in the other two lists stay
// valid. Null means that the template could not be copied.
TipBtnView* TipPanel::GetTipView() {
    TipBtnView* view = nullptr;
    if (!viewList.empty()) {
        view = viewList.front();
        viewList.erase(viewList.begin());
    } else {
        eng::GameObject* copy = UITemplate::InstantiateChild(kTemplate, kBubblePath, gameObject());
        if (!copy) return nullptr;
        views.push_back(std::make_unique<TipBtnView>(copy, this));
        view = views.back().get();
    }
    inUseViewList.push_back(view);
    return view;
}

void TipPanel::RecycleTip(TipBtnView* view) {
    auto it = std::find(inUseViewList.begin(), inUseViewList.end(), view);
    // A bubble that is not in use is ignored, so a second call cannot put it in viewList twice and
    // later hand it to two tips.
    if (it == inUseViewList.end()) return;
    inUseViewList.erase(it);
    viewList.push_back(view);
    Resize();
}

bool TipPanel::CheckContains(const TipInfo* tip) const {
    return std::any_of(inUseViewList.begin(), inUseViewList.end(), [tip](TipBtnView* v) { return v->tipInfo == tip; });
}

void TipPanel::Resize() {
    int count = ShownCount();
    // activeCount starts at -1, so the first call sets the height even with no bubbles. With cells
    // 100 high and spacing 10, three bubbles give 330.
    if (count == activeCount) return;
    activeCount = count;
    if (!rectTr || !gridLayout) return;
    rectTr->sizeDelta.y = (gridLayout->cellSize.y + gridLayout->spacing.y) * static_cast<float>(count);
}

void TipPanel::RefreshAnims() {
    for (TipBtnView* view : inUseViewList) view->RefreshAnim();
}

void TipPanel::OnEnable() { RefreshAnims(); }

void TipPanel::Update() {
    float dt = static_cast<float>(eng::Runtime::Current().clock().deltaTime());
    // Loops over a copy because RecycleTip erases from inUseViewList, which would break the
    // iteration if a bubble left during its own update.
    for (TipBtnView* view : std::vector<TipBtnView*>(inUseViewList)) view->m_Update(dt);
}

void TipPanel::OnShowTip(const Payload& payload) {
    if (TipInfo* tip = PayloadValue<TipInfo*>(payload, 0, "ShowTip", nullptr)) {
        if (TipBtnView* view = GetTipView()) view->Show(tip);
        Resize();
    }
}

void TipPanel::OnHideTip(const Payload& payload) {
    TipInfo* tip = PayloadValue<TipInfo*>(payload, 0, "HideTip", nullptr);
    for (TipBtnView* view : inUseViewList) {
        if (view->tipInfo == tip) {
            view->Recyle();
            return;
        }
    }
}

void TipPanel::OnReborn(const Payload&) {
    std::vector<TipBtnView*> gone;
    for (TipBtnView* view : inUseViewList) {
        // A bubble without a tip counts as Guide and is removed too. Bubbles are gathered first
        // and recycled afterwards, so the list is not changed while it is being walked.
        TipType type = view->tipInfo ? view->tipInfo->tipType : TipType::Guide;
        if (type == TipType::Guide || type == TipType::News || type == TipType::Gift) gone.push_back(view);
    }
    for (TipBtnView* view : gone) view->Recyle();
}

void TipPanel::OnChallengeChange(const Payload&) { RefreshAnims(); }

void TipPanel::OnClearIAPTip(const Payload& payload) {
    int type = PayloadValue<int>(payload, 0, "ClearIAPTip", 0);
    std::vector<TipBtnView*> gone;
    for (TipBtnView* view : inUseViewList) {
        if (view->tipInfo && view->tipInfo->tipType == TipType::IAPPush &&
            static_cast<int>(static_cast<TipIAPPushInfo*>(view->tipInfo)->rewardType) == type)
            gone.push_back(view);
    }
    for (TipBtnView* view : gone) {
        // The tip is reached through the view, so it is recycled while the view still points to
        // it.
        view->tipInfo->Recycle();
        view->Recyle();
    }
}

// InitMsg and ClearMsg both expand this table, so a message added here is registered and
// unregistered with the same handler.
#define TIP_PANEL_MESSAGES(X)                           \
    X(ShowTip, OnShowTip)                               \
    X(HideTip, OnHideTip)                               \
    X(RebornMsg, OnReborn)                              \
    X(TipManagerChallengeChange, OnChallengeChange) \
    X(ClearIAPTip, OnClearIAPTip)

void TipPanel::InitMsg() {
#define X(msg, handler) Send::RegisterMsg(SendType::msg, BroadcastCallBack::Of<&TipPanel::handler>(this));
    TIP_PANEL_MESSAGES(X)
#undef X
}

void TipPanel::ClearMsg() {
#define X(msg, handler) Send::UnregisterMsg(SendType::msg, BroadcastCallBack::Of<&TipPanel::handler>(this));
    TIP_PANEL_MESSAGES(X)
#undef X
}
