#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a row (horizontal) or a column (vertical), spacing apart, in child order.
// childControlWidth/Height with childForceExpand share the free length equally (main axis)
// or fill the area (cross axis); otherwise children keep their own size.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    explicit LinearLayoutGroup(int axis) : axis_(axis) {}
    void ArrangeChildren(const Rect& area, const std::vector<RectTransform*>& children) override;
    Settings CurrentSettings() const override;

private:
    int axis_;
    std::vector<glm::vec2> sizes_;  // of the arrangement in progress
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace eng
