/*
 * Finds an element's root canvas by climbing from its own object through the parents, and uses
 * that canvas to carry screen points into the element's own space for hit tests.
 */
#include "engine/ui/RectHit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* RootCanvasOf(RectTransform& element) {
    for (GameObject* object = element.gameObject(); object; object = object->parent()) {
        if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas;
    }
    return nullptr;
}

glm::vec3 ScreenToCanvasWorld(RectTransform& element, glm::vec2 screen) {
    Canvas* canvas = RootCanvasOf(element);
    return canvas ? canvas->ScreenToWorld(screen) : glm::vec3(screen, 0.0f);
}

bool ContainsScreenPoint(RectTransform& element, glm::vec2 screen) {
    // Without a root canvas ScreenToCanvasWorld hands back raw pixels as world coordinates, so
    // such an element must be refused here.
    if (!RootCanvasOf(element)) return false;
    glm::vec3 local = element.transform().InverseTransformPoint(ScreenToCanvasWorld(element, screen));
    return element.rect().Contains({local.x, local.y});
}

}  // namespace eng
