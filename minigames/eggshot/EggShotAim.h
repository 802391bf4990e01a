#pragma once
#include <vector>

#include <glm/glm.hpp>

// Egg-shot arcs: the launch velocity of an arc, the aim from a drag, the egg flight path
// and the hop path of a knocked-off chicken. g is the y of the 3D gravity (negative).
class EggShotAim {
public:
    static constexpr float forceMul = 0.025f;
    static constexpr float limitHeight = 6;
    static constexpr float limitZ = 8;
    // Eggs per chicken in a volley; seconds of a knocked-off chicken's or a break piece's flight.
    static constexpr int perShotEgg = 6;
    static constexpr float breakFlyTime = 1.5f;

    // Velocity of an arc from start rising h above it and falling to end; never sideways.
    static glm::vec3 GetTargetForce(glm::vec3 start, glm::vec3 end, float h, float g);
    // The player's velocity for a drag d (screen pixels from the press) toward a target.
    static glm::vec3 GetForce(glm::vec2 drag, glm::vec3 firePoint, glm::vec3 target, float g);
    // Four points of a flight from s with velocity f down to height 0, and its time t.
    static std::vector<glm::vec3> GetForcePath(glm::vec3 s, glm::vec3 f, float g, float& t);
    // A hop away from an explosion: up one unit, down, a small bounce, down again.
    static std::vector<glm::vec3> GetBreakPath(glm::vec3 start, glm::vec3 explode, float forwardMul);
};
