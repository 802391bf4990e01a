/*
 * Moves a content element inside a view by drag, glide and spring. Pointer events record where a
 * drag began and set the content from there; LateUpdate measures the speed during the drag, then
 * after release uses it to glide, or springs the content back when it lies past an edge. Offset,
 * working in the viewport's space, supplies the correction for both. Moves go through
 * SetContentPosition, which holds a locked axis still and reports whether anything changed, and
 * Notify follows only a real change.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

namespace {

// Damps a pull past the edge: 50 units in a view of 100 become 100 * (1 - 1 / 1.275), about 21.6.
// The result keeps the sign of the pull and stays below viewSize however far it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::content() const {
    GameObject* o = contentPath.empty() ? nullptr : gameObject()->Find(contentPath);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

GameObject* ScrollRect::viewport() const {
    GameObject* o = viewportPath.empty() ? nullptr : gameObject()->Find(viewportPath);
    return o ? o : gameObject();
}

Rect ScrollRect::ViewBounds() const { return RectTransform::RectOf(viewport()); }

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content();
    if (!c) return {};
    glm::mat4 toView = viewport()->transform().WorldToLocal() * c->transform().LocalToWorld();
    return c->rect().Transformed(toView);
}

glm::vec2 ScrollRect::Offset(glm::vec2 delta) const {
    if (movementType == MovementType::Unrestricted) return glm::vec2(0.0f);
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float lo = c.min()[axis] + delta[axis];
        float hi = c.max()[axis] + delta[axis];
        // Content smaller than the view is held at its pivot side.
        float excess = view.size()[axis] - c.size()[axis];
        // The spare length is added to the content's bounds, split by the pivot, so that they
        // become as long as the view. With 40 to spare and pivot 0.5 each side grows by 20, and
        // only centred content needs no correction.
        if (excess > 0) {
            RectTransform* rt = content();
            float pivot = rt ? rt->pivot[axis] : 0.5f;
            lo -= excess * pivot;
            hi += excess * (1 - pivot);
        }
        if (lo > view.min()[axis]) {
            offset[axis] = view.min()[axis] - lo;
        } else if (hi < view.max()[axis]) {
            offset[axis] = view.max()[axis] - hi;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::ContentPosition() const {
    RectTransform* c = content();
    return c ? c->anchoredPosition() : glm::vec2(0.0f);
}

bool ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content();
    if (!c) return false;
    glm::vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return false;
    c->SetAnchoredPosition(position);
    return true;
}

glm::vec2 ScrollRect::normalizedPosition() {
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    glm::vec2 n(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = c.size()[axis] - view.size()[axis];
        // Content from -50 to 250 in a view from 0 to 100 has a range of 200 and gives 50 / 200 =
        // 0.25. Content no larger than the view has no range to divide by, so its lower edge alone
        // decides between 0 and 1.
        n[axis] = range <= 0 ? (c.min()[axis] > view.min()[axis] ? 1.0f : 0.0f)
                             : (view.min()[axis] - c.min()[axis]) / range;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    Rect view = ViewBounds();
    Rect c = ContentBounds();
    glm::vec2 target = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = c.size()[axis] - view.size()[axis];
        // Nothing to scroll on this axis, so the content keeps its place there.
        if (range <= 0) continue;
        float wantedMin = view.min()[axis] - position[axis] * range;
        target[axis] += wantedMin - c.min()[axis];
    }
    if (SetContentPosition(target)) Notify();
}

bool ScrollRect::HandlesPointer(PointerEventType type) const {
    return type == PointerEventType::BeginDrag || type == PointerEventType::Drag || type == PointerEventType::EndDrag ||
           type == PointerEventType::PointerDown;
}

void ScrollRect::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    // The content follows the finger from where it went down, not from where the drag began.
    auto local = UISystem::ScreenToLocal(
        *viewport(), type == PointerEventType::BeginDrag ? data.pressPosition : data.position);
    switch (type) {
        case PointerEventType::PointerDown:
            velocity_ = glm::vec2(0.0f);
            break;
        case PointerEventType::BeginDrag:
            if (!local) return;
            dragging_ = true;
            pointerStart_ = *local;
            contentStart_ = ContentPosition();
            break;
        case PointerEventType::Drag: {
            if (!dragging_ || !local) return;
            glm::vec2 position = contentStart_ + (*local - pointerStart_);
            // Offset expects a move from where the content is now, while position is counted from
            // the start of the drag, hence the subtraction.
            glm::vec2 offset = Offset(position - ContentPosition());
            position += offset;
            if (movementType == MovementType::Elastic) {
                Rect view = ViewBounds();
                for (int axis = 0; axis < 2; ++axis) {
                    // The offset has already brought position back to the edge; taking off the
                    // damped part lets it out again. An offset of -50 in a view of 100 leaves the
                    // content about 21.6 past the edge.
                    if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view.size()[axis]);
                }
            }
            if (SetContentPosition(position)) Notify();
            break;
        }
        case PointerEventType::EndDrag:
            // velocity_ stays as last measured, for LateUpdate to glide on with.
            dragging_ = false;
            break;
        default:
            break;
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    float dt = Runtime::Current().clock().unscaledDeltaTime();
    glm::vec2 position = ContentPosition();
    if (!dragging_ && dt > 0) {
        glm::vec2 offset = Offset(glm::vec2(0.0f));
        bool moved = false;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float target = position[axis] + offset[axis];
                position[axis] = SmoothDamp(position[axis], target, springVelocity_[axis], elasticity, dt);
                // The snap ends the spring; easing alone could leave a tiny offset that keeps
                // moving the content and raising events.
                if (std::abs(position[axis] - target) < 0.01f) position[axis] = target;
                velocity_[axis] = 0;
                moved = true;
            } else if (inertia && velocity_[axis] != 0) {
                // With dt as the exponent the slowing does not depend on the frame rate: at 0.135,
                // a speed of 1000 is down to 135 after one second, in however many frames.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
                moved = true;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Checked for the position about to be set, so the content is stopped at the edge
            // before it is moved there. An axis that had to be corrected loses its speed.
            glm::vec2 back = Offset(position - ContentPosition());
            for (int axis = 0; axis < 2; ++axis) {
                if (back[axis] != 0) velocity_[axis] = 0;
            }
            position += back;
        }
        if (moved && SetContentPosition(position)) Notify();
    }
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        glm::vec2 v = (position - prevPosition_) / dt;
        // Evens out jerky frames: at a dt of 0.02 a fifth of the difference is taken over, from
        // 0.1 upwards all of it.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    // Recorded outside drags too, so that the first frame of a drag has a recent position to
    // measure from.
    prevPosition_ = ContentPosition();
    hasPrev_ = true;
}

void ScrollRect::Notify() { onValueChanged.Invoke(normalizedPosition()); }

}  // namespace eng
