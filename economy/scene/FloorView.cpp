/*
 * Binds a pooled floor object to a FloorInfo and keeps its animal, step model, label and effects
 * in line with it. Init looks up the children, fills the view and, for a newly unlocked floor,
 * starts the camera move and build animation. Later changes come through RefreshAnimal, Refresh
 * and PlayUpgradeFx, while products are moved by ProductProgress along a kept path. ResetAll hides
 * the effects, gives back the animal and returns the floor to the pool, with the found children
 * kept for the next Init.
 */
#include "economy/scene/FloorView.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FactoryCtrl.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/FloorUI.h"
#include "economy/scene/FloorUnlockAnimProxy.h"
#include "economy/scene/FxEarnProxy.h"
#include "economy/scene/MgrSkillFxProxy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/bus/Send.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/EnumText.h"
#include "framework/refdata/RefMap.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "economy/scene/FloorReplaceMark.h"
#include "live/shop/SkinTipWindow.h"
#include "framework/startup/GameStateMgr.h"
#include "mainui/NewChickenWindow.h"
#include "economy/FloorCardInfo.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "framework/util/ToolMgr.h"
#include "live/randomegg/RandomEggMgr.h"
#include "live/randomegg/RandomEggWindow.h"

void FloorView::FindChildren() {
    // The lookup is done once per object, not once per floor shown. Data that changes with the
    // FloorInfo belongs in Init or a refresh.
    if (hasInit_) return;
    hasInit_ = true;
    eng::GameObject* self = gameObject();
    animalPoint = self->Find("AnimalPoint");
    animEarn = self->Find("coinCount");
    if (animEarn) animEarn->SetActive(false);
    startPoint = self->Find("StartPoint");
    targetPoint = self->Find("TargetPoint");
    replaceClickTr = self->Find("ReplaceClick");
    if (replaceClickTr) replaceClickTr->SetActive(false);
    // floorInfo is read at the tap, so the pad follows the floor the object is bound to at that
    // moment.
    FloorReplaceMark::Build(replaceClickTr, [this] {
        if (floorInfo) SkinTipWindow::ShowReplace(floorInfo->FloorID());
    });
    stepModelList.clear();
    if (eng::GameObject* road = self->Find("road")) {
        FindBuildAnim(road);
        for (int i = 0; i < road->childCount(); ++i) {
            eng::GameObject* child = road->GetChild(i);
            // Children with "level" in their name are collected in child order, and ShowStepModel
            // relies on it: the first is the model of step 1.
            if (child->name().find("level") == std::string::npos) continue;
            stepModelList.push_back(child);
            conveyorMrList.Collect(child->Find("eggLineUpgrade/Dummy001/eggLine 1"));
        }
    }
    if (eng::GameObject* ui = self->Find("road/productLineUI")) floorUI = ui->GetOrAddComponent<FloorUI>();
    if (eng::GameObject* fx = self->Find("FxProductSpeed")) psProductSpeed = fx->GetOrAddComponent<MgrSkillFxProxy>();
    if (eng::GameObject* fx = self->Find("FxConveyorSpeed")) psConveyorSpeed = fx->GetOrAddComponent<MgrSkillFxProxy>();
}

// Reads floorInfo, so Init must assign that before FindChildren. An animal type that matches
// neither test below leaves unlockAnimTime as it was.
void FloorView::FindBuildAnim(eng::GameObject* road) {
    animFloor = road->GetComponent<eng::Animator>();
    if (!animFloor) return;
    unlockFx = road->GetOrAddComponent<FloorUnlockAnimProxy>();
    unlockFx->itemList.clear();
    if (eng::GameObject* items = road->Find("items")) {
        for (int i = 0; i < items->childCount(); ++i) unlockFx->itemList.push_back(items->GetChild(i));
    }
    unlockFx->Listen(animFloor);
    const RefMap* map = floorInfo->factoryInfo->refMap;
    AnimalType type = map ? map->AnimalType : AnimalType::Chicken;
    if (type == AnimalType::Chicken) unlockAnimTime = animFloor->GetClipLength("eggLineBirth");
    if (type == AnimalType::Cow || type == AnimalType::Sheep) unlockAnimTime = animFloor->GetClipLength("milkLineBirth");
}

