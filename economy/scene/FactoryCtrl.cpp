/*
 * Routes bus messages to factory views and switches between factories, worlds and portal scenes.
 * GetView builds a view on first request and keeps it in viewDic, GetBuiltView only looks there,
 * and ShownView remembers the current one for the frequent messages. Handlers that use GetCurView
 * do nothing while the current factory has no view. Init shows the current factory first and
 * subscribes second, and OnDestroy unsubscribes.
 */
#include "economy/scene/FactoryCtrl.h"

#include "live/randomitem/RandomItemMgr.h"

#include "economy/FeaturesLimitMgr.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/WorldInfo.h"
#include "economy/WorldMgr.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/FloorUI.h"
#include "economy/scene/FloorView.h"
#include "framework/bus/Send.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/RefWorld.h"
#include "framework/startup/BattleMgr.h"
#include "framework/window/WindowMgr.h"
#include "mainui/NewWorldWindow.h"
#include "framework/bus/PayloadRead.h"

namespace {
int CurID() { return FactoryMgr::Instance().CurFactoryID(); }
}  // namespace

void FactoryCtrl::Init() {
    InitFactory();
    InitMsg();
}

void FactoryCtrl::InitFactory() {
    FactoryInfo* info = FactoryMgr::Instance().GetInfo(CurID());
    if (!info) return;
    // Shown with no previous factory, no slide and no callback, so MoveComplete is not involved
    // here.
    if (FactoryView* view = GetView(CurID(), info)) view->Show(0, false, {});
}

// Returns the kept view or builds one from the pool. It gives null when the factory has no info or
// the pool has no object, and stores nothing then, so a later call tries again. A caller that
// already holds the info can pass it to spare the lookup.
FactoryView* FactoryCtrl::GetView(int factoryID, FactoryInfo* info) {
    if (auto it = viewDic.find(factoryID); it != viewDic.end()) return it->second;
    if (!info) info = FactoryMgr::Instance().GetInfo(factoryID);
    if (!info) return nullptr;
    eng::GameObject* object = ObjectPool::Instance().Get("Factory", info->GetFactoryModelMap(), gameObject());
    if (!object) return nullptr;
    auto* view = object->GetOrAddComponent<FactoryView>();
    // Stored before Init, so a lookup made while Init runs finds this view and doesn't build a
    // second one.
    viewDic[factoryID] = view;
    view->Init(info, info->refMap && info->refMap->ShowZoo);
    return view;
}

FactoryView* FactoryCtrl::ShownView() {
    const int id = CurID();
    // A kept null is not accepted, so a view that couldn't be built is asked for again on the next
    // call.
    if (shown_.view && shown_.factoryID == id) return shown_.view;
    FactoryView* view = GetView(id);
    shown_ = {id, view};
    return view;
}

// Removes the view from viewDic and from shown_ together. Erasing from viewDic alone would let
// ShownView go on returning the dropped view.
void FactoryCtrl::ForgetView(int factoryID) {
    viewDic.erase(factoryID);
    if (shown_.factoryID == factoryID) shown_ = {};
}

void FactoryCtrl::ForgetViews() {
    viewDic.clear();
    shown_ = {};
}

// Never builds, for callers that must not bring a factory into the scene just to look at it.
FactoryView* FactoryCtrl::GetBuiltView(int factoryID) const {
    auto it = viewDic.find(factoryID);
    return it == viewDic.end() ? nullptr : it->second;
}

FactoryView* FactoryCtrl::GetCurView() const { return GetBuiltView(CurID()); }

// Slides to the neighbouring factory, or leaves the portal scene if that is open. inChange blocks
// further presses until MoveComplete runs.
void FactoryCtrl::NextFactor(bool right) {
    if (inChange) return;
    int cur = CurID();
    int next = FactoryMgr::Instance().GetNextID(cur, right);
    // Leaving the portal goes back to the factory that is still current, so the direction doesn't
    // matter and no slide starts.
    if (inPortal) {
        inPortal = false;
        SetPortal("");
        CameraCtrl::Instance().ShowCamera(true, false);
        Send::SendMsg(SendType::FactoryChange);
        WindowMgr::Instance().CloseWindow("NewWorldWindow");
        return;
    }
    // An id of 0 means there is no factory to move to, and nothing has been changed yet.
    if (next == 0) return;
    inChange = true;
    // From here CurID() gives next, so the old view is fetched through the saved cur.
    FactoryMgr::Instance().SetCurFactoryID(next);
    if (FactoryView* old = GetView(cur)) old->Hide(next, true);
    FactoryView* view = GetView(next);
    if (!view) {
        // Without a view nothing would call MoveComplete, and inChange would block every later
        // press.
        inChange = false;
        return;
    }
    view->Show(cur, true, [this] { MoveComplete(); });
}

