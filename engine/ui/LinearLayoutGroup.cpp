/*
 * Lines children up along axis_ in two passes: the first settles each size and adds up the block,
 * the second places the children at a running offset. Indexing vectors by axis_ and cross lets one
 * body serve both directions, rightwards for axis 0 and downwards otherwise.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

LayoutGroup::Settings LinearLayoutGroup::CurrentSettings() const {
    auto flag = [](bool b) { return b ? 1.0f : 0.0f; };
    return {spacing, flag(childControlWidth), flag(childControlHeight), flag(childForceExpandWidth),
            flag(childForceExpandHeight), static_cast<float>(axis_)};
}

void LinearLayoutGroup::ArrangeChildren(const Rect& area, const std::vector<RectTransform*>& children) {
    if (children.empty()) return;
    int cross = 1 - axis_;
    bool control[2] = {childControlWidth, childControlHeight};
    bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    float n = static_cast<float>(children.size());
    // Gaps come off before sharing: width 320, spacing 10 and three children give (320 - 20) / 3 =
    // 100 each.
    float equalShare = (area.size()[axis_] - spacing * (n - 1)) / n;
    std::vector<glm::vec2>& sizes = sizes_;
    sizes.clear();
    glm::vec2 block(0.0f);
    for (RectTransform* child : children) {
        // A side keeps this resolved size unless both its control and expand flags are set.
        glm::vec2 size = child->Place(ownRect()).size();
        if (control[axis_] && expand[axis_]) size[axis_] = equalShare;
        if (control[cross] && expand[cross]) size[cross] = area.size()[cross];
        sizes.push_back(size);
        block[axis_] += size[axis_];
        block[cross] = std::max(block[cross], size[cross]);
    }
    block[axis_] += spacing * (n - 1);
    glm::vec2 corner = BlockCorner(area, block);
    float along = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        // Across the line, each child takes the alignment inside the block.
        int place = axis_ == 0 ? AnchorRow(childAlignment) : AnchorColumn(childAlignment);
        // Heights 100 and 60 in a middle-aligned row leave the shorter child a slack of (100 - 60)
        // * 0.5 * 1 = 20.
        float slack = (block[cross] - size[cross]) * 0.5f * static_cast<float>(place);
        glm::vec2 topLeft = axis_ == 0 ? glm::vec2(corner.x + along, corner.y - slack)
                                       : glm::vec2(corner.x + slack, corner.y - along);
        Place(*children[i], topLeft, size);
        along += size[axis_] + spacing;
    }
}

}  // namespace eng
