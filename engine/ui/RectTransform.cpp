/*
 * Works out an element's rectangle from its parent's and writes the matching local position. A
 * request climbs through ParentRect to a root canvas or the top of the hierarchy, and on the way
 * back each RectTransform places itself in the rectangle found above it. The transform and the
 * anchored position are kept in step through written_, the local position last set: any other
 * value found there counts as a move from outside.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SameBits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace eng {

Rect RectTransform::RectOf(GameObject* object, const RectPass* pass) {
    if (!object) return {};
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->rect();
    if (auto* rt = object->GetComponent<RectTransform>()) return pass ? rt->rect(*pass) : rt->rect();
    // A plain object's children see the rectangle shifted by its position alone: x -50 above and a
    // local x of 10 give -60. Its scale and rotation are not applied.
    Rect r = RectOf(object->parent(), pass);
    glm::vec3 p = object->transform().localPosition();
    return {r.x - p.x, r.y - p.y, r.w, r.h};
}

const RectTransform::ParentLink& RectTransform::Link() {
    GameObject* parent = gameObject()->parent();
    const uint64_t version = gameObject()->scene()->hierarchyVersion();
    if (link_.version == version) return link_;
    link_ = {version, nullptr, nullptr};
    if (!parent) return link_;
    if (auto* canvas = parent->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        link_.canvas = canvas;
    } else {
        link_.rect = parent->GetComponent<RectTransform>();
    }
    return link_;
}

Rect RectTransform::ParentRect(const RectPass* pass) {
    if (!gameObject() || !gameObject()->parent()) return {};
    const ParentLink& link = Link();
    if (link.canvas) return link.canvas->rect();
    if (link.rect) return pass ? link.rect->rect(*pass) : link.rect->rect();
    return RectOf(gameObject()->parent(), pass);
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    glm::vec2 lo = parent.min() + anchorMin * parent.size();
    glm::vec2 hi = parent.min() + anchorMax * parent.size();
    // With the parent from -100 to 100, anchors 0 and 0.5 and pivot 0.5, lo is -100, hi is 0 and
    // the reference is -50.
    return lo + (hi - lo) * pivot;
}

void RectTransform::SyncFromTransform() {
    glm::vec2 local(transform().localPosition());
    if (placed_ && local != written_) anchored_ = local - anchorRef_;
}

void RectTransform::ApplyParentRect(const Rect& parent) {
    placedBy_.valid = false;
    // Must come before anchorRef_ is replaced: an outside move is measured from the reference the
    // old position was written with.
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

Rect RectTransform::rect(const RectPass& pass) {
    // Neither the shape nor the local position is compared here, so a change to them during the
    // pass goes unseen until Changed() renews the id or another placing drops placedBy_.
    if (keptPass_ == &pass && keptId_ == pass.id() && placedBy_.valid) return placedBy_.rect;
    const Rect r = Place(ParentRect(&pass));
    keptPass_ = &pass;
    keptId_ = pass.id();
    return r;
}

Rect RectTransform::Place(const Rect& parent) {
    const Shape shape{anchorMin, anchorMax, pivot, sizeDelta};
    // Placing again in the same rectangle with the same shape, while the local position is
    // the one written, would write the same and give the same.
    if (placedBy_.valid && SameBits(placedBy_.parent, parent) && SameBits(placedBy_.shape, shape) &&
        SameBits(glm::vec2(transform().localPosition()), written_)) {
        return placedBy_.rect;
    }
    ApplyParentRect(parent);
    // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give a width of 180; pivot 0.5 then
    // puts the left edge at -90.
    glm::vec2 size = (anchorMax - anchorMin) * parentSize_ + sizeDelta;
    placedBy_ = {parent, shape, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, true};
    return placedBy_.rect;
}

void RectTransform::SetSize(glm::vec2 size) {
    SetSizeWithCurrentAnchors(0, size.x);
    SetSizeWithCurrentAnchors(1, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    float span = (anchorMax[axis] - anchorMin[axis]) * parent.size()[axis];
    // For 150 wanted with anchors spanning half of a parent 200 wide, sizeDelta becomes 50.
    sizeDelta[axis] = size - span;
}

}  // namespace eng
