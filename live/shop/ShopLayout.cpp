/*
 * Computes heights from the leaves upwards and writes them back to the layout elements. Each call
 * fits its children before returning its own height, so one call on the root covers the active
 * subtree.
 */
#include "live/shop/ShopLayout.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"

float ShopLayout::FitHeight(eng::GameObject* object) {
    auto* rt = object ? object->GetComponent<eng::RectTransform>() : nullptr;
    if (!rt) return 0;
    std::vector<eng::GameObject*> shown;
    for (int i = 0; i < object->childCount(); ++i) {
        eng::GameObject* child = object->GetChild(i);
        // Hidden or destroyed children count neither for height nor for spacing.
        if (child->activeSelf() && !child->destroyed()) shown.push_back(child);
    }
    float height = rt->sizeDelta.y;
    if (auto* column = object->GetComponent<eng::VerticalLayoutGroup>()) {
        height = column->padding.top + column->padding.bottom;
        for (eng::GameObject* child : shown) height += FitHeight(child);
        // Spacing lies only between children: heights 100 and 50, spacing 5 and padding 10 at both
        // ends give 175.
        if (shown.size() > 1) height += column->spacing * static_cast<float>(shown.size() - 1);
    } else if (auto* grid = object->GetComponent<eng::GridLayoutGroup>()) {
        // A column count of zero or less is taken as one, which keeps the division below valid.
        int columns = grid->constraintCount > 0 ? grid->constraintCount : 1;
        // A partly filled row counts in full: 7 cells in 3 columns need 3 rows.
        int rows = static_cast<int>(std::ceil(static_cast<float>(shown.size()) / static_cast<float>(columns)));
        height = grid->padding.top + grid->padding.bottom + static_cast<float>(rows) * grid->cellSize.y +
                 static_cast<float>(std::max(rows - 1, 0)) * grid->spacing.y;
    } else {
        // The children's heights are ignored here, but layouts nested deeper still get fitted.
        for (eng::GameObject* child : shown) FitHeight(child);
        return height;
    }
    rt->sizeDelta.y = height;
    return height;
}
