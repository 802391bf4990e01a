#pragma once
#include "engine/scene/Component.h"

namespace eng {

// Cuts the drawing and the hit-testing of its descendants to its own rectangle.
class RectMask2D : public Component {
public:
    RectMask2D() { affectsLayout_ = true; }
};

}  // namespace eng
