/*
 * Runs the 3D scene of one factory: makes floor views from the factory's data, drops finished
 * products into a carton, and pictures the uncollected coin as crates that a car drives away. Init
 * finds the scene nodes once, then binds the UI and refreshes; Show and Hide slide the view in and
 * out. Spawned products wait in finishList until EggRecycleAction takes them off and fills the
 * carton, which BaleBox flies to a crate place. curBoxCount ties that packing to RefreshCoin and
 * CoinCollect, while collectAnim freezes the crates during a pickup. RefreshFloor must run before
 * lookups that pass no FloorInfo.
 */
#include "economy/scene/FactoryView.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "economy/AcNumMgr.h"
#include "economy/BoostMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/EggBoxProxy.h"
#include "economy/scene/EggRecycleProxy.h"
#include "economy/scene/FactoryUI.h"
#include "economy/scene/FinishedProductView.h"
#include "economy/scene/FloorUI.h"
#include "economy/scene/GoldMachineProxy.h"
#include "economy/scene/RandomItemProxy.h"
#include "live/randomegg/RandomEggMgr.h"
#include "live/randomitem/RandomItemMgr.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SheepFloor.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/EnumText.h"
#include "framework/refdata/RefMap.h"
#include "framework/util/Util.h"
#include "framework/camera/RayButtonProxy.h"
#include "economy/scene/FactoryCtrl.h"
#include "mainui/GoldMachineWindow.h"
#include "engine/runtime/Runtime.h"

namespace {
// A null parent gives an empty list, so a scene without some node leaves its list empty and the
// loops over it do nothing.
std::vector<eng::GameObject*> Children(eng::GameObject* parent) {
    std::vector<eng::GameObject*> list;
    if (!parent) return list;
    for (int i = 0; i < parent->childCount(); ++i) list.push_back(parent->GetChild(i));
    return list;
}
}  // namespace

// Must run once per view, which hasInit_ in Init ensures: a second run would append the same
// crates to boxList again and read defaultCarPos from the car's shifted position.
void FactoryView::FindChildren() {
    eng::GameObject* self = gameObject();
    eng::GameObject* uiObject = self->Find("FactoryUI");
    if (!uiObject) uiObject = eng::GameObject::Create("FactoryUI", self);
    factoryUI = uiObject->GetOrAddComponent<FactoryUI>();
    building_.Find(*self);
    FloorParent = self->Find("Floors");
    if (!FloorParent) FloorParent = eng::GameObject::Create("Floors", self);
    if (eng::GameObject* recycle = self->Find("Recycle")) {
        eggRecycle = recycle->GetOrAddComponent<EggRecycleProxy>();
        eggRecycle->recycleAction = [this](eng::GameObject* object) { EggRecycleAction(object); };
    }
    baseBox = self->Find("states/EggBox/carton");
    eggPointsParent = self->Find("states/EggBox/carton/EggPoint");
    boxEggList = Children(eggPointsParent);
    boxParent = self->Find("boxs");
    for (eng::GameObject* crate : Children(boxParent)) {
        auto* box = crate->GetOrAddComponent<EggBoxProxy>();
        box->Init();
        crate->SetActive(false);
        boxList.push_back(box);
    }
    // The scene places the car at its loading spot. That spot is kept as defaultCarPos, then the
    // car is parked 5 units to the left until RefreshCoin drives it in.
    carModel = self->Find("car");
    if (carModel) {
        defaultCarPos = carModel->transform().localPosition();
        carModel->transform().SetLocalPosition(defaultCarPos + offsetCarPos);
    }
    carBoxPoints = Children(self->Find("car/boxPoints"));
    zooTr = self->Find("zoo");
    randomItemPoint = self->Find("RandomItemPoint");
    conveyorMrList.Collect(self->Find("ground/productLine/Cylinder050"));
    conveyorMrList.Collect(self->Find("ground (1)/productLine/Cylinder050"));
    extraConveyorMrList.Collect(self->Find("ground/productLine2"));
    extraConveyorMrList.Collect(self->Find("ground (1)/productLine2"));
    BuildLabels();
}

