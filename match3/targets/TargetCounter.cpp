/*
 * Tracks how much of one target is left and reports when it is met. Items and squares are turned
 * into offers that pass through OnCheckTarget, where a matching one sends a picture flying and
 * changeCount lowers the count on landing. Kinds whose setCount is FromLevel are instead measured
 * from the boards whenever GetCountForSquares runs, and Stars targets are worked out from the
 * score or stars in LevelManager. A count below 1 means the target is reached, for the whole level
 * or for the current field.
 */
#include "match3/targets/TargetCounter.h"

#include <algorithm>

#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/AnimateItems.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

namespace {
LevelManager* LM() { return LevelManager::Instance(); }
}  // namespace

// For a Stars row that shows the score, cnt is a star number from 1 to 3 and is replaced by that
// star's score threshold: cnt 2 makes the goal level.star2. Otherwise cnt stays the goal itself,
// unless the kind takes its count from the level.
TargetCounter::TargetCounter(std::string tmpl, int cnt, std::vector<std::string> sprites, int col,
                             const TargetContainer& kind, bool notFinish, const TargetObject& row, const LevelData& level)
    : targetTemplate(std::move(tmpl)), count(cnt), color(col), NotFinishUntilMoveOut(notFinish) {
    if (kind.name == "Stars" && row.ShowTheScore) {
        showScores = true;
        if (cnt == 1) count = level.star1;
        if (cnt == 2) count = level.star2;
        if (cnt == 3) count = level.star3;
    }
    targetLevel = kind;
    extraObjects = std::move(sprites);
    if (!extraObjects.empty()) {
        extraObject = extraObjects.front();
        // The first sprite flagged for the UI replaces the default icon. extraObject decides where
        // pictures fly to, while matching goes by the whole extraObjects list.
        for (auto& s : row.sprites)
            if (s.uiSprite) {
                extraObject = s.icon;
                break;
            }
    }
    // This reads setCount, so targetLevel has to be assigned before it. collectingAction still has
    // its default, Destroy, at this point, so a FromLevel kind starts from the number of marked
    // layers and items.
    int r = GetCountForSquares(false);
    count = Savecount = preCount = r;
    collectingAction = kind.collectAction;
}

bool TargetCounter::Counts(const std::string& sprite) const {
    return std::find(extraObjects.begin(), extraObjects.end(), sprite) != extraObjects.end();
}

// Counts layers rather than squares: a square with two matching marked layers and a matching
// marked item adds 3. Anchor layers and items already being destroyed are left out.
int TargetCounter::GetSquareTargetCount(bool subLevel) const {
    auto* lm = LM();
    if (!lm) return 0;
    int n = 0;
    for (FieldBoard* board : lm->fieldBoards) {
        if (subLevel && board != lm->field()) continue;
        for (Square* sq : board->squaresArray) {
            if (!sq) continue;
            for (auto& layer : sq->subSquares)
                if (layer.targetMarked && !layer.anchor && Counts(SquareTypeName(layer.type))) ++n;
            if (Item* p = sq->item(); p && p->targetMarked && !p->destroying && Counts(p->GetSprite())) ++n;
        }
    }
    return n;
}

// Returns the squares still to be covered: 40 available squares with 12 under jelly give 28. With
// subLevel set, that figure is limited to the current field.
int TargetCounter::GetSquareSpreadCount(bool subLevel) {
    auto* lm = LM();
    if (!lm) return 0;
    int available = 0, covered = 0, allAvailable = 0;
    for (FieldBoard* board : lm->fieldBoards)
        for (Square* sq : board->squaresArray) {
            if (!sq || sq->IsUndestroyable() || !sq->IsAvailable()) continue;
            // Counted before the subLevel filter, so countALlsquares spans every board whichever
            // scope is asked for.
            ++allAvailable;
            if (subLevel && board != lm->field()) continue;
            ++available;
            if (sq->IsTypeExist(SSSquareTypes::JellyBlock) && Counts(SquareTypeName(SSSquareTypes::JellyBlock))) ++covered;
        }
    countALlsquares = allAvailable;
    return available - covered;
}

// Manually set kinds return the running count, which falls as pictures land. For FromLevel kinds,
// Destroy and Clear overwrite count with a fresh board count, so even a query changes it.
int TargetCounter::GetCountForSquares(bool subLevel) {
    if (targetLevel.setCount != SSSetCount::FromLevel) return count;
    switch (collectingAction) {
        case SSCollectingTypes::Destroy:
        case SSCollectingTypes::Clear:
            count = GetSquareTargetCount(subLevel);
            return count;
        // The spread figure is returned without being stored in count.
        case SSCollectingTypes::Spread:
            return GetSquareSpreadCount(subLevel);
        case SSCollectingTypes::ReachBottom:
            return count;
    }
    return count;
}

int TargetCounter::GetCount(bool game) {
    if (IsTargetStars()) return count;
    if (!game) return std::max(GetCountForSquares(false), 0);
    if (collectingAction == SSCollectingTypes::Spread) return countALlsquares - count;
    return count;
}

