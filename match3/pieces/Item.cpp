/*
 * Carries one board piece from activation to its return to the pool: colour, swap, fall and
 * removal. A swap goes from SwitchDirection into the Switching routine, which exchanges the pieces
 * first, asks GetMatchesAround about the new layout, and then puts them back or resolves the turn.
 * Removal has stages: DestroyItem marks and scores, FinishDestroy hands over to the kind's effect,
 * and DestroyBehaviour detaches and recycles. A new kind waits in nextType until ChangeType makes
 * a fresh piece for it. Piece and square point at each other, so both sides must change together.
 */
#include "match3/pieces/Item.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/GameBlocker.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/match/Combine.h"
#include "match3/pieces/ColorGenerator.h"
#include "match3/pieces/ItemKind.h"
#include "match3/pieces/PlusFiveBonus.h"
#include "match3/pool/ObjectPooler.h"

namespace {
constexpr int kSpriteColors = 6;  // colour sprites of a piece's set

LevelManager* LM() { return LevelManager::Instance(); }

bool IsBonus(const Item* p) { return IsSpecialType(p->currentType); }

// Whether three of the pieces share a row or a column.
bool HasThreeInALine(const std::vector<Item*>& pieces) {
    // Counting only the later pieces is enough: the first piece of a line in list order meets all
    // the others. Cells (2,0), (2,1) and (2,2) give sameRow 3 at the first piece. Adjacency is not
    // tested, so the pieces should come from one connected group.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Square* a = pieces[i]->square;
        if (!a) continue;
        int sameRow = 1, sameCol = 1;
        for (size_t k = i + 1; k < pieces.size(); ++k)
            if (const Square* b = pieces[k]->square) {
                sameRow += b->row == a->row;
                sameCol += b->col == a->col;
            }
        if (sameRow >= 3 || sameCol >= 3) return true;
    }
    return false;
}
}  // namespace

Item::Item(SSItemsTypes kind) {
    // The id comes first because ApplyKind may build the colour from it: piece 7 of a kind that
    // does not combine gets colour 1007, outside the 0 to 5 that SetColor accepts.
    instanceID = nextId_++;
    ApplyKind(kind);
}

// Only switches flags off from their defaults in the header, so it suits a newly constructed
// piece; a second call with another kind would keep the first kind's restrictions.
void Item::ApplyKind(SSItemsTypes kind) {
    currentType = kind;
    switch (kind) {
        case SSItemsTypes::INGREDIENT:
            Combinable = CombinableWithBonus = ActivateByExplosion = false;
            break;
        case SSItemsTypes::SPIRAL:
            Combinable = CombinableWithBonus = false;
            break;
        case SSItemsTypes::TimeBomb:
            CombinableWithBonus = false;
            break;
        default:
            break;
    }
    // A piece that does not match by colour has a colour of its own: it never lines up with another piece.
    if (!Combinable || kind == SSItemsTypes::MULTICOLOR) color_ = 1000 + instanceID;
}

// A pooled piece returns with what its former life left behind, so board links, swap state and
// destruction flags are cleared here. The kind, its combine flags and color_ are left alone, since
// they belong to the object and not to one life.
void Item::OnActivate() {
    lifeId = nextLife_++;
    bornAt = eng::Runtime::Current().clock().time();
    square = previousSquare = nullptr;
    field = nullptr;
    needFall = falling = justCreatedItem = destroying = destroyNext = false;
    dontDestroyOnThisMove = dontDestroyForThisCombine = tutorialItem = tutorialUsableItem = hidden = targetMarked = false;
    plusTime = false;
    hasEditorItem = false;
    nextType = SSItemsTypes::NONE;
    dragThis = false;
    switchDirection = deltaPos = {0, 0};
    neighborSquare = nullptr;
    switchItem = nullptr;
    destroyTimer = 0;
    landTimer = -1;
    landed = false;
    protectTimer = 0;
    explodedItem = nullptr;
    destroyRoutineStarted = globalExplEffect = noMarmaladeLaunch = destroyStarted = jellySpread = false;
    marmaladeTarget = nullptr;
    warnAt = -1;
    failScale = 1;
    failShake = {0, 0};
    failAngle = 0;
    explodedColor = -1;
    auto* lm = LM();
    if (currentType == SSItemsTypes::TimeBomb && lm && lm->gameStatus == SSGameState::PrepareGame && lm->field()) {
        // A bomb activated while the level is being prepared takes the board's bombTimer, or 15
        // turns when the field has no fieldData.
        timer = startTimer = lm->field()->fieldData ? lm->field()->fieldData->bombTimer : 15;
    }
}