// Without the "collectUI/Canvas" node the three texts stay null. Otherwise RefreshCoin fills the
// coin text, and RefreshIncome the income and step texts.
void FactoryView::BuildLabels() {
    eng::GameObject* anchor = gameObject()->Find("collectUI/Canvas");
    if (!anchor) return;
    eng::GameObject* panel = anchor->GetOrAddComponent<SceneLabel>()->Build("collectUI", {240, 84});
    SceneWidgets::CreamPanel(panel, "bg", {0, 0}, {240, 84});
    SceneWidgets::Sprite(panel, "icon", {-88, 2}, {50, 50}, "coin_02");
    txtCurCoin = SceneWidgets::Label(panel, "Text", {22, 12}, {170, 40}, 28, SceneWidgets::kInk);
    txtEarn = SceneWidgets::Label(panel, "TextEfficiency", {22, -20}, {170, 30}, 20, SceneWidgets::kIncomeInk);
    txtStep = SceneWidgets::Label(panel, "stage", {100, 30}, {30, 24}, 18, SceneWidgets::kInk);
}

// Can be called again on the same view with another FactoryInfo: the node search is skipped, but
// the binding and the refreshes are repeated. RefreshFloor comes before RefreshConveyorSkin
// because the latter walks floorViews, which the former fills.
void FactoryView::Init(FactoryInfo* info, bool zoo) {
    factoryInfo = info;
    showZoo = zoo;
    if (!hasInit_) {
        hasInit_ = true;
        FindChildren();
    }
    factoryUI->Bind(this);
    if (zooTr) zooTr->SetActive(showZoo);
    RefreshFloor(true);
    RefreshCoin(true);
    RefreshConveyorSkin();
}

void FactoryView::RefreshConveyorSkin() {
    int skin = factoryInfo->ConveyorSkinID();
    conveyorMrList.Apply(skin, ConveyorSkin::Belt);
    extraConveyorMrList.Apply(skin, ConveyorSkin::BeltExtra);
    for (auto& [id, floor] : floorViews) floor->RefreshConveyorSkin();
}

// Slides in from the right when coming from a lower factory ID, else from the left; Hide uses the
// mirrored test. Going from factory 1 to 2, the new view starts at x = 25 and the old one leaves
// towards x = -25, so both move the same way.
void FactoryView::Show(int preFactoryID, bool anim, std::function<void()> done) {
    if (anim) {
        tweenerMove.Kill();
        float x = preFactoryID < factoryInfo->factoryID ? offsetPosX : -offsetPosX;
        transform().SetPosition({x, 0, 0});
        tweenerMove = eng::Tween::LocalMove(transform(), {0, 0, 0}, time).SetLink(this).OnComplete([done] {
            if (done) done();
        });
    } else {
        transform().SetPosition({0, 0, 0});
    }
    if (zooTr) zooTr->SetActive(showZoo);
    gameObject()->SetActive(true);
    factoryUI->Bind(this);
    // Floors first: the gold machine and its offer look up their floor without a FloorInfo and get
    // null if its view has not been made.
    RefreshFloor(true);
    RefreshCoin(true);
    ShowGoldMachineTip();
    ShowGoldMachine();
}

// An animated exit keeps the object active until the slide ends, but HideAll runs at once, so
// products, crates and car are cleared while the view is still moving. HideAll also runs when the
// view was already inactive.
void FactoryView::Hide(int nextFactoryID, bool anim) {
    if (gameObject()->activeSelf()) {
        if (anim) {
            tweenerMove.Kill();
            float x = nextFactoryID < factoryInfo->factoryID ? offsetPosX : -offsetPosX;
            tweenerMove = eng::Tween::LocalMove(transform(), {x, 0, 0}, time).SetLink(this).OnComplete([this] {
                gameObject()->SetActive(false);
            });
        } else {
            gameObject()->SetActive(false);
        }
    }
    HideAll();
}

void FactoryView::RefreshUI() {
    if (factoryUI) factoryUI->RefreshUI();
    for (auto& [id, floor] : floorViews) {
        if (floor->floorUI) floor->floorUI->RefreshUI();
    }
}

