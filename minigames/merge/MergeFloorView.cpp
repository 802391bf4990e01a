/*
 * Shows one line: it keeps the chicken model, the badge and the income panel in step with
 * FloorInfo, and moves egg views along the belt as progress arrives. RefreshAnimal swaps the model
 * when the chicken's ID changes and ends in RefreshUI, while ProductProgress runs each egg from
 * laying to the hand-over to the factory view. Models come from the object pool, and egg views and
 * earn texts are reused by the line itself. Init must come first, since it finds the child objects
 * and sets floorInfo, which the refreshes read.
 */
#include "minigames/merge/MergeFloorView.h"

#include <algorithm>

#include "economy/AcNumMgr.h"
#include "economy/scene/FxEarnProxy.h"
#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ToolMgr.h"
#include "minigames/merge/EventEarnLabel.h"
#include "minigames/merge/MergeFactoryView.h"
#include "minigames/merge/MergeGameCtrl.h"
#include "minigames/merge/MergeGameMgr.h"

namespace MergeGame {

namespace {
eng::Image* Sliced(eng::Image* image, const char* sprite) {
    ToolMgr::SetSprite(image, sprite, "UI");
    image->type = eng::Image::Type::Sliced;
    return image;
}
}  // namespace

void FloorView::Init(FactoryView* view, FloorInfo* info, bool init) {
    factoryView = view;
    floorInfo = info;
    eng::GameObject* self = gameObject();
    road = self->Find("road");
    chickenPoint = self->Find("ChickenPoint");
    coinCount = self->Find("coinCount");
    startPoint = self->Find("StartPoint");
    targetPoint = self->Find("TargetPoint");
    lineUI = self->Find("road/MergeLineUI");
    grade = self->Find("Grade");
    if (coinCount) coinCount->SetActive(false);
    // The labels must exist before RefreshAnimal, which fills the badge and may open the income
    // panel.
    BuildLabels(MergeGameCtrl::Instance().Camera());
    RefreshAnimal(init, true);
    auto* anim = road ? road->GetComponent<eng::Animator>() : nullptr;
    if (!anim) return;
    // With init set, the line appears in place without its birth animation and the animator stays
    // off.
    anim->SetEnabled(!init);
    if (init) return;
    anim->SetTrigger("eggLineBirth");
    // The animator is needed only for the birth clip and goes off a quarter second after it. The
    // weak pointer covers a road destroyed before the delay ends.
    ToolMgr::DelayCallBack([weak = std::weak_ptr<eng::GameObject>(road->shared_from_this())] {
        if (auto object = weak.lock()) {
            if (auto* a = object->GetComponent<eng::Animator>()) a->SetEnabled(false);
        }
    }, anim->GetClipLength("eggLineBirth") + 0.25f);
}

// The income panel over the line's belt and the level badge over its chicken.
void FloorView::BuildLabels(eng::Camera* camera) {
    // The text pointers double as built flags, so a line initialised again keeps its labels
    // instead of getting a second set. Both labels start hidden, which matches incomeShown_ being
    // false.
    if (lineUI && !txtEfficiency) {
        auto* label = lineUI->GetOrAddComponent<SceneLabel>();
        label->camera = camera;
        eng::GameObject* panel = label->Build("MergeLineUI", {190, 54});
        eng::Image* bg = Sliced(SceneWidgets::Panel(panel, "Bg", {0, 0}, {190, 54}, "#3A2616CC"), "panel_inner");
        bg->color = ToolMgr::HexToColor("#5B3A1EDD");
        SceneWidgets::Panel(bg->gameObject(), "coin", {-66, 0}, {40, 40}, "#FFFFFF")->gameObject();
        ToolMgr::SetSprite(bg->gameObject()->Find("coin")->GetComponent<eng::Image>(), "coinMerge@2x", "UI");
        txtEfficiency = SceneWidgets::Label(bg->gameObject(), "TextEfficiency", {18, 0}, {130, 50}, 26, "#FFFFFF");
        lineUI->SetActive(false);
    }
    if (grade && !txtGrade) {
        auto* label = grade->GetOrAddComponent<SceneLabel>();
        label->camera = camera;
        eng::GameObject* panel = label->Build("Grade", {56, 56});
        Sliced(SceneWidgets::Panel(panel, "bg", {0, 0}, {56, 56}, "#FFFFFF"), "btn_yellow");
        txtGrade = SceneWidgets::Label(panel, "Text", {0, 2}, {56, 56}, 28, "#7A4A24");
        grade->SetActive(false);
    }
}

void FloorView::Refresh() {
    RefreshUI();
    if (!animAnimal) return;
    animAnimal->speed = 1.2f;
    animAnimal->SetBool("Eating", floorInfo->Lv() < 15);
}

void FloorView::RefreshUI() {
    bool want = floorInfo->secondIncome > 0;
    // The text is left alone when the income drops to zero, so the panel shrinks away with its
    // last figure rather than with a zero.
    if (txtEfficiency && want) SceneWidgets::SetPlain(txtEfficiency, AcNumMgr::ACNum(floorInfo->secondIncome, false, 3) + "/s");
    // Acts only on a change, so repeated refreshes don't restart the tween.
    if (want != incomeShown_) ShowIncomePanel(want);
}

void FloorView::ShowIncomePanel(bool show) {
    incomeShown_ = show;
    if (!lineUI) return;
    // Stops the running tween first, so a show and a hide never pull the scale in opposite
    // directions.
    uiTween_.Kill();
    eng::Transform& t = lineUI->transform();
    if (show) {
        lineUI->SetActive(true);
        t.SetLocalScale(glm::vec3(0.0f));
        uiTween_ = eng::Tween::Scale(t, 1.0f, 0.25f).SetLink(this);
        return;
    }
    uiTween_ = eng::Tween::Scale(t, 0.0f, 0.25f).SetLink(this).OnComplete([this] { lineUI->SetActive(false); });
}

void FloorView::RefreshAnimal(bool init, bool showFx) {
    // While the chicken is dragged its line reads 0, and going on would recycle the model under
    // the finger. Once the chicken has really left the line, ResetCard has to clear held before a
    // refresh can remove the model.
    if (held && floorInfo->AnimalID() == 0) return;
    // animalID is the ID the present model was made for; as long as it matches, the model is kept
    // and no effect plays.
    if (floorInfo->AnimalID() != animalID) {
        animalID = floorInfo->AnimalID();
        if (animalTr) ObjectPool::Instance().Recycle(animalTr, true);
        animalTr = nullptr;
        animAnimal = nullptr;
    }
    if (grade) grade->SetActive(animalID != 0);
    if (txtGrade) txtGrade->SetText(std::to_string(floorInfo->animalLv));
    if (animalID == 0) {
        // An emptied line still needs this call, as it is what hides the income panel.
        RefreshUI();
        return;
    }
    if (!animalTr && chickenPoint) {
        animalTr = ObjectPool::Instance().Get("Chicken", "Chicken_" + std::to_string(animalID), chickenPoint);
        if (animalTr) {
            // A pooled model can come back with the position, turn or scale of its last use, so
            // all three are set anew.
            animalTr->transform().SetLocalPosition(glm::vec3(0.0f));
            animalTr->transform().SetLocalEulerAngles(glm::vec3(0.0f));
            animalTr->transform().SetLocalScale(glm::vec3(1.0f));
            animAnimal = animalTr->GetComponentInChildren<eng::Animator>();
            if (!init && showFx) ShowAnimalFx(false);
        }
    }
    Refresh();
}

// Grows the model from nothing with a bounce and plays the particle effect. The effect hangs on
// chickenPoint rather than on the model, so it plays even when the line has no model.
void FloorView::ShowAnimalFx(bool isMerge) {
    if (animalTr) {
        fxTween_.Kill();
        animalTr->transform().SetLocalScale(glm::vec3(0.0f));
        fxTween_ = eng::Tween::Scale(animalTr->transform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBounce).SetLink(this);
    }
    if (chickenPoint) MergeGameCtrl::Instance().PlayFx(isMerge ? "Fx_merge" : "Fx_mergeNew", chickenPoint, 1.0f, {0, 1, 0});
}

void FloorView::ProductProgress(int index, int productID, float progress) {
    // Exactly 0 marks a freshly laid egg and triggers the chicken's laying animation.
    if (progress == 0) Produce();
    // Views are keyed by the egg's index and made on first use. The view stays in the map after
    // its egg arrives, and the next egg with that index takes it over.
    auto& view = spawnProductDic[index];
    if (!view) {
        view = std::make_unique<ProductView>();
        view->index = index;
        view->floorView = this;
    }
    view->SetProgress(productID, progress);
    if (progress < 1) return;
    ProductInfo* egg = floorInfo->GetProductInfo(index);
    // At the end of the belt the view gives up its model, which goes on to the factory view. If
    // the egg's data can't be found the gain is 0 and no earn text appears.
    if (eng::GameObject* object = view->Detach()) RecycleProduct(object, egg ? egg->gain : 0);
}

void FloorView::Produce() {
    if (animAnimal) animAnimal->SetTrigger("Birth");
}

// Gives the world position at a share of the way from start to target: with x running from -2 to
// 2, a progress of 0.25 gives x = -1. Values outside 0 to 1 stay at the ends, and a line lacking
// either point answers with its own position.
glm::vec3 FloorView::GetPathPos(float progress) const {
    if (!startPoint || !targetPoint) return transform().position();
    glm::vec3 a = startPoint->transform().position();
    return a + std::clamp(progress, 0.0f, 1.0f) * (targetPoint->transform().position() - a);
}

void FloorView::RecycleProduct(eng::GameObject* egg, double gain) {
    if (factoryView) factoryView->ProductFinish(egg);
    if (gain > 0) ShowEarn(gain);
}

// fxEarnPool lists every text made for this line, fxWaitUsePool just the idle ones. A new text is
// made only when none is idle, and the random sideways shift is drawn at that moment, not on
// reuse.
void FloorView::ShowEarn(double gain) {
    FxEarnProxy* fx = nullptr;
    if (!fxWaitUsePool.empty()) {
        fx = fxWaitUsePool.back();
        fxWaitUsePool.pop_back();
    } else if (coinCount) {
        float dx = eng::Runtime::Current().random().Range(-0.25f, 0.25f);
        fx = EventEarnLabel::Make(gameObject(), coinCount->transform().position() + glm::vec3(dx, 0, 0),
                                  MergeGameCtrl::Instance().Camera(), 1);
        fxEarnPool.push_back(fx);
    }
    if (!fx) return;
    // Set before Use, so the text can put itself back among the idle ones when it is done.
    fx->recycleAction = [this](FxEarnProxy* done) { fxWaitUsePool.push_back(done); };
    fx->Use(gain, false);
}

eng::GameObject* FloorView::SelectAnimal() {
    if (!animalTr) return nullptr;
    // Set only when there is a model to drag; from here RefreshAnimal leaves that model alone
    // until ResetCard.
    held = true;
    if (animAnimal) animAnimal->SetBool("Catch", true);
    return animalTr;
}

void FloorView::ResetCard() {
    held = false;
    if (animalTr) animalTr->transform().SetLocalPosition(glm::vec3(0.0f));
    if (animAnimal) animAnimal->SetBool("Catch", false);
}

void FloorView::HideAll() {
    for (auto& [index, view] : spawnProductDic) view->HideAll();
    spawnProductDic.clear();
    for (FxEarnProxy* fx : fxEarnPool) fx->Recycle();
    // Replaces the idle list instead of adding to it, so a text that recycleAction has already
    // returned isn't listed twice.
    fxWaitUsePool = fxEarnPool;
}

void FloorView::Reset() {
    HideAll();
    if (animalTr) ObjectPool::Instance().Recycle(animalTr, true);
    animalTr = nullptr;
    animAnimal = nullptr;
    // Clearing the ID together with the model makes the next RefreshAnimal fetch a new one, even
    // for the same chicken.
    animalID = 0;
    held = false;
    incomeShown_ = false;
    if (lineUI) lineUI->SetActive(false);
    if (grade) grade->SetActive(false);
}

}  // namespace MergeGame
