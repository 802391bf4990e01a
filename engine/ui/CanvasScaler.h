#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace eng {

// Scales a canvas so that the reference resolution fits the screen: matchWidthOrHeight 0
// matches the width, 1 the height, values between blend them (in log space).
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{750.0f, 1334.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit.
    float ScaleFactor(glm::vec2 screen) const;
};

}  // namespace eng