// Items carry no square link, so OnCheckTarget does not test them for a flight already under way.
void TargetCounter::CheckTarget(std::span<Item* const> items) {
    for (Item* p : items) OnCheckTarget({p->GetSprite(), p->position, nullptr, p->square && p->square->IsBottom(), p->color()});
}

void TargetCounter::CheckTarget(const std::vector<Square*>& squares, bool afterDestroy) {
    switch (collectingAction) {
        case SSCollectingTypes::Spread: {
            // One matching square in the batch is enough to turn every square of the batch into
            // jelly.
            bool any = std::any_of(squares.begin(), squares.end(), [&](Square* s) { return s && Counts(s->GetSprite()); });
            if (any)
                for (Square* s : squares)
                    if (s) s->SetType(SSSquareTypes::JellyBlock, 1, SSSquareTypes::NONE, 1);
            return;
        }
        // Clear squares are counted through CheckCleared, which waits until all squares of a layer
        // are cleared, so the call made after destruction is skipped.
        case SSCollectingTypes::Clear:
            if (!afterDestroy) CheckCleared();
            return;
        default:
            for (Square* s : squares)
                if (s) OnCheckTarget({s->GetSprite(), s->WorldPosition(), s, s->IsBottom()});
    }
}

void TargetCounter::CheckCleared() {
    auto* lm = LM();
    if (!lm) return;
    for (FieldBoard* board : lm->fieldBoards)
        for (Square* sq : board->squaresArray)
            if (sq && !sq->subSquares.empty() && sq->subSquares.back().targetMarked && Counts(sq->GetSprite()) &&
                sq->IsCleared())
                OnCheckTarget({sq->GetSprite(), sq->WorldPosition(), sq, sq->IsBottom()});
}

// A matching offer is taken while at least 1 is still wanted. Because count drops on landing,
// several pictures can be in the air for the last one, and changeCount then stops at 0.
void TargetCounter::OnCheckTarget(const Offer& offer) {
    if (collectingAction == SSCollectingTypes::ReachBottom && !offer.bottom) return;
    auto* lm = LM();
    if (Counts(offer.sprite) && count >= 1) {
        // A square whose picture is already flying is not offered twice.
        if (lm && offer.link && lm->FlightFrom(offer.link)) return;
        // The picture flies to the target's icon; the count goes down when it lands.
        if (lm)
            AnimateItems::Launch(*lm, offer.from, lm->GetTargetGUIPosition(extraObject), offer.sprite, offer.color,
                                 [this] { changeCount(-1); }, true, offer.link);
        else
            changeCount(-1);
    }
    UpdateStars();
}

// Recomputed from the saved goal each time rather than stepped down: a goal of 3 with 1 star
// earned leaves 2.
void TargetCounter::UpdateStars() {
    if (!IsTargetStars()) return;
    auto* lm = LM();
    int progress = lm ? (showScores ? lm->Score : lm->stars) : 0;
    count = std::max(Savecount - progress, 0);
}

// Reaching 0 triggers the win check right away, unless dragging is blocked at that moment.
void TargetCounter::changeCount(int i) {
    count = std::max(count + i, 0);
    preCount = count;
    auto* lm = LM();
    if (lm && !lm->DragBlocked() && count == 0 && lm->levelData) lm->CheckWinLose();
}

void TargetCounter::CheckBottom() {
    auto* lm = LM();
    FieldBoard* board = lm ? lm->field() : nullptr;
    if (!board) return;
    for (Square* sq : board->GetBottomRow()) {
        Item* p = sq->item();
        if (!p || p->falling) continue;
        if (Counts(p->GetSprite())) {
            // Bottom is passed as true because the squares come from the bottom row, which lets
            // ReachBottom targets accept the offer. The sprite, position and color are read before
            // the item is destroyed and returned to the pool.
            OnCheckTarget({p->GetSprite(), p->position, nullptr, true, p->color()});
            p->OnDestroyItem();
            p->ReturnToPool();
        }
    }
}

bool TargetCounter::IsTotalTargetReached() {
    if (IsTargetStars()) UpdateStars();
    return GetCountForSquares(false) < 1;
}

// Kinds that may switch sublevels never hold the field back. For ingredients placed by the editor,
// the field is done when no INGREDIENT item is left on it, whatever the count says.
bool TargetCounter::IsTargetReachedSublevel() {
    if (targetLevel.CanSwithSublevel) return true;
    auto* lm = LM();
    if (collectingAction == SSCollectingTypes::ReachBottom && lm && lm->field() && lm->field()->IngredientsByEditor) {
        auto items = lm->field()->GetItems(false, nullptr, true);
        return std::none_of(items.begin(), items.end(), [](Item* p) { return p->currentType == SSItemsTypes::INGREDIENT; });
    }
    if (IsTargetStars()) UpdateStars();
    return GetCountForSquares(true) < 1;
}
