/*
 * Hands out time markers to plain pieces and pays them out, both in time levels alone.
 */
#include "match3/pieces/PlusFiveBonus.h"

#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

namespace {
bool TimeLevel(const LevelManager* lm) { return lm && lm->levelData && lm->levelData->limitType == SSLIMIT::TIME; }
}  // namespace

void PlusFiveBonus::CheckPlusFive(Item& piece) {
    auto* lm = LevelManager::Instance();
    if (!TimeLevel(lm) || piece.currentType != SSItemsTypes::NONE || !piece.field) return;
    // The piece itself is left out of the count. With SpawnAmount 2, one marker elsewhere lets it
    // take another, two do not.
    int onBoard = 0;
    for (Square* sq : piece.field->squaresArray)
        if (sq && sq->item() && sq->item() != &piece && sq->item()->plusTime) ++onBoard;
    if (onBoard < piece.SpawnAmount) piece.plusTime = true;
}

void PlusFiveBonus::Destroy(Item& piece) {
    auto* lm = LevelManager::Instance();
    if (!piece.plusTime || !TimeLevel(lm)) return;
    // Cleared before the payout, so a second call for the same piece adds nothing.
    piece.plusTime = false;
    lm->ShowEffect("plusTime", piece.position, kShowSeconds, -1);
    if (lm->gameStatus == SSGameState::Playing) lm->levelData->limit += kSeconds;
}
