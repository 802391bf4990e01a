/*
 * Sets a pooled item moving, keeps it sliding while its body is not kinematic, and on Recycle
 * clears the pointers to it, stops the body and starts the wait for the next item.
 */
#include "economy/scene/RandomItemProxy.h"

#include "economy/scene/FactoryView.h"
#include "framework/camera/CameraCtrl.h"
#include "framework/pool/ObjectPool.h"
#include "live/randomitem/RandomItemMgr.h"

void RandomItemProxy::Init(FactoryView* view, glm::vec3 position) {
    gameObject()->tag = "RandomItem";
    factoryView = view;
    m_rig = gameObject()->GetComponent<eng::Rigidbody>();
    m_collider = gameObject()->GetComponent<eng::Collider>();
    transform().SetPosition(position);
    if (m_rig) {
        m_rig->isKinematic = false;
        // The body is moved along with the transform and its velocity cleared, so no speed from an
        // earlier use carries over.
        m_rig->MovePosition(position);
        m_rig->velocity = glm::vec3(0.0f);
    }
    if (m_collider) m_collider->SetEnabled(true);
}

void RandomItemProxy::Update() {
    if (!m_rig || m_rig->isKinematic) return;
    // Only z is forced, to -speed; x and y stay with the physics, so the item can still fall.
    m_rig->velocity = {m_rig->velocity.x, m_rig->velocity.y, -speed};
}

glm::vec3 RandomItemProxy::ScreenPoint() const {
    if (!CameraCtrl::HasInstance()) return glm::vec3(0.0f);
    return CameraCtrl::Instance().WorldToSystemCanvas(transform().position());
}

void RandomItemProxy::Recycle() {
    // Each pointer is cleared only while it names this item, so another item's registration
    // survives.
    if (factoryView && factoryView->randomItem == this) factoryView->randomItem = nullptr;
    RandomItemMgr& mgr = RandomItemMgr::Instance();
    if (mgr.randomItem == this) mgr.randomItem = nullptr;
    if (m_rig) {
        m_rig->velocity = glm::vec3(0.0f);
        // Kinematic also makes Update skip the body until the next Init.
        m_rig->isKinematic = true;
    }
    ObjectPool::Instance().Recycle(gameObject(), true);
    mgr.ResetRandomItemTime(20);
}
