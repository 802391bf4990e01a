#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Animator;
}

// An animal that plays its idle or play animation every 3 to 5 s at random.
class ZooPlay : public eng::Component {
public:
    void Start() override;

    eng::Animator* ani = nullptr;

private:
    eng::Routine Loop();
};
