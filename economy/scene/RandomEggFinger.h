#pragma once
#include "engine/scene/GameObject.h"

// The first rainbow egg's pointer, carried by the egg, over it on the camera's side.
class RandomEggFinger {
public:
    // The pointer as the egg's child; none when its template is missing.
    static eng::GameObject* Attach(eng::GameObject* egg);
    // Back to the pool, and the reference cleared.
    static void Detach(eng::GameObject*& finger);
};