void Item::SetColor(int c) {
    // An index without a sprite is ignored and the old colour stays. The next line also protects
    // the unique colours given in ApplyKind, which must not be replaced by a matching one.
    if (c < 0 || c >= kSpriteColors) return;
    if (currentType != SSItemsTypes::MULTICOLOR && Combinable) color_ = c;
}

void Item::GenColor() {
    // Set square before calling this, because the draw depends on the neighbours. The -1 excludes
    // no colour, and the targets are marked afterwards so that they see the final colour.
    SetColor(ColorGenerator::GenColor(square, 6, -1, false));
    if (auto* lm = LM(); lm && lm->levelData) lm->levelData->SetItemTarget(*this);
}

void Item::CheckPlusFive() { PlusFiveBonus::CheckPlusFive(*this); }

std::string Item::GetSprite() const {
    // Plain pieces give names such as "item_3", special kinds put their type name before the
    // colour, and the rest have one sprite whatever their colour, so their ids above 1000 never
    // reach a sprite name.
    if (currentType == SSItemsTypes::NONE) return "item_" + std::to_string(color_);
    if (IsSpecialType(currentType)) return std::string(ItemTypeName(currentType)) + "_" + std::to_string(color_);
    return ItemTypeName(currentType);
}

Item* Item::GetLeftItem() const {
    Square* s = square ? square->GetNeighborLeft() : nullptr;
    return s ? s->item() : nullptr;
}

Item* Item::GetTopItem() const {
    Square* s = square ? square->GetNeighborTop() : nullptr;
    return s ? s->item() : nullptr;
}

// ---- swap ----

void Item::ResetDrag() {
    dragThis = false;
    switchDirection = {0, 0};
    neighborSquare = nullptr;
    switchItem = nullptr;
    if (auto* lm = LM()) lm->SetDragBlocked(false);
}

void Item::SwitchDirection(glm::vec2 delta) {
    deltaPos = delta;
    // Drags up to 0.1 long are ignored before anything is blocked: (0.06, 0.06) has length 0.085
    // and only updates deltaPos.
    if (std::sqrt(delta.x * delta.x + delta.y * delta.y) <= 0.1f) return;
    auto* lm = LM();
    if (lm) lm->SetDragBlocked(true);
    switchItem = nullptr;
    float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
    // The longer axis decides, so (0.3, -0.1) gives direction x = 1. An exact diagonal sets
    // neither axis.
    if (ax > ay && delta.x != 0)
        switchDirection.x = delta.x > 0 ? 1.f : -1.f;
    else if (ax < ay && delta.y != 0)
        switchDirection.y = delta.y > 0 ? 1.f : -1.f;
    // A positive x selects the left neighbour and a positive y the bottom one, so delta runs
    // opposite to the side on which the partner is found.
    if (square) {
        if (switchDirection.x > 0)
            neighborSquare = square->GetNeighborLeft();
        else if (switchDirection.x < 0)
            neighborSquare = square->GetNeighborRight();
        else if (switchDirection.y > 0)
            neighborSquare = square->GetNeighborBottom();
        else if (switchDirection.y < 0)
            neighborSquare = square->GetNeighborTop();
    }
    switchItem = neighborSquare ? neighborSquare->item() : nullptr;
    if (!switchItem) {
        ResetDrag();
        return;
    }
    // The partner must be able to leave its square. When no swap starts, ResetDrag has to run, or
    // the drag block set above would stay on.
    if (switchItem->square && switchItem->square->CanGoOut() && lm)
        lm->StartSwitch(Switching());
    else
        ResetDrag();
}

