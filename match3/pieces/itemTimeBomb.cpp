/*
 * Runs the bombs' countdown and their destruction. Bombs are found by scanning the board's items
 * on each call, so no separate list has to be kept in step.
 */
#include "match3/pieces/itemTimeBomb.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"

void itemTimeBomb::Destroy(Item& bomb) {
    auto* lm = LevelManager::Instance();
    // The block is hit before its type is read: if the square is still a WireBlock afterwards, the
    // bomb stays.
    if (bomb.square) bomb.square->DestroyBlock(false);
    if (bomb.square && bomb.square->type == SSSquareTypes::WireBlock) {
        bomb.StopDestroy();
        return;
    }
    if (lm) lm->ShowEffect("explosion", bomb.position, 0.2f, -1);
    bomb.DestroyBehaviour();
}

std::vector<Item*> itemTimeBomb::Bombs(const FieldBoard& board) {
    std::vector<Item*> out;
    for (Item* p : board.GetItems())
        if (p->currentType == SSItemsTypes::TimeBomb) out.push_back(p);
    return out;
}

void itemTimeBomb::OnTurnEnd(FieldBoard& board) {
    for (Item* bomb : Bombs(board)) {
        bomb->timer = std::max(bomb->timer - 1, 0);
        // A timer going from 3 to 2 gives the first warning, and each later turn renews it.
        if (bomb->timer <= 2) Warning(*bomb);
    }
}

bool itemTimeBomb::AnyExploded(const FieldBoard& board) {
    auto bombs = Bombs(board);
    // A bomb already being destroyed no longer counts, even at 0.
    return std::any_of(bombs.begin(), bombs.end(), [](Item* b) { return !b->destroying && b->timer <= 0; });
}

void itemTimeBomb::Warning(Item& bomb) { bomb.warnAt = eng::Runtime::Current().clock().time(); }
