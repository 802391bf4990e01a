/*
 * Runs the visible side of the golden-egg factory: floors, rollers, two signs and the products on
 * their way to the collector. Showing the scene builds it if needed and reads the coin counter
 * from the manager; hiding it returns the moving products to a reuse list. Model messages drive
 * floor progress and unlocks. A finished product is tracked with its gain until the collector's
 * callback adds that gain to the counter, and the collect button hands the counter to the manager,
 * which keeps the pool itself.
 */
#include "minigames/goldegg/GoldEggFactoryCtrl.h"

#include <algorithm>
#include <cmath>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyType.h"
#include "economy/FactoryMgr.h"
#include "economy/scene/EggRecycleProxy.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render3d/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/bus/PayloadRead.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/sound/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "mainui/MsgTipWindow.h"
#include "minigames/goldegg/GoldEggFactoryMgr.h"
#include "minigames/goldegg/GoldEggFloorInfo.h"
#include "minigames/goldegg/GoldEggFloorView.h"
#include "minigames/goldegg/GoldEggProductView.h"

namespace GoldEggFactory {

namespace {
constexpr float kPopTime = 0.25f;
// The unlock sign stands 2 units up over the locked floor's pedestal, left of its conveyor.
const eng::Vec3 kUnlockOffset(-2.75f, 2.0f, 0.0f);

// The white tint leaves the sprite's own colours unchanged. Sliced mode keeps its borders
// undistorted when the panel is stretched.
eng::Image* Sprite(eng::GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size, const char* sprite,
                   bool sliced = false) {
    eng::Image* image = SceneWidgets::Panel(parent, name, pos, size, "#FFFFFF");
    ToolMgr::SetSprite(image, sprite, "UI");
    if (sliced) image->type = eng::Image::Type::Sliced;
    return image;
}

// A price or amount on a glossy button: the currency icon left, the number beside it.
eng::Button* PriceButton(eng::GameObject* parent, const char* name, glm::vec2 size, const char* sprite,
                         const char* icon, eng::Text*& text) {
    eng::Button* button = SceneWidgets::MakeButton(parent, name, {0, 0}, size, "#FFFFFF");
    auto* image = button->gameObject()->GetComponent<eng::Image>();
    ToolMgr::SetSprite(image, sprite, "UI");
    image->type = eng::Image::Type::Sliced;
    // The icon sits 38 in from the left edge: for a width of 172, x is -86 + 38 = -48. The text
    // moves 22 right to make room.
    Sprite(button->gameObject(), "icon", {-size.x / 2 + 38, 2}, {54, 54}, icon);
    text = SceneWidgets::ButtonText(button);
    if (text) {
        text->fontSize = 36;
        text->gameObject()->GetComponent<eng::RectTransform>()->SetAnchoredPosition({22, 0});
    }
    return button;
}
}  // namespace

// Both are defined here, where the view types are complete; the header only forward-declares them,
// and the unique_ptr members need the full types to destroy them.
GoldEggFactoryCtrl::GoldEggFactoryCtrl() = default;
GoldEggFactoryCtrl::~GoldEggFactoryCtrl() = default;

float GoldEggFactoryCtrl::RandomUnit() const { return eng::Runtime::Current().random().Value(); }

void GoldEggFactoryCtrl::Show(bool start) {
    if (!factoryGo) {
        if (!start) return;
        Build();
    }
    if (factoryGo) factoryGo->SetActive(start);
    if (start) {
        // The pool can grow while the scene is hidden, so each entry restarts the counter from it.
        curCoin = GoldEggFactoryMgr::Instance().Coin();
        RefreshCollect();
        for (auto& [id, floor] : floorDic) floor->RefreshAnim();
        return;
    }
    ResetScene();
}

void GoldEggFactoryCtrl::Build() {
    transform().SetPosition({kSceneX, 0, 0});
    factoryGo = ObjectPool::Instance().Get("GoldEggFactory", "GoldEggFactory", gameObject());
    // factoryGo stays null on this path, so the next Show(true) tries to build again.
    if (!factoryGo) {
        eng::Log::Error("GoldEggFactory: the scene template is missing");
        return;
    }
    if (eng::GameObject* camera = factoryGo->Find("farmGoldEgg/Camera")) m_camera = camera->GetComponent<eng::Camera>();
    FloorParent = factoryGo->Find("farmGoldEgg/Machine/Floors");
    if (FloorParent) {
        for (int i = 0; i < FloorParent->childCount(); ++i) {
            // Floor ids start at 1 and child indices at 0, so the first child is floor 1.
            floorDic[i + 1] = std::make_unique<GoldEggFloorView>(FloorParent->GetChild(i));
        }
    }
    if (eng::GameObject* recycle = factoryGo->Find("farmGoldEgg/productLine/Recycle")) {
        eggRecycle = recycle->GetOrAddComponent<EggRecycleProxy>();
        eggRecycle->recycleAction = [this](eng::GameObject* go) { RecycleProductGo(go); };
    }
    if (eng::GameObject* rolls = factoryGo->Find("farmGoldEgg/Machine/machine03/roll")) {
        for (int i = 0; i < rolls->childCount(); ++i) rollList.push_back(rolls->GetChild(i));
    }
    // One flag per roller, sized before RefreshRoll indexes it.
    rollShown_.assign(rollList.size(), false);
    BuildUnlockPanel();
    if (eng::GameObject* collector = factoryGo->Find("farmGoldEgg/productLine/btn")) {
        animCollect = collector->GetComponent<eng::Animator>();
        BuildCollectPanel(collector->Find("btn02/collectUI"));
    }
    // The signs must exist by now: RefreshFloor ends in RefreshUI, which returns early without the
    // unlock sign. Messages are subscribed last, so handlers meet a finished scene.
    RefreshFloor(true);
    RefreshRoll(true);
    RefreshCollect();
    InitMsg();
}

// The sign over the next locked floor's pedestal: a golden chicken and its diamond price, narrow
// enough to leave that floor's conveyor and its neighbours' in view.
void GoldEggFactoryCtrl::BuildUnlockPanel() {
    unlockUI = factoryGo->Find("unlockUI_farmGoldenChicken");
    if (!unlockUI) return;
    auto* label = unlockUI->AddComponent<SceneLabel>();
    label->camera = m_camera;
    eng::GameObject* canvas = label->Build("Canvas", {196, 124});
    Sprite(canvas, "bg", {0, 0}, {196, 124}, "panel", true);
    eng::Text* title = SceneWidgets::Label(canvas, "Title", {0, 34}, {180, 36}, 22, "#7A4A24");
    Util::SetText(title, "Golden Chicken");
    btnUnlock = PriceButton(canvas, "btnUpgrade", {172, 64}, "btn_green", "diamond_11", txtUnlock);
    btnUnlock->gameObject()->GetComponent<eng::RectTransform>()->SetAnchoredPosition({0, -20});
    Util::AddListener(btnUnlock, [this] { OnUnlockClick(); }, false);
}

// The collector's sign: the coins waiting, tapped to collect them.
void GoldEggFactoryCtrl::BuildCollectPanel(eng::GameObject* anchor) {
    if (!anchor) return;
    auto* label = anchor->AddComponent<SceneLabel>();
    label->camera = m_camera;
    eng::GameObject* canvas = label->Build("Canvas", {300, 96});
    btnCollect = PriceButton(canvas, "bg", {300, 96}, "btn_yellow", "coin_02", txtCollect);
    Util::AddListener(btnCollect, [this] { OnCollectClick(); }, false);
}

// Tracked views move to productPool for reuse. The moves leave null pointers in the lists, so
// inUseDic must be cleared before Update walks it again.
void GoldEggFactoryCtrl::ResetScene() {
    for (auto& [id, floor] : floorDic) floor->HideAll();
    for (auto& [name, list] : inUseDic) {
        for (auto& view : list) {
            view->HideAll();
            productPool.push_back(std::move(view));
        }
    }
    inUseDic.clear();
}

void GoldEggFactoryCtrl::Update() {
    for (auto& [id, floor] : floorDic) floor->OnUpdate();
    for (auto& [name, list] : inUseDic) {
        for (auto& view : list) view->m_Update();
    }
}

// Model floors are matched to views by id, and a floor with no view is skipped. lastFloor and the
// pointers given to the views are borrowed from the manager, so they hold only while its floor map
// is kept.
void GoldEggFactoryCtrl::RefreshFloor(bool init) {
    GoldEggFactoryMgr& mgr = GoldEggFactoryMgr::Instance();
    lastFloor = mgr.GetLastFloor();
    for (auto& [id, info] : mgr.floorDic) {
        auto it = floorDic.find(id);
        if (it != floorDic.end()) it->second->SetDate(info.get(), init);
    }
    RefreshUI();
}

void GoldEggFactoryCtrl::RefreshRoll(bool init) {
    GoldEggFactoryMgr& mgr = GoldEggFactoryMgr::Instance();
    for (size_t i = 0; i < rollList.size(); ++i) {
        int floorID = static_cast<int>(i) + 1;
        GoldEggFloorInfo* info = mgr.GetFloorInfo(floorID);
        // Roller i belongs to floor i + 1 and shows once that floor has a view and a level above
        // 0.
        bool active = floorDic.count(floorID) && info && info->Lv() > 0;
        // Unchanged rollers are skipped so that they don't pop in again; init goes on regardless
        // and sets the state outright.
        if (active == rollShown_[i] && !init) continue;
        rollShown_[i] = active;
        eng::GameObject* roll = rollList[i];
        if (init || !active) {
            roll->SetActive(active);
            continue;
        }
        // Scaling to 0 before activating prevents a flash at full size; the tween then grows the
        // roller to 1 in 0.25 seconds with a slight overshoot.
        roll->transform().SetLocalScale(eng::Vec3(0.0f));
        roll->SetActive(true);
        eng::Tween::Scale(roll->transform(), 1.0f, kPopTime).SetEase(eng::Ease::OutBack);
    }
}

void GoldEggFactoryCtrl::RefreshUI() {
    if (!unlockUI) return;
    // Despite its name, lastFloor is the lowest locked floor; null means no floor is left to
    // unlock, and the sign is hidden.
    unlockUI->SetActive(lastFloor != nullptr);
    if (!lastFloor) return;
    SceneWidgets::SetPlain(txtUnlock, AcNumMgr::ACNum(lastFloor->GetCost(), false, 3));
    auto it = floorDic.find(lastFloor->floorID);
    if (it != floorDic.end()) unlockUI->transform().SetPosition(it->second->ItemGO->transform().position() + kUnlockOffset);
}

void GoldEggFactoryCtrl::RefreshCollect() { SceneWidgets::SetPlain(txtCollect, AcNumMgr::ACNum(curCoin, false, 3)); }

void GoldEggFactoryCtrl::OnUnlockClick() {
    if (!lastFloor) return;
    // No redraw follows an unlock here: floors, rollers and sign are refreshed in GEFFloorUnlock.
    if (lastFloor->CanUnlock()) {
        lastFloor->Unlock();
        SettingsMgr::Instance().Vibrate();
        return;
    }
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip("Not much diamonds");
}

int GoldEggFactoryCtrl::FlyCoinCount() const {
    double income = FactoryMgr::Instance().secondIncome;
    // The result is two coins per whole second of income waiting, from 2 to 20. With 35 coins and
    // an income of 10, floor(3.5) = 3 gives 6. Without income it counts one second. Clamping
    // before the cast keeps a huge ratio from overflowing int.
    double seconds = income > 0 ? std::floor(curCoin / income) : 1;
    return 2 * static_cast<int>(std::clamp(seconds, 1.0, 10.0));
}

void GoldEggFactoryCtrl::OnCollectClick() {
    if (curCoin <= 0) return;
    if (animCollect) animCollect->SetTrigger("Click");
    SoundMgr::Instance().PlaySound("coinGet");
    SettingsMgr::Instance().Vibrate();
    GoldEggFactoryMgr::Instance().Collect(curCoin);
    eng::Vec3 from = btnCollect ? btnCollect->transform().position() : eng::Vec3(0.0f);
    // FlyCoinCount reads curCoin, so the message must be built before the counter is cleared.
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, FlyCoinCount()});
    curCoin = 0;
    RefreshCollect();
    if (animCollect) PlayFxAbove("Fx_money", animCollect->gameObject(), 1.5f);
}

