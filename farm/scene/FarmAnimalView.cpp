/*
 * Joins one pen's record, its animals and its panel. SetUI finds the widgets and hooks up the
 * buttons, SetData supplies the record, and Refresh derives from it what is shown. m_Update then
 * drives two timers: one rereads the progress of building or earning in the old farm mode, the
 * other makes animals ready for workers in the new mode. Workers claim the pen through Use and
 * pick an animal with GetCanUseAnimal.
 */
#include "farm/scene/FarmAnimalView.h"

#include <cmath>

#include "economy/AcNumMgr.h"
#include "economy/CurrencyMgr.h"
#include "economy/CurrencyType.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmAnimalInfo.h"
#include "farm/FarmMgr.h"
#include "farm/scene/FarmView.h"
#include "farm/windows/FarmAnimalUpWindow.h"
#include "farm/windows/FarmUpgradeWindow.h"
#include "framework/bus/Send.h"
#include "framework/sound/SoundMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "farm/FarmTip.h"
#include "framework/sound/SettingsMgr.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
// Accepts null, so a panel may lack a widget, and leaves an object alone that is already in the
// wanted state.
void Show(eng::GameObject* object, bool show) {
    if (object && object->activeSelf() != show) object->SetActive(show);
}
void Show(eng::Component* c, bool show) {
    if (c) Show(c->gameObject(), show);
}
// The fill tweened to its new value over half a second.
void FillTo(eng::Image* image, float to) {
    // Half a second is shorter than the one-second refresh interval, so a timed refresh finds the
    // previous tween finished. Both lambdas hold the raw image pointer, hence the link to the
    // image.
    if (!image) return;
    eng::Tween::To<float>([image] { return image->fillAmount(); }, [image](const float& v) { image->SetFillAmount(v); },
                          to, 0.5f)
        .SetTarget(image)
        .SetLink(image);
}
}  // namespace

FarmAnimalView::FarmAnimalView(FarmView* view, AnimalType type_, eng::GameObject* pen)
    : farmView(view), type(type_), animalParent(pen) {
    if (pen) {
        for (int i = 0; i < pen->childCount(); ++i) {
            animalList.push_back(std::make_unique<FarmAnimalModelView>(this, pen->GetChild(i)));
        }
    }
    RefreshAnimal();
}

// Sets no texts and shows or hides nothing; that waits for the next Refresh, so call this before
// SetData to have the panel filled at once.
void FarmAnimalView::SetUI(eng::GameObject* panel) {
    ui = panel;
    if (!panel) return;
    getMoneyUI = panel->Find("getMoneyUI");
    animMoney = Util::GetChildControl<eng::Animator>(panel, "getMoneyUI");
    // The animator stays off until RefreshProgress finds the income ready to collect.
    if (animMoney) animMoney->SetEnabled(false);
    btnCollect = Util::GetChildControl<eng::Button>(panel, "getMoneyUI/Canvas/bg");
    imgFill = Util::GetChildControl<eng::Image>(panel, "getMoneyUI/Canvas/bg/fill");
    txtCash = Util::GetChildControl<eng::Text>(panel, "getMoneyUI/Canvas/bg/TextCash");
    unlockUI = panel->Find("unlockUI_farmBuild_animal");
    btnUpgrade = Util::GetChildControl<eng::Button>(panel, "unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade");
    txtCost = Util::GetChildControl<eng::Text>(panel, "unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade/Text");
    imgIconBuild = panel->Find("unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade/iconBg/iconBuild");
    imgIconUpgrade = panel->Find("unlockUI_farmBuild_animal/Canvas/Btns/btnUpgrade/iconBg/iconUpgrade");
    btnAD = Util::GetChildControl<eng::Button>(panel, "unlockUI_farmBuild_animal/Canvas/Btns/btnUpgradeAD");
    buildingUI = panel->Find("unlockUI_farmBuild_animal/Canvas/buidingUI");
    btnSkipBuilding =
        Util::GetChildControl<eng::Button>(panel, "unlockUI_farmBuild_animal/Canvas/buidingUI/fillBg/btnUpgrade");
    txtBuildingTime = Util::GetChildControl<eng::Text>(panel, "unlockUI_farmBuild_animal/Canvas/buidingUI/fillBg/Text");
    imgBuildingFill = Util::GetChildControl<eng::Image>(panel, "unlockUI_farmBuild_animal/Canvas/buidingUI/fillBg/fill");
    if (btnCollect) btnCollect->onClick.AddListener([this] { OnCollectClick(); });
    Util::AddListener(btnUpgrade, [this] { OnUpgradeClick(); }, true);
    Util::AddListener(btnAD, [this] { OnADClick(); }, true);
    Util::AddListener(btnSkipBuilding, [this] { OnSkipBuildingClick(); }, true);
}

