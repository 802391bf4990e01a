/*
 * Caches which Rigidbody a collider belongs to and keeps the collider in the registry while it is
 * enabled. attachedRigidbody returns the cached body while BodyCurrent holds and otherwise walks
 * up the parents; enabling and disabling both reset the version, so the next call looks again.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

const std::string& Collider::tag() const { return gameObject()->tag; }

bool Collider::BodyCurrent() const {
    if (!registry_) return bodyVersion_ == gameObject()->scene()->structureVersion();
    if (bodyVersion_ != registry_->bodiesVersion() || (body_ && body_->destroyed())) return false;
    // A body on this very object holds however the object moves. One found on an ancestor, or a
    // cached null, holds only while the world stamp is unchanged.
    return (body_ && body_->gameObject() == gameObject()) || bodyStamp_ == transform().worldStamp();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (BodyCurrent()) return body_;
    body_ = nullptr;
    for (GameObject* o = gameObject(); o && !body_; o = o->parent()) body_ = o->GetComponent<Rigidbody>();
    bodyVersion_ = registry_ ? registry_->bodiesVersion() : gameObject()->scene()->structureVersion();
    bodyStamp_ = transform().worldStamp();
    return body_;
}

void Collider::OnEnable() {
    registry_ = &PhysicsRegistry::Of(Runtime::Current());
    registry_->Add(this, slot_);
    bodyVersion_ = ~uint64_t{0};
}

void Collider::OnDisable() {
    PhysicsRegistry::Of(Runtime::Current()).Remove(this, slot_);
    registry_ = nullptr;
    bodyVersion_ = ~uint64_t{0};
}

}  // namespace eng