// Makes or refreshes the views of the unlocked floors. The walk stops at the first floor with
// level 0 or below, so floorList must be ordered from the bottom up, with no locked floor below an
// unlocked one.
void FactoryView::RefreshFloor(bool init) {
    if (factoryUI) factoryUI->RefreshUI();
    int built = 0;
    for (FloorInfo* floor : factoryInfo->floorList) {
        if (floor->Lv() <= 0) break;
        ++built;
        if (FloorView* view = GetFloorView(floor->FloorID(), floor, init)) view->Refresh(false);
    }
    // The building is fitted to the place of the highest unlocked floor, or to index 0 when none
    // is unlocked.
    building_.Fit(FloorPosition(built));
    RefreshIncome();
}

// With floorHeight 2.4, index 3 gives (0, 0, 7.2). Index 6 gives z = 14.4 + 1.75 = 16.15 and y =
// 0.6.
glm::vec3 FactoryView::FloorPosition(int index) const {
    glm::vec3 pos{0, 0, floorHeight * static_cast<float>(index)};
    if (index > 5) pos += glm::vec3(0, 0.6f, 1.75f);
    return pos;
}

// Slow path of GetFloorView. floorViews is the full record by floor ID; floorSlots_ is a shortcut
// in front of it, so a miss there must still search the map before a new view is made.
FloorView* FactoryView::FindOrMakeFloorView(int floorID, FloorInfo* info, bool init) {
    const size_t slot = FloorSlot(floorID);
    if (auto it = floorViews.find(floorID); it != floorViews.end()) return it->second;
    if (!info) return nullptr;
    const RefMap* map = factoryInfo->refMap;
    std::string animal = EnumName(map ? map->AnimalType : AnimalType::Chicken);
    eng::GameObject* object = ObjectPool::Instance().Get("Floor", "Floor_" + animal, FloorParent);
    if (!object) return nullptr;
    // IDs run on across factories, so the remainder gives the index inside this one. If
    // maxFloorCount is 10, floor 13 has index 3, and floor 20 leaves 0, which stands for index 10.
    int i = floorID % FactoryMgr::maxFloorCount;
    if (i == 0) i = FactoryMgr::maxFloorCount;
    object->transform().SetLocalPosition(FloorPosition(i));
    FloorView* view = map && map->AnimalType == AnimalType::Sheep ? object->GetOrAddComponent<SheepFloor>()
                                                                   : object->GetOrAddComponent<FloorView>();
    // Registered before Init, so a lookup of the same floor made during Init finds this view
    // instead of taking a second one from the pool.
    floorViews[floorID] = view;
    if (slot >= floorSlots_.size()) floorSlots_.resize(slot + 1);
    // The first view to take a slot keeps it. Another ID with the same slot fails the ID test in
    // GetFloorView and is served from the map.
    if (!floorSlots_[slot].view) floorSlots_[slot] = {floorID, view};
    view->Init(this, info, init);
    return view;
}

// Coin 1000 at income 10 per second is 100 seconds' worth; divided by boxShowTime 20 that makes 5
// crates. Zero income, or a quotient that is infinite or not a number, gives 0.
int FactoryView::BoxCountForCoin() const {
    double income = factoryInfo->secondIncome;
    if (income <= 0 || boxShowTime <= 0) return 0;
    double quotient = std::trunc(factoryInfo->m_coin / income / boxShowTime);
    if (!std::isfinite(quotient) || quotient < 0) return 0;
    // Compared as a double before the cast, because a quotient too large for an int can't be
    // converted safely.
    int places = static_cast<int>(boxList.size());
    // A pile worth more crates than there are places fills every place.
    return quotient >= places ? places : static_cast<int>(quotient);
}

// The crate count only rises here; CoinCollect and ResetAll bring it back to 0. A pile worth fewer
// crates than are counted, for instance after BaleBox added one, therefore removes nothing.
void FactoryView::RefreshCoin(bool refreshBox) {
    SceneWidgets::SetPlain(txtCurCoin, coinText_.Of(factoryInfo->m_coin));
    if (refreshBox) {
        int n = BoxCountForCoin();
        if (curBoxCount < n) {
            curBoxCount = n;
            ShowBox(n);
        }
    }
    // showCar stays true from the start of the drive in until the drive out has ended, so repeated
    // refreshes don't restart the tween.
    if (!showCar && curBoxCount > 0 && carModel) {
        showCar = true;
        carTween.Kill();
        carTween = eng::Tween::LocalMove(carModel->transform(), defaultCarPos, carMoveTime)
                       .SetEase(eng::Ease::OutSine)
                       .SetLink(carModel);
    }
}