void FarmAnimalView::SetData(FarmAnimalInfo* info) {
    animalInfo = info;
    Refresh();
}

void FarmAnimalView::Refresh() {
    if (!animalInfo) return;
    int lv = animalInfo->Lv();
    bool locked = animalInfo->IsLock();
    bool newMode = FarmMgr::IsNewFarmJsonEnable();
    double cost = animalInfo->GetCost();
    Util::SetText(txtCost, animalInfo->IsMax() ? "Max" : lv > 0 ? "Upgrade" : "UNLOCK");
    SceneWidgets::SetPlain(txtCash, AcNumMgr::ACNum(animalInfo->GetIncome(), false, 3));
    Show(getMoneyUI, lv >= 1 && !locked && !newMode);
    Show(imgIconBuild, lv < 1);
    Show(imgIconUpgrade, lv >= 1);
    // A pen counts as being built while it has no level yet and its timer has been started.
    bool building = lv <= 0 && animalInfo->m_lastTime >= 1 && FarmMgr::IsAnimalBuildingJsonEnable();
    // The video is offered when the player is short of diamonds for a pen that can be unlocked. In
    // the new mode, at level 0 with no build running, a cost of 10 against 4 diamonds swaps
    // btnUpgrade for btnAD; with 12 diamonds btnUpgrade stays. The two conditions below never show
    // both buttons, and a locked or building pen shows neither.
    bool adOffer = cost > 2 && CurrencyMgr::Instance().Diamond() < cost && animalInfo->CanUnlock();
    Show(btnUpgrade, !locked && !building && !(newMode && lv <= 0 && adOffer));
    Show(btnAD, newMode && lv < 1 && !building && adOffer && !locked);
    Show(buildingUI, building);
    RefreshAnimal();
    RefreshProgress();
}

// Does nothing until SetData has given a record. The first Count() animals are shown in child
// order: a count of 3 with five models shows indices 0 to 2, and at level 0 none.
void FarmAnimalView::RefreshAnimal() {
    if (!animalInfo || animalList.empty()) return;
    int lv = animalInfo->Lv();
    int count = animalInfo->Count();
    for (size_t i = 0; i < animalList.size(); ++i) animalList[i]->Show(static_cast<int>(i) < count && lv > 0);
}

void FarmAnimalView::RefreshProgress() {
    // In the new mode workers do the collecting, so the bar and the build timer stay untouched.
    if (FarmMgr::IsNewFarmJsonEnable() || !animalInfo) return;
    curTime = 0;
    float p = animalInfo->CheckProgress();
    collectProgress = p;
    // Below level 1 the progress is that of the building, from there on that of the income; the
    // same p feeds two different bars.
    if (animalInfo->Lv() <= 0) {
        if (animalInfo->m_lastTime <= 0) return;
        // Progress 0.25 of a 10-minute build leaves 0.75 * 10 * 60 = 450 seconds.
        auto seconds = static_cast<int64_t>(std::floor((1 - p) * animalInfo->buildingMinute * 60));
        FillTo(imgBuildingFill, p);
        // The running timer is what completes a build: the first refresh that sees full progress
        // raises the level.
        if (p >= 1) animalInfo->Upgrade(true);
        SceneWidgets::SetPlain(txtBuildingTime, eng::culture::FormatHms(seconds));
        return;
    }
    FillTo(imgFill, p);
    canCollect = p >= 1;
    if (animMoney) animMoney->SetEnabled(canCollect);
}

