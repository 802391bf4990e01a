#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

glm::vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::MovePosition(const glm::vec3& world) { transform().SetPosition(world); }

// Colliders keep the body they found until a body comes or goes.
void Rigidbody::Awake() { PhysicsRegistry::Of(Runtime::Current()).BodiesChanged(); }

void Rigidbody::OnDestroy() { PhysicsRegistry::Of(Runtime::Current()).BodiesChanged(); }

void Rigidbody::OnEnable() { PhysicsRegistry::Of(Runtime::Current()).Add(this, slot_); }

void Rigidbody::OnDisable() { PhysicsRegistry::Of(Runtime::Current()).Remove(this, slot_); }

}  // namespace eng
