#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace eng {

// How a burst looks: count quads leave the centre along direction, spread up to
// spread (0: straight, 1: any way), at a speed in [speedMin, speedMax] units per second,
// fall at gravity, shrink and fade over lifetime seconds.
struct ParticlePreset {
    std::string name;
    int count = 12;
    std::vector<Color> colors;  // picked at random; none: white
    float speedMin = 1.0f, speedMax = 2.0f;
    float lifetime = 0.8f;
    float size = 0.12f;
    float endSize = 0.0f;  // size at the end of the lifetime, relative to size
    float gravity = 0.0f;
    glm::vec3 direction{0, 1, 0};
    float spread = 1.0f;
};

}  // namespace eng