// Runs when the new view's slide has ended. The flag is cleared before the message goes out, so a
// receiver may start another change.
void FactoryCtrl::MoveComplete() {
    inChange = false;
    Send::SendMsg(SendType::CheckUnlock);
}

// Goes to the neighbouring world if it is unlocked, else shows its portal scene with the window
// for that world. The current factory id stays the same in the portal case, which lets NextFactor
// return to it.
void FactoryCtrl::ShowPortal(bool right) {
    WorldMgr& worlds = WorldMgr::Instance();
    int current = worlds.refWorld ? worlds.refWorld->Index : 1;
    int target = right ? current + 1 : current - 1;
    // Wraps past the last world only: with lastWorldID 5, going right from 5 gives 6 and so
    // startWorldID. Going left is not wrapped.
    if (worlds.newMap && target > worlds.lastWorldID) target = worlds.startWorldID;
    WorldInfo* info = worlds.GetInfo(target);
    if (info && info->WorldUnlock()) {
        // OnWorldChange reads this flag and lastFactoryID for its slide, so both are set before
        // NextWorld. Afterwards CurID() may already name a factory of the new world.
        changeWorldAnim = true;
        lastFactoryID = CurID();
        worlds.NextWorld(target, true);
        return;
    }
    // Used when the target has no table row, so there is still a portal name to ask the pool for.
    std::string name = "Portal_100";
    if (const RefWorld* row = RefWorld::GetRef(target)) {
        name = row->PortalName;
    } else {
        eng::Log::Error("WorldMgr.refWorld is Null");
    }
    // Set before FactoryChange is sent, so receivers that read the static flag see the portal as
    // open.
    inPortal = true;
    SetPortal(name);
    CameraCtrl::Instance().ShowCamera(false, false);
    Send::SendMsg(SendType::FactoryChange);
    NewWorldWindow::OpenWindow(target);
}

// Builds a portal on its first request and then only switches portals on and off, leaving at most
// the named one active. A key that matches no entry turns them all off.
void FactoryCtrl::SetPortal(const std::string& nameKey) {
    if (!nameKey.empty() && !portalDic.count(nameKey)) {
        // A failed request stores nothing, so the loop below never meets a null portal and the
        // next call asks again.
        if (eng::GameObject* portal = ObjectPool::Instance().Get("Portal", nameKey)) portalDic[nameKey] = portal;
    }
    for (auto& [name, portal] : portalDic) portal->SetActive(name == nameKey);
}

void FactoryCtrl::ShowFactory(bool show) {
    int cur = CurID();
    if (!show) {
        // Looks only among built views, as hiding should not build a view just to reset it.
        if (FactoryView* view = GetBuiltView(cur)) {
            view->ResetAll(true);
            // A reset view is not reused: the next ShowFactory(true) fetches a new one through
            // GetView.
            ForgetView(cur);
        }
        return;
    }
    if (FactoryView* view = GetView(cur)) {
        view->RefreshFloor(true);
        view->ShowGoldMachine();
    }
}

// Resets each built view, then builds and shows the current factory afresh.
void FactoryCtrl::ResetAll() {
    for (auto& [id, view] : viewDic) view->ResetAll(true);
    // Forgotten only after the loop, since erasing entries during the walk would break its
    // iterator.
    ForgetViews();
    InitFactory();
}

ProductViewType FactoryCtrl::GetProductViewType(AnimalType type) {
    switch (type) {
        case AnimalType::Cow: return ProductViewType::Milk;
        case AnimalType::Sheep: return ProductViewType::Wool;
        // Every animal other than cow and sheep counts as an egg layer, ducks included.
        default: return ProductViewType::Egg;
    }
}

// Makes the product's object name from its kind and id: a cow with product 3 gives "Milk_3". Ducks
// share the egg kind, so the prefix tells them apart, as in "DuckEgg_3".
std::string FactoryCtrl::GetProductGOStr(AnimalType type, int productID) {
    // Indexed by the ProductViewType value, so the order here must follow that enum.
    static constexpr const char* names[] = {"", "Egg", "Milk", "Wool"};
    std::string name = names[static_cast<int>(GetProductViewType(type))];
    name += "_" + std::to_string(productID);
    return type == AnimalType::Duck ? "Duck" + name : name;
}

// ---- messages ----

FactoryView* FactoryCtrl::View(const Payload& payload, size_t index) { return GetView(PayloadValue<int>(payload, index, __func__)); }

void FactoryCtrl::OnRefreshUI(const Payload&) {
    // Currency messages can arrive in other states too; outside the game state they must not build
    // a view through ShownView.
    if (BattleMgr::Instance().state != BattleState::Game) return;
    if (FactoryView* view = ShownView()) view->RefreshUI();
}