// Takes a view from the pool or makes one, ties it to the object and files it under the object's
// name. The name must stay the same until collection, since RecycleProductGo looks the view up by
// it.
void GoldEggFactoryCtrl::ProductFinish(eng::GameObject* go, double gain) {
    std::unique_ptr<GoldEggProductView> view;
    if (!productPool.empty()) {
        view = std::move(productPool.back());
        productPool.pop_back();
    } else {
        view = std::make_unique<GoldEggProductView>(0, nullptr);
    }
    view->curGain = gain;
    view->SetFinish(go);
    inUseDic[go->name()].push_back(std::move(view));
}

void GoldEggFactoryCtrl::RecycleProductGo(eng::GameObject* go) {
    auto it = inUseDic.find(go->name());
    // No list for this name means no such object came through ProductFinish since the last reset;
    // it goes back to the object pool without credit.
    if (it == inUseDic.end()) {
        eng::Log::Error("GoldEggFactory: an unknown object reached the collector: " + go->name());
        ObjectPool::Instance().Recycle(go);
        return;
    }
    auto& list = it->second;
    auto view = std::find_if(list.begin(), list.end(), [go](const auto& v) { return v->go() == go; });
    // A known name with no matching view is ignored, so an object reported again after its view
    // was removed adds no second gain.
    if (view == list.end()) return;
    curCoin += (*view)->curGain;
    (*view)->HideAll();
    // The move leaves a null entry in the list, so the erase must follow before Update runs.
    productPool.push_back(std::move(*view));
    list.erase(view);
    RefreshCollect();
    if (animCollect) PlayFxAbove("fx_goldCoinCollect", animCollect->gameObject(), 1.0f);
}

