/*
 * Keeps children arranged while skipping work that would repeat. Arrange reads its own rectangle,
 * refreshes the child list, compares everything with the memo and, on a difference, calls the
 * derived ArrangeChildren and records the result. Derived groups position children through Place,
 * which relies on own_ having been set by Arrange first.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SameBits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

bool SamePadding(const LayoutGroup::Padding& a, const LayoutGroup::Padding& b) {
    return SameBits(a.left, b.left) && SameBits(a.right, b.right) && SameBits(a.top, b.top) &&
           SameBits(a.bottom, b.bottom);
}

}  // namespace

void LayoutGroup::Arrange(RectPass* pass) {
    Rect own = RectTransform::RectOf(gameObject(), pass);
    own_ = own;
    if (kinVersion_ != gameObject()->scene()->hierarchyVersion()) FindKin();
    children_.clear();
    for (const Kin& kin : kin_) {
        // This filter runs on every call, so a child switched off drops out even while kin_ is
        // still current.
        if (kin.rect && kin.object->activeSelf() && !kin.object->destroyed()) children_.push_back(kin.rect);
    }
    if (Repeats()) return;
    Rect area{own.x + padding.left, own.y + padding.bottom, own.w - padding.left - padding.right,
              own.h - padding.top - padding.bottom};
    ArrangeChildren(area, children_);
    // Recorded after placing, so the memo holds the arrangement's own output. Recorded before, the
    // group's own edits would look like outside changes next time.
    Remember();
    // Not reached when the arrangement repeats, so an unchanged group reports no change to the
    // pass.
    if (pass) pass->Changed();
}

void LayoutGroup::FindKin() {
    kinVersion_ = gameObject()->scene()->hierarchyVersion();
    kin_.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* child = gameObject()->GetChild(i);
        kin_.push_back({child, child->GetComponent<RectTransform>()});
    }
}

LayoutGroup::Placed LayoutGroup::StateOf(RectTransform& child) {
    return {&child, child.anchorMin, child.anchorMax, child.pivot, child.sizeDelta,
            child.transform().localPosition()};
}

bool LayoutGroup::Repeats() const {
    const Memo& m = memo_;
    if (!m.valid || m.hierarchy != gameObject()->scene()->hierarchyVersion()) return false;
    if (!SameBits(m.own, own_) || !SamePadding(m.padding, padding) || m.alignment != childAlignment) return false;
    if (!SameBits(m.settings, CurrentSettings()) || m.placed.size() != children_.size()) return false;
    // Comparing each child's present state with what was left behind means an outside edit to a
    // placed child also brings a new arrangement.
    for (size_t i = 0; i < children_.size(); ++i) {
        const Placed& was = m.placed[i];
        const Placed now = StateOf(*children_[i]);
        if (was.rect != now.rect || !SameBits(was.anchorMin, now.anchorMin) ||
            !SameBits(was.anchorMax, now.anchorMax) || !SameBits(was.pivot, now.pivot) ||
            !SameBits(was.sizeDelta, now.sizeDelta) || !SameBits(was.local, now.local)) {
            return false;
        }
    }
    return true;
}

void LayoutGroup::Remember() {
    memo_.valid = true;
    memo_.hierarchy = gameObject()->scene()->hierarchyVersion();
    memo_.own = own_;
    memo_.padding = padding;
    memo_.alignment = childAlignment;
    memo_.settings = CurrentSettings();
    memo_.placed.clear();
    for (RectTransform* child : children_) memo_.placed.push_back(StateOf(*child));
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const {
    // Anchored at this element's top-left corner, so the place does not depend on its size.
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    glm::vec2 corner(own_.x, own_.y + own_.h);
    // The step from the child's top-left corner to its pivot, with y up: size 100x40 and pivot
    // (0.5, 0.5) give (50, -20).
    glm::vec2 pivotOffset(child.pivot.x * size.x, -(1.0f - child.pivot.y) * size.y);
    child.SetAnchoredPosition(topLeft - corner + pivotOffset, own_);
}

glm::vec2 LayoutGroup::BlockCorner(const Rect& area, glm::vec2 block) const {
    int column = AnchorColumn(childAlignment);
    int row = AnchorRow(childAlignment);
    // Column 0, 1 or 2 takes none, half or all of the spare width: area 300 and block 200 shift a
    // centred block by 50. A block wider than the area makes the spare negative, so a centred one
    // overhangs both sides equally.
    float x = area.x + (area.w - block.x) * 0.5f * static_cast<float>(column);
    float top = area.y + area.h - (area.h - block.y) * 0.5f * static_cast<float>(row);
    return {x, top};
}

}  // namespace eng
