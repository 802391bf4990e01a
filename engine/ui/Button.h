#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

// Calls onClick when tapped while interactable.
class Button : public Selectable {
public:
    UIEvent<> onClick;

    // As a completed tap: nothing happens when not interactable.
    void Press();

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;
};

}  // namespace eng
