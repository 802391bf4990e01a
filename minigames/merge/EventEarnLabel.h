#pragma once
#include <glm/glm.hpp>

namespace eng {
class Camera;
class GameObject;
}  // namespace eng
class FxEarnProxy;

namespace EventEarnLabel {
// A floating "+amount" over a point of an event scene, following that scene's camera.
FxEarnProxy* Make(eng::GameObject* parent, glm::vec3 worldPos, eng::Camera* camera, float scale);
}