bool Item::IsSwitchBonus() const {
    const Item* o = switchItem;
    if (!o) return false;
    bool multi = currentType == SSItemsTypes::MULTICOLOR || o->currentType == SSItemsTypes::MULTICOLOR;
    bool bothMulti = currentType == SSItemsTypes::MULTICOLOR && o->currentType == SSItemsTypes::MULTICOLOR;
    // A multicolour piece needs just one combinable piece in the pair. Other pairs need two
    // special or otherwise non-plain pieces, both combinable and neither an ingredient. Switching
    // can still turn down a pair accepted here.
    if (multi && (Combinable || o->Combinable || bothMulti)) return true;
    return currentType != SSItemsTypes::NONE && o->currentType != SSItemsTypes::NONE &&
           currentType != SSItemsTypes::INGREDIENT && o->currentType != SSItemsTypes::INGREDIENT && Combinable &&
           o->Combinable;
}

std::vector<CombinePtr> Item::GetMatchesAround() {
    auto* lm = LM();
    if (!lm || !square) return {};
    auto region = square->FindMatchesAround(SSFindSeparating::NONE, 3);
    CombineManager& combines = lm->combineManager();
    // Too few pieces for a bonus and no three in a line: the group makes no match.
    bool noMatch = static_cast<int>(region.size()) < combines.bonusItemCombiner.FewestRequired() &&
                   !HasThreeInALine(region);
    // Shape counts only for small groups. If FewestRequired were 4, an L of three cells would be
    // dropped, while three in a row would go on to CheckCombines.
    if (region.empty() || noMatch) {
        combines.prioritiseItem = SSItemsTypes::NONE;  // as a search of nothing leaves it
        return {};
    }
    auto combine = std::make_shared<Combine>();
    combine->ConvertToCombine(region);
    CombineManager::Map none;  // a single group has nothing to merge with
    auto result = combines.CheckCombines(none, {combine});
    // Each successful search raises the combo, so a caller should search once per piece and keep
    // the result.
    lm->combo += static_cast<int>(result.size());
    return result;
}

void Item::BonusesAnimation(Item& item1, Item& item2) {
    auto* lm = LM();
    // Both pieces must be open to bonus combinations, which leaves out ingredients, spirals and
    // time bombs.
    if (!lm || !item1.Combinable || !item2.Combinable || !item1.CombinableWithBonus || !item2.CombinableWithBonus) return;
    bool multi = item1.currentType == SSItemsTypes::MULTICOLOR || item2.currentType == SSItemsTypes::MULTICOLOR;
    if (!multi && !(IsBonus(&item1) && IsBonus(&item2))) return;
    // Two bonus pieces: falls wait until their combination has taken the dragged one.
    if (!multi) GameBlocker::AddMissingComponent(*lm, item1);
}

void Item::CheckAndChangeTypes() {
    auto* lm = LM();
    if (!lm || lm->gameStatus != SSGameState::Playing || !field) return;
    // Protection is requested for each new piece, so the combination that produced it cannot
    // destroy it at once.
    for (Item* p : field->GetItems(false, nullptr, true))
        if (p->nextType != SSItemsTypes::NONE) p->ChangeType(true, true);
}

