#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

// A walker on the ground plane: each frame it moves straight toward its destination at its
// speed, without overshooting, and turns its yaw toward the way it walks at up to its angular
// speed (degrees a second; 0 leaves the rotation to others). Stopping keeps the destination.
// Whether it has arrived is the caller's test.
class NavMeshAgent : public Component {
public:
    void SetDestination(const Vec3& target);
    const Vec3& destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // Moves at once and drops the walk; the destination becomes the new position.
    void Warp(const Vec3& position);

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float radius = 0.5f;
    bool isStopped = false;

    // One step of the given length of time; Update calls it with the frame time.
    void Step(float seconds);

protected:
    void Update() override;

private:
    Vec3 destination_{0.0f};
    bool hasDestination_ = false;
};

}  // namespace eng
