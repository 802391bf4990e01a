#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

// The root of an interface tree drawn over the screen. Root canvases (and nested ones with
// overrideSorting) are drawn in sortingOrder, ties in scene order; later ones lie on top.
//
// Spaces: screen pixels (origin bottom-left, y up); canvas units (the reference-scaled
// space, origin at the screen centre, y up; the canvas's own local space); and world,
// reached through the canvas object's transform.
class Canvas : public Component {
public:
    Canvas() {
        affectsLayout_ = true;
        marksCanvas_ = true;
    }
    int sortingOrder = 0;
    bool overrideSorting = false;

    // No canvas above it on the object chain; looked up again only after the hierarchy changed.
    bool isRootCanvas() const;
    bool drawsSeparately() const { return isRootCanvas() || overrideSorting; }

    // Screen pixels per canvas unit, from the CanvasScaler on this object (1 without one).
    float scaleFactor() const;
    glm::vec2 size() const;
    Rect rect() const;

    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;
    glm::vec3 CanvasToWorld(glm::vec3 canvas) const;
    glm::vec3 WorldToCanvas(glm::vec3 world) const;
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(glm::vec3 world) const;

    // The screen size the interface is laid out for (the UISystem's, or 750x1334 without one).
    static glm::vec2 ScreenSize();

private:
    float ScaleFactorAt(glm::vec2 screen) const;
    mutable uint64_t rootVersion_ = ~uint64_t{0};
    mutable bool root_ = true;
};

}  // namespace eng
