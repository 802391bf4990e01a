#pragma once
#include <string>

#include "engine/scene/Transform.h"

namespace eng {
class GameObject;
}

namespace ParkourGame {

// Shows an effect of the runner's pool category under an object for some seconds.
void PlayParkourFx(const std::string& name, eng::GameObject* parent, const eng::Vec3& localPos, float seconds);

}  // namespace ParkourGame