eng::Routine Item::Switching() {
    auto* lm = LM();
    // The partner is kept in a local because ResetDrag clears switchItem while this routine still
    // needs it.
    Item* item2 = switchItem;
    if (!lm || switchDirection == glm::vec2(0, 0) || !neighborSquare || !item2 || !square) {
        if (switchDirection == glm::vec2(0, 0) && !neighborSquare) ResetDrag();
        co_return;
    }
    Square* sq1 = square;
    Square* sq2 = item2->square;
    // The squares are exchanged before the animation, so that both searches below see the board as
    // it would be after the swap. Until the wait ends, the stored positions are still the old
    // ones.
    sq2->SetItem(this);
    sq1->SetItem(item2);
    item2->square = sq1;
    square = sq2;
    auto combines = GetMatchesAround();
    auto more = item2->GetMatchesAround();
    combines.insert(combines.end(), more.begin(), more.end());

    // With an animation scale of 0 the wait is skipped and the swap settles without a pause.
    float anim = 0.2f * lm->AnimScale();
    if (anim > 0) co_await eng::WaitSeconds{anim};
    position = sq2->WorldPosition();
    item2->position = sq1->WorldPosition();

    auto has = [&](SSItemsTypes t) { return currentType == t || item2->currentType == t; };
    bool multi = has(SSItemsTypes::MULTICOLOR);
    bool freeMove = lm->ActivatedBoostType == SSBoostType::FreeMove;
    // A swap stands if it makes a match, joins bonuses, uses the free move or involves a
    // multicolour piece. The checks after this can only withdraw that, so they must follow it;
    // they overrule even a free move, whose boost is then not spent.
    bool stands = !combines.empty() || IsSwitchBonus() || freeMove || multi;
    if (multi && (has(SSItemsTypes::INGREDIENT) || has(SSItemsTypes::SPIRAL))) stands = false;
    if (currentType == SSItemsTypes::TimeBomb && item2->currentType == SSItemsTypes::TimeBomb && combines.empty())
        stands = false;
    // Catches pairs that IsSwitchBonus lets through on Combinable alone. A time bomb is combinable
    // but not with bonuses, so next to a special piece it needs a real match.
    if (combines.empty() && (IsBonus(this) || IsBonus(item2)) && (!CombinableWithBonus || !item2->CombinableWithBonus))
        stands = false;

    if (!stands) {
        // Restores all four links, two on the pieces and two on the squares, before the way back
        // is animated. No move is charged on this branch.
        square = sq1;
        item2->square = sq2;
        sq2->SetItem(item2);
        sq1->SetItem(this);
        if (anim > 0) co_await eng::WaitSeconds{anim};
        position = sq1->WorldPosition();
        item2->position = sq2->WorldPosition();
        ResetDrag();
    } else {
        // Only levels limited by moves pay for the swap, and a free move costs nothing; moveID
        // advances in either case.
        if (!freeMove && lm->levelData && lm->levelData->limitType == SSLIMIT::MOVES) lm->levelData->limit -= 1;
        lm->moveID += 1;
        if (freeMove) lm->UseBoost(SSBoostType::None);
        // Set before ItemKind::Check, because kind effects read them: marmalade looks at
        // lastSwitchedItem to decide whether its flies carry jelly.
        lm->lastDraggedItem = this;
        lm->lastSwitchedItem = item2;
        BonusesAnimation(*this, *item2);
        // BonusesAnimation may just have added a blocker, so the combination starts only once
        // falls are no longer held.
        if (lm->StopFall()) co_await eng::WaitWhile{[lm] { return lm->StopFall(); }};
        ItemKind::Check(*this, *item2);
        for (auto& c : combines) {
            if (c->nextType == SSItemsTypes::NONE) continue;
            Item* dragged = lm->lastDraggedItem;
            Item* switched = lm->lastSwitchedItem;
            // The bonus goes to the swapped piece that has the group's colour, the dragged one
            // first. With a group of colour 2, a dragged 4 and a switched 2, the switched piece
            // gets the new kind.
            if (dragged && c->color == dragged->color())
                dragged->nextType = c->nextType;
            else if (switched && c->color == switched->color())
                switched->nextType = c->nextType;
        }
        bool bothBonus = currentType != SSItemsTypes::NONE && item2->currentType != SSItemsTypes::NONE &&
                         CombinableWithBonus && item2->CombinableWithBonus;
        if (bothBonus) {
            // The pair's own combination is the kinds' behaviour; the turn still resolves the runs it made.
            lm->FindMatches();
        } else {
            // Both searches can return the same piece, so the list is made unique while keeping
            // its order.
            std::vector<Item*> pieces;
            for (auto& c : combines)
                for (Item* p : c->items)
                    if (std::find(pieces.begin(), pieces.end(), p) == pieces.end()) pieces.push_back(p);
            lm->FindMatches();
            // The pointer to the flag stays in this routine's frame, which keeps the flag alive
            // while the raw pointer below is polled. Instant animation runs the pipeline at once,
            // so there may be nothing to wait for.
            auto done = lm->pipeline.DestroyItems(pieces);
            if (lm->instantAnimation) lm->pipeline.Process();
            if (!*done) {
                bool* flag = done.get();  // keep the predicate trivially copyable
                co_await eng::WaitUntil{[flag] { return *flag; }};
            }
            // The emptiness test also guards the division. The match is reported at the average
            // position: pieces at x 0, 1 and 2 report x 1.
            if (!pieces.empty() && std::none_of(pieces.begin(), pieces.end(), IsBonus)) {
                glm::vec2 sum{0, 0};
                for (Item* p : pieces) sum += p->position;
                lm->Match(sum / static_cast<float>(pieces.size()));
            }
        }
        if (lm->levelData)
            for (auto* counter : lm->levelData->GetTargetsByAction(SSCollectingTypes::ReachBottom)) counter->CheckBottom();
        // Comes last, for pieces that still have a pending kind after the destruction above.
        CheckAndChangeTypes();
    }
    if (switchDirection == glm::vec2(0, 0) && !neighborSquare) ResetDrag();
    co_await eng::NextFrame{};
}

