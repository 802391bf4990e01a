#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

Rect RectTransform::RectOf(GameObject* object) {
    if (!object) return {};
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->rect();
    if (auto* rt = object->GetComponent<RectTransform>()) return rt->rect();
    Rect r = RectOf(object->parent());
    glm::vec3 p = object->transform().localPosition();
    return {r.x - p.x, r.y - p.y, r.w, r.h};
}

Rect RectTransform::ParentRect() { return RectOf(gameObject() ? gameObject()->parent() : nullptr); }

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    glm::vec2 lo = parent.min() + anchorMin * parent.size();
    glm::vec2 hi = parent.min() + anchorMax * parent.size();
    return lo + (hi - lo) * pivot;
}

void RectTransform::SyncFromTransform() {
    glm::vec2 local(transform().localPosition());
    if (placed_ && local != written_) anchored_ = local - anchorRef_;
}

void RectTransform::ApplyParentRect(const Rect& parent) {
    SyncFromTransform();
    if (!placed_) anchored_ = glm::vec2(transform().localPosition()) - AnchorReference(parent);
    placed_ = true;
    anchorRef_ = AnchorReference(parent);
    parentSize_ = parent.size();
    written_ = anchorRef_ + anchored_;
    transform().SetLocalPosition(glm::vec3(written_, transform().localPosition().z));
}

glm::vec2 RectTransform::anchoredPosition() {
    ApplyParentRect(ParentRect());
    return anchored_;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) { SetAnchoredPosition(position, ParentRect()); }

void RectTransform::SetAnchoredPosition(glm::vec2 position, const Rect& parent) {
    ApplyParentRect(parent);
    anchored_ = position;
    written_ = anchorRef_ + anchored_;
    transform().SetLocalPosition(glm::vec3(written_, transform().localPosition().z));
}

Rect RectTransform::rect() { return Place(ParentRect()); }

glm::vec2 RectTransform::size() {
    if (anchorMin == anchorMax) return sizeDelta;
    return rect().size();
}

Rect RectTransform::Place(const Rect& parent) {
    ApplyParentRect(parent);
    glm::vec2 size = (anchorMax - anchorMin) * parentSize_ + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    float span = (anchorMax[axis] - anchorMin[axis]) * parent.size()[axis];
    sizeDelta[axis] = size - span;
}

}  // namespace eng
