/*
 * Turns a destroyed marmalade piece into flies that seek targets across the board and hit them.
 * Destroy launches the flies through CreateMarmalade and leaves the owner in place, while
 * WaitForReachTarget removes it once its last fly is done. Each fly runs its own Fly routine: a
 * show flight, then FindTarget, the approach and ReachItem. A claim in marmaladeTarget keeps two
 * flies off one target, and the life numbers stored with the pointers tell a reused piece from the
 * one first meant.
 */
#include "match3/pieces/ItemMarmalade.h"

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/core/LazyMt19937.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"
#include "match3/pieces/ItemKind.h"
#include "match3/pieces/MarmaladeFly.h"

namespace {
LevelManager* LM() { return LevelManager::Instance(); }

bool OnJelly(const Item* p) { return p && p->square && p->square->type == SSSquareTypes::JellyBlock; }

// Moves the fly to `dest` over `seconds` on the game clock; `ease` shapes the progress.
eng::Routine MoveFly(MarmaladeFly* fly, glm::vec2 dest, float seconds, float (*ease)(float)) {
    glm::vec2 start = fly->position;
    auto& clock = eng::Runtime::Current().clock();
    double t0 = clock.time();
    while (seconds > 0 && fly->active) {
        // Progress is capped at 1, so a long frame cannot carry the curve past its end. A duration
        // of 0 skips the loop, and the fly jumps to the destination.
        float k = std::min(1.f, static_cast<float>((clock.time() - t0) / seconds));
        fly->position = start + (dest - start) * ease(k);
        if (k >= 1.f) break;
        co_await eng::NextFrame{};
    }
    fly->position = dest;
}

// Starts fast and slows down: half the time covers 0.75 of the way.
float OutQuad(float t) { return 1 - (1 - t) * (1 - t); }
// Pulls back before it starts and overshoots before it settles: t = 0.25 gives about -0.1 and t =
// 0.75 about 1.1, with exact ends at 0 and 1.
float InOutBack(float t) {
    const float c = 1.70158f * 1.525f;
    return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                    : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}
}  // namespace

void ItemMarmalade::Check(Item& item1, Item& item2) {
    auto* lm = LM();
    // The multicolour piece decides the pair, so the call goes back through the dispatcher with
    // the order turned. A plain partner triggers no combination here.
    if (item2.currentType == SSItemsTypes::MULTICOLOR)
        ItemKind::Check(item2, item1);
    else if (item2.currentType != SSItemsTypes::NONE)
        Destroy(item1, &item2);
    if (lm) lm->FindMatches();
}

void ItemMarmalade::Destroy(Item& self, Item* other) {
    auto* lm = LM();
    if (!lm || !self.square) {
        self.DestroyBehaviour();
        return;
    }
    ItemKind::MarkUsed(self);
    SSItemsTypes kind = other ? other->currentType : SSItemsTypes::NONE;
    bool launched = false;
    if (!self.noMarmaladeLaunch && !self.destroyStarted) {
        // Set before the launch, so a repeated destroy in the same life sends out no second group
        // of flies.
        self.destroyStarted = true;
        CreateMarmalade(self, kind);
        launched = true;
    }
    // A second marmalade launches its own flies, and the null partner ends the recursion there.
    // Other combinable partners go through the normal destruction, with score and targets.
    if (other) {
        if (kind == SSItemsTypes::MARMALADE)
            Destroy(*other, nullptr);
        else if (other->Combinable)
            other->DestroyItem(false, true, nullptr, false);
        else if (kind == SSItemsTypes::MULTICOLOR)
            other->DestroyBehaviour();
    }
    self.square->DestroyBlock(false);
    // With flies out, the owner must stay until they are done, so its removal is handed to the
    // waiting routine; otherwise it goes now.
    if (launched)
        lm->StartRoutine(WaitForReachTarget(&self, self.lifeId), "MarmaladeWait");
    else
        self.DestroyBehaviour();
}

