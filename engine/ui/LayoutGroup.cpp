#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutGroup::Arrange() {
    Rect own = RectTransform::RectOf(gameObject());
    own_ = own;
    children_.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        if (!child->activeSelf() || child->destroyed()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) children_.push_back(rt);
    }
    Rect area{own.x + padding.left, own.y + padding.bottom, own.w - padding.left - padding.right,
              own.h - padding.top - padding.bottom};
    ArrangeChildren(area, children_);
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
    // Anchored at this element's top-left corner, so the place does not depend on its size.
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    glm::vec2 corner(own_.x, own_.y + own_.h);
    glm::vec2 pivotOffset(child.pivot.x * size.x, -(1.0f - child.pivot.y) * size.y);
    child.SetAnchoredPosition(topLeft - corner + pivotOffset, own_);
}

glm::vec2 LayoutGroup::BlockCorner(const Rect& area, glm::vec2 block) const {
    int column = AnchorColumn(childAlignment);
    int row = AnchorRow(childAlignment);
    float x = area.x + (area.w - block.x) * 0.5f * static_cast<float>(column);
    float top = area.y + area.h - (area.h - block.y) * 0.5f * static_cast<float>(row);
    return {x, top};
}

}  // namespace eng
