/*
 * Shows one egg in two phases. SetProgress fetches a pooled model and places it along the line; at
 * the finish SetFinish takes an egg object over, slides it sideways and hands it to physics, after
 * which Roll drives it. HideAll ends either phase and returns the object to the pool.
 */
#include "minigames/merge/MergeProductView.h"

#include "economy/scene/FactoryCtrl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/pool/ObjectPool.h"
#include "minigames/merge/MergeFloorView.h"
#include "minigames/merge/MergeGameMgr.h"

namespace MergeGame {

namespace {
// Applied to both the slide and the roll, so a boosted egg slides in less time and rolls faster by
// the same factor.
float BoostFactor() { return MergeGameMgr::Instance().boostOpen ? MergeGameMgr::boostMul : 1.0f; }
}  // namespace

void ProductView::SetProgress(int id, float progress) {
    // Another id needs another model, so the old egg goes back to the pool first.
    if (go && id != productID) HideAll();
    productID = id;
    if (!go && floorView) {
        std::string name = FactoryCtrl::GetProductGOStr(AnimalType::Chicken, id);
        go = ObjectPool::Instance().Get("Product", name, floorView->gameObject());
        if (!go) return;
        go->transform().SetLocalEulerAngles(glm::vec3(0, name.find("Egg") != std::string::npos ? 180.0f : 0.0f, 0));
        if (eng::GameObject* model = go->childCount() > 0 ? go->GetChild(0) : nullptr) {
            model->transform().SetLocalScale(glm::vec3(0.0f));
            tweener = eng::Tween::Scale(model->transform(), 1.0f, 0.5f);
        }
    }
    if (go) go->transform().SetPosition(floorView->GetPathPos(progress));
}

// Gives up the egg without recycling it: the caller now holds the object, and the growth tween is
// stopped so that it no longer drives it.
eng::GameObject* ProductView::Detach() {
    eng::GameObject* egg = go;
    go = nullptr;
    productID = 0;
    tweener.Kill();
    return egg;
}

void ProductView::SetFinish(eng::GameObject* egg) {
    go = egg;
    m_rig = egg->GetComponent<eng::Rigidbody>();
    // Eggs roll as spheres; the template's box rests until the egg goes back to the pool.
    box = egg->GetComponent<eng::BoxCollider>();
    if (box) box->SetEnabled(false);
    auto* sphere = egg->AddComponent<eng::SphereCollider>();
    sphere->radius = 0.14f;
    sphere->center = {0, 0.14f, 0};
    m_collider = sphere;
    run = false;
    if (m_rig) {
        // Kinematic during the slide, so that gravity and old velocity don't disturb the tween;
        // its completion turns physics on.
        m_rig->isKinematic = true;
        m_rig->useGravity = false;
        m_rig->velocity = glm::vec3(0.0f);
    }
    glm::vec3 to = egg->transform().position() + glm::vec3(0.8f, -0.25f, 0.0f);
    tweener = eng::Tween::Move(egg->transform(), to, moveTime / BoostFactor()).SetEase(eng::Ease::Linear).OnComplete([this] {
        run = true;
        if (!m_rig) return;
        m_rig->isKinematic = false;
        m_rig->useGravity = true;
    });
}

void ProductView::Roll() {
    if (!run || !m_rig || m_rig->isKinematic) return;
    // Only z is overwritten; x and y stay with the physics, so the egg can still fall.
    m_rig->velocity = {m_rig->velocity.x, m_rig->velocity.y, -speed * BoostFactor()};
}

void ProductView::HideAll() {
    // Stopped first, since a slide completing later would set run and touch the body of an egg
    // already given back.
    tweener.Kill();
    run = false;
    if (m_rig) {
        m_rig->isKinematic = true;
        m_rig->velocity = glm::vec3(0.0f);
    }
    // The sphere was added by SetFinish and must not stay on a pooled object, or each reuse would
    // add another.
    if (go && m_collider) go->DestroyComponent(m_collider);
    if (box) box->SetEnabled(true);
    box = nullptr;
    if (go) ObjectPool::Instance().Recycle(go, true);
    go = nullptr;
    m_rig = nullptr;
    m_collider = nullptr;
    productID = 0;
}

}  // namespace MergeGame
