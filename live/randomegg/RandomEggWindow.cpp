/*
 * Runs the reveal of a tapped egg and applies the offered variant to its floor. OpenWindow stores
 * the offer, Fill writes it to the labels and models, and OnPreOpen puts the egg page in front.
 * OnOpen then starts Reveal, a chain of delays leading from the egg to the offer and, for the
 * first egg, to the guide. Accepting goes through SuccessAD, either at once for a free egg or from
 * the ad callback, and FlyToFloor carries the result to the floor after the window has been told
 * to close.
 */
#include "live/randomegg/RandomEggWindow.h"

#include "economy/AcNumMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/FloorCardInfo.h"
#include "economy/FloorCardMgr.h"
#include "economy/FloorInfo.h"
#include "economy/scene/FactoryCtrl.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/FloorView.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/FarmBookMgr.h"
#include "framework/bus/Send.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/EnumText.h"
#include "framework/refdata/RefLanguage.h"
#include "framework/refdata/RefMap.h"
#include "framework/refdata/SeasonChallengeTarget.h"
#include "framework/sound/SoundMgr.h"
#include "framework/timers/TimeDelayCtrl.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/views/TavoUIObject3D.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowControls.h"
#include "live/randomegg/RandomEggMgr.h"
#include "platform/PlatformManager.h"
#include "platform/ads/TavoAdMgr.h"

namespace {
// The manager-offer challenge target of a tapped egg, by its value.
constexpr int kTipChallengeClickRandomEgg = 2;

// Rounding matters: 1.05f - 1 lies slightly below 0.05, so cutting off the decimals would print 4%
// instead of 5%.
std::string Percent(float v) { return std::to_string(static_cast<long long>(std::lround(v * 100))) + "%"; }

// A floor without a card gives 1, so Fill can divide by the result without a special case.
float CardMultiplier(const FloorInfo* floor) {
    return floor && floor->cardInfo ? floor->cardInfo->FloorCardExtraProfit() : 1.0f;
}

void SetRareLabels(eng::Text* grade, eng::Text* income, eng::Text* bonus, RandomEggRare rare, double perSecond,
                   float profit) {
    eng::Color colour = ToolMgr::HexToColor(RandomEggWindow::RareColor(rare));
    if (grade) {
        grade->SetText(RefLanguage::GetValue(EnumName(rare)));
        grade->color = colour;
    }
    if (income) {
        income->SetText(AcNumMgr::ACNum(perSecond, false, 3) + "/s");
        income->color = colour;
    }
    // The multiplier is shown as its gain: 1.25 reads +25%.
    if (bonus) bonus->SetText("+" + Percent(profit - 1));
}
}  // namespace

// The name must match the one OpenWindow uses, because the egg timer relies on this answer to
// pause.
bool RandomEggWindow::IsShowing() { return WindowMgr::Instance().IsOpen("RandomEggWindow"); }

const char* RandomEggWindow::RareColor(RandomEggRare rare) {
    switch (rare) {
        case RandomEggRare::Rare: return "#0BADFF";
        case RandomEggRare::Epic: return "#D12AFF";
        case RandomEggRare::Legendary: return "#FF8C10";
        default: return "#F8F8F8";
    }
}

// Badge numbers run against the enum: Legendary is 01 and Rare is 03. Common has no badge, and
// Fill hides the image on the empty result.
std::string RandomEggWindow::RareBadge(RandomEggRare rare) {
    switch (rare) {
        case RandomEggRare::Rare: return "Grade_03@2x";
        case RandomEggRare::Epic: return "Grade_02@2x";
        case RandomEggRare::Legendary: return "Grade_01@2x";
        default: return {};
    }
}

void RandomEggWindow::OpenWindow(int floorID, int productID, RandomEggRare rare, float profit, bool isFree,
                                 bool isGuide) {
    // Both challenges are credited before the checks below, so the tap counts even if the window
    // cannot open.
    Send::SendMsg(SendType::AddSeasonChallengeValue, {SeasonChallengeTarget::ClickRandomEgg, 1.0});
    Send::SendMsg(SendType::AddTipManagerChallenge, {kTipChallengeClickRandomEgg, 1.0});
    RandomEggWindow* window = Instance();
    if (!window) return;
    // Fill uses this floor without a null check, so the id has to be proven here first.
    if (!FactoryMgr::Instance().GetFloorInfo(floorID)) {
        eng::Log::Error("RandomEggWindow: no floor " + std::to_string(floorID));
        return;
    }
    window->curFloorID = floorID;
    window->productID = productID;
    window->curRare = rare;
    window->profit = profit;
    window->isFree = isFree;
    window->isGuide = isGuide;
    // Filled before opening, so the first visible frame already carries this offer.
    window->Fill();
    WindowMgr::Instance().OpenWindow("RandomEggWindow");
}

