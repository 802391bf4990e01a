/*
 * Explodes a package in a routine, or hands a swap to the partner whose effect leads. The routine
 * holds falls, hits the surroundings, empties the square, and finishes the piece after a last
 * wait.
 */
#include "match3/pieces/ItemPackage.h"

#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"

void ItemPackage::Destroy(Item& self, Item*) {
    auto* lm = LevelManager::Instance();
    if (!lm || !self.square) {
        self.DestroyBehaviour();
        return;
    }
    ItemKind::MarkUsed(self);
    lm->StartRoutine(DestroyPackage(&self, self.lifeId), "Package");
}

eng::Routine ItemPackage::DestroyPackage(Item* self, int life) {
    auto* lm = LevelManager::Instance();
    // The blocker holds every fall until the explosion is over.
    lm->stopFall += 1;
    float scale = lm->AnimScale();
    lm->ShowEffect("_ExplosionAround", self->position, 0.8f, self->color());
    if (scale > 0) co_await eng::WaitSeconds{0.35f};
    Square* sq = self->square;
    if (ItemKind::Alive(self, life) && sq) {
        if (sq->field) sq->field->DestroyItemsAround(*sq, self);
        sq->DestroyBlock(false);
        ItemKind::CountJelly(sq, lm->GetSquaresAroundSquare(*sq));
        self->destroying = false;
        // The square is cleared if it still holds this piece; the detached piece stays hidden
        // until DestroyBehaviour.
        if (sq->item() == self) sq->SetItem(nullptr);
        self->square = nullptr;
        self->hidden = true;
    }
    if (scale > 0) co_await eng::WaitSeconds{0.7f};
    lm->stopFall = std::max(0, lm->stopFall - 1);
    if (ItemKind::Alive(self, life)) self->DestroyBehaviour();
}

void ItemPackage::Check(Item& item1, Item& item2) {
    // For these partners the arguments are swapped, so the partner's own Check runs with the
    // package as its second piece.
    switch (item2.currentType) {
        case SSItemsTypes::MULTICOLOR:
        case SSItemsTypes::VERTICAL_STRIPED:
        case SSItemsTypes::HORIZONTAL_STRIPED:
        case SSItemsTypes::MARMALADE: ItemKind::Check(item2, item1); break;
        case SSItemsTypes::PACKAGE:
            ItemKind::MarkUsed(item2);
            Destroy(item1, &item2);
            Destroy(item2, &item1);
            break;
        default: break;
    }
}
