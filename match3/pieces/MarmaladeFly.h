#pragma once
#include <glm/vec2.hpp>

#include "match3/core/M3Types.h"

class Item;
class Square;

// One fly of a marmalade piece: its place in the air and the target it has claimed.
struct MarmaladeFly {
    Item* owner = nullptr;
    int ownerLife = 0;
    glm::vec2 position{0, 0};
    float scale = 1.f;
    float angle = 0.f;  // degrees
    bool active = true;
    bool trail = false;
    bool reachedTarget = false;
    SSItemsTypes nextItemType = SSItemsTypes::NONE;
    bool setJelly = false;
    Item* targetItem = nullptr;
    int targetLife = 0;
    Square* targetSquare = nullptr;

    bool HasTarget() const { return targetItem || targetSquare; }
    glm::vec2 TargetPosition() const;
    // The target is gone or being destroyed: it must be chosen again.
    bool TargetLost() const;
    void ClearTarget();
};