// With init true the floor appears finished at once; with false it is hidden until the camera
// arrives and then plays its unlock.
void FloorView::Init(FactoryView* view, FloorInfo* info, bool init) {
    factoryView = view;
    floorInfo = info;
    // Maps the ID into 1..maxFloorCount. If the maximum were 6, ID 7 would give 1, and ID 6 would
    // give 0, which the next line turns back into 6.
    floorID = info->FloorID() % FactoryMgr::maxFloorCount;
    if (floorID == 0) floorID = FactoryMgr::maxFloorCount;
    const RefMap* map = info->factoryInfo->refMap;
    animalType = map ? map->AnimalType : AnimalType::Chicken;
    productID = info->GetProductID();
    curLv = info->Lv();
    FindChildren();
    for (MgrSkillFxProxy* fx : {psProductSpeed, psConveyorSpeed}) {
        if (fx) fx->Init();
    }
    // The build animator stays off on a floor that is shown ready made.
    if (animFloor) animFloor->SetEnabled(!init);
    if (floorUI) floorUI->InitCtrl(this);
    RefreshAnimal(init, false);
    ShowStepModel(true);
    RefreshConveyorSkin();  // a pooled floor may come from a factory with another skin
    gameObject()->SetActive(true);
    if (init) return;
    // A newly unlocked floor: the camera goes there first, then the line is built.
    unlocking = true;
    gameObject()->SetActive(false);
    Send::SendMsg(SendType::ShowTouchMask, {true});
    eng::Ref<FloorView> self(this);
    CameraCtrl::Instance().FrameNewFloor(info->FloorID(), [self] {
        if (!self) return;
        self->gameObject()->SetActive(true);
        self->PlayUnlockAnim(true);
    });
}

void FloorView::PlayUnlockAnim(bool showNew) {
    Send::SendMsg(SendType::ShowTouchMask, {true});
    unlocking = true;
    if (animalPoint) animalPoint->SetActive(false);
    if (animFloor) {
        animFloor->SetEnabled(true);
        animFloor->Rebind();  // the build clip from its start
    }
    eng::Ref<FloorView> self(this);
    TimeDelayCtrl::Instance().AddDelay(unlockAnimTime + 0.25f, [self, showNew] {
        if (self && self->animFloor) self->animFloor->SetEnabled(false);
        eng::GameObject* point = self ? self->animalPoint : nullptr;
        if (!point) {
            Send::SendMsg(SendType::ShowTouchMask, {false});  // never leave the input masked
            return;
        }
        point->transform().SetLocalScale(glm::vec3(0.0f));
        point->SetActive(true);
        self->PlayFx("FX_Change", point->transform().position());
        self->Refresh(false);
        eng::Tween::Scale(point->transform(), 1.0f, 1.0f).SetEase(eng::Ease::OutBounce).OnComplete([self, showNew] {
            if (self) self->OnUnlockShown(showNew);
            Send::SendMsg(SendType::ShowTouchMask, {false});
        });
    });
}

// The new animal is revealed (not while the game still loads) and the gold machine offered.
void FloorView::OnUnlockShown(bool showNew) {
    unlocking = false;
    if (showNew && GameStateMgr::Instance().curState != GameState::Loading) {
        NewChickenWindow::ShowWindow(animalType, productID, floorInfo, nullptr);
    }
    if (floorInfo->PrestigeLv() <= 0 && factoryView) factoryView->CheckGoldMachine();
}

// animAnimal points into the animal's own object, so both are cleared together; otherwise clips
// would be triggered on a pooled model.
void FloorView::ReleaseAnimal() {
    if (!animal) return;
    ObjectPool::Instance().Recycle(animal, false);
    animal = nullptr;
    animAnimal = nullptr;
}

// Swaps the model when the product ID has changed, and fetches one if none is held. With change
// set it also plays the jump and the change effect.
void FloorView::RefreshAnimal(bool init, bool change) {
    int id = floorInfo->GetProductID();
    if (id != productID) {
        productID = id;
        ReleaseAnimal();
    }
    if (!animal && animalPoint) {
        std::string type = EnumName(animalType);
        animal = ObjectPool::Instance().Get(type, type + "_" + std::to_string(productID), animalPoint);
        // The animator is looked for on the first child of the animal's first child. If a level is
        // absent, animAnimal stays null and the clip calls are skipped.
        eng::GameObject* model = animal && animal->childCount() > 0 ? animal->GetChild(0) : nullptr;
        eng::GameObject* body = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
        animAnimal = body ? body->GetComponent<eng::Animator>() : nullptr;
    }
    if (animAnimal) animAnimal->Rebind();
    // Keeps the animal hidden during an unlock, where PlayUnlockAnim brings it in itself.
    if (animalPoint) animalPoint->SetActive(init || !unlocking);
    if (change && animal) {
        floorInfo->StopProduct(2);
        if (animAnimal) animAnimal->SetTrigger("Jump");
        PlayFx("FX_Change", animal->transform().position());
    }
    RefreshRareBadge();
    Refresh(init);
}

