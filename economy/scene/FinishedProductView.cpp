/*
 * Carries a finished product from its floor's conveyor onto the belt and along it. Init places and
 * sizes the object; a new product is first tweened sideways as a kinematic body, an existing one
 * is under gravity at once. The run flag and the body's kinematic state decide whether Update
 * drives it. Reset undoes all this before Recycle hands the object back to the pool.
 */
#include "economy/scene/FinishedProductView.h"

#include "economy/FactoryMgr.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/RandomEggFinger.h"
#include "engine/scene/Prefab.h"
#include "framework/pool/ObjectPool.h"
#include "live/randomegg/RandomEggMgr.h"

namespace {
// Gives 1 with the boost off, so it can multiply a speed or divide a duration without a test.
float BoostFactor() { return FactoryMgr::Instance().boostOpen ? static_cast<float>(FactoryMgr::boostMul) : 1.0f; }
}  // namespace

void FinishedProductView::Init(FactoryView* view, glm::vec3 pos, bool isBigProduct, bool isNew) {
    factoryView = view;
    eggModel = gameObject()->GetChild(0);
    m_rig = gameObject()->GetComponent<eng::Rigidbody>();
    m_collider = gameObject()->GetComponent<eng::Collider>();
    const std::string& name = gameObject()->name();
    transform().SetPosition(pos);
    transform().SetEulerAngles(name.find("Egg") != std::string::npos ? glm::vec3(0, 180, 0) : glm::vec3(0.0f));
    // The factors multiply: a big wool product gets 0.9 * 1.5 = 1.35. isRandomEgg is read here and
    // for the finger below, so it must be set before Init.
    float size = name.find("Wool") != std::string::npos ? 0.9f : 1.0f;
    if (isBigProduct) size *= 1.5f;
    if (isRandomEgg) size *= 2.0f;
    if (eggModel) eggModel->transform().SetLocalScale(glm::vec3(size));
    if (isRandomEgg && !RandomEggMgr::Instance().RandomEggGuideComplete() && !randomEggFinger) {
        randomEggFinger = RandomEggFinger::Attach(gameObject());
    }
    run = !isNew;
    if (m_rig) {
        m_rig->isKinematic = false;
        m_rig->MovePosition(pos);
        m_rig->velocity = glm::vec3(0.0f);
        m_rig->useGravity = !isNew;
    }
    if (m_collider) m_collider->SetEnabled(true);
    if (!isNew) return;
    // The step from the floor's conveyor onto the belt; kinematic while it is tweened.
    if (m_rig) m_rig->isKinematic = true;
    // The boost shortens the step: a moveTime of 1 at factor 2 takes 0.5 s.
    step_ = eng::Tween::Move(transform(), pos + glm::vec3(0.8f, -0.25f, 0.0f), moveTime / BoostFactor())
                .SetLink(this)
                .OnComplete([this] {
                    run = true;
                    if (m_rig) {
                        m_rig->isKinematic = false;
                        m_rig->useGravity = true;
                    }
                });
}

void FinishedProductView::Update() {
    if (!run || !m_rig || m_rig->isKinematic) return;
    // A random egg keeps its plain speed during a boost.
    float z = -speed * (isRandomEgg ? 1.0f : BoostFactor());
    // x and y are kept so that gravity still acts on the falling product.
    m_rig->velocity = {m_rig->velocity.x, m_rig->velocity.y, z};
}

void FinishedProductView::SetRandomEgg() {
    isRandomEgg = true;
    gameObject()->layer = eng::Prefab::LayerFromName("Ray");
    RandomEggMgr::Instance().randomEggFinish = this;
}

void FinishedProductView::ClickRandomEgg() {
    if (factoryView) factoryView->RecycleFinishedProduct(this);
    Recycle();
}

void FinishedProductView::Reset() {
    run = false;
    // Killed so that a step still under way cannot complete and set run on a pooled product.
    step_.Kill();
    if (m_rig) m_rig->isKinematic = true;
    if (m_collider) m_collider->SetEnabled(isRandomEgg);
    RandomEggFinger::Detach(randomEggFinger);
    if (isRandomEgg) {
        isRandomEgg = false;
        gameObject()->layer = 0;
        RandomEggMgr& eggs = RandomEggMgr::Instance();
        // An egg that leaves the belt untapped: the next one is due 20 s later.
        if (eggs.randomEggFinish == this) {
            // Cleared only while it still points here, so an egg registered later keeps its place.
            eggs.randomEggFinish = nullptr;
            eggs.ResetRandomEggTime(20);
        }
    }
    SetEnabled(false);
}

void FinishedProductView::Recycle() {
    Reset();
    ObjectPool::Instance().Recycle(gameObject(), true);
}
