/*
 * Builds one egg from two pooled objects: an outer tap object that moves and collides, and an
 * inner model that is swapped when the variant changes. A single tween handle serves both the drop
 * and the flight, so Use, Collect and RecycleEgg kill it before they move or hide the egg. Without
 * a tap object those three do nothing.
 */
#include "farm/games/FarmEggView.h"

#include <string>

#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"

FarmEggView::FarmEggView(eng::GameObject* gameRoot) : parentTr(gameRoot) {
    tr = ObjectPool::Instance().Get("Farm", "MiniGameEgg", gameRoot, false);
    if (!tr) return;
    m_collider = tr->GetOrAddComponent<eng::CapsuleCollider>();
    shadowTr = tr->Find("shadowEgg");
    SetCollider(false);
}

namespace {
// The product model's own colliders stay off while it is an egg of the game, so the ray
// finds the tap object.
void ModelColliders(eng::GameObject* model, bool on) {
    std::vector<eng::Collider*> colliders;
    model->GetComponentsInChildren<eng::Collider>(colliders, true);
    for (eng::Collider* c : colliders) c->SetEnabled(on);
}
}  // namespace

void FarmEggView::SetCollider(bool on) {
    if (m_collider) m_collider->SetEnabled(on);
}

bool FarmEggView::CanTap() const { return m_collider && m_collider->enabled() && tr && tr->activeInHierarchy(); }

void FarmEggView::Use(int id, const eng::Vec3& pos, float posY, bool animal) {
    if (!tr) return;
    if (shadowTr) shadowTr->SetActive(true);
    // A reused view keeps its model while the variant stays the same, so the pool is asked only on
    // a change.
    if (id != curID) {
        ReturnModel();
        curID = id;
        eggTr = ObjectPool::Instance().Get("Product", "Egg_" + std::to_string(id), tr, false);
        if (eggTr) {
            eggTr->transform().SetLocalPosition(eng::Vec3(0.0f));
            ModelColliders(eggTr, false);
        }
    }
    SetCollider(false);
    tween.Kill();
    tr->SetParent(parentTr, true);
    tr->transform().SetPosition(pos);
    tr->transform().SetLocalScale(eng::Vec3(lyingScale));
    tr->SetActive(true);
    if (!animal) {
        SetCollider(true);
        return;
    }
    // The target keeps x and z, so a laid egg falls straight down.
    tween = eng::Tween::Move(tr->transform(), {pos.x, posY, pos.z}, dropTime).OnComplete([this] { SetCollider(true); });
}

void FarmEggView::Collect(const std::vector<eng::Vec3>& path, std::function<void()> action) {
    if (!tr) return;
    if (shadowTr) shadowTr->SetActive(false);
    tween.Kill();
    tween = eng::Tween::Path(tr->transform(), path, flyTime, eng::PathType::CatmullRom)
                .SetEase(eng::Ease::Linear)
                .OnComplete(std::move(action));
}

void FarmEggView::RecycleEgg() {
    if (!tr) return;
    tween.Kill();
    SetCollider(false);
    tr->SetParent(parentTr, false);
    tr->transform().SetLocalScale(eng::Vec3(1.0f));
    tr->SetActive(false);
}

void FarmEggView::Recycle() {
    // With curID back at 0, the next Use fetches a model again; left at the old id, it would show
    // an egg without one.
    curID = 0;
    ReturnModel();
    RecycleEgg();
}

void FarmEggView::ReturnModel() {
    if (!eggTr) return;
    // Use switched these colliders off, so they are switched on again before the model returns to
    // the pool.
    ModelColliders(eggTr, true);
    ObjectPool::Instance().Recycle(eggTr);
    eggTr = nullptr;
}