// A badge is wanted only when the card multiplier is above 1. The object is made on first need,
// then hidden or given another sprite.
void FloorView::RefreshRareBadge() {
    float multiplier = floorInfo->cardInfo ? floorInfo->cardInfo->FloorCardExtraProfit() : 1.0f;
    std::string badge;
    if (multiplier > 1) badge = RandomEggWindow::RareBadge(RandomEggMgr::Instance().GetRareWithID(animalType, productID));
    // Nothing to show and nothing to hide.
    if (badge.empty() && !rareBadge) return;
    if (!rareBadge && animalPoint) {
        rareBadge = eng::GameObject::Create("RareBadge", gameObject());
        rareBadge->transform().SetPosition(animalPoint->transform().position() + glm::vec3(-0.75f, 0.55f, 0));
        eng::GameObject* panel = rareBadge->AddComponent<SceneLabel>()->Build("Rare" + std::to_string(floorInfo->FloorID()),
                                                                                {56, 56});
        imgRare = SceneWidgets::Sprite(panel, "imgGrade", {0, 0}, {56, 56}, badge);
    }
    if (rareBadge) rareBadge->SetActive(!badge.empty());
    if (imgRare && !badge.empty()) ToolMgr::SetSprite(imgRare, badge, "UI");
}

void FloorView::Refresh(bool init) {
    if (floorUI) {
        floorUI->RefreshData();
        floorUI->RefreshUI();
    }
    if (animAnimal) {
        animAnimal->speed = 1.2f;
        // True through level 14, false from 15 on.
        animAnimal->SetBool("Eating", floorInfo->Lv() < 15);
    }
    ShowStepModel(init);
}

// Shows the model whose position plus one equals the step: step 2 shows stepModelList[1]. A step
// without a model hides them all and leaves curStepModel null.
void FloorView::ShowStepModel(bool isInit) {
    int pre = 0, next = 0;
    int step = FactoryMgr::GetStepLv(floorInfo->Lv(), pre, next);
    eng::GameObject* shown = nullptr;
    for (size_t i = 0; i < stepModelList.size(); ++i) {
        bool on = step == static_cast<int>(i) + 1;
        stepModelList[i]->SetActive(on);
        if (on) shown = stepModelList[i];
    }
    if (shown == curStepModel) return;
    curStepModel = shown;
    // The model is already swapped here; during setup or below level 2 it happens without the jump
    // or the star effect.
    if (isInit || floorInfo->Lv() < 2) return;
    // Remembered until PlayUpgradeFx uses it to choose the star effect, so ShowStepModel has to
    // run first for the same level.
    isStepUp = true;
    floorInfo->StopProduct(2);
    if (animAnimal) animAnimal->SetTrigger("Jump");
}

void FloorView::PlayUpgradeFx() {
    int lv = floorInfo->Lv();
    if (lv == curLv) return;
    // Stored before the early return, so a fall back to level 1 is recorded without an effect and
    // the next upgrade is noticed again.
    curLv = lv;
    if (lv <= 1 || !animalPoint) return;
    PlayFx(isStepUp ? "fx_ProductUpgradeStar" : "fx_ProductUpgrade",
           animalPoint->transform().position() + glm::vec3(0, 1, 0));
    isStepUp = false;
}

void FloorView::Produce() {
    if (animAnimal) animAnimal->SetTrigger("Birth");
}

// ProductProgress calls this at progress 0. The egg flag is used up by the first product born
// after it was set, so one setting gives one egg.
void FloorView::Born(ProductView& view) {
    Produce();
    if (!canSpawnRandomEgg) return;
    canSpawnRandomEgg = false;
    view.isRandomEgg = true;
}

// productDic owns the views; productSlots_ holds plain pointers for the quick lookup in
// GetProductView. They stay valid as the map grows, because each view sits behind its own
// unique_ptr.
ProductView* FloorView::MakeProductView(int index) {
    const size_t i = static_cast<size_t>(index);
    auto& slot = productDic[index];
    if (!slot) slot = std::make_unique<ProductView>(index, this);
    if (index >= 0) {
        // Index 4 with two slots resizes to five and leaves slots 2 and 3 null, which
        // GetProductView takes as not made yet. A negative index would become a huge size_t, hence
        // the test above; its view lives in the map alone.
        if (i >= productSlots_.size()) productSlots_.resize(i + 1, nullptr);
        productSlots_[i] = slot.get();
    }
    return slot.get();
}