// ---- type change and destruction ----

void Item::SetType(SSItemsTypes newType, bool destroyBlock) {
    // The caller's piece is replaced rather than altered: ChangeType recycles it, so do not go on
    // using it after this call. NONE changes nothing.
    nextType = newType;
    ChangeType(false, destroyBlock);
}

Item* Item::ChangeType(bool protect, bool destroyBlock) {
    if (nextType == SSItemsTypes::NONE || !square) return nullptr;
    Square* sq = square;
    // Square and kind are copied because the members are cleared below. The new piece takes over
    // the colour and world position, so the change happens on the spot.
    SSItemsTypes kind = nextType;
    Item* created = sq->GenItem(false, kind, color_, nullptr);
    if (created) {
        created->dontDestroyForThisCombine = protect;
        auto* lm = LM();
        // Protection lasts half a second at normal speed and shrinks with the animation scale,
        // down to 0.
        created->protectTimer = protect ? 0.5f * (lm ? lm->AnimScale() : 1.f) : 0.f;
        created->position = position;
    }
    nextType = SSItemsTypes::NONE;
    if (destroyBlock) sq->DestroyBlock(false);
    // The square is emptied only if it still holds the old piece; otherwise this would wipe out
    // its successor.
    if (sq->item() == this) sq->SetItem(nullptr);
    if (square == sq) square = nullptr;
    // A piece already being destroyed is left to DestroyBehaviour, which recycles it after this
    // call.
    if (!destroying) ReturnToPool();
    return created;
}

void Item::CountForTargets(LevelManager& lm) {
    // Wraps the single piece as a list of one. The caller must have checked levelData and
    // targetObject, as DestroyItem does.
    Item* self = this;
    lm.levelData->targetObject->CheckItems({&self, 1});
}

void Item::StopDestroy() { destroying = destroyNext = destroyRoutineStarted = false; }

