#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {
class RectTransform;
}

// Fits a layout element to the screen's shape at creation: tablet-like screens scale by
// ipadScale and shift, tall phones by iphoneXScale, the rest by baseScale.
class Adapt : public eng::Component {
public:
    float ipadScale = 0.6f;
    float iphoneXScale = 0.9f;
    float baseScale = 1.0f;
    eng::Vec3 iphoneXOffsetPos{0.0f};
    eng::Vec3 ipadOffsetPos{0.0f};
    eng::Vec2 ipadOffsetSize{0.0f};
    eng::RectTransform* rt = nullptr;

protected:
    void Awake() override;
};
