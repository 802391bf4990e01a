#pragma once
#include <glm/glm.hpp>

namespace eng {

class Canvas;
class RectTransform;

// The root canvas an interface element draws on; nullptr when none.
Canvas* RootCanvasOf(RectTransform& element);
// Whether a screen point (pixels, origin bottom-left) falls inside the element's rectangle on
// its root canvas.
bool ContainsScreenPoint(RectTransform& element, glm::vec2 screen);
// The world point of the element's root canvas under a screen point.
glm::vec3 ScreenToCanvasWorld(RectTransform& element, glm::vec2 screen);

}  // namespace eng
