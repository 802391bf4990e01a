/*
 * Turns finished products that touch the machine's trigger into gold ones and shows its income.
 * OnEnable arms the trigger after 1 s, OnTriggerEnter filters what comes in and passes products to
 * the current FactoryView, and Update spaces out the coin effect through canShowFx and curFxTime.
 * Recycle shuts the trigger at once and returns the object to the pool, straight away or 1 s
 * later.
 */
#include "economy/scene/GoldMachineProxy.h"

#include "economy/FactoryInfo.h"
#include "economy/FactoryMgr.h"
#include "economy/scene/FactoryCtrl.h"
#include "economy/scene/FactoryView.h"
#include "economy/scene/FinishedProductView.h"
#include "economy/scene/FloorView.h"
#include "economy/scene/FxEarnProxy.h"
#include "engine/runtime/Runtime.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/RefMap.h"
#include "framework/timers/TimeDelayCtrl.h"

void GoldMachineProxy::Awake() { m_collider = gameObject()->GetComponent<eng::Collider>(); }

void GoldMachineProxy::OnEnable() {
    // Reset here and not in Awake, since a pooled object can be enabled many times.
    canShowFx = true;
    curFxTime = 0;
    if (!m_collider) return;
    m_collider->SetEnabled(false);
    // The delay may outlive the machine, so the callback holds a Ref and checks it before touching
    // the collider.
    eng::Ref<GoldMachineProxy> self(this);
    TimeDelayCtrl::Instance().AddDelay(1.0f, [self] {
        if (self && self->m_collider) self->m_collider->SetEnabled(true);
    });
}

void GoldMachineProxy::Show(FloorView* floorView) {
    if (!floorView) return;
    const RefMap* map = floorView->floorInfo->factoryInfo->refMap;
    // refMap may be null; the machine then stands at depth 1.25, as for animals other than the
    // cow.
    bool cow = map && map->AnimalType == AnimalType::Cow;
    transform().SetPosition(floorView->transform().position() + glm::vec3(-0.3f, 0.25f, cow ? 1.5f : 1.25f));
}

void GoldMachineProxy::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject* object = other.gameObject();
    const std::string& name = object->name();
    // Objects with Gold or Random in their name pass unchanged, so a product named as gold is not
    // converted twice.
    if (name.find("Gold") != std::string::npos || name.find("Random") != std::string::npos) return;
    auto* product = object->GetComponent<FinishedProductView>();
    // ProductView::Create turns FinishedProductView off, so a product still riding the conveyor is
    // left alone.
    if (!product || !product->enabled()) return;
    // Read before the product is handed over, so the effect plays where it came in, whatever
    // happens to it there.
    glm::vec3 at = object->transform().position();
    if (FactoryView* view = FactoryCtrl::Instance().GetCurView()) view->SpawnGoldProduct(product);
    // The limit holds for the effect alone: two products 0.05 s apart are both handed over, but
    // with maxFxTime at 0.1 the second gets no effect.
    if (!canShowFx) return;
    canShowFx = false;
    curFxTime = 0;
    ObjectPool::Instance().PlayFx("fx_goldenCoinMake", 1.0f, at, glm::vec3(1.0f));
}

void GoldMachineProxy::Update() {
    if (canShowFx) return;
    curFxTime += eng::Runtime::Current().clock().deltaTime();
    if (curFxTime >= maxFxTime) canShowFx = true;
}

void GoldMachineProxy::ShowIncome(double income) {
    eng::GameObject* label = eng::GameObject::Create("coinCount", gameObject());
    label->transform().SetPosition(transform().position() + glm::vec3(0.5f, 1.25f, 0));
    auto* fx = label->AddComponent<FxEarnProxy>();
    // Each income label lives for its 2 s, then goes.
    fx->Init([](FxEarnProxy* done) { eng::GameObject::Destroy(done->gameObject()); }, 1);
    fx->Use(income, false);
}

void GoldMachineProxy::Recycle(bool anim) {
    if (m_collider) m_collider->SetEnabled(false);
    if (!anim) {
        ObjectPool::Instance().Recycle(gameObject(), true);
        return;
    }
    // Weak, since the object may be destroyed during the 1 s wait; the callback then does nothing.
    std::weak_ptr<eng::GameObject> weak = gameObject()->shared_from_this();
    TimeDelayCtrl::Instance().AddDelay(1.0f, [weak] {
        if (auto object = weak.lock()) ObjectPool::Instance().Recycle(object.get(), true);
    });
}
