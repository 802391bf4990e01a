#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

// Cuts the drawing and the hit-testing of its descendants to its own rectangle, less the
// padding (own units) on each side.
class RectMask2D : public Component {
public:
    RectMask2D() { affectsLayout_ = true; }

    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    Padding padding;

    // The part of the rectangle (own space, y up) it keeps.
    Rect Kept(const Rect& r) const {
        return {r.x + padding.left, r.y + padding.bottom, r.w - padding.left - padding.right,
                r.h - padding.bottom - padding.top};
    }
};

}  // namespace eng
