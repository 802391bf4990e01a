/*
 * Holds an on/off state, mirrors it in the enabled flag of a Graphic found by path, and flips it
 * on a click while the control is interactable.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The state and the graphic change before listeners run, so a listener reading isOn sees the
    // new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (graphicPath.empty() || !gameObject()) return;
    if (GameObject* g = gameObject()->Find(graphicPath)) {
        if (auto* graphic = g->GetComponent<Graphic>()) graphic->SetEnabled(isOn_);
    }
}

bool Toggle::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerClick || Selectable::HandlesPointer(type);
}

void Toggle::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    Selectable::OnPointerEvent(type, data);
    if (type == PointerEventType::PointerClick && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
