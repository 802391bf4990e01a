/*
 * Tracks the target a fly has claimed, where an item takes precedence over a square.
 */
#include "match3/pieces/MarmaladeFly.h"

#include "match3/board/Square.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"

glm::vec2 MarmaladeFly::TargetPosition() const {
    if (targetItem) return targetItem->position;
    return targetSquare ? targetSquare->WorldPosition() : position;
}

// Having no target at all does not count as lost.
bool MarmaladeFly::TargetLost() const {
    if (targetItem) return !ItemKind::Alive(targetItem, targetLife) || targetItem->destroying;
    return targetSquare && !targetSquare->active();
}

void MarmaladeFly::ClearTarget() {
    // A claim is released if it still names this fly, so another fly's claim stays.
    if (targetItem && ItemKind::Alive(targetItem, targetLife) && targetItem->marmaladeTarget == this)
        targetItem->marmaladeTarget = nullptr;
    if (targetSquare && targetSquare->marmaladeTarget == this) targetSquare->marmaladeTarget = nullptr;
    targetItem = nullptr;
    targetSquare = nullptr;
}
