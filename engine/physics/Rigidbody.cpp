#include "engine/physics/Rigidbody.h"

#include "engine/scene/GameObject.h"

namespace eng {

glm::vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::MovePosition(const glm::vec3& world) { transform().SetPosition(world); }

}  // namespace eng
