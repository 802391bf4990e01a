#pragma once
#include "engine/scene/Component.h"

// Lets touches pass through its element to whatever lies behind it.
class TouchIgnore : public eng::Component {
public:
    bool IsRaycastLocationValid(float /*x*/, float /*y*/) const { return false; }
};
