/*
 * Picks a column count, then places children by index as one block aligned in the area, giving
 * each cellSize whatever its own size was.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

LayoutGroup::Settings GridLayoutGroup::CurrentSettings() const {
    // The count is stored bit for bit because a float cannot hold every int: 16777217 would round
    // to 16777216.
    return {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
            std::bit_cast<float>(constraintCount)};
}

int GridLayoutGroup::ColumnCount(float width, int childCount) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible:
        default:
            if (cellSize.x + spacing.x <= 0) return 1;
            // The last column needs no gap, hence the extra spacing: width 320, cells 100 and
            // spacing 10 give 330.001 / 110, so 3.
            return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
}

void GridLayoutGroup::ArrangeChildren(const Rect& area, const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    int n = static_cast<int>(children.size());
    int columns = std::min(ColumnCount(area.w, n), n);
    int rows = (n + columns - 1) / columns;
    glm::vec2 block(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
    glm::vec2 corner = BlockCorner(area, block);
    for (int i = 0; i < n; ++i) {
        int col = i % columns, row = i / columns;
        glm::vec2 topLeft(corner.x + col * (cellSize.x + spacing.x), corner.y - row * (cellSize.y + spacing.y));
        Place(*children[static_cast<size_t>(i)], topLeft, cellSize);
    }
}

}  // namespace eng
