#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform;

// Base of the layout groups: places the active children that have a RectTransform inside
// this element's rectangle less the padding. Runs in the interface's layout pass, before
// the children are placed; switching the component off leaves the children where they are.
class LayoutGroup : public Component {
public:
    LayoutGroup() {
        affectsLayout_ = true;
        arrangesChildren_ = true;
    }
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;
    Anchor childAlignment = Anchor::UpperLeft;

    void Arrange();

protected:
    // area: the rectangle less the padding, in this element's space (y up).
    virtual void ArrangeChildren(const Rect& area, const std::vector<RectTransform*>& children) = 0;
    // Puts a child's top-left corner at a point of this element's space.
    void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
    // This element's rectangle as of the arrangement in progress: its children's parent rectangle.
    const Rect& ownRect() const { return own_; }
    // Where a block of this size starts (its top-left corner) inside the area for childAlignment.
    glm::vec2 BlockCorner(const Rect& area, glm::vec2 block) const;

private:
    Rect own_;
    std::vector<RectTransform*> children_;  // kept between arrangements: no allocation a frame
};

}  // namespace eng
