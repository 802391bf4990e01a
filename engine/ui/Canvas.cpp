/*
 * Converts points between screen pixels, canvas units and world space, with canvas units as the
 * middle step between the other two. Sizes and positions start from the current ScreenSize on each
 * call, so they follow a resized screen. The root-canvas answer is the one result cached here,
 * keyed by the scene's hierarchy version.
 */
#include "engine/ui/Canvas.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace eng {

glm::vec2 Canvas::ScreenSize() {
    Runtime* runtime = Runtime::TryCurrent();
    UISystem* ui = runtime ? runtime->Get<UISystem>() : nullptr;
    return ui ? ui->screenSize() : glm::vec2(750.0f, 1334.0f);
}

bool Canvas::isRootCanvas() const {
    if (!gameObject()) return true;
    const uint64_t version = gameObject()->scene()->hierarchyVersion();
    if (version == rootVersion_) return root_;
    rootVersion_ = version;
    root_ = true;
    // The walk starts at the parent: starting at this object would find this canvas itself and
    // call it nested.
    for (GameObject* p = gameObject()->parent(); p; p = p->parent()) {
        if (p->GetComponent<Canvas>()) {
            root_ = false;
            break;
        }
    }
    return root_;
}

float Canvas::scaleFactor() const { return ScaleFactorAt(ScreenSize()); }

float Canvas::ScaleFactorAt(glm::vec2 screen) const {
    auto* scaler = gameObject() ? gameObject()->GetComponent<CanvasScaler>() : nullptr;
    return scaler ? scaler->ScaleFactor(screen) : 1.0f;
}

glm::vec2 Canvas::size() const {
    glm::vec2 screen = ScreenSize();
    return screen / ScaleFactorAt(screen);
}

Rect Canvas::rect() const {
    glm::vec2 s = size();
    return {-s.x * 0.5f, -s.y * 0.5f, s.x, s.y};
}

// Centre first, then scale: on a 750x1334 screen with factor 2, pixel (475, 667) becomes ((475 -
// 375) / 2, 0) = (50, 0).
glm::vec2 Canvas::ScreenToCanvas(glm::vec2 screen) const { return (screen - ScreenSize() * 0.5f) / scaleFactor(); }

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor() + ScreenSize() * 0.5f; }

glm::vec3 Canvas::CanvasToWorld(glm::vec3 canvas) const { return transform().TransformPoint(canvas); }

glm::vec3 Canvas::WorldToCanvas(glm::vec3 world) const { return transform().InverseTransformPoint(world); }

glm::vec3 Canvas::ScreenToWorld(glm::vec2 screen) const { return CanvasToWorld(glm::vec3(ScreenToCanvas(screen), 0.0f)); }

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const { return CanvasToScreen(glm::vec2(WorldToCanvas(world))); }

}  // namespace eng