// The first payload value is the factory id, so the message can concern a factory other than the
// current one, and View builds its view if needed.
void FactoryCtrl::OnFactoryCoinChange(const Payload& payload) {
    if (FactoryView* view = View(payload)) view->RefreshCoin(false);
}

void FactoryCtrl::OnFloorUpgrade(const Payload& payload) {
    FactoryView* view = View(payload);
    if (!view) return;
    // The floors are refreshed first, so the effect plays on a floor that already shows its new
    // state.
    view->RefreshFloor(false);
    if (FloorView* floor = view->GetFloorView(PayloadValue<int>(payload, 1, __func__), nullptr, true)) floor->PlayUpgradeFx();
}

void FactoryCtrl::OnProductProgress(const Payload& payload) {
    FactoryView* view = ShownView();
    if (!view) return;
    int floorID = 0, slot = 0;
    float progress = 0;
    bool big = false;
    // Read by position, so the sender must keep the order floor, slot, progress, big.
    ReadPayloads(payload, __func__, floorID, slot, progress, big);
    if (FloorView* floor = view->GetFloorView(floorID, nullptr, true)) floor->ProductProgress(slot, progress, big);
}

void FactoryCtrl::OnFloorAccChange(const Payload& payload) {
    FactoryView* view = ShownView();
    if (!view) return;
    // One floor's speed also counts in the factory's income, so both displays are refreshed.
    view->RefreshIncome();
    if (FloorView* floor = view->GetFloorView(PayloadValue<int>(payload, 0, __func__), nullptr, true)) floor->Refresh(false);
}

void FactoryCtrl::OnFloorEarn(const Payload& payload) {
    FactoryView* view = ShownView();
    FloorView* floor = view ? view->GetFloorView(PayloadValue<int>(payload, 0, __func__), nullptr, true) : nullptr;
    if (floor) floor->ShowEarn(PayloadValue<double>(payload, 1, __func__));
}

void FactoryCtrl::OnFactoryCoinCollect(const Payload&) {
    if (FactoryView* view = ShownView()) view->CoinCollect();
}

void FactoryCtrl::OnSpeedBoostOpen(const Payload&) {
    // Covers every built view, not just the current one, so a kept factory doesn't show old income
    // when it returns.
    for (auto& [id, view] : viewDic) {
        view->RefreshIncome();
        view->RefreshFloor(true);
    }
}

// Swaps the scene to the current factory of the new world. Portals go off, the factory camera
// comes on, the other views hide and the new one shows.
void FactoryCtrl::OnWorldChange(const Payload&) {
    SetPortal("");
    int next = CurID();
    if (CameraCtrl::Instance().m_camera) CameraCtrl::Instance().m_camera->SetEnabled(true);
    for (auto& [id, view] : viewDic) {
        // The next factory is left out, as it may be built already and is about to be shown.
        if (id != next) view->Hide(next, changeWorldAnim);
    }
    // No callback is given because this path never sets inChange.
    if (FactoryView* view = GetView(next)) view->Show(lastFactoryID, changeWorldAnim, {});
    // Both values serve one change only; a later world change not started by ShowPortal then runs
    // without a slide.
    changeWorldAnim = false;
    lastFactoryID = 0;
}

void FactoryCtrl::OnFloorPrestigeUpgrade(const Payload& payload) {
    FactoryView* view = View(payload);
    if (!view) return;
    view->RefreshFloor(false);
    if (FloorView* floor = view->GetFloorView(PayloadValue<int>(payload, 1, __func__), nullptr, true)) {
        // Clears the floor before the unlock animation brings its contents in again.
        floor->HideAll();
        floor->PlayUnlockAnim(false);
    }
}

// Replaces the view instead of refreshing it, because GetView chooses the model through
// GetFactoryModelMap when it builds. The old view is reset and forgotten first, or GetView would
// return it again.
void FactoryCtrl::OnFactoryStepUpgrade(const Payload& payload) {
    int id = PayloadValue<int>(payload, 0, __func__);
    if (FactoryView* built = GetBuiltView(id)) {
        built->ResetAll(true);
        ForgetView(id);
    }
    if (FactoryView* view = GetView(id)) view->RefreshFloor(true);
    Send::SendMsg(SendType::FactoryChange);
}

// The payload tells whether a side game starts, so it is negated: true puts the factory away and
// false brings it back.
void FactoryCtrl::OnSideGame(const Payload& payload) { ShowFactory(!PayloadValue<bool>(payload, 0, __func__)); }

void FactoryCtrl::OnShowReplaceClick(const Payload& payload) {
    if (FactoryView* view = GetCurView()) view->ShowReplaceClick(PayloadValue<bool>(payload, 0, __func__));
}

