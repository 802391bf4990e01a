#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace eng {

// A body the physics step moves: unless kinematic, velocity moves it each step, gravity
// (when used) pulls it, and solid colliders it sinks into push it back out and stop it
// along that axis. A kinematic body is moved only by whoever owns it.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    glm::vec3 velocity{0.0f};

    glm::vec3 position() const;
    void MovePosition(const glm::vec3& world);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics;
    int slot_ = -1;
    int mover_ = -1;  // the physics step's index of this body while it moves it
};

}  // namespace eng
