#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        auto* group = o->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    GameObject* target = targetGraphicPath.empty() ? gameObject() : gameObject()->Find(targetGraphicPath);
    return target ? target->GetComponent<Graphic>() : nullptr;
}

bool Selectable::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp;
}

void Selectable::OnPointerEvent(PointerEventType type, PointerEventData&) {
    if (type == PointerEventType::PointerDown) pressed_ = IsInteractable();
    if (type == PointerEventType::PointerUp) pressed_ = false;
}

void Selectable::LateUpdate() {
    if (!tintTransition) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    g->SetTint(!IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace eng
