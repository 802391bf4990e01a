#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}

// A dotted aiming arc drawn in the line's own plane (local x along the shot, y up).
class TrajectoryProxy : public eng::Component {
public:
    // Makes the dots once, copies of the pooled dot template under the line.
    void Init();
    void UpdateTrajectory(glm::vec3 start, glm::vec3 force, float gravity2D, float gravity3D);
    void ClearDots();
    void ReduceDot();

    int maxDot = 8;
    std::vector<eng::GameObject*> trajectoryPoints;
};
