#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace eng {
class CanvasScaler;
}

// Wide screens (tablets) scale the canvas by height, phones by width.
class CanvasAdapt : public eng::Component {
public:
    void Awake() override;
    // The width-or-height match for a screen of this size.
    static float MatchFor(glm::vec2 screen, float ipadMatch);

    eng::CanvasScaler* canvasScaler = nullptr;
    float ipadMatch = 1;
};
