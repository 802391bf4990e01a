/*
 * Turns a completed click, or a direct call to Press, into onClick; pointer events go through the
 * Selectable base before the click fires.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

bool Button::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerClick || Selectable::HandlesPointer(type);
}

void Button::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    Selectable::OnPointerEvent(type, data);
    if (type == PointerEventType::PointerClick) Press();
}

}  // namespace eng