ObjectPoolKey FloorView::ProductKey(int id) {
    // The name is built and looked up again only when the key is invalid or its ID or animal
    // differs.
    if (!productKey_.key.valid() || productKey_.productID != id || productKey_.animal != animalType) {
        productKey_ = {animalType, id, ObjectPool::Instance().KeyOf("Product", FactoryCtrl::GetProductGOStr(animalType, id))};
    }
    return productKey_.key;
}

void FloorView::ShowEarn(double gain) {
    if (FactoryCtrl::HasInstance() && FactoryCtrl::Instance().inChange) return;
    if (FxEarnProxy* fx = GetFxEarn()) fx->Use(gain, false);
}

// Tries a text in use, then the longest waiting one, then makes a new one. Returns null when the
// floor has no "coinCount" child to place it by, and ShowEarn then shows nothing.
FxEarnProxy* FloorView::GetFxEarn() {
    // The floor's animals pay at one spot: a gain while a text still shows takes that text.
    for (FxEarnProxy* fx : fxEarnPool) {
        if (!fx->canUse) return fx;
    }
    if (!fxWaitUsePool.empty()) {
        FxEarnProxy* fx = fxWaitUsePool.front();
        fxWaitUsePool.erase(fxWaitUsePool.begin());
        return fx;
    }
    if (!animEarn) return nullptr;
    auto* object = eng::GameObject::Create("coinCount", gameObject());
    float dx = eng::Runtime::Current().random().Range(-0.25f, 0.25f);
    object->transform().SetPosition(animEarn->transform().position() + glm::vec3(dx, 0, 0));
    auto* fx = object->AddComponent<FxEarnProxy>();
    fx->Init([this](FxEarnProxy* done) { RecycleFxEarn(done); }, 1);
    // fxEarnPool keeps all texts made here; fxWaitUsePool lists those handed back.
    fxEarnPool.push_back(fx);
    return fx;
}

void FloorView::PlayFx(const std::string& fxName, glm::vec3 pos) {
    ObjectPool::Instance().PlayFx(fxName, 1.0f, pos, glm::vec3(1.0f));
}

glm::vec3 FloorView::GetPathPos(float progress) const {
    if (!startPoint || !targetPoint) return transform().position();
    // Progress outside 0..1 stays at an end of the conveyor. With ends at x = 0 and x = 4, 0.25
    // gives x = 1.
    float p = std::clamp(progress, 0.0f, 1.0f);
    glm::vec3 a = startPoint->transform().position();
    return a + p * (targetPoint->transform().position() - a);
}

// Both ends must exist, which PathLocalPos checks before it calls this.
void FloorView::KeepPath(uint64_t floorStamp, uint64_t startStamp, uint64_t targetStamp) {
    eng::GameObject* self = gameObject();
    path_.floorStamp = floorStamp;
    path_.startStamp = startStamp;
    path_.targetStamp = targetStamp;
    path_.own = startPoint->parent() == self && targetPoint->parent() == self;
    // The stamps are already stored, so a path that is not the floor's own is not examined again
    // until something moves; SetProgress then goes through Progress instead.
    if (!path_.own) return;
    path_.start = startPoint->transform().position();
    path_.along = targetPoint->transform().position() - path_.start;
    path_.toLocal = self->transform().WorldToLocal();
}

void FloorView::ShowReplaceClick(bool show) {
    if (replaceClickTr && replaceClickTr->activeSelf() != show) replaceClickTr->SetActive(show);
}

void FloorView::RefreshConveyorSkin() {
    conveyorMrList.Apply(floorInfo->factoryInfo->ConveyorSkinID(), ConveyorSkin::FloorLine);
}

void FloorView::HideAll() {
    for (FxEarnProxy* fx : fxEarnPool) fx->Recycle();
    // Assigned after the loop, so anything RecycleFxEarn appended meanwhile is replaced and each
    // text is listed once.
    fxWaitUsePool = fxEarnPool;
    for (FxEarnProxy* fx : fxWaitUsePool) fx->recycleAction = [this](FxEarnProxy* done) { RecycleFxEarn(done); };
    for (auto& [index, view] : productDic) view->HideAll();
    canSpawnRandomEgg = false;
}

void FloorView::ResetAll() {
    HideAll();
    // The animal hangs under animalPoint and has its own pool entry, so it is given back before
    // the floor; otherwise it would go into the pool inside it.
    ReleaseAnimal();
    if (floorUI) floorUI->Hide();
    ObjectPool::Instance().Recycle(gameObject(), false);
}
