/*
 * Scales the light's colour by the cosine to the light, clamped at 0, so faces turned away get the
 * ambient colour alone.
 */
#include "engine/render3d/DirectionalLight.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace eng {

Color DirectionalLight::Shade(const glm::vec3& normal, const glm::vec3& towardsLight) const {
    float d = std::max(0.0f, glm::dot(normal, towardsLight)) * intensity;
    return {ambient.r + color.r * d, ambient.g + color.g * d, ambient.b + color.b * d, 1.0f};
}

}  // namespace eng