void RandomEggWindow::InitCtrl() {
    WindowControls c(gameObject());
    eng::GameObject* root = gameObject();
    btnCancel = c.Get<eng::Button>("Root/Animal/Btn/btnNo");
    btnReplace = c.Get<eng::Button>("Root/Animal/Btn/btnOK");
    imgAD = c.Get<eng::Image>("Root/Animal/Btn/btnOK/Image");
    eggPageTr = WindowControls::Find(root, "Root/RainbowEgg");
    animEgg = c.Get<eng::Animator>("Root/RainbowEgg/rainbowEgg_02");
    psEggOpen = WindowControls::Find(root, "Root/RainbowEgg/FxGiftEgg");
    animalPageTr = WindowControls::Find(root, "Root/Animal");
    txtFloor = c.Get<eng::Text>("Root/Animal/txtTitle/txtLineNo");
    imgRare = c.Get<eng::Image>("Root/Animal/txtTitle/imgGrade");
    txtGrade = c.Get<eng::Text>("Root/Animal/Grade/txtGrade");
    txtNewIncome = c.Get<eng::Text>("Root/Animal/Grade/txtNewIncome");
    txtProfit = c.Get<eng::Text>("Root/Animal/Grade/txtNewIncome/txtProfit");
    txtOldGrade = c.Get<eng::Text>("Root/Animal/Grade/txtOldGrade");
    txtOldIncome = c.Get<eng::Text>("Root/Animal/Grade/txtOldIncome");
    txtOldProfit = c.Get<eng::Text>("Root/Animal/Grade/txtOldProfit");
    psRareDic[RandomEggRare::Legendary] = WindowControls::Find(root, "Root/Animal/FX_Grade01");
    psRareDic[RandomEggRare::Epic] = WindowControls::Find(root, "Root/Animal/FX_Grade02");
    psRareDic[RandomEggRare::Rare] = WindowControls::Find(root, "Root/Animal/FX_Grade03");
    animalModelParent = WindowControls::Find(root, "Root/Animals");
    if (animalModelParent) {
        // Reveal shrinks and moves this parent, so its resting scale and place are kept as the
        // targets of the two tweens.
        animalModelScale = animalModelParent->transform().localScale();
        animalModelHome = animalModelParent->transform().localPosition();
    }
    // Views are found by the animal's enum name. One that is missing is left out of the map, and
    // ShowVariant copes with the gap.
    for (const auto& [type, name] : EnumTraits<AnimalType>::members) {
        std::string view = "UIObject3D_" + std::string(name);
        if (auto* big = c.Get<TavoUIObject3D>("Root/Animals/" + view)) animalDic[type] = big;
        if (auto* small = c.Get<TavoUIObject3D>("Root/Animal/Grade/Animals/" + view)) oldAnimalDic[type] = small;
    }
    btnGuide = c.Get<eng::Button>("Root/Guide");
    if (btnGuide) {
        eng::GameObject* guide = btnGuide->gameObject();
        // Each child of the guide button is one step, in child order.
        for (int i = 0; i < guide->childCount(); ++i) guideList.push_back(guide->GetChild(i));
        guide->SetActive(false);
    }
    // The order carries meaning: ShowGuide compares an index in this list with the guide step.
    // With all elements found, 0 is the floor number, 1 the rarity and 2 the buttons.
    guideCanvasList.clear();
    for (eng::Component* lifted : {static_cast<eng::Component*>(txtFloor), static_cast<eng::Component*>(txtGrade)}) {
        if (lifted) guideCanvasList.push_back(lifted->gameObject()->GetOrAddComponent<eng::Canvas>());
    }
    if (eng::GameObject* buttons = WindowControls::Find(root, "Root/Animal/Btn")) {
        guideCanvasList.push_back(buttons->GetOrAddComponent<eng::Canvas>());
    }
    if (animEgg) eggAnimTime = animEgg->GetClipLength("rainbowEgg_02Break");
}

