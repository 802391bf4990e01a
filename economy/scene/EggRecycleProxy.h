#pragma once
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

// The trigger at the end of the lower belt: whatever enters it is switched off at once
// (so it enters only once) and handed to recycleAction.
class EggRecycleProxy : public eng::Component, public eng::TriggerListener {
public:
    std::function<void(eng::GameObject*)> recycleAction;
    void OnTriggerEnter(eng::Collider& other) override;
};
