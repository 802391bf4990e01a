/*
 * Draws one floor from its GoldEggFloorInfo. OnUpdate watches the model's timer and starts the
 * laying animation early enough for the egg to reach the conveyor as the model produces it;
 * ProductProgress then moves a separate view per slot along the conveyor. canSpawn links the two:
 * it is cleared when laying starts and set again by a progress of 0, the value a newly used slot
 * reports. HideAll stops the tweens and returns the objects to the pool.
 */
#include "minigames/goldegg/GoldEggFloorView.h"

#include <algorithm>
#include <cstdio>

#include "economy/scene/SceneLabel.h"
#include "economy/scene/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/ToolMgr.h"
#include "mainui/NewChickenWindow.h"
#include "minigames/goldegg/GoldEggFactoryCtrl.h"
#include "minigames/goldegg/GoldEggFloorInfo.h"

namespace GoldEggFactory {

namespace {
constexpr float kPopTime = 0.25f;

void PopIn(eng::GameObject* object, std::function<void()> done = {}) {
    // Scale goes to zero before activation, so the object is not seen at full size before the
    // tween starts.
    object->transform().SetLocalScale(eng::Vec3(0.0f));
    object->SetActive(true);
    auto tween = eng::Tween::Scale(object->transform(), 1.0f, kPopTime).SetEase(eng::Ease::OutBack);
    if (done) tween.OnComplete(std::move(done));
}
}  // namespace

GoldEggFloorView::GoldEggFloorView(eng::GameObject* item) : ItemGO(item) {
    startPoint = item->Find("StartPoint");
    targetPoint = item->Find("TargetPoint");
    platformTr = item->Find("Platform");
    animalTr = item->Find("ChickenGold");
    if (animalTr && animalTr->childCount() > 0 && animalTr->GetChild(0)->childCount() > 0) {
        animAnimal = animalTr->GetChild(0)->GetChild(0)->GetComponent<eng::Animator>();
    }
    goldenEggUI = item->Find("goldenEggUI");
    if (animalTr && startPoint) {
        eng::Vec3 chicken = animalTr->transform().localPosition();
        eng::Vec3 start = startPoint->transform().localPosition();
        // Local path of a laid egg: from half a unit above the chicken, level to the halfway
        // point, then on to StartPoint. It stays empty if either end is missing, and Produce then
        // only plays the trigger.
        spawnPath = {{chicken.x, chicken.y + 0.5f, chicken.z},
                     {(chicken.x + start.x) / 2, chicken.y + 0.5f, (chicken.z + start.z) / 2},
                     start};
    }
    BuildProgressBar();
}

// The laying bar: a small cream frame over the chicken with a golden fill.
void GoldEggFloorView::BuildProgressBar() {
    if (!goldenEggUI) return;
    auto* label = goldenEggUI->AddComponent<SceneLabel>();
    label->camera = GoldEggFactoryCtrl::Instance().Camera();
    eng::GameObject* canvas = label->Build("Canvas", {150, 34});
    eng::Image* bg = SceneWidgets::Panel(canvas, "bg", {0, 0}, {150, 34}, "#FFFFFF");
    ToolMgr::SetSprite(bg, "progress_bg", "UI");
    bg->type = eng::Image::Type::Sliced;
    imgFill = SceneWidgets::Panel(bg->gameObject(), "fill", {0, 0}, {138, 22}, "#FFD23F");
    ToolMgr::SetSprite(imgFill, "progress_fill", "UI");
    imgFill->type = eng::Image::Type::Filled;
    eng::Image* egg = SceneWidgets::Panel(canvas, "egg", {-82, 0}, {40, 48}, "#FFFFFF");
    ToolMgr::SetSprite(egg, "product_egg", "UI");
    egg->color = eng::Color::Rgba8(255, 210, 63);
}

void GoldEggFloorView::SetDate(GoldEggFloorInfo* info, bool init) {
    floorInfo = info;
    Refresh(init);
}

void GoldEggFloorView::Refresh(bool init) {
    bool active = floorInfo && floorInfo->Lv() > 0;
    // Only a change from locked to unlocked outside init plays the pop; init and hiding apply at
    // once. The bar and the new-chicken window wait for the pop to finish.
    if (active != shownActive_ || init) {
        shownActive_ = active;
        if (init || !active) {
            if (animalTr) animalTr->SetActive(active);
            if (goldenEggUI) goldenEggUI->SetActive(active);
        } else if (animalTr) {
            int id = floorInfo->floorID;
            PopIn(animalTr, [this, id] {
                if (goldenEggUI) goldenEggUI->SetActive(true);
                char model[32];
                // Padded to two digits: floor 3 gives ChickenGold_03.
                std::snprintf(model, sizeof model, "ChickenGold_%02d", id);
                NewChickenWindow::ShowWindow(AnimalType::Chicken, model, {});
            });
        }
    }
    RefreshPlatform(init);
    RefreshPercent();
}

void GoldEggFloorView::RefreshPlatform(bool init) {
    if (!platformTr) return;
    // The controller's lastFloor gets a platform even at level 0, while its chicken stays hidden.
    bool show = (floorInfo && floorInfo->Lv() > 0) || (floorInfo && GoldEggFactoryCtrl::Instance().lastFloor == floorInfo);
    if (show == shownPlatform_ && !init) return;
    shownPlatform_ = show;
    if (init || !show) {
        platformTr->SetActive(show);
        return;
    }
    PopIn(platformTr);
}

void GoldEggFloorView::RefreshPercent() {
    if (!imgFill || !floorInfo) return;
    // The bar is full when laying starts, not when the egg lands: with 3 and 1.2 seconds the span
    // is 1.8, so a curTime of 0.9 shows half.
    float span = floorInfo->spawnTime - eggMoveTime;
    imgFill->SetFillAmount(span > 0 ? std::clamp(floorInfo->curTime / span, 0.0f, 1.0f) : 1.0f);
}

void GoldEggFloorView::RefreshAnim() {
    if (animAnimal) animAnimal->PlayLoopAt("chicken_idle", GoldEggFactoryCtrl::Instance().RandomUnit());
}

void GoldEggFloorView::OnUpdate() {
    if (!floorInfo) return;
    // With the default times this holds from curTime 1.8 on; canSpawn keeps the following frames
    // from laying again.
    if (floorInfo->Lv() > 0 && canSpawn && eggMoveTime >= floorInfo->spawnTime - floorInfo->curTime) {
        canSpawn = false;
        Produce();
    }
    RefreshPercent();
}

void GoldEggFloorView::Produce() {
    if (animAnimal) animAnimal->SetTrigger("Birth");
    if (spawnPath.empty()) return;
    eng::GameObject* egg = ObjectPool::Instance().Get("Product", "Egg_22", ItemGO);
    if (!egg) return;
    layingEgg_ = egg->shared_from_this();
    eng::Transform& t = egg->transform();
    t.SetLocalPosition(spawnPath.front());
    t.SetLocalScale(eng::Vec3(0.0f));
    // The move lasts as long as the model's timer has left, so both end together; the minimum of
    // 0.05 avoids a zero or negative duration on a late frame.
    float left = std::max(0.05f, floorInfo->spawnTime - floorInfo->curTime);
    std::vector<eng::Vec3> world;
    // The egg already stands on the first point, so only the later ones are converted to world
    // space for the tween.
    for (size_t i = 1; i < spawnPath.size(); ++i) world.push_back(ItemGO->transform().TransformPoint(spawnPath[i]));
    layScale_ = eng::Tween::Scale(t, 2.0f, left / 2);
    layMove_ = eng::Tween::Path(t, world, left, eng::PathType::Linear, 10).SetEase(eng::Ease::Linear).OnComplete([this] {
        if (auto laid = layingEgg_.lock()) {
            // The pool hands the same object out again, so its scale is put back first.
            laid->transform().SetLocalScale(eng::Vec3(1.0f));
            ObjectPool::Instance().Recycle(laid.get());
        }
        layingEgg_.reset();
    });
}

void GoldEggFloorView::ProductProgress(int index, float progress) {
    if (progress == 0) canSpawn = true;
    auto& view = spawnProductDic[index];
    if (!view) {
        view = std::make_unique<GoldEggProductView>(index, this);
        view->productInfo = floorInfo ? floorInfo->GetProductInfo(index) : nullptr;
    }
    view->SetProgress(progress);
}

eng::Vec3 GoldEggFloorView::GetPathPos(float progress) const {
    if (!startPoint || !targetPoint) return ItemGO->transform().position();
    float p = std::clamp(progress, 0.0f, 1.0f);
    eng::Vec3 a = startPoint->transform().position();
    eng::Vec3 b = targetPoint->transform().position();
    return a + (b - a) * p;
}

void GoldEggFloorView::HideAll() {
    canSpawn = true;
    // Kill the tweens before recycling, or they would go on moving an egg that the pool may have
    // given out again.
    layScale_.Kill();
    layMove_.Kill();
    if (auto laid = layingEgg_.lock()) {
        laid->transform().SetLocalScale(eng::Vec3(1.0f));
        ObjectPool::Instance().Recycle(laid.get());
    }
    layingEgg_.reset();
    for (auto& [index, view] : spawnProductDic) view->HideAll();
}

}  // namespace GoldEggFactory
