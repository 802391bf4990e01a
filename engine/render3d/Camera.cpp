/*
 * Picks the main camera and converts points between world, camera and screen space. Both
 * directions of the projection use the same focal length and output size, so ScreenToWorldPoint
 * undoes WorldToScreenPoint for points off the camera's own plane. ToPixels works with y down;
 * WorldToScreenPoint flips it to the bottom-left origin.
 */
#include "engine/render3d/Camera.h"

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"

namespace eng {

namespace {

// The distance at which half the view's height is 1: 60 degrees gives 1 / tan(30 degrees) = 1.732.
float FocalLength(float fovDegrees) { return 1.0f / std::tan(glm::radians(fovDegrees) * 0.5f); }

float Aspect(glm::vec2 size) { return size.y > 0 ? size.x / size.y : 1.0f; }

}  // namespace

Camera* Camera::Main() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) return nullptr;
    std::vector<Camera*> cameras;
    for (auto& root : runtime->scene().roots()) root->GetComponentsInChildren<Camera>(cameras);
    Camera* screen = nullptr;
    for (Camera* c : cameras) {
        if (!c->enabled()) continue;
        // A tagged camera wins at once, even one with a target texture; only the untagged fallback
        // has to draw to the screen.
        if (c->gameObject()->tag == "MainCamera") return c;
        if (!screen && !c->targetTexture) screen = c;
    }
    return screen;
}

glm::vec2 Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    Runtime* runtime = Runtime::TryCurrent();
    if (Renderer* r = runtime ? runtime->Get<Renderer>() : nullptr) return glm::vec2(r->OutputSize());
    return {750, 1334};
}

float Camera::aspect() const { return Aspect(pixelSize()); }

glm::mat4 Camera::CameraToWorld() const {
    return glm::translate(glm::mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
}

glm::mat4 Camera::WorldToCamera() const {
    // The inverse of CameraToWorld: the translation is undone first, so it stands on the right,
    // and the conjugate of a unit quaternion undoes the rotation.
    return glm::mat4_cast(glm::conjugate(transform().rotation())) * glm::translate(glm::mat4(1.0f), -transform().position());
}

namespace {

glm::vec2 ToPixels(const glm::vec3& p, glm::vec2 size, float fieldOfView) {
    float f = FocalLength(fieldOfView);
    // At 750 x 1334 a point on the axis lands on (375, 667); at 60 degrees y / z = 0.577 gives ny
    // = 1, the top edge, where y is 0.
    float nx = p.x / p.z * f / Aspect(size), ny = p.y / p.z * f;
    return {(nx * 0.5f + 0.5f) * size.x, (0.5f - ny * 0.5f) * size.y};
}

}  // namespace

glm::vec2 Camera::CameraToPixels(const glm::vec3& p) const { return ToPixels(p, pixelSize(), fieldOfView); }

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 p(WorldToCamera() * glm::vec4(world, 1.0f));
    // Keeps the division by z finite. Points further behind the camera keep their negative z, by
    // which a caller can tell them apart.
    if (std::abs(p.z) < 1e-6f) p.z = 1e-6f;
    const glm::vec2 size = pixelSize();
    glm::vec2 px = ToPixels(p, size, fieldOfView);
    return {px.x, size.y - px.y, p.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    glm::vec2 size = pixelSize();
    float f = FocalLength(fieldOfView);
    float nx = size.x > 0 ? screen.x / size.x * 2 - 1 : 0, ny = size.y > 0 ? screen.y / size.y * 2 - 1 : 0;
    glm::vec3 local(nx * screen.z * aspect() / f, ny * screen.z / f, screen.z);
    return glm::vec3(CameraToWorld() * glm::vec4(local, 1.0f));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    glm::vec3 nearPoint = ScreenToWorldPoint({screen, nearClipPlane});
    // A second depth on the same screen point gives the direction; off the axis the two points lie
    // more than 1 apart, hence the normalising.
    glm::vec3 farPoint = ScreenToWorldPoint({screen, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace eng