void RandomEggWindow::Fill() {
    FloorInfo* floor = FactoryMgr::Instance().GetFloorInfo(curFloorID);
    const RefMap* map = floor->factoryInfo ? floor->factoryInfo->refMap : nullptr;
    animalType = map ? map->AnimalType : AnimalType::Chicken;
    double income = floor->GetSecondIncome();
    float multiplier = CardMultiplier(floor);
    // Turns a global id into the number within its factory. The last floor leaves remainder 0 and
    // is shown as maxFloorCount: at ten floors each, 23 shows 3 and 20 shows 10.
    int number = curFloorID % FactoryMgr::maxFloorCount;
    if (txtFloor) txtFloor->SetText(std::to_string(number == 0 ? FactoryMgr::maxFloorCount : number));
    // Takes the present card's multiplier out before applying the new one, so the two do not
    // stack. An income of 220 at 1.1 is 200 bare, and a Legendary offer at 1.5 shows 300.
    SetRareLabels(txtGrade, txtNewIncome, txtProfit, curRare, income / multiplier * profit, profit);
    int oldID = floor->GetProductID();
    RandomEggMgr& eggs = RandomEggMgr::Instance();
    // A multiplier of 1 means no bonus is active, so the old side reads Common and +0% whatever
    // product the floor holds.
    RandomEggRare oldRare = multiplier > 1 ? eggs.GetRareWithID(animalType, oldID) : RandomEggRare::Common;
    float oldProfit = multiplier > 1 ? eggs.GetProfit(oldRare) : 1.0f;
    SetRareLabels(txtOldGrade, txtOldIncome, txtOldProfit, oldRare, income, oldProfit);
    ShowVariant(animalDic, productID);
    ShowVariant(oldAnimalDic, oldID);
    std::string badge = RareBadge(curRare);
    WindowControls::Show(imgRare, !badge.empty());
    if (!badge.empty()) ToolMgr::SetSprite(imgRare, badge, "UI");
    for (auto& [rare, fx] : psRareDic) WindowControls::Show(fx, rare == curRare);
    // The ad icon is shown only when accepting really costs an ad: not for a free egg, nor with
    // the Plus removal.
    WindowControls::Show(imgAD, !isFree && TavoAdMgr::Instance().removeADType != RemoveADType::Plus);
}

void RandomEggWindow::ShowVariant(std::map<AnimalType, TavoUIObject3D*>& views, int id) {
    // Runs before the early return, so views of other animals are hidden even when there is no
    // variant to show.
    for (auto& [type, view] : views) view->gameObject()->SetActive(type == animalType);
    auto it = views.find(animalType);
    if (it == views.end() || id == 0) return;
    std::string name = EnumName(animalType) + "_" + std::to_string(id);
    // Skips the model change when that variant is already loaded in the view.
    if (name != it->second->modelName()) it->second->SetModel(EnumName(animalType), name);
}

// Puts back what the last reveal left behind: the egg is shown and rewound, while the offer, the
// burst, the models and the guide are hidden.
void RandomEggWindow::OnPreOpen() {
    WindowControls::Show(eggPageTr, true);
    if (animEgg) {
        animEgg->gameObject()->SetActive(true);
        animEgg->Rebind();
    }
    WindowControls::Show(psEggOpen, false);
    WindowControls::Show(animalPageTr, false);
    WindowControls::Show(animalModelParent, false);
    if (btnGuide) btnGuide->gameObject()->SetActive(false);
    SetGuideSorting(false);
}

void RandomEggWindow::OnOpen() {
    // Tweens left from an earlier opening would otherwise keep driving the model parent against
    // the new ones.
    scaleTween_.Kill();
    moveTween_.Kill();
    SoundMgr::Instance().PlaySound("up");
    Reveal();
}