// The shown rate is the factory's base income times the boost, if open, times totalMul. A totalMul
// of 0 or less counts as 1, so the label doesn't drop to zero. The step label is hidden at step 0.
void FactoryView::RefreshIncome() {
    FactoryMgr& mgr = FactoryMgr::Instance();
    double boost = mgr.boostOpen ? FactoryMgr::boostMul : 1;
    float total = BoostMgr::Instance().totalMul;
    double mul = total > 0 ? total : 1;
    Util::SetText(txtEarn, "{0}/s", {AcNumMgr::ACNum(factoryInfo->secondIncome * boost * mul, false, 3)});
    int step = factoryInfo->GetTotalStep();
    if (txtStep) {
        txtStep->gameObject()->SetActive(step > 0);
        SceneWidgets::SetPlain(txtStep, std::to_string(step));
    }
}

// Empties the carton being filled, then sends the crates to the car. With no car called in or no
// crate counted, it stops there and the crate state is left alone.
void FactoryView::CoinCollect() {
    eggCount = 0;
    CleanBoxEgg();
    if (!showCar || curBoxCount < 1) return;
    collectAnim = true;
    int k = 0;
    // The last crate leaves first, each next one 0.25 s later. With 3 crates, crate 2 goes to car
    // point 0 at once, crate 1 to point 1 after 0.25 s and crate 0 to point 2 after 0.5 s. Indexes
    // without a crate or a car point are skipped.
    for (int index = curBoxCount - 1; index >= 0; --index, ++k) {
        if (index >= static_cast<int>(boxList.size()) || k >= static_cast<int>(carBoxPoints.size())) continue;
        boxList[index]->MoveToCar(carBoxPoints[k], 1.0f, k * 0.25f, [this] { BoxFlyComplete(); });
    }
    // Reset while the crates are still flying, so packing can count anew. ShowBox ignores calls
    // until collectAnim is cleared, so the new count doesn't disturb the flight.
    curBoxCount = 0;
}

// Called as each crate lands. It returns while another crate is still in flight, so the last
// landing sends the car off.
void FactoryView::BoxFlyComplete() {
    for (EggBoxProxy* box : boxList) {
        if (box->inFly) return;
    }
    if (!carModel) return;
    carTween.Kill();
    carTween = eng::Tween::LocalMove(carModel->transform(), defaultCarPos + offsetCarPos, carMoveTime)
                   .SetEase(eng::Ease::InSine)
                   .SetLink(carModel)
                   .OnComplete([this] {
                       showCar = false;
                       // Must be cleared before ShowBox, which returns early while it is set.
                       collectAnim = false;
                       ShowBox(0);
                   });
}

void FactoryView::ShowReplaceClick(bool show) {
    for (auto& [id, floor] : floorViews) floor->ShowReplaceClick(show);
}

void FactoryView::RecycleProduct(const std::string& name, glm::vec3 pos, bool isBigProduct, bool isRandomEgg) {
    RecycleProduct(ObjectPool::Instance().KeyOf("Product", name), pos, isBigProduct, isRandomEgg);
}

// Despite its name, this puts a product into the scene: it takes one from the pool, places it at
// pos and adds it to finishList. For a random egg the given key is replaced by that of
// "RandomEgg".
void FactoryView::RecycleProduct(ObjectPoolKey product, glm::vec3 pos, bool isBigProduct, bool isRandomEgg) {
    if (isRandomEgg) product = ObjectPool::Instance().KeyOf("Product", "RandomEgg");
    FinishedProductView* view = GetFinishedProduct(product, pos, isBigProduct, isRandomEgg, true);
    // A missing template gives nothing to keep: the list holds only live products.
    if (view) finishList.push_back(view);
}