void ItemMarmalade::CreateMarmalade(Item& self, SSItemsTypes kind) {
    auto* lm = LM();
    auto& flies = lm->flies;
    // Old flies are freed only when none is active, because running Fly routines and claims hold
    // raw pointers to them.
    if (std::none_of(flies.begin(), flies.end(), [](auto& f) { return f->active; })) flies.clear();
    // These kinds are not passed on to the target. Any other partner's kind travels with the
    // flies.
    bool noKind = kind == SSItemsTypes::MULTICOLOR || kind == SSItemsTypes::MARMALADE || kind == SSItemsTypes::INGREDIENT;
    bool jelly = OnJelly(&self) || OnJelly(lm->lastSwitchedItem);
    for (int i = 0; i < kFlies; ++i) {
        auto fly = std::make_unique<MarmaladeFly>();
        fly->owner = &self;
        fly->ownerLife = self.lifeId;
        fly->position = self.position;
        fly->nextItemType = noKind ? SSItemsTypes::NONE : kind;
        fly->setJelly = jelly;
        fly->trail = true;
        // The show flight's wander has its own source, seeded from the fly: the game's source stays untouched.
        unsigned seed = static_cast<unsigned>(self.lifeId * 31 + i);
        // The raw pointer stays valid when the vector grows, since only the owning pointers move.
        MarmaladeFly* raw = fly.get();
        flies.push_back(std::move(fly));
        for (const IntPair& cell : self.itemForEditor.TargetMarmaladePositions) {
            Square* sq = self.field ? self.field->GetSquare(cell.x, cell.y, true) : nullptr;
            Item* p = sq ? sq->item() : nullptr;
            // Each fly takes at most one of the editor's cells, the first whose piece is
            // unclaimed. Claiming at once sends the next fly to another cell.
            if (p && !p->marmaladeTarget && !raw->HasTarget()) {
                raw->targetItem = p;
                raw->targetLife = p->lifeId;
                p->marmaladeTarget = raw;
            }
        }
        lm->StartRoutine(Fly(raw, seed), "MarmaladeFly");
    }
}

eng::Routine ItemMarmalade::Fly(MarmaladeFly* fly, unsigned seed) {
    auto* lm = LM();
    float leg = kAnimationTime * lm->AnimScale();
    LazyMt19937 local(seed);  // std::mt19937's draws; the fly takes only two
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // Show flight: up and spinning, then a wander over the board.
    glm::vec2 startDirection{0.f, -1.5f};
    fly->scale = 1.5f;
    // Subtracting (0, -1.5) raises the fly by 1.5: from y 2 it goes to 3.5.
    co_await MoveFly(fly, fly->position - startDirection, leg, OutQuad);
    // The square root spreads the points evenly over a disc of radius 3 instead of crowding them
    // at the centre: a draw of 0.25 gives radius 1.5. The angle covers a full turn.
    float r = std::sqrt(unit(local)) * 3.f, a = unit(local) * 6.2831853f;
    glm::vec2 centre = lm->field() ? lm->field()->BoardCentre() : glm::vec2{0, 0};
    co_await MoveFly(fly, centre + glm::vec2{r * std::cos(a), r * std::sin(a)}, leg, OutQuad);
    // Search and approach; a lost target is chosen again from where the fly is.
    while (fly->active) {
        if (!fly->HasTarget() || fly->TargetLost()) {
            fly->ClearTarget();
            FindTarget(*fly);
            // Nothing is free at the moment, so the fly pauses briefly and searches again.
            if (!fly->HasTarget()) {
                co_await eng::WaitSeconds{0.01f};
                continue;
            }
        }
        glm::vec2 start = fly->position;
        auto& clock = eng::Runtime::Current().clock();
        double t0 = clock.time();
        float span = 0.4f * lm->AnimScale();
        bool lost = false;
        while (true) {
            float k = span > 0 ? std::min(1.f, static_cast<float>((clock.time() - t0) / span)) : 1.f;
            // The target's position is read anew each frame, so the approach follows a piece that
            // moves.
            fly->position = start + (fly->TargetPosition() - start) * InOutBack(k);
            fly->scale = 1.5f - 0.3f * k;
            // Tested before the arrival, so a target lost in the last frame leads to a new search
            // and not to a hit.
            if (fly->TargetLost()) {
                lost = true;
                break;
            }
            if (k >= 1.f) break;
            co_await eng::NextFrame{};
        }
        if (lost) continue;
        ReachItem(*fly);
        break;
    }
    // Comes after ReachItem, which still needs the target. Clearing active ends the wait for this
    // fly in WaitForReachTarget.
    fly->ClearTarget();
    fly->trail = false;
    fly->active = false;
}

bool ItemMarmalade::ArgItem(const Item* p) {
    return p && p->Explodable() && !p->needFall && !p->falling && !p->destroying && !p->justCreatedItem;
}

bool ItemMarmalade::Free(const MarmaladeFly& fly, const Item* p) {
    // A fly may keep its own claim. The owner is excluded because it still stands on the board
    // while its flies are out.
    return p && (!p->marmaladeTarget || p->marmaladeTarget == &fly) && p != fly.owner && !p->destroying;
}

