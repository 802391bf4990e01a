/*
 * Holds a clamped value and shows it through the anchors of a fill and a handle. A pointer press
 * or drag is turned into a fraction of the track, then into a value by SetNormalizedValue, and
 * passes through SetValue, which updates the visuals before telling listeners. The direction is
 * applied separately when drawing and when reading the pointer, so the two must agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace eng {

float Slider::Clamp(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    float v = Clamp(value);
    // Compared after clamping: with a range of 0 to 10 and the value at 10, setting 12 changes
    // nothing and raises no event.
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Reversed ones work: from 10 down to 0, a value of 7.5
    // gives 0.25.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

RectTransform* Slider::Part(const std::string& path) const {
    if (path.empty() || !gameObject()) return nullptr;
    GameObject* o = gameObject()->Find(path);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

void Slider::UpdateVisuals() {
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float n = normalizedValue();
    if (RectTransform* fill = Part(fillRectPath)) {
        // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. Anchors on the other
        // axis are left alone.
        fill->anchorMin[axis] = reverse ? 1.0f - n : 0.0f;
        fill->anchorMax[axis] = reverse ? 1.0f : n;
    }
    if (RectTransform* handle = Part(handleRectPath)) {
        float at = reverse ? 1.0f - n : n;
        handle->anchorMin[axis] = at;
        handle->anchorMax[axis] = at;
    }
}

bool Slider::HandlesPointer(PointerEventType type) const {
    // BeginDrag sets no value here, but claiming it keeps it from going to an ancestor, such as a
    // ScrollRect around the slider.
    return type == PointerEventType::Drag || type == PointerEventType::BeginDrag || Selectable::HandlesPointer(type);
}

void Slider::OnPointerEvent(PointerEventType type, PointerEventData& data) {
    Selectable::OnPointerEvent(type, data);
    if (!IsInteractable()) return;
    if (type == PointerEventType::PointerDown || type == PointerEventType::Drag) SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The track is the parent of the fill or handle, else the slider itself.
    RectTransform* part = Part(handleRectPath);
    if (!part) part = Part(fillRectPath);
    GameObject* track = part && part->gameObject()->parent() ? part->gameObject()->parent() : gameObject();
    auto local = UISystem::ScreenToLocal(*track, data.position);
    if (!local) return;
    Rect r = RectTransform::RectOf(track);
    int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    float size = r.size()[axis];
    if (size <= 0) return;
    // On a track from -100 to 100 a pointer at 50 gives 0.75, or 0.25 once reversed. Points beyond
    // the ends are clamped in SetNormalizedValue.
    float n = ((*local)[axis] - r.min()[axis]) / size;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1.0f - n;
    SetNormalizedValue(n);
}

}  // namespace eng
