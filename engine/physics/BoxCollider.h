#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of size around center, in its object's local space.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    std::optional<float> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
};

}  // namespace eng