void FactoryCtrl::OnGoldMachineOpen(const Payload& payload) {
    FactoryView* view = GetCurView();
    if (!view) return;
    if (PayloadValue<bool>(payload, 0, __func__)) {
        view->ShowGoldMachine();
    } else {
        view->HideGoldMachine(true);
    }
}

void FactoryCtrl::OnFeaturesRefresh(const Payload&) {
    // Other features don't concern the upgrade finger, which is refreshed on floor 1 alone.
    if (FeaturesLimitMgr::Instance().FeaturesOpenID() != static_cast<int>(FeaturesType::FloorUpgrade)) return;
    FactoryView* view = GetCurView();
    FloorView* first = view ? view->GetFloorView(1, nullptr, true) : nullptr;
    if (first && first->floorUI) first->floorUI->RefreshUpgradeFinger();
}

void FactoryCtrl::OnConveyorSkinChange(const Payload&) {
    if (FactoryView* view = GetCurView()) view->RefreshConveyorSkin();
}

void FactoryCtrl::OnGoldMachineIncome(const Payload&) {
    if (FactoryView* view = GetCurView()) view->ShowGoldMachineIncome();
}

void FactoryCtrl::OnSpawnRandomEgg(const Payload&) {
    if (FactoryView* view = GetCurView()) view->SpawnRandomEgg();
}

void FactoryCtrl::OnSpawnRandomItem(const Payload&) {
    FactoryView* view = GetCurView();
    // randomItem is checked after this call, so a spawn that put nothing on the belt is noticed at
    // once.
    if (view) view->SpawnRandomItem();
    // Without an item on the belt the turn would never end: the next one is asked for later.
    if (!view || !view->randomItem) RandomItemMgr::Instance().ResetRandomItemTime(20);
}

void FactoryCtrl::OnRefreshAnimal(const Payload& payload) {
    int floorID = PayloadValue<int>(payload, 0, __func__);
    FactoryView* view = GetCurView();
    FloorView* floor = view ? view->GetFloorView(floorID, nullptr, true) : nullptr;
    if (floor) floor->RefreshAnimal(false, true);
}

// Every handler with its message type, for subscribing and unsubscribing alike.
#define FACTORY_HANDLERS(X)                                 \
    X(GoldChange, OnRefreshUI)                              \
    X(DiamondChange, OnRefreshUI)                           \
    X(CEOUpgrade, OnRefreshUI)                              \
    X(FactoryCoinChange, OnFactoryCoinChange)               \
    X(FloorUpgrade, OnFloorUpgrade)                         \
    X(ProductProgress, OnProductProgress)                   \
    X(FloorAccChange, OnFloorAccChange)                     \
    X(FloorEarn, OnFloorEarn)                               \
    X(FactoryCoinCollect, OnFactoryCoinCollect)             \
    X(SpeedBoostOpen, OnSpeedBoostOpen)                     \
    X(WorldChange, OnWorldChange)                           \
    X(FloorPrestigeUpgrade, OnFloorPrestigeUpgrade)         \
    X(FactoryStepUpgrade, OnFactoryStepUpgrade)             \
    X(MGStart, OnSideGame)                                  \
    X(CBStart, OnSideGame)                                  \
    X(MiniGameStart, OnSideGame)                            \
    X(ShowReplaceClick, OnShowReplaceClick)                 \
    X(GoldMachineOpen, OnGoldMachineOpen)                   \
    X(GoldMachineIncome, OnGoldMachineIncome)               \
    X(ConveyorSkinChange, OnConveyorSkinChange)             \
    X(SpawnRandomEgg, OnSpawnRandomEgg)                     \
    X(SpawnRandomItem, OnSpawnRandomItem)                   \
    X(RefreshAnimal, OnRefreshAnimal)                       \
    X(FeaturesRefresh, OnFeaturesRefresh)

// Subscribes each pair in FACTORY_HANDLERS; X(GoldChange, OnRefreshUI) becomes one RegisterMsg
// call. The guard keeps a second Init from registering the handlers twice. A new message needs a
// row in the list and nothing here.
void FactoryCtrl::InitMsg() {
    if (subscribed_) return;
    subscribed_ = true;
#define SUBSCRIBE(type, method) Send::RegisterMsg(SendType::type, BroadcastCallBack::Of<&FactoryCtrl::method>(this));
    FACTORY_HANDLERS(SUBSCRIBE)
#undef SUBSCRIBE
}

// Undoes InitMsg from the same list, so the two can't drift apart. The callbacks hold this object,
// so they must be gone before it is.
void FactoryCtrl::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
#define UNSUBSCRIBE(type, method) Send::UnregisterMsg(SendType::type, BroadcastCallBack::Of<&FactoryCtrl::method>(this));
    FACTORY_HANDLERS(UNSUBSCRIBE)
#undef UNSUBSCRIBE
}

void FactoryCtrl::OnDestroy() { ClearMsg(); }