FinishedProductView* FactoryView::GetFinishedProduct(const std::string& name, glm::vec3 pos, bool isBigProduct,
                                                     bool isRandomEgg, bool isNew) {
    return GetFinishedProduct(ObjectPool::Instance().KeyOf("Product", name), pos, isBigProduct, isRandomEgg, isNew);
}

// Doesn't touch finishList; the caller adds the result if it is to be tracked. Returns null when
// the pool has no such object.
FinishedProductView* FactoryView::GetFinishedProduct(ObjectPoolKey product, glm::vec3 pos, bool isBigProduct,
                                                     bool isRandomEgg, bool isNew) {
    ObjectPool& pool = ObjectPool::Instance();
    eng::GameObject* object = pool.Get(product, pool.GetTrans());
    if (!object) return nullptr;
    auto* view = object->GetOrAddComponent<FinishedProductView>();
    // A pooled object may carry state from its last use, so the component is enabled and the
    // random egg mark cleared before this use sets its own.
    view->SetEnabled(true);
    view->isRandomEgg = false;
    if (isRandomEgg) view->SetRandomEgg();
    view->Init(this, pos, isBigProduct, isNew);
    return view;
}

// Only drops the product from the list. Returning it to the pool, or moving it into the carton, is
// left to the caller.
void FactoryView::RecycleFinishedProduct(FinishedProductView* view) { std::erase(finishList, view); }

// Handles what reaches the end of the belt. Random items are recycled at once. A product goes into
// the carton if the carton's timer has run out, and otherwise back to the pool; random eggs never
// go into the carton.
void FactoryView::EggRecycleAction(eng::GameObject* object) {
    if (object->tag == "RandomItem") {
        if (auto* item = object->GetComponent<RandomItemProxy>()) item->Recycle();
        return;
    }
    auto* product = object->GetComponent<FinishedProductView>();
    if (!product) return;
    RecycleFinishedProduct(product);
    if (curBoxEggTime <= 0 && !product->isRandomEgg && !boxEggList.empty()) {
        // Spreads a carton over boxShowTime: with 10 places and 20 seconds, one product is kept
        // every 2 seconds at most. A full carton thus takes at least about as long as one crate's
        // worth of income.
        curBoxEggTime = boxShowTime / static_cast<float>(boxEggList.size());
        ++eggCount;
        product->Reset();
        ShowBoxEgg(object);
        if (eggCount >= static_cast<int>(boxEggList.size())) {
            eggCount = 0;
            BaleBox();
        }
    } else {
        product->Recycle();
    }
    // Limits the coin effect to one per maxFxTime, however many products arrive.
    if (curFxTime <= 0 && eggPointsParent) {
        curFxTime = maxFxTime;
        ObjectPool::Instance().PlayFx("FX_money", 1.0f, eggPointsParent->transform().position() + glm::vec3(0, 1, 0),
                                      glm::vec3(1.0f));
    }
}

// Uses the first place without a child. If none is free, the product goes back to the pool, so the
// caller needn't handle a full carton.
void FactoryView::ShowBoxEgg(eng::GameObject* object) {
    for (eng::GameObject* place : boxEggList) {
        if (place->childCount() > 0) continue;
        object->SetParent(place, false);
        object->transform().SetLocalPosition(glm::vec3(0.0f));
        bool wool = object->name().find("Wool") != std::string::npos;
        object->transform().SetLocalScale(glm::vec3(wool ? 0.65f : 1.0f));
        return;
    }
    ObjectPool::Instance().Recycle(object, false);
}

