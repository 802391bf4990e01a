#pragma once
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"

namespace eng {

// Light from far away along its object's forward axis. Flat shades each triangle by its
// face normal; Lambert shades each vertex by its own normal.
class DirectionalLight : public Component {
public:
    enum class Shading { Flat, Lambert };

    // A face turned to the light gets a little over its colour, one turned away about two
    // thirds of it, so near-white surfaces keep their shading instead of clipping.
    Color color = Color::White();
    float intensity = 0.6f;
    Color ambient = {0.62f, 0.62f, 0.66f, 1.0f};
    Shading shading = Shading::Lambert;

    // The factor a surface colour is multiplied by, for a world normal of length 1.
    Color Shade(const glm::vec3& normal, const glm::vec3& towardsLight) const;
};

}  // namespace eng