void Item::DestroyItem(bool, bool, Item* explodedItem, bool) {
    if (!active()) return;
    // A wire block takes the hit in place of the piece, which stays on the board with its destroy
    // flags cleared.
    if (square && square->type == SSSquareTypes::WireBlock) {
        square->DestroyBlock(false);
        StopDestroy();
        return;
    }
    // An exploding piece or a marmalade claim overrides protection and falling; an ordinary match
    // does not. Pieces immune to explosions are refused in both cases.
    bool may = explodedItem || marmaladeTarget || (!dontDestroyForThisCombine && !dontDestroyOnThisMove && !needFall);
    if (!may || !Explodable()) {
        StopDestroy();
        return;
    }
    if (currentType == SSItemsTypes::INGREDIENT && square && square->nextSquare) return;
    // Further hits on a piece already going stop here, so score and targets count it once.
    if (destroying) return;
    destroying = true;
    this->explodedItem = explodedItem;
    // The colour is copied because the exploding piece may be recycled before this one is
    // finished.
    explodedColor = explodedItem ? explodedItem->color() : -1;
    auto* lm = LM();
    if (lm) {
        lm->FindMatches();
        PlusFiveBonus::Destroy(*this);
        lm->AddScore(scoreForItem);
        if (lm->levelData && lm->levelData->targetObject) CountForTargets(*lm);
    }
    destroyTimer = field ? field->destroyTime * (lm ? lm->AnimScale() : 1.f) : 0.f;
}

void Item::FinishDestroy() {
    // The flag lets the kind's effect start once per destruction, however often this is called.
    if (destroyRoutineStarted || !active()) return;
    destroyRoutineStarted = true;
    auto* lm = LM();
    Square* sq = square;
    // A plain piece hits its own cell here. Special kinds are left to do so in their effect, as
    // marmalade does.
    if (currentType == SSItemsTypes::NONE && sq) sq->DestroyBlock(false);
    if (IsSpecialType(currentType) && lm) lm->Match(position);
    ItemKind::Destroy(*this, nullptr);
}

void Item::SmoothDestroy() {
    if (!active()) return;
    // Setting both flags now keeps FinishDestroy from starting the kind's effect during the delay.
    destroying = destroyRoutineStarted = true;
    auto* lm = LM();
    if (!lm || lm->AnimScale() <= 0) {
        DestroyBehaviour();
        return;
    }
    // The piece may be recycled and reused within the half second, so the callback acts only if it
    // is still in the same life.
    lm->delayedCall(0.5f, [this, life = lifeId] {
        if (active() && lifeId == life) DestroyBehaviour();
    });
}

void Item::DestroyBehaviour() {
    if (!active()) return;
    auto* lm = LM();
    // The counter rises only for pending kinds during the pre-win animations, because the earlier
    // conditions stop the evaluation. Going from 3 to 4 keeps the kind, from 4 to 5 drops it.
    if (nextType != SSItemsTypes::NONE && lm && lm->gameStatus == SSGameState::PreWinAnimations &&
        ++lm->finishBonusCounter >= 5)
        nextType = SSItemsTypes::NONE;  // only the first four pending kinds are made in the pre-win bonus
    if (nextType != SSItemsTypes::NONE) ChangeType(true, true);
    // A protected piece survives: its flags are cleared, so it can be destroyed again later.
    if (dontDestroyOnThisMove || dontDestroyForThisCombine) {
        StopDestroy();
        return;
    }
    OnDestroyItem();
    ReturnToPool();
}

void Item::OnDestroyItem() {
    // Each square is cleared only while it still holds this piece, since another may have moved
    // in.
    if (square && square->item() == this) square->SetItem(nullptr);
    if (previousSquare && previousSquare->item() == this) previousSquare->SetItem(nullptr);
    square = nullptr;
    previousSquare = nullptr;
    tutorialItem = false;
    nextType = SSItemsTypes::NONE;
}

