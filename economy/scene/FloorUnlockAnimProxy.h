#pragma once
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {
class Animator;
}

// Smoke puffs over the items of a floor's build animation: the clip's events carry the
// 1-based number of the item that just appeared.
class FloorUnlockAnimProxy : public eng::Component {
public:
    // The animator whose clip events call PlayFX.
    void Listen(eng::Animator* animator);
    void PlayFX(int index);

    std::vector<eng::GameObject*> itemList;
};
