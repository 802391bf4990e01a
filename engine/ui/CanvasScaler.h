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

private:
    float Compute(glm::vec2 screen) const;
    // The last factor and what it was worked out from.
    struct Made {
        glm::vec2 screen{0.0f}, reference{0.0f};
        float match = 0.0f, factor = 1.0f;
        bool valid = false;
    };
    mutable Made made_;
};

}  // namespace eng