// Swaps the full carton for a flying copy, empties the base carton and pops it up again from scale
// 0. The crate is counted at once but shown only when the copy lands.
void FactoryView::BaleBox() {
    // PackCarton must come before CleanBoxEgg, which would otherwise recycle the products the copy
    // is to carry. Afterwards CleanBoxEgg clears what could not be moved.
    eng::GameObject* carton = PackCarton();
    CleanBoxEgg();
    int slot = curBoxCount++;
    if (baseBox) {
        eng::GameObject* pop = baseBox->parent();
        glm::vec3 scale = pop->transform().localScale();
        pop->transform().SetLocalScale(glm::vec3(0.0f));
        // Held weakly because this tween is linked to the base carton's parent, not to the flying
        // copy, which may be gone when it ends.
        std::weak_ptr<eng::GameObject> packed = carton ? carton->shared_from_this() : nullptr;
        eng::Tween::Scale(pop->transform(), scale, 0.25f).SetLink(pop).OnComplete([packed] {
            if (auto flying = packed.lock()) RecycleCartonProducts(flying.get());
        });
    }
    if (!carton) {
        ShowBox(curBoxCount);
        return;
    }
    // Heads for the crate at the new slot and takes on its rotation. Once the count exceeds the
    // crate places, the target is a point above boxParent instead.
    glm::vec3 to = boxParent ? boxParent->transform().position() + glm::vec3(0, 2, -1) : carton->transform().position();
    glm::vec3 euler(0.0f);
    if (slot < static_cast<int>(boxList.size())) {
        eng::Transform& crate = boxList[slot]->transform();
        to = crate.position();
        // glm::eulerAngles returns radians, hence the conversion to degrees.
        euler = glm::degrees(glm::eulerAngles(crate.rotation()));
    }
    eng::Tween::Rotate(carton->transform(), euler, 0.5f).SetLink(carton);
    // The flight is linked to the carton, so the view is checked before use. The count is read on
    // landing, not captured, so a pickup made during the flight is respected.
    eng::Ref<FactoryView> self(this);
    eng::Tween::Move(carton->transform(), to, 0.5f).SetLink(carton).OnComplete([self, carton] {
        RecycleCartonProducts(carton);
        ObjectPool::Instance().Recycle(carton, false);
        if (self) self->ShowBox(self->curBoxCount);
    });
}

eng::GameObject* FactoryView::PackCarton() {
    if (!baseBox) return nullptr;
    // Hung two levels above baseBox, beside the object BaleBox scales to 0; as a child of that
    // object the copy would shrink with it.
    eng::GameObject* carton = ObjectPool::Instance().Get("Box", "carton", baseBox->parent()->parent());
    if (!carton) return nullptr;
    carton->transform().SetPosition(baseBox->transform().position());
    carton->transform().SetRotation(baseBox->transform().rotation());
    std::vector<eng::GameObject*> places = Children(carton->Find("EggPoint"));
    // Products keep their place index. If the copy has fewer places than the base carton, the rest
    // stay behind for CleanBoxEgg.
    for (size_t i = 0; i < boxEggList.size() && i < places.size(); ++i) {
        if (boxEggList[i]->childCount() == 0) continue;
        eng::GameObject* product = boxEggList[i]->GetChild(0);
        product->SetParent(places[i], false);
        product->transform().SetLocalPosition(glm::vec3(0.0f));
        product->transform().SetLocalScale(glm::vec3(1.0f));
    }
    carton->SetActive(true);
    if (auto* anim = carton->GetComponent<eng::Animator>()) {
        // Rebind puts a reused carton's animator back to its start state, so "Close" plays from an
        // open box.
        anim->Rebind();
        anim->SetTrigger("Close");
    }
    return carton;
}

// May run twice for one carton, after the pop and on landing; the second pass finds the places
// empty. The inner loop relies on Recycle taking the product off its place.
void FactoryView::RecycleCartonProducts(eng::GameObject* carton) {
    for (eng::GameObject* place : Children(carton->Find("EggPoint"))) {
        while (place->childCount() > 0) ObjectPool::Instance().Recycle(place->GetChild(0), true);
    }
}

// Shows the first count crates and hides the rest; a count above the number of crates shows them
// all.
void FactoryView::ShowBox(int count) {
    if (collectAnim) return;
    for (size_t i = 0; i < boxList.size(); ++i) boxList[i]->Show(static_cast<int>(i) < count);
}

void FactoryView::CleanBoxEgg() {
    for (eng::GameObject* place : boxEggList) {
        if (place->childCount() > 0) ObjectPool::Instance().Recycle(place->GetChild(0), true);
    }
}

// Both timers may end slightly below 0, which is why their users test for <= 0.
void FactoryView::Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    if (curFxTime > 0) curFxTime -= dt;
    if (curBoxEggTime > 0) curBoxEggTime -= dt;
}

