#pragma once
#include "engine/scene/Component.h"

// A light or background that turns steadily about its forward axis.
class LightBg : public eng::Component {
public:
    void Update() override;

    float speed = 0;
};
