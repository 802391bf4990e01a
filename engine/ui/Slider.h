#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the element. The
// fill (fillRectPath) stretches from the start to the value, the handle (handleRectPath)
// sits at it; both are placed by their anchors inside their parent.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    std::string fillRectPath;
    std::string handleRectPath;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    bool HandlesPointer(PointerEventType type) const override;
    void OnPointerEvent(PointerEventType type, PointerEventData& data) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    float Clamp(float v) const;
    void UpdateVisuals();
    RectTransform* Part(const std::string& path) const;
    void SetFromPointer(const PointerEventData& data);

    float value_ = 0.0f;
};

}  // namespace eng