void Item::ReturnToPool() {
    // An inactive piece is not recycled twice, so callers need not know whether an earlier step
    // has already done it.
    if (!active()) return;
    if (square && square->item() == this) square->SetItem(nullptr);
    square = nullptr;
    if (auto* pool = ObjectPooler::Instance()) pool->Recycle(this, true);
}

// ---- falling ----

void Item::ReplaceCurrentSquareToFalling(Square* target) {
    // The target is taken at once, although position still lies at the old place and the fall has
    // to close the gap. Releasing the old square first matters: in the other order, a target equal
    // to the old square would end up empty.
    Square* old = square;
    if (old && old->item() == this) old->SetItem(nullptr);
    target->SetItem(this);
    previousSquare = old;
    square = target;
    needFall = true;
    falling = true;
}

bool Item::GetBarrierBefore(const Square* c) const {
    // True means that nothing can arrive from above. The walk stops at the first answer: a square
    // that is not free blocks, an entry point feeds the column, and a square without a linked
    // entry has no supply.
    if (c->sequenceBeforeThisSquare.empty()) return true;
    for (const Square* s : c->sequenceBeforeThisSquare) {
        if (!s->IsFree()) return true;
        if (s->isEnterPoint) return false;
        if (!s->linkedEnterSquare) return true;
    }
    return false;
}

bool Item::CheckNearEmptySquares() {
    if (!square || !field || !square->CanGoOut() || falling || needFall || destroying) return false;
    // Tries the two slide targets in order and takes the first that fits. The cell must be empty
    // and enterable, with no piece above it and a barrier before it; otherwise a sideways slide
    // would compete with the column's own supply.
    for (int k = 0; k < 2; ++k) {
        Square* c = square->SlideTarget(k);
        if (!c || c->item() || c->IsNone() || !c->CanGoInto()) continue;
        if (c->IsItemAbove() || !GetBarrierBefore(c) || c->GetItemAbove()) continue;
        Square* old = square;
        if (old->item() == this) old->SetItem(nullptr);
        previousSquare = old;
        c->SetItem(this);
        square = c;
        needFall = true;
        falling = true;
        return true;
    }
    return false;
}

void Item::LandingCheck() {
    auto* lm = LM();
    if (!lm || !square || destroying) return;
    Square* n[4];
    int count = square->GetAllNeghborsCross(n);
    for (int i = 0; i < count; ++i) {
        Item* p = n[i]->item();
        // A neighbour of the same colour is still falling, so the check is left for later:
        // matching now could destroy the group before that piece joins it.
        if (p && p->falling && p->color() == color_) return;
    }
    auto combines = GetMatchesAround();
    std::vector<Item*> pieces;
    for (auto& c : combines) {
        // The landing piece takes the group's new kind. DestroyItem leaves nextType alone, so
        // DestroyBehaviour can still make the bonus on this square.
        if (c->Contains(this)) nextType = c->nextType;
        for (Item* p : c->items)
            if (std::find(pieces.begin(), pieces.end(), p) == pieces.end()) pieces.push_back(p);
    }
    if (pieces.empty()) return;
    if (std::none_of(pieces.begin(), pieces.end(), IsBonus)) {
        glm::vec2 sum{0, 0};
        for (Item* p : pieces) sum += p->position;
        lm->Match(sum / static_cast<float>(pieces.size()));
    }
    // Jelly and the squares are noted before or while the pieces are destroyed, because
    // destruction can change the cell and detach the pieces; the target then receives the complete
    // list.
    bool jelly = square->type == SSSquareTypes::JellyBlock;
    std::vector<Square*> squares;
    for (Item* p : pieces) {
        if (p->square) squares.push_back(p->square);
        p->DestroyItem(false, true, nullptr, false);
    }
    if (jelly && lm->levelData && lm->levelData->targetObject) lm->levelData->targetObject->CheckSquares(squares);
}
