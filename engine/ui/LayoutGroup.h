#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace eng {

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

    // Places the children again, unless nothing it reads changed since it last did: its
    // rectangle, padding, alignment and settings, which children it places and their state.
    // Within a pass, its rectangle is read as the pass keeps it, and placing children is a change.
    void Arrange(RectPass* pass = nullptr);

protected:
    // The derived group's own settings, for telling whether an arrangement would repeat.
    using Settings = std::array<float, 6>;
    virtual Settings CurrentSettings() const = 0;
    // area: the rectangle less the padding, in this element's space (y up).
    virtual void ArrangeChildren(const Rect& area, const std::vector<RectTransform*>& children) = 0;
    // Puts a child's top-left corner at a point of this element's space.
    void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) const;
    // This element's rectangle as of the arrangement in progress: its children's parent rectangle.
    const Rect& ownRect() const { return own_; }
    // Where a block of this size starts (its top-left corner) inside the area for childAlignment.
    glm::vec2 BlockCorner(const Rect& area, glm::vec2 block) const;

private:
    // A placed child as the last arrangement left it.
    struct Placed {
        RectTransform* rect;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta;
        glm::vec3 local;
    };
    // What the last arrangement read and left.
    struct Memo {
        bool valid = false;
        uint64_t hierarchy = 0;
        Rect own;
        Padding padding;
        Anchor alignment = Anchor::UpperLeft;
        Settings settings{};
        std::vector<Placed> placed;
    };
    bool Repeats() const;
    void Remember();
    static Placed StateOf(RectTransform& child);

    // Every child with its RectTransform (or null), found again only after the hierarchy changed.
    struct Kin {
        GameObject* object;
        RectTransform* rect;
    };
    void FindKin();
    Rect own_;
    std::vector<RectTransform*> children_;  // kept between arrangements: no allocation a frame
    std::vector<Kin> kin_;
    uint64_t kinVersion_ = ~uint64_t{0};
    Memo memo_;
};

}  // namespace eng