// Does nothing if a machine is already shown, so it can be called on every Show.
void FactoryView::ShowGoldMachine() {
    if (!factoryInfo->goldMachine || goldMachine) return;
    eng::GameObject* object = ObjectPool::Instance().Get("Factory", "MachineLine", gameObject());
    if (!object) return;
    goldMachine = object->GetOrAddComponent<GoldMachineProxy>();
    goldMachine->Show(GetFloorView(factoryInfo->GoldMachineFloorID, nullptr, true));
}

void FactoryView::HideGoldMachine(bool anim) {
    if (!goldMachine) return;
    goldMachine->Recycle(anim);
    goldMachine = nullptr;
}

// The amount comes from FactoryMgr's secondIncome, not from this factory's own.
void FactoryView::ShowGoldMachineIncome() {
    if (goldMachine) goldMachine->ShowIncome(FactoryMgr::Instance().secondIncome * FactoryMgr::goldMachineIncomeMul);
}

// A floor ID of 0 means no offer. An offer already made keeps its floor; a new one is sought only
// while this factory runs no gold machine.
void FactoryView::CheckGoldMachine() {
    if (curGoldMachineTipFloorID == 0 && !factoryInfo->goldMachine) {
        curGoldMachineTipFloorID = factoryInfo->GetCanGoldMachineFloorID();
    }
    ShowGoldMachineTip();
}

// Safe to repeat: the object and its click handler are made once, while the position is set anew
// on each call.
void FactoryView::ShowGoldMachineTip() {
    if (curGoldMachineTipFloorID == 0) return;
    FloorView* floor = GetFloorView(curGoldMachineTipFloorID, nullptr, true);
    if (!floor) return;
    if (!goldMachineTip) {
        goldMachineTip = ObjectPool::Instance().Get("Factory", "uiMachineTip", gameObject());
        if (!goldMachineTip) return;
        eng::Ref<FactoryView> self(this);
        goldMachineTip->GetOrAddComponent<RayButtonProxy>()->AddClick([self] {
            if (self) self->OnGoldMachineTipClick();
        });
    }
    goldMachineTip->transform().SetPosition(floor->transform().position() + glm::vec3(-1.75f, 0.25f, 1.2f));
    goldMachineTip->SetActive(true);
    if (!FactoryMgr::Instance().GoldMachineGuide()) ShowGoldMachineGuide();
}

// The finger points at the offer from its upper right, on the overlay panel that follows the
// offer's "Canvas" point.
void FactoryView::ShowGoldMachineGuide() {
    if (goldMachineGuideGO) return;
    eng::GameObject* anchor = goldMachineTip->Find("ReplaceClick/circleSelectUI/Canvas");
    if (!anchor) {
        eng::Log::Error("uiMachineTip: no child ReplaceClick/circleSelectUI/Canvas for the guide finger");
        return;
    }
    eng::GameObject* panel = anchor->GetOrAddComponent<SceneLabel>()->Build("GoldMachineGuide", {160, 160});
    goldMachineGuideGO = panel->Find("Click");
    // A finger already on the panel is reused, so hiding and showing the offer doesn't add a
    // second one.
    if (!goldMachineGuideGO) goldMachineGuideGO = SceneWidgets::GuideFinger(panel, {50, 50}, "arrow_up");
    goldMachineGuideGO->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 127))));
    goldMachineGuideGO->transform().SetLocalScale(glm::vec3(1.0f));
    goldMachineGuideGO->SetActive(true);
}

// The click is cleared before the object returns to the pool; otherwise its next use would add a
// second handler to the old one. curGoldMachineTipFloorID is kept, so Show can bring the offer
// back.
void FactoryView::HideGoldMachineTip() {
    if (!goldMachineTip) return;
    if (auto* ray = goldMachineTip->GetComponent<RayButtonProxy>()) ray->ClearClick();
    if (goldMachineGuideGO) goldMachineGuideGO->SetActive(false);
    goldMachineGuideGO = nullptr;
    ObjectPool::Instance().Recycle(goldMachineTip, true);
    goldMachineTip = nullptr;
}