void FarmAnimalView::m_Update() {
    float dt = eng::Runtime::Current().clock().deltaTime();
    curTime += dt;
    if (curTime >= refreshTime) {
        curTime = 0;
        RefreshProgress();
    }
    if (!FarmMgr::IsNewFarmJsonEnable()) return;
    // The counter starts at its maximum, so the first update in the new mode makes a product at
    // once and later ones follow every 15 seconds. It is set to 0 rather than reduced, so one long
    // frame still gives a single product.
    curReadyCollectTime += dt;
    if (curReadyCollectTime >= maxReadyCollectTime) {
        curReadyCollectTime = 0;
        ReadyCollect();
    }
}

// Readies one random idle animal per call. Three shown animals are all ready after three rounds,
// and further rounds do nothing until one is reset. Hidden animals fail CanUse, so a pen not yet
// bought yields nothing.
void FarmAnimalView::ReadyCollect() {
    std::vector<FarmAnimalModelView*> idle;
    for (auto& animal : animalList) {
        if (animal->CanUse()) idle.push_back(animal.get());
    }
    if (idle.empty()) return;
    idle[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(idle.size()) - 1)]->ReadyCollect();
}

// The pen must be bought and not claimed by a worker; whether a product is waiting is a separate
// question, answered by GetCanUseAnimal.
bool FarmAnimalView::CanUse() const { return canUse && animalInfo && animalInfo->Lv() > 0; }

// Claims the pen when use is true and releases it when false; aiProxy takes the given proxy in
// both cases.
void FarmAnimalView::Use(FarmCharAIProxy* proxy, bool use) {
    aiProxy = proxy;
    canUse = !use;
    RefreshProgress();
}

// Returns an animal whose product is waiting, the reverse of the model's own CanUse, or null if
// there is none. It reserves nothing: the same animal can be returned again until its Reset.
FarmAnimalModelView* FarmAnimalView::GetCanUseAnimal() {
    std::vector<FarmAnimalModelView*> ready;
    for (auto& animal : animalList) {
        if (animal->isReadyCollect) ready.push_back(animal.get());
    }
    if (ready.empty()) return nullptr;
    return ready[ToolMgr::Instance().RangeWithMax(0, static_cast<int>(ready.size()) - 1)];
}

void FarmAnimalView::CollectEffect() {
    // The coins start from the collect button, or from the upgrade button if the panel has no
    // collect button.
    eng::GameObject* from = btnCollect ? btnCollect->gameObject() : (btnUpgrade ? btnUpgrade->gameObject() : nullptr);
    if (!from) return;
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from->transform().position(), 5});
}

void FarmAnimalView::OnCollectClick() {
    if (FarmMgr::IsNewFarmJsonEnable()) return;
    if (!animalInfo) {
        eng::Log::Warning("farm pen without its record: " + EnumName(type));
        return;
    }
    // Tests the progress stored by the last RefreshProgress, not a fresh reading. The refresh
    // after Collect replaces it, so the next tap is judged by the new progress.
    if (collectProgress >= 1) {
        SoundMgr::Instance().PlaySound("cost");
        animalInfo->Collect(1);
        if (animMoney) {
            animMoney->SetEnabled(false);
            animMoney->Rebind();
        }
        CollectEffect();
        RefreshProgress();
        SettingsMgr::Instance().Vibrate();
        return;
    }
    FarmTip::Show("Please wait, the animals have worked very hard");
}

void FarmAnimalView::OnUpgradeClick() {
    SoundMgr::Instance().PlaySound("click");
    if (!animalInfo || animalInfo->IsMax()) return;
    // A pen without a level goes to the window for buying it, an owned one to the window for
    // raising its level.
    if (animalInfo->Lv() <= 0) {
        FarmUpgradeWindow::OpenAnimasWindow(this, animalInfo);
    } else {
        FarmAnimalUpWindow::OpenWindow(this, animalInfo);
    }
}

// The level changes only in the callback, which holds this, so the pen view must still exist when
// the video ends.
void FarmAnimalView::OnADClick() { TavoAdMgr::Instance().ShowRewardAD(ADType::FreeFarmBuilding, [this] { SuccessAD(); }); }

void FarmAnimalView::OnSkipBuildingClick() {
    TavoAdMgr::Instance().ShowRewardAD(ADType::SkipBuildFarm, [this] { SuccessAD(); });
}

// Both videos end here with the same Upgrade call that a finished build timer makes, so skipping a
// build has the same result as waiting for it.
void FarmAnimalView::SuccessAD() {
    if (animalInfo) animalInfo->Upgrade(true);
}
