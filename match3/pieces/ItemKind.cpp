/*
 * Routes a piece to the behaviour of its kind, once for its own destruction and once for a swap,
 * and holds small helpers that the kinds share. Destroy looks at one piece's kind, while Check
 * lets the first piece decide and turns the pair round when that one is plain. The helpers mark
 * pieces as used, recognise them after a delay and pass hits on to squares.
 */
#include "match3/pieces/ItemKind.h"

#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemMarmalade.h"
#include "match3/pieces/ItemMulticolor.h"
#include "match3/pieces/ItemPackage.h"
#include "match3/pieces/ItemStriped.h"
#include "match3/pieces/itemTimeBomb.h"
#include "match3/targets/Target.h"

void ItemKind::Destroy(Item& item, Item* other) {
    switch (item.currentType) {
        case SSItemsTypes::VERTICAL_STRIPED:
        case SSItemsTypes::HORIZONTAL_STRIPED: ItemStriped::Destroy(item, other); break;
        case SSItemsTypes::PACKAGE: ItemPackage::Destroy(item, other); break;
        case SSItemsTypes::MULTICOLOR: ItemMulticolor::Destroy(item, other); break;
        case SSItemsTypes::MARMALADE: ItemMarmalade::Destroy(item, other); break;
        case SSItemsTypes::TimeBomb: itemTimeBomb::Destroy(item); break;
        // Kinds without an effect of their own go straight to the common removal.
        default: item.DestroyBehaviour(); break;
    }
}

void ItemKind::Check(Item& item1, Item& item2) {
    switch (item1.currentType) {
        case SSItemsTypes::NONE:
            // A plain and a package piece become a package and a plain one. The test for a
            // non-plain second piece ends the recursion after one turn, and two plain pieces do
            // nothing.
            if (item2.currentType != SSItemsTypes::NONE) Check(item2, item1);
            break;
        case SSItemsTypes::VERTICAL_STRIPED:
        case SSItemsTypes::HORIZONTAL_STRIPED: ItemStriped::Check(item1, item2); break;
        case SSItemsTypes::PACKAGE: ItemPackage::Check(item1, item2); break;
        case SSItemsTypes::MULTICOLOR: ItemMulticolor::Check(item1, item2); break;
        case SSItemsTypes::MARMALADE: ItemMarmalade::Check(item1, item2); break;
        default: break;  // ingredient, spiral and time bomb combine with nothing
    }
}

void ItemKind::MarkUsed(Item& item) { item.destroying = item.destroyRoutineStarted = true; }

// A routine that notes life 7 gets false once the object has been reused with life 12, although
// the pointer is the same.
bool ItemKind::Alive(const Item* item, int life) { return item && item->active() && item->lifeId == life; }

void ItemKind::HitEmpty(const std::vector<Square*>& squares) {
    // Occupied squares are skipped, as a piece's own destruction deals with its cell.
    for (Square* s : squares)
        if (s && !s->item()) s->DestroyBlock(false);
}

void ItemKind::CountJelly(const Square* jellyOn, const std::vector<Square*>& squares) {
    auto* lm = LevelManager::Instance();
    if (!jellyOn || jellyOn->type != SSSquareTypes::JellyBlock || !lm || !lm->levelData) return;
    if (lm->levelData->targetObject) lm->levelData->targetObject->CheckSquares(squares);
}
