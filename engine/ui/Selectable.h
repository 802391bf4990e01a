#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Scene;

// Base of the controls: the interactable switch and the colour-tint transition of the
// target graphic (the Graphic on its own object unless targetGraphicPath names a child).
// The tint is written when the colour it calls for or the target changes.
class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    bool tintTransition = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string targetGraphicPath;

    // Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;
    bool pressed() const { return pressed_; }
    Graphic* targetGraphic() const;

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    // The target and the canvas groups above, found again only after the hierarchy changed.
    void Refresh() const;
    void Find() const;
    // No enabled canvas group above switches it off.
    bool GroupsAllow() const;
    bool pressed_ = false;
    mutable bool tinted_ = false;  // tint_ is on the target found last
    Color tint_;
    mutable const Scene* scene_ = nullptr;  // its object's, for good: read without touching the object
    mutable uint64_t foundVersion_ = ~uint64_t{0};
    mutable std::string foundPath_;
    mutable Graphic* target_ = nullptr;
    mutable std::vector<CanvasGroup*> groups_;
};

}  // namespace eng
