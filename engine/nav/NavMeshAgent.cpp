/*
 * Moves an agent in a straight line over x and z, keeping its height, and turns it about y towards
 * its heading at a limited rate. Update feeds Step the frame time; SetDestination gives it a
 * target and Warp drops it.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {
// Signed difference b - a of two angles in degrees, in (-180, 180].
float DeltaAngle(float a, float b) {
    // From 170 to -170 the raw difference is -340, which wraps to 20, the short way round.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
}  // namespace

void NavMeshAgent::SetDestination(const Vec3& target) {
    destination_ = target;
    hasDestination_ = true;
}

void NavMeshAgent::Warp(const Vec3& position) {
    transform().SetPosition(position);
    destination_ = position;
    hasDestination_ = false;
}

void NavMeshAgent::Update() { Step(Runtime::Current().clock().deltaTime()); }

void NavMeshAgent::Step(float seconds) {
    if (isStopped || !hasDestination_ || seconds <= 0) return;
    Transform& tr = transform();
    Vec3 pos = tr.position();
    Vec3 to{destination_.x - pos.x, 0.0f, destination_.z - pos.z};
    float distance = std::sqrt(to.x * to.x + to.z * to.z);
    float stepLength = speed * seconds;
    // Lands exactly on the target when this step would reach or pass it, and keeps a near-zero
    // distance out of the division below.
    if (distance <= stepLength || distance < 1e-6f) {
        tr.SetPosition({destination_.x, pos.y, destination_.z});
    } else {
        tr.SetPosition(pos + to * (stepLength / distance));
    }
    // A near-zero offset has no heading, and a negative angularSpeed would put the bounds of clamp
    // in the wrong order.
    if (angularSpeed <= 0 || distance < 1e-6f) return;
    Vec3 forward = tr.forward();
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    float wanted = glm::degrees(std::atan2(to.x, to.z));
    float turn = std::clamp(DeltaAngle(yaw, wanted), -angularSpeed * seconds, angularSpeed * seconds);
    tr.SetEulerAngles({0.0f, yaw + turn, 0.0f});
}

}  // namespace eng
