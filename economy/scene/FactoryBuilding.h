#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"

// The outside of a factory fitted to its built floors: the roof (with the yard and sky behind
// it) stands on the highest built room's back wall, and the side walls and the floor's tiles
// end under the roof's back.
//
//   building.Find(*factoryObject);
//   building.Fit(highestFloor->transform().localPosition());
class FactoryBuilding {
public:
    // From the roof's front (the room's back wall) to the back wall of the building.
    static constexpr float kRoofFront = 1.1f, kRoofDepth = 4.1f;

    void Find(eng::GameObject& factory);
    // top: the local position of the highest built floor in the factory.
    void Fit(glm::vec3 top);
    float endZ() const { return endZ_; }

private:
    void FitWall(eng::GameObject* wall) const;

    eng::GameObject* roof_ = nullptr;
    eng::GameObject* left_ = nullptr;
    eng::GameObject* right_ = nullptr;
    eng::GameObject* base_ = nullptr;
    float wallFront_ = 0;  // where the side walls begin, from the template
    float endZ_ = 0;
    std::optional<glm::vec3> fitted_;
};
