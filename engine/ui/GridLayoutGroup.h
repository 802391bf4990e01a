#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in cells of cellSize, row by row from the top-left. The column count comes from
// the constraint: a fixed count of columns or rows, or as many columns as fit (Flexible).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    int ColumnCount(float width, int childCount) const;

protected:
    void ArrangeChildren(const Rect& area, const std::vector<RectTransform*>& children) override;
    Settings CurrentSettings() const override;
};

}  // namespace eng
