/*
 * Keeps a control's pressed state and tints its target graphic to match. Refresh guards a cached
 * search for the target and the canvas groups, repeated when the hierarchy version or the target
 * path changes. Pointer events only set pressed_; LateUpdate turns the state into a colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Small, so the per-frame check inlines into LateUpdate; the finding stays out of line.
inline void Selectable::Refresh() const {
    if (scene_ && scene_->hierarchyVersion() == foundVersion_ && foundPath_ == targetGraphicPath) return;
    Find();
}

void Selectable::Find() const {
    if (!scene_) scene_ = gameObject()->scene();
    // The search may end at another graphic that has not had the tint, so LateUpdate must write it
    // again.
    tinted_ = false;
    foundVersion_ = scene_->hierarchyVersion();
    foundPath_ = targetGraphicPath;
    GameObject* target = targetGraphicPath.empty() ? gameObject() : gameObject()->Find(targetGraphicPath);
    target_ = target ? target->GetComponent<Graphic>() : nullptr;
    groups_.clear();
    // Starts at the control's own object, so a group there counts too. The groups' switches are
    // read live in GroupsAllow and need no new search.
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* group = o->GetComponent<CanvasGroup>()) groups_.push_back(group);
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    Refresh();
    return GroupsAllow();
}

bool Selectable::GroupsAllow() const {
    for (CanvasGroup* group : groups_) {
        if (group->enabled() && !group->interactable) return false;
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    Refresh();
    return target_;
}

bool Selectable::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::PointerDown || type == PointerEventType::PointerUp;
}

void Selectable::OnPointerEvent(PointerEventType type, PointerEventData&) {
    // A press on a disabled control does not count, even if it is enabled before the release.
    if (type == PointerEventType::PointerDown) pressed_ = IsInteractable();
    if (type == PointerEventType::PointerUp) pressed_ = false;
}

void Selectable::LateUpdate() {
    if (!tintTransition) return;
    Refresh();
    if (!target_) return;
    const bool interactive = interactable && GroupsAllow();
    // Disabled wins over pressed.
    const Color& tint = !interactive ? disabledColor : pressed_ ? pressedColor : normalColor;
    if (tinted_ && tint == tint_) return;
    target_->SetTint(tint);
    tint_ = tint;
    tinted_ = true;
}

}  // namespace eng
