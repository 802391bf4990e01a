#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace eng {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;  // length 1
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A perspective camera looking along its object's forward axis, x to the right, y up.
// Screen points are pixels of its output (the target texture, else the screen) with the
// origin at the bottom left; z of a screen point is the depth along the forward axis.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 50.0f;
    uint32_t cullingMask = ~0u;  // one bit per layer
    Color backgroundColor = Color::Clear();  // filled before drawing when its alpha is above 0
    float depth = 0;                         // cameras draw in increasing depth
    std::shared_ptr<Texture> targetTexture;  // draws there instead of the screen

    // The first enabled camera on an active object tagged "MainCamera", else the first
    // enabled camera drawing to the screen; nullptr when none.
    static Camera* Main();

    glm::vec2 pixelSize() const;
    float aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    // World to camera space (rigid: the object's scale is ignored).
    glm::mat4 WorldToCamera() const;
    glm::mat4 CameraToWorld() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at the screen point's z depth.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // A camera-space point to output pixels (origin top-left, y down); z must be above 0.
    glm::vec2 CameraToPixels(const glm::vec3& cameraSpace) const;
};

}  // namespace eng