void ItemMarmalade::FindTarget(MarmaladeFly& fly) {
    auto* lm = LM();
    FieldBoard* board = lm ? lm->field() : nullptr;
    if (!board) return;
    std::vector<Item*> pieces;
    std::vector<Square*> squares;
    auto keep = [&](Item* p) {
        if (Free(fly, p)) pieces.push_back(p);
    };
    // Targets are tried in order of value, each step only if the earlier ones found nothing: cells
    // without jelly or lonely pieces, then pieces beneath a marked one that cannot combine, then
    // obstacles, then any explodable piece.
    if (fly.setJelly) {
        for (Square* sq : board->squaresArray)
            if (sq && !sq->IsNone() && sq->type != SSSquareTypes::JellyBlock && sq->item() && sq->item()->Explodable())
                keep(sq->item());
    } else {
        std::vector<Item*> lonely;
        for (Item* p : board->GetLonelyItemsOrCage())
            if (ArgItem(p)) lonely.push_back(p);
        if (!lonely.empty()) {
            for (Item* p : lonely) keep(p);
            // Leaving without a target makes Fly search again shortly, rather than settle for a
            // less useful one.
            if (pieces.empty()) return;  // all claimed: search again later
        }
    }
    if (pieces.empty()) {
        for (Square* sq : board->squaresArray) {
            Item* p = sq ? sq->item() : nullptr;
            if (!p || sq->IsNone() || !p->targetMarked || p->Combinable || !sq->nextSquare) continue;
            Item* below = sq->nextSquare->item();
            if (below && below->Explodable()) keep(below);
        }
    }
    if (pieces.empty())
        for (Square* sq : board->squaresArray)
            if (sq && sq->IsObstacle() && sq->IsHaveDestroybleObstacle() &&
                (!sq->marmaladeTarget || sq->marmaladeTarget == &fly))
                squares.push_back(sq);
    if (pieces.empty() && squares.empty())
        for (Item* p : board->GetItems(false, nullptr, true))
            if (p->Explodable()) keep(p);
    float best = std::numeric_limits<float>::max();
    // Squared distance is enough for comparing: an offset of (3, 4) gives 25, and the order is the
    // same as with 5. On a tie the first candidate stays.
    auto dist = [&](glm::vec2 q) { return (q.x - fly.position.x) * (q.x - fly.position.x) + (q.y - fly.position.y) * (q.y - fly.position.y); };
    for (Item* p : pieces)
        if (float d = dist(p->position); d < best) {
            best = d;
            fly.targetItem = p;
            fly.targetLife = p->lifeId;
        }
    if (!fly.targetItem)
        for (Square* sq : squares)
            if (float d = dist(sq->WorldPosition()); d < best) {
                best = d;
                fly.targetSquare = sq;
            }
    // The claim is entered on the target itself, where Free and the obstacle search of other flies
    // see it.
    if (fly.targetItem) fly.targetItem->marmaladeTarget = &fly;
    if (fly.targetSquare) fly.targetSquare->marmaladeTarget = &fly;
}

void ItemMarmalade::ReachItem(MarmaladeFly& fly) {
    auto* lm = LM();
    fly.reachedTarget = true;
    if (Item* p = fly.targetItem; p && ItemKind::Alive(p, fly.targetLife)) {
        // An owner that has been reused is passed as null, so the target does not take its colour
        // from an unrelated piece.
        Item* owner = ItemKind::Alive(fly.owner, fly.ownerLife) ? fly.owner : nullptr;
        // Jelly is laid before the hit, because a destroyed piece may no longer have a square.
        if (fly.setJelly && p->square) p->square->SetType(SSSquareTypes::JellyBlock, 1, SSSquareTypes::NONE, 1);
        bool turns = p->currentType == SSItemsTypes::NONE || p->currentType == SSItemsTypes::MULTICOLOR;
        // With a striped partner, a plain target becomes striped and is destroyed at once, which
        // sets off the striped effect there. The change is made unprotected, or DestroyItem would
        // refuse the new piece.
        if (fly.nextItemType != SSItemsTypes::NONE && turns) {
            p->nextType = fly.nextItemType;
            if (Item* made = p->ChangeType(false, true)) made->DestroyItem(false, true, nullptr, false);
        } else {
            p->DestroyItem(true, true, owner, false);
        }
    } else if (Square* sq = fly.targetSquare) {
        // The obstacle is hit first and jelly is laid on what remains.
        sq->DestroyBlock(false);
        if (fly.setJelly) sq->SetType(SSSquareTypes::JellyBlock, 1, SSSquareTypes::NONE, 1);
    }
    lm->ShowEffect("MarmaladeExplosion", fly.position, 0.7f, -1);
    lm->FindMatches();
}

eng::Routine ItemMarmalade::WaitForReachTarget(Item* self, int life) {
    auto* lm = LM();
    // Flies are matched by owner and life together, so those of an earlier life of the same object
    // do not hold this one back.
    auto flying = [lm, self, life] {
        for (auto& f : lm->flies)
            if (f->active && f->owner == self && f->ownerLife == life) return true;
        return false;
    };
    while (flying()) co_await eng::NextFrame{};
    if (ItemKind::Alive(self, life)) self->DestroyBehaviour();
}
