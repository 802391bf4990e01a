/*
 * Clears lines of squares for a striped piece and for its pairings with another striped piece or a
 * package. Each path first collects squares, then destroys their pieces and hits the empty
 * squares, and finishes the bonus pieces last because their position, colour or type is still
 * needed. The package pairing runs as a routine with a short wait, so it notes lifeIds; the others
 * finish within the call.
 */
#include "match3/pieces/ItemStriped.h"

#include <algorithm>

#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"
#include "match3/targets/Target.h"

namespace {
bool IsStriped(const Item& p) {
    return p.currentType == SSItemsTypes::VERTICAL_STRIPED || p.currentType == SSItemsTypes::HORIZONTAL_STRIPED;
}

// Keeps a square from being hit twice where lines cross. A full row and column of 9 give 9 + 9 - 1
// = 17 squares.
void AddUnique(std::vector<Square*>& out, const std::vector<Square*>& more) {
    for (Square* s : more)
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
}

void CountItems(const std::vector<Item*>& items) {
    auto* lm = LevelManager::Instance();
    if (lm && lm->levelData && lm->levelData->targetObject) lm->levelData->targetObject->CheckItems(items);
}

// Destroys the pieces of the squares (the exploding piece named) and hits the empty ones.
void ClearSquares(const std::vector<Square*>& squares, Item& by) {
    for (Square* s : squares) {
        Item* p = s->item();
        if (p && p != &by)
            p->DestroyItem(true, true, &by, false);
        else if (!p)
            s->DestroyBlock(false);
    }
}
}  // namespace

std::vector<Square*> ItemStriped::GetSquaresInRow(const Square& s, bool horizontal) {
    std::vector<Square*> out;
    FieldBoard* f = s.field;
    if (!f) return out;
    int n = horizontal ? f->maxCols() : f->maxRows();
    for (int i = 0; i < n; ++i) {
        Square* q = horizontal ? f->GetSquare(i, s.row, true) : f->GetSquare(s.col, i, true);
        // A missing or NONE square is passed over without ending the line, so a stripe reaches
        // beyond holes in the board.
        if (q && !q->IsNone()) out.push_back(q);
    }
    return out;
}

void ItemStriped::Destroy(Item& self, Item*) {
    auto* lm = LevelManager::Instance();
    Square* sq = self.square;
    if (!sq || !lm) {
        self.DestroyBehaviour();
        return;
    }
    sq->DestroyBlock(false);
    // Any type other than HORIZONTAL_STRIPED clears the column.
    bool horizontal = self.currentType == SSItemsTypes::HORIZONTAL_STRIPED;
    lm->StripedShow(self.position, horizontal, self.color());
    auto line = GetSquaresInRow(*sq, horizontal);
    for (Square* s : line)
        if (Item* p = s->item(); p && p != &self) p->DestroyItem(true, true, &self, false);
    sq->DestroyBlock(false);
    ItemKind::CountJelly(sq, line);
    ItemKind::HitEmpty(line);
    self.DestroyBehaviour();
}

void ItemStriped::Check(Item& item1, Item& item2) {
    CheckStripes(item1, item2);
    // CheckStripes may already have put item1 through DestroyBehaviour, so its state is tested
    // again before a routine starts.
    if (item1.active() && !item1.destroyRoutineStarted) {
        auto* lm = LevelManager::Instance();
        bool package = item2.currentType == SSItemsTypes::PACKAGE;
        if (lm && package)
            lm->StartRoutine(CheckStripePackage(&item1, item1.lifeId, &item2, item2.lifeId), "StripePackage");
    }
    // These partners lead the combination, hence the swapped arguments.
    if (item2.currentType == SSItemsTypes::MULTICOLOR || item2.currentType == SSItemsTypes::MARMALADE)
        ItemKind::Check(item2, item1);
}

void ItemStriped::CheckStripes(Item& item1, Item& item2) {
    auto* lm = LevelManager::Instance();
    if (!lm || !IsStriped(item1) || !IsStriped(item2) || !item1.square) return;
    ItemKind::MarkUsed(item1);
    ItemKind::MarkUsed(item2);
    // Both pieces are reported to the level target before either one is destroyed.
    CountItems({&item1, &item2});
    item2.DestroyBehaviour();
    lm->StripedShow(item1.position, false, item1.color());
    lm->StripedShow(item1.position, true, item1.color());
    Square* sq = item1.square;
    std::vector<Square*> squares = GetSquaresInRow(*sq, true);
    AddUnique(squares, GetSquaresInRow(*sq, false));
    ItemKind::CountJelly(sq, squares);
    // item1 is named as the source and so skipped here; it goes last, after its square has been
    // hit.
    ClearSquares(squares, item1);
    sq->DestroyBlock(false);
    item1.DestroyBehaviour();
}

eng::Routine ItemStriped::CheckStripePackage(Item* item1, int life1, Item* item2, int life2) {
    auto* lm = LevelManager::Instance();
    if (!lm || !item1->square || !item2->square) co_return;
    // The squares are kept in locals because the pieces may have left them after the wait.
    Square* centre = item1->square;
    Square* packageSquare = item2->square;
    auto block = lm->GetSquaresAroundSquare(*centre);
    block.push_back(centre);
    std::vector<Square*> squares;
    bool horizontal = true;
    // Takes the row and column of each square in the block. Inside a full 9 x 9 board that is
    // three rows and three columns: 27 + 27 - 9 = 45 squares.
    for (Square* s : block) {
        AddUnique(squares, GetSquaresInRow(*s, true));
        AddUnique(squares, GetSquaresInRow(*s, false));
        // The alternating direction affects just the stripe shown; both lines of the square are
        // cleared either way.
        lm->StripedShow(s->WorldPosition(), horizontal, item1->color());
        horizontal = !horizontal;
    }
    bool jelly = centre->type == SSSquareTypes::JellyBlock || packageSquare->type == SSSquareTypes::JellyBlock;
    if (jelly) ItemKind::CountJelly(centre->type == SSSquareTypes::JellyBlock ? centre : packageSquare, squares);
    // Noted before the wait, so pieces that arrive on these squares during it are not destroyed by
    // this loop.
    std::vector<std::pair<Item*, int>> noted;
    for (Square* s : squares)
        if (Item* p = s->item(); p && p != item1 && p != item2) noted.emplace_back(p, p->lifeId);
    ItemKind::MarkUsed(*item1);
    ItemKind::MarkUsed(*item2);
    if (lm->AnimScale() > 0) co_await eng::WaitSeconds{0.1f};
    for (auto [p, life] : noted) {
        // A noted piece may have gone during the wait or through an earlier destruction in this
        // loop.
        if (!ItemKind::Alive(p, life)) continue;
        p->destroyNext = true;
        p->DestroyItem(true, true, ItemKind::Alive(item1, life1) ? item1 : nullptr, false);
    }
    ItemKind::HitEmpty(squares);
    centre->DestroyBlock(false);
    packageSquare->DestroyBlock(false);
    // A bonus piece that went meanwhile is neither counted nor finished a second time.
    std::vector<Item*> both;
    if (ItemKind::Alive(item1, life1)) both.push_back(item1);
    if (ItemKind::Alive(item2, life2)) both.push_back(item2);
    CountItems(both);
    for (Item* p : both) p->DestroyBehaviour();
    lm->FindMatches();
}