void FactoryView::OnGoldMachineTipClick() {
    eng::Ref<FactoryView> self(this);
    AnimalType animal = factoryInfo->refMap ? factoryInfo->refMap->AnimalType : AnimalType::Chicken;
    // The window may outlive this view, so the answer is dropped if the view is gone. Either
    // answer closes the offer and resets its floor ID, which lets CheckGoldMachine make another.
    GoldMachineWindow::OpenWindow(FactoryCtrl::GetProductViewType(animal), [self](bool use) {
        if (!self) return;
        int floorID = self->curGoldMachineTipFloorID;
        self->HideGoldMachineTip();
        if (use) Send::SendMsg(SendType::OpenGoldMachine, {floorID});
        self->curGoldMachineTipFloorID = 0;
    });
}

// Swaps a product still on the belt for a gold one at the same spot; one no longer in finishList
// is ignored. The position is read before Recycle, which may move the object.
void FactoryView::SpawnGoldProduct(FinishedProductView* product) {
    auto it = std::find(finishList.begin(), finishList.end(), product);
    if (it == finishList.end()) return;
    glm::vec3 pos = product->transform().position();
    finishList.erase(it);
    product->Recycle();
    if (FinishedProductView* gold = GetFinishedProduct("Gold", pos, false, false, false)) finishList.push_back(gold);
}

void FactoryView::SpawnRandomEgg() {
    std::vector<FloorView*> floors;
    // The map is sorted by ID, so the list runs from the lowest floor up. With a limit of 3, first
    // is 2, and 5 floors leave indexes 2 to 4.
    for (auto& [id, floor] : floorViews) floors.push_back(floor);
    int first = RandomEggMgr::limitRandomEggFloor - 1;
    if (static_cast<int>(floors.size()) <= first) return;
    // Relies on Range leaving out its upper bound, since size() itself would index past the end.
    int r = eng::Runtime::Current().random().Range(first, static_cast<int>(floors.size()));
    floors[static_cast<size_t>(r)]->canSpawnRandomEgg = true;
}

void FactoryView::SpawnRandomItem() {
    if (randomItem) return;
    std::string name = "RandomItem_" + std::to_string(eng::Runtime::Current().random().Range(1, 3));
    glm::vec3 at = randomItemPoint ? randomItemPoint->transform().position() : transform().position();
    eng::GameObject* object = ObjectPool::Instance().Get("Product", name);
    if (!object) return;
    randomItem = object->GetOrAddComponent<RandomItemProxy>();
    RandomItemMgr::Instance().randomItem = randomItem;
    randomItem->Init(this, at);
}

// Clears the moving parts but keeps curBoxCount, the floor views and the offer's floor ID for the
// next Show.
void FactoryView::HideAll() {
    if (randomItem) randomItem->Recycle();
    // Recycle must not erase from finishList here, as this loop is still walking it.
    for (FinishedProductView* product : finishList) product->Recycle();
    finishList.clear();
    for (auto& [id, floor] : floorViews) floor->HideAll();
    for (EggBoxProxy* box : boxList) box->Recycle();
    showCar = false;
    collectAnim = false;
    // Killed before the car is moved, or a running drive would pull it back and its completion
    // would still fire.
    carTween.Kill();
    if (carModel) carModel->transform().SetLocalPosition(defaultCarPos + offsetCarPos);
    HideGoldMachine(false);
    HideGoldMachineTip();
}

// Unlike HideAll, this also forgets the counts and the floors. HideAll must run before floorViews
// is cleared, because it reaches the floors through that map.
void FactoryView::ResetAll(bool recycle) {
    eggCount = 0;
    curBoxCount = 0;
    CleanBoxEgg();
    ShowBox(0);
    HideAll();
    for (auto& [id, floor] : floorViews) floor->ResetAll();
    floorViews.clear();
    // Cleared together with floorViews: GetFloorView trusts a matching slot without asking the
    // map, so a stale entry would return a floor that has been reset.
    floorSlots_.clear();
    if (factoryUI) factoryUI->Hide();
    // hasInit_ stays true in the pooled object, so its next Init reuses the nodes already found.
    if (recycle) ObjectPool::Instance().Recycle(gameObject(), false);
}