void GoldEggFactoryCtrl::PlayFxAbove(const std::string& name, eng::GameObject* anchor, float scale) {
    ObjectPool::Instance().PlayFx(name, 1.0f, anchor->transform().position() + eng::Vec3(0, 1, 0), eng::Vec3(scale));
}

void GoldEggFactoryCtrl::GEFProductProgress(const Payload& payload) {
    int floorID = 0, index = 0;
    float progress = 0;
    // The payload holds floor id, index and progress in that order; a failed read drops the
    // message.
    if (!ReadPayload(payload, 0, floorID, "GEFProductProgress") || !ReadPayload(payload, 1, index, "GEFProductProgress") ||
        !ReadPayload(payload, 2, progress, "GEFProductProgress"))
        return;
    auto it = floorDic.find(floorID);
    if (it == floorDic.end()) return;
    it->second->ProductProgress(index, progress);
}

void GoldEggFactoryCtrl::GEFFloorUnlock(const Payload&) {
    RefreshFloor(false);
    RefreshRoll(false);
}

void GoldEggFactoryCtrl::InitMsg() {
    // The flag makes repeated calls harmless: InitMsg can't subscribe twice, and Clear followed by
    // OnDestroy unsubscribes once.
    if (subscribed_) return;
    subscribed_ = true;
    Send::RegisterMsg(SendType::GEFProductProgress, BroadcastCallBack::Of<&GoldEggFactoryCtrl::GEFProductProgress>(this));
    Send::RegisterMsg(SendType::GEFFloorUnlock, BroadcastCallBack::Of<&GoldEggFactoryCtrl::GEFFloorUnlock>(this));
    Send::RegisterMsg(SendType::GEFCoinChange, BroadcastCallBack::Of<&GoldEggFactoryCtrl::GEFCoinChange>(this));
}

void GoldEggFactoryCtrl::ClearMsg() {
    if (!subscribed_) return;
    subscribed_ = false;
    Send::UnregisterMsg(SendType::GEFProductProgress, BroadcastCallBack::Of<&GoldEggFactoryCtrl::GEFProductProgress>(this));
    Send::UnregisterMsg(SendType::GEFFloorUnlock, BroadcastCallBack::Of<&GoldEggFactoryCtrl::GEFFloorUnlock>(this));
    Send::UnregisterMsg(SendType::GEFCoinChange, BroadcastCallBack::Of<&GoldEggFactoryCtrl::GEFCoinChange>(this));
}

}  // namespace GoldEggFactory