// Egg, break, burst and pop-in of the animal, then the offer, then (first egg) the guide.
void RandomEggWindow::Reveal() {
    // Each opening takes a new number. A delay still pending from an earlier one then finds a
    // different number and stops, even though the window is open again.
    int token = ++reveal_;
    // The delays can outlast the window, so they hold a reference that is tested before use.
    eng::Ref<RandomEggWindow> self(this);
    auto alive = [self, token] { return self && self->hasOpen && self->reveal_ == token; };
    // Starts the burst 0.25 seconds before the break clip ends. A clip shorter than that, or none,
    // gives a delay of 0. With a clip of 1.25 seconds the burst comes at 1.0, the offer at 2.0 and
    // the guide at 2.5.
    TimeDelayCtrl::Instance().AddDelay(std::max(0.0f, eggAnimTime - 0.25f), [self, alive] {
        if (!alive()) return;
        if (self->animEgg) self->animEgg->gameObject()->SetActive(false);
        self->PlayEggOpen();
        // The animal pops out of the egg, then takes its place in the "New" plate.
        if (eng::GameObject* models = self->animalModelParent) {
            eng::Transform& at = models->transform();
            if (self->animEgg && at.parent()) {
                // The egg sits under another parent, so its world position is converted into the
                // local space of the models' parent.
                at.SetLocalPosition(at.parent()->InverseTransformPoint(self->animEgg->gameObject()->transform().position()));
            }
            at.SetLocalScale(glm::vec3(0.0f));
            models->SetActive(true);
            self->scaleTween_ = eng::Tween::Scale(models->transform(), self->animalModelScale, 0.75f)
                                    .SetEase(eng::Ease::OutBack)
                                    .SetLink(models);
        }
        // One second leaves room for the 0.75-second pop-in to finish before the move starts.
        TimeDelayCtrl::Instance().AddDelay(1.0f, [self, alive] {
            if (!alive()) return;
            WindowControls::Show(self->eggPageTr, false);
            WindowControls::Show(self->animalPageTr, true);
            if (eng::GameObject* models = self->animalModelParent) {
                self->moveTween_ = eng::Tween::LocalMove(models->transform(), self->animalModelHome, 0.35f)
                                       .SetEase(eng::Ease::OutQuad)
                                       .SetLink(models);
            }
            // Waits out the 0.35-second move, so the guide does not appear over an animal still on
            // its way.
            TimeDelayCtrl::Instance().AddDelay(0.5f, [self, alive] {
                if (!alive()) return;
                if (!self->isGuide) {
                    self->SetGuideSorting(false);
                    return;
                }
                if (self->btnGuide) self->btnGuide->gameObject()->SetActive(true);
                // The step is reset before ShowGuide reads it; a guide shown earlier leaves it
                // past the last step.
                self->curGuideID = 0;
                self->SetGuideSorting(true);
                self->ShowGuide();
            });
        });
    });
}

void RandomEggWindow::PlayEggOpen() {
    if (!psEggOpen) return;
    // Stops an unfinished burst first, so that its tween does not go on scaling the object
    // restarted here.
    burstTween_.Kill();
    psEggOpen->SetActive(true);
    psEggOpen->transform().SetLocalScale(glm::vec3(0.2f));
    eng::GameObject* burst = psEggOpen;
    burstTween_ = eng::Tween::Scale(burst->transform(), 1.6f, 0.6f)
                      .SetEase(eng::Ease::OutQuad)
                      .SetLink(burst)
                      .OnComplete([burst] { burst->SetActive(false); });
}

// With the override off, the lifted elements sort with the rest of the window again.
void RandomEggWindow::SetGuideSorting(bool on) {
    for (eng::Canvas* canvas : guideCanvasList) canvas->overrideSorting = on;
}

void RandomEggWindow::ShowGuide() {
    for (size_t i = 0; i < guideList.size(); ++i) guideList[i]->SetActive(static_cast<int>(i) == curGuideID);
    UIRootTwoD* root = UIRootTwoD::Instance();
    eng::Canvas* tip = root && root->tipCanvas ? root->tipCanvas->GetComponent<eng::Canvas>() : nullptr;
    // Without a tip canvas the base order is 0.
    int order = tip ? tip->sortingOrder : 0;
    // The floor number, the rarity and the buttons stay over the guide's veil, which dims the rest
    // of the window; the step's own element lies over the other two.
    for (size_t i = 0; i < guideCanvasList.size(); ++i) {
        guideCanvasList[i]->overrideSorting = true;
        // With a tip order of 100 at step 1, the three canvases get 100, 101 and 100.
        guideCanvasList[i]->sortingOrder = order + (static_cast<int>(i) == curGuideID ? 1 : 0);
    }
}

// Each tap moves one step on. The tap after the last step lowers the lifted elements and hides the
// guide, which frees the offer's buttons.
void RandomEggWindow::OnGuideClick() {
    ++curGuideID;
    if (curGuideID < static_cast<int>(guideList.size())) {
        ShowGuide();
        return;
    }
    SetGuideSorting(false);
    if (btnGuide) btnGuide->gameObject()->SetActive(false);
}

void RandomEggWindow::InitMsg() {
    Util::AddListener(btnCancel, [this] { OnCancelClick(); }, true);
    Util::AddListener(btnReplace, [this] { OnReplaceClick(); }, true);
    Util::AddListener(btnGuide, [this] { OnGuideClick(); }, true);
}

