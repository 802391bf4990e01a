#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

const std::string& Collider::tag() const { return gameObject()->tag; }

Rigidbody* Collider::attachedRigidbody() const {
    uint64_t version = gameObject()->scene()->structureVersion();
    if (version == bodyVersion_) return body_;
    body_ = nullptr;
    for (GameObject* o = gameObject(); o && !body_; o = o->parent()) body_ = o->GetComponent<Rigidbody>();
    bodyVersion_ = version;
    return body_;
}

void Collider::OnEnable() { PhysicsRegistry::Of(Runtime::Current()).Add(this, slot_); }

void Collider::OnDisable() { PhysicsRegistry::Of(Runtime::Current()).Remove(this, slot_); }

bool Collider::CachedBounds(const ShapeKey& key, Bounds& out) const {
    uint64_t stamp = transform().worldStamp();
    if (stamp != boundsStamp_ || key != boundsKey_) return false;
    out = bounds_;
    return true;
}

void Collider::KeepBounds(const ShapeKey& key, const Bounds& bounds) const {
    bounds_ = bounds;
    boundsKey_ = key;
    boundsStamp_ = transform().worldStamp();
}

}  // namespace eng