// Mirrors InitMsg: a listener added there needs its removal here.
void RandomEggWindow::ClearMsg() {
    Util::RemoveListener(btnCancel);
    Util::RemoveListener(btnReplace);
    Util::RemoveListener(btnGuide);
}

void RandomEggWindow::OnCancelClick() {
    SoundMgr::Instance().PlaySound("click");
    CloseWindow();
}

void RandomEggWindow::OnReplaceClick() {
    SoundMgr::Instance().PlaySound("click");
    if (isFree) {
        RandomEggMgr& eggs = RandomEggMgr::Instance();
        // The free egg is spent on acceptance, not when the offer is shown.
        eggs.SetFreeCount(eggs.FreeCount() - 1);
        SuccessAD();
        return;
    }
    eng::Ref<RandomEggWindow> self(this);
    TavoAdMgr::Instance().ShowRewardAD(ADType::RandomEgg, [self] {
        // The ad may end after the window was closed or destroyed; the reward is applied only
        // while it is still open.
        if (self && self->hasOpen) self->SuccessAD();
    });
}

// Applies the accepted offer. Touches are masked first, and the arrive step in FlyToFloor lifts
// the mask again, so an early return added there has to call arrive too.
void RandomEggWindow::SuccessAD() {
    Send::SendMsg(SendType::ShowTouchMask, {true});
    // Makes the accepted variant rarer in later draws; a declined one keeps its weight.
    RandomEggMgr::Instance().SetProductProb(animalType, curRare, productID);
    if (FloorCardInfo* card = FloorCardMgr::Instance().GetInfo(curFloorID)) card->SetExtraProfit(productID, profit);
    // Comes before CloseWindow because the effect starts from this window's position.
    FlyToFloor();
    CloseWindow();
    FarmBookMgr::Instance().CheckCanUnlock(animalType, productID);
}

void RandomEggWindow::FlyToFloor() {
    // The callbacks below run after the window closes, so they capture this copy and not the
    // window.
    int floorID = curFloorID;
    UIRootTwoD* root = UIRootTwoD::Instance();
    eng::GameObject* fx = ObjectPool::Instance().Get("Particle", "fx_RandomEggFlytoChicken",
                                                     root ? root->systemCanvas : nullptr);
    if (fx) fx->transform().SetPosition(transform().position());
    // Held weakly: the flight must not keep a pooled object alive, and each later step checks that
    // it still exists.
    std::weak_ptr<eng::GameObject> flying = fx ? fx->shared_from_this() : nullptr;
    // The common end of all branches: returns the effect to the pool, has the floor's animal
    // redrawn and lifts the touch mask.
    auto arrive = [floorID, flying] {
        if (auto object = flying.lock(); object && !object->destroyed()) ObjectPool::Instance().Recycle(object.get(), true);
        Send::SendMsg(SendType::RefreshAnimal, {floorID});
        Send::SendMsg(SendType::ShowTouchMask, {false});
    };
    FactoryView* view = FactoryCtrl::HasInstance() ? FactoryCtrl::Instance().GetCurView() : nullptr;
    FloorView* floor = view ? view->GetFloorView(floorID, nullptr, true) : nullptr;
    // With no camera, floor view or effect there is nothing to fly, so the finish runs at once and
    // the player is not left behind the mask.
    if (!CameraCtrl::HasInstance() || !floor || !fx) {
        arrive();
        return;
    }
    CameraCtrl::Instance().SetCameraToFloor(floorID, [floorID, flying, arrive] {
        // Looked up again because the view may have changed while the camera was moving.
        FactoryView* current = FactoryCtrl::Instance().GetCurView();
        FloorView* target = current ? current->GetFloorView(floorID, nullptr, true) : nullptr;
        auto object = flying.lock();
        if (!target || !object || object->destroyed()) {
            arrive();
            return;
        }
        // A floor that has no animal yet serves as the target itself.
        eng::GameObject* animal = target->animal ? target->animal : target->gameObject();
        glm::vec3 to = CameraCtrl::Instance().WorldToSystemCanvas(animal->transform().position());
        eng::Tween::Move(object->transform(), to, 0.5f).SetLink(object.get()).OnComplete(arrive);
    });
}

void RandomEggWindow::OnClose() {
    // Accepting and declining both pass through here: the countdown to the next egg restarts from
    // zero with the interval for the floor count.
    RandomEggMgr::Instance().ResetRandomEggTime(0);
    PlatformManager::Instance().showAd("newDress");
}
