/*
 * Implements a board cell: how its layer stack is built, how hits wear it down, how pieces are
 * created on it, and how it answers questions about falling and matching. While a board is set up,
 * layers, restrictions and teleport links are written first, and the next-cell link is derived
 * from them. Afterwards the top layer decides whether a piece may enter or leave, so nearly every
 * query here depends on the order of the stack. A hit goes through DestroyBlock, which can spread
 * to the cross neighbours, take one layer and start a delayed check for Clear targets. Fall
 * queries use the chain stored in the cell, where order 0 is the bottom and higher orders lie
 * upstream.
 */
#include "match3/board/Square.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "match3/board/FieldBoard.h"
#include "match3/flow/AnimateItems.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"
#include "match3/pool/ObjectPooler.h"

namespace {
// Compared with a squared distance, so two directions count as equal when they differ by less than
// about 0.00001.
constexpr float kDirEps = 9.9999994e-11f;

// Null when there is no level manager or it holds no level, so callers test the result before
// using it.
LevelData* Level() {
    auto* lm = LevelManager::Instance();
    return lm ? lm->levelData.get() : nullptr;
}
}  // namespace

bool Square::SameDir(FloatPair a, FloatPair b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kDirEps;
}

// The values must stay equal to kBottomBit, kTopBit, kLeftBit and kRightBit in the header, because
// Neighbor tests those against the mask written with this. A direction off the four axes gives 0,
// which restricts nothing.
uint8_t Square::DirBit(FloatPair dir) {
    if (SameDir(dir, kDown)) return 1;
    if (SameDir(dir, kUp)) return 2;
    if (SameDir(dir, kLeft)) return 4;
    if (SameDir(dir, kRight)) return 8;
    return 0;
}

// The cached slide offsets need no reset here: SlideOffsets compares the direction they were
// worked out for with the current one and recomputes on a difference.
void Square::OnActivate() {
    // A cell from the pool starts clean: no restriction or border of its last board.
    directionRestriction = 0;
    borderCount = 0;
    subSquares.clear();
    item_ = nullptr;
    type = SSSquareTypes::EmptySquare;
    cannotBeDestroy = undestroyable = false;
    direction = kDown;
    isEnterPoint = linkedEnterSquare = isSquareToClear = hasTeleportMarker = false;
    enterSquare = nextSquare = teleportDestination = teleportOrigin = nullptr;
    teleportDestinationCoord = {-1, -1};
    sequence = -1;
    orderInSequence = 0;
    sequenceBeforeThisSquare.clear();
    destroyIteration = 0;
    near_ = {};
}


bool Square::IsTypeExist(SSSquareTypes t) const {
    for (auto& l : subSquares)
        if (l.type == t) return true;
    return false;
}

glm::vec2 Square::WorldPosition() const {
    if (!field) return {0, 0};
    // Rows are counted downwards while world y grows upwards, hence the minus. With cells of 1.2
    // by 1.2, column 2 and row 3 lie at (2.4, -3.6) from the first square.
    return field->position + field->firstSquarePosition +
           glm::vec2(field->squareWidth * col, -field->squareHeight * row);
}

std::string Square::GetSprite() const {
    if (!subSquares.empty()) return SquareTypeName(subSquares.back().type);
    return type == SSSquareTypes::NONE ? std::string() : std::string("Square");
}

// At the edge of the board the clamped position can be this cell itself: in column 0 a step of -1
// column is clamped back to column 0. Callers asking for a safe neighbour must allow for that.
Square* Square::ClampedNeighbor(int dc, int dr) const {
    return field ? field->GetSquare(col + dc, row + dr, true) : nullptr;
}

// A direction that matches none of the four axes is treated like down and gives up. GenItem uses
// the result to place a falling piece upstream of its cell.
FloatPair Square::GetReverseDirection() const {
    for (FloatPair d : {kDown, kUp, kLeft, kRight})
        if (SameDir(direction, d)) return {-d.x, -d.y};
    return kUp;
}

// Finds the cell that feeds this one: a teleport leading here wins, otherwise a neighbour whose
// own direction points here. If several do, the first in the order bottom, top, left, right is
// taken.
Square* Square::GetPreviousSquare(bool safe) const {
    if (teleportOrigin) return teleportOrigin;
    if (Square* b = GetNeighborBottom(true, safe); b && SameDir(b->direction, kUp)) return b;
    if (Square* t = GetNeighborTop(true, safe); t && SameDir(t->direction, kDown)) return t;
    if (Square* l = GetNeighborLeft(true, safe); l && SameDir(l->direction, kRight)) return l;
    if (Square* r = GetNeighborRight(true, safe); r && SameDir(r->direction, kLeft)) return r;
    return nullptr;
}

// ---- stack building ----

void Square::AddLayer(SquareLayer layer) {
    // The target mark is fixed when the layer is added. DestroyBlock reads it later to choose
    // whether the layer drops off the board in a flight.
    if (LevelData* level = Level()) layer.targetMarked = level->SetSquareTarget(layer.type);
    // Jelly goes under whatever is already there, because the back of the vector is the top that
    // sets the cell's type and flags.
    if (layer.type == SSSquareTypes::JellyBlock)
        subSquares.insert(subSquares.begin(), layer);
    else
        subSquares.push_back(layer);
    undestroyable = layer.flags.undestroyable;
    RefreshType();
}

void Square::RefreshType() {
    // A cell that is NONE stays so whatever layers it is given; otherwise a hole in the board
    // would turn into a playable cell.
    if (type == SSSquareTypes::NONE) return;
    type = subSquares.empty() ? SSSquareTypes::EmptySquare : subSquares.back().type;
}

// A record holds either a list of layers, applied in its order, or a single block and obstacle
// with layer counts. The list wins when it is not empty.
void Square::SetType(const SquareBlocks& record) {
    if (record.blocks.empty()) {
        SetType(record.block, record.blockLayer, record.obstacle, record.obstacleLayer);
        return;
    }
    for (const auto& layer : record.blocks) CreateSubblock(layer.squareType, layer);
}

void Square::CreateSubblock(SSSquareTypes layerType, const SquareTypeLayer& layer) {
    if (layerType == SSSquareTypes::NONE || layerType == SSSquareTypes::EmptySquare) return;
    if (!BlockTemplates::Get(layerType).exists) return;
    // A spiral is a piece standing on the cell, not a layer, so it never enters the stack.
    if (layerType == SSSquareTypes::SpiralBlock) {
        GenItem(false, SSItemsTypes::SPIRAL, -1, nullptr);
        return;
    }
    // A cell covered by a larger block copies the layer from the anchor cell, so the anchor must
    // have been filled first; without a matching layer there, nothing is added. The copy keeps the
    // anchor's target mark and does not go through SetSquareTarget again.
    if (layer.anotherSquare) {
        Square* anchor = field ? field->GetSquare(layer.originalPos.x, layer.originalPos.y) : nullptr;
        if (!anchor) return;
        for (auto& l : anchor->subSquares)
            if (l.type == layerType) {
                SquareLayer shared = l;
                shared.anchor = anchor;
                subSquares.push_back(shared);
                return;
            }
        return;
    }
    AddLayer({layerType, BlockTemplates::Get(layerType)});
}

void Square::SetType(SSSquareTypes block, int sqLayer, SSSquareTypes obstacleType, int obLayer) {
    // Skipping concerns the block only; the obstacle below is still created.
    bool skip = type == block || IsTypeExist(block) || IsNone() || Top().undestroyable || sqLayer < 1;
    if (!skip && block >= SSSquareTypes::SugarSquare && BlockTemplates::Get(block).exists) {
        // The count is capped by what the template offers: 3 requested layers of a block that has
        // 2 give 2.
        int n = std::min(sqLayer, BlockTemplates::GetLayersCount(block));
        for (int i = 0; i < n; ++i) AddLayer({block, BlockTemplates::Get(block)});
    }
    if (obstacleType != SSSquareTypes::NONE) CreateObstacle(obstacleType, obLayer);
}

void Square::CreateObstacle(SSSquareTypes obstacleType, int obLayer) {
    if (obstacleType == SSSquareTypes::SpiralBlock) {
        GenItem(false, SSItemsTypes::SPIRAL, -1, nullptr);
        return;
    }
    if (!BlockTemplates::Get(obstacleType).exists) return;
    int n = std::min(obLayer, BlockTemplates::GetLayersCount(obstacleType));
    for (int i = 0; i < n; ++i) AddLayer({obstacleType, BlockTemplates::Get(obstacleType)});
}

// ---- hits ----

void Square::HitNeighbours() {
    Square* n[4];
    int count = GetAllNeghborsCross(n);
    for (int i = 0; i < count; ++i) {
        // A hit spreads to neighbours that block entry and to those holding a spiral. A cell that
        // holds a spiral itself does not pass the hit to other spirals, so a row of spirals is not
        // taken by one hit running along it.
        bool spiral = n[i]->item() && n[i]->item()->currentType == SSItemsTypes::SPIRAL &&
                      (!item_ || item_->currentType != SSItemsTypes::SPIRAL);
        if (!n[i]->CanGoInto() || spiral) n[i]->DestroyBlock(false);
    }
}

void Square::DestroyBlock(bool destroyTarget) {
    // A cell reached several times in one round of destruction, say from two neighbours, reacts
    // only once. The mark is the round's number and is lifted after 0.2 seconds; a round number of
    // 0 leaves the cell unguarded.
    if (destroyIteration != 0) return;
    auto* lm = LevelManager::Instance();
    destroyIteration = lm ? lm->destLoopIterations : 0;
    if (destroyIteration != 0 && lm) lm->delayedCall(0.2f, [this] { destroyIteration = 0; });
    if (Top().undestroyable || cannotBeDestroy) return;
    // Neighbours are hit before this cell loses its layer. Done afterwards, a blocker just removed
    // would leave the cell open, and the same hit would run on to the cells behind it.
    if (CanGoInto()) HitNeighbours();
    if (item_ && item_->currentType == SSItemsTypes::SPIRAL) item_->DestroyItem(false, true, nullptr, false);
    if (!subSquares.empty()) {
        // Top layers flagged cannotBeDestroy yield only to CheckClearTarget's call with
        // destroyTarget set. This return also skips the clear check further down.
        if ((Top().cannotBeDestroy && !destroyTarget) || type == SSSquareTypes::JellyBlock) return;
        // Read before the layer is popped, since both the flight and the effect show the layer
        // being removed.
        std::string sprite = SquareTypeName(subSquares.back().type);
        if (!subSquares.back().targetMarked && lm) {
            // A layer no target counts drops off the board; one flight per cell at a time.
            if (lm->FlightFrom(this)) return;
            glm::vec2 at = WorldPosition();
            AnimateItems::Launch(*lm, at, {at.x, -5.f}, sprite, -1, nullptr, false, this);
        }
        LevelData* level = Level();
        // The target object is told while the layer is still on the stack, so it can see what is
        // being taken.
        if (level && level->targetObject) level->targetObject->CheckSquare({this});
        if (subSquares.back().type == SSSquareTypes::ThrivingBlock && lm) lm->thrivingBlockDestroyed = true;
        if (lm) {
            lm->ShowEffect("layer", WorldPosition(), 0.45f, -1);
            lm->effects.back().sprite = sprite;
        }
        subSquares.pop_back();
        RefreshType();
        if (CanGoInto() && !item_) SetItem(nullptr);
    }
    // Tested after the pop, so it is the newly exposed layer that is compared with the Clear
    // targets.
    if (IsSquareToClear() && lm) lm->StartRoutine(CheckClearTarget(), "CheckClearTarget");
    if (!IsNone() && !IsObstacle() && !item_) SetItem(nullptr);
}

// Matching is by picture name, so GetSprite and the target's sprite names must use the same
// spelling.
bool Square::IsSquareToClear() const {
    LevelData* level = Level();
    if (!level || !level->IsTargetByActionExist(SSCollectingTypes::Clear)) return false;
    auto sprites = level->GetTargetSprites();
    return std::find(sprites.begin(), sprites.end(), GetSprite()) != sprites.end();
}

// Looks for a copy of the top layer that still has something above it. In a stack of a big block
// with one layer over it, the block has index 0 and 0 + 1 differs from the size 2, so the block is
// not cleared. Two equal ordinary layers in one cell also fail until one is gone. An empty stack
// is never cleared.
bool Square::IsCleared() const {
    if (subSquares.empty() || !field) return false;
    const SquareLayer& top = subSquares.back();
    // The anchor's own layer carries no anchor pointer, so the cell itself stands in for it here
    // and in the comparison below.
    const void* anchor = top.anchor ? top.anchor : this;
    // A shared block is cleared once it is the top of every cell it covers.
    for (Square* sq : field->squaresArray) {
        if (!sq) continue;
        for (size_t i = 0; i < sq->subSquares.size(); ++i) {
            const SquareLayer& l = sq->subSquares[i];
            bool same = l.type == top.type && (l.anchor == anchor || (sq == anchor && !l.anchor));
            if (same && i + 1 != sq->subSquares.size()) return false;
        }
    }
    return true;
}

eng::Routine Square::CheckClearTarget() {
    auto* lm = LevelManager::Instance();
    if (lm->AnimScale() > 0) co_await eng::WaitSeconds{1.5f};
    // Level and stack are looked at again after the wait, as both may have changed in the
    // meantime.
    LevelData* level = Level();
    if (!level || !IsCleared()) co_return;
    bool counted = false;
    for (TargetCounter* c : level->GetTargetsByAction(SSCollectingTypes::Clear))
        if (c->extraObject == GetSprite()) {
            c->CheckTarget({this}, false);
            counted = true;
        }
    if (!counted) co_return;
    // The hit that started this routine may still hold the guard, above all when there was no
    // wait; DestroyBlock would then return at once and leave the counted layer in place.
    destroyIteration = 0;
    DestroyBlock(true);
}

// ---- pieces ----

Item* Square::GenItem(bool falling, SSItemsTypes itemType, int color, const ItemForEditor* editorItem) {
    if (IsNone() && !CanGoInto()) return nullptr;
    auto* pool = ObjectPooler::Instance();
    PoolObject* obj = nullptr;
    if (pool) {
        // NONE asks for an ordinary piece, which the pool knows as "Item".
        std::string name = itemType == SSItemsTypes::NONE ? "Item" : ItemTypeName(itemType);
        obj = pool->Get(ObjectPooler::GetItemPath(itemType), name);
        if (!obj && editorItem) obj = pool->Get(ObjectPooler::GetItemPath(editorItem->ItemType), "Item");
    }
    // The cast gives null both for an empty answer from the pool and for an object that is not a
    // piece, so one check covers both.
    auto* piece = dynamic_cast<Item*>(obj);
    if (!piece) {
        eng::Log::Error(std::string("there is no ") + ItemTypeName(itemType) + " in pool ");
        return nullptr;
    }
    piece->square = this;
    piece->field = field;
    piece->CheckPlusFive();
    // Colour -1 leaves the choice to the piece.
    if (color == -1)
        piece->GenColor();
    else
        piece->SetColor(color);
    piece->needFall = falling;
    piece->falling = falling;
    glm::vec2 pos = WorldPosition();
    // A falling piece starts one cell length upstream: for a downward cell of height 1.2 it
    // appears 1.2 above. The justCreatedItem mark lets FindMatchesAround pick out new pieces when
    // only falling ones count.
    if (falling) {
        FloatPair rev = GetReverseDirection();
        pos += glm::vec2(rev.x, rev.y) * (field ? field->squareHeight : 1.f);
        piece->justCreatedItem = true;
    }
    piece->position = pos;
    SetItem(piece);
    return piece;
}

// ---- fall chain ----

std::vector<Square*> Square::GetSeqBeforeFromThis() const {
    std::vector<Square*> out;
    if (!field || sequence < 0) return out;
    const auto& seq = field->GetSquareSequence()[sequence];
    // Higher order means further upstream, and the sort puts the nearest first: in a chain of
    // orders 0 to 4, the cell with order 2 gets 3 and 4.
    for (Square* s : seq)
        if (s->orderInSequence > orderInSequence) out.push_back(s);
    std::stable_sort(out.begin(), out.end(),
                     [](Square* a, Square* b) { return a->orderInSequence < b->orderInSequence; });
    return out;
}

// Returns the first piece in the stored chain that no hole or obstacle cuts off. The feeding
// neighbour is asked only if the chain is empty; a chain without pieces gives null.
Item* Square::GetItemAbove() const {
    if (isEnterPoint) return nullptr;
    for (Square* s : sequenceBeforeThisSquare) {
        if (s->IsNone() || s->IsObstacle()) return nullptr;
        if (s->item()) return s->item();
    }
    if (!sequenceBeforeThisSquare.empty()) return nullptr;
    Square* prev = GetPreviousSquare(false);
    return prev ? prev->item() : nullptr;
}

// Turns the diagonal (1, 1) by the fall direction's angle from down, then by 90 degrees more. For
// down the angle is 0, giving (1, 1) and (-1, 1), the cells below right and below left, as rows
// grow downwards. For right it is 270, giving (1, -1) and (1, 1). A zero direction behaves like
// down.
const glm::vec2* Square::WorkOutSlides() const {
    FloatPair d = direction;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    float theta = 0;
    if (len > 1e-6f) {
        // Rounding may push the quotient just past 1, where acos would return NaN.
        float cosA = std::clamp(-d.y / len, -1.f, 1.f);  // angle from down (0, -1)
        theta = std::acos(cosA) * 180.f / 3.14159265f;
        // acos covers only 0 to 180 degrees, so directions on the other side are mirrored into the
        // rest of the circle.
        if (d.y - d.x < 0) theta = std::fmod(360.f - theta, 360.f);
    }
    slideWhole_ = true;
    for (int k = 0; k < 2; ++k) {
        float r = (theta + (k == 0 ? 0.f : 90.f)) * 3.14159265f / 180.f;
        glm::vec2 off{std::cos(r) - std::sin(r), std::sin(r) + std::cos(r)};
        slideOffsets_[k] = off;
        slideSteps_[k] = {static_cast<int>(std::nearbyint(off.x)), static_cast<int>(std::nearbyint(off.y))};
        // Near a step to a cell of the 3 x 3 block, a cell position plus the offset rounds to that cell.
        slideWhole_ = slideWhole_ && std::abs(slideSteps_[k].x) <= 1 && std::abs(slideSteps_[k].y) <= 1 &&
                      std::fabs(off.x - static_cast<float>(slideSteps_[k].x)) < 1e-3f &&
                      std::fabs(off.y - static_cast<float>(slideSteps_[k].y)) < 1e-3f;
    }
    // The direction is stored as the cache key; SlideOffsets calls this again once it differs.
    slideDirection_ = direction;
    slideKnown_ = true;
    return slideOffsets_;
}

Square* Square::SquareAt(glm::vec2 gridPos) const { return field ? field->GetSquare(gridPos) : nullptr; }

// Unlike IsHaveItemsAbove, this stops at the first hole or obstacle, so a piece beyond one does
// not count.
bool Square::IsItemAbove() const {
    if (isEnterPoint) return false;
    for (Square* s : sequenceBeforeThisSquare) {
        if (s->IsNone() || s->IsObstacle()) return false;
        if (s->item()) return true;
    }
    return false;
}

bool Square::IsHaveItemsAbove() const {
    if (isEnterPoint) return false;
    for (Square* s : sequenceBeforeThisSquare)
        if (s->item()) return true;
    return false;
}

// Counts pieces that are due to fall but have not started; those already in motion are left out.
bool Square::IsHaveFallingItemsAbove() const {
    if (isEnterPoint) return false;
    for (Square* s : sequenceBeforeThisSquare)
        if (s->item() && s->item()->needFall && !s->item()->falling) return true;
    return false;
}

bool Square::IsHaveSolidAbove() const {
    if (isEnterPoint) return false;
    for (Square* s : sequenceBeforeThisSquare)
        if (s != this && (s->IsNone() || !s->CanGoOut() || !s->CanGoInto())) return true;
    return false;
}

// Finds how far a piece may travel from here, stopping before a hole, a closed cell or an occupied
// one. If the very next cell is barred it returns this cell, never null. The guard ends the walk
// should the links form a loop.
Square* Square::GetNextSquareRecursively(const Square* origin) {
    Square* current = this;
    for (int guard = 0; guard < 256; ++guard) {
        Square* next = current->nextSquare;
        if (!next || next->IsNone() || next->item() || !next->CanGoInto()) return current;
        float dr = static_cast<float>(next->row - current->row), dc = static_cast<float>(next->col - current->col);
        if (std::sqrt(dr * dr + dc * dc) < 2.f)
            current = next;
        else if (origin->orderInSequence - next->orderInSequence < 2)
            current = next;
        else
            return current;
    }
    return current;
}

// ---- matching ----

std::array<int, 8> Square::ColorsAround() const {
    // The second cell is reached through the first, so a missing or restricted first neighbour
    // yields -1 for both.
    auto colorOf = [](const Square* s) { return s && s->item() ? s->item()->color() : -1; };
    const Square* b1 = GetNeighborBottom();
    const Square* b2 = b1 ? b1->GetNeighborBottom() : nullptr;
    const Square* t1 = GetNeighborTop();
    const Square* t2 = t1 ? t1->GetNeighborTop() : nullptr;
    const Square* r1 = GetNeighborRight();
    const Square* r2 = r1 ? r1->GetNeighborRight() : nullptr;
    const Square* l1 = GetNeighborLeft();
    const Square* l2 = l1 ? l1->GetNeighborLeft() : nullptr;
    return {colorOf(b1), colorOf(b2), colorOf(t1), colorOf(t2), colorOf(r1), colorOf(r2), colorOf(l1), colorOf(l2)};
}

int Square::GetMatchColorAround(const std::array<int, 8>& around, int c) {
    int n = (around[0] == c) + (around[1] == c);
    if (around[2] == c) n = 1;
    if (around[3] == c) n = n + 1;
    if (around[4] == c) n = 1;
    if (around[5] == c) n = n + 1;
    if (around[6] == c) n = 1;
    if (around[7] == c) n = n + 1;
    return n;
}

// To test several colours on one cell, call ColorsAround once and pass its result to the static
// overload, which saves repeating the neighbour lookups.
int Square::GetMatchColorAround(int c) const { return GetMatchColorAround(ColorsAround(), c); }

std::vector<Item*> Square::FindMatchesAround(SSFindSeparating, int matches) const {
    std::vector<Item*> region;
    if (!item_ || !item_->Combinable) return region;
    int c = item_->color();
    auto* lm = LevelManager::Instance();
    bool onlyFalling = lm && lm->onlyFalling;
    // Decides whether a cell's piece belongs to the group. The final search through the region
    // rejects pieces already collected, which is also what ends the recursion.
    auto joins = [&](const Square* s) {
        if (!s || !s->item()) return false;
        const Item* p = s->item();
        if (p->destroying || p->falling || p->color() != c || !p->Combinable) return false;
        if (p->currentType == SSItemsTypes::MULTICOLOR || p->currentType == SSItemsTypes::INGREDIENT) return false;
        if (onlyFalling && !p->justCreatedItem) return false;
        return std::find(region.begin(), region.end(), p) == region.end();
    };
    // A lone piece makes no group of two or more: nothing to search.
    if (matches >= 2 && !joins(GetNeighborTop()) && !joins(GetNeighborBottom()) && !joins(GetNeighborLeft()) &&
        !joins(GetNeighborRight()))
        return region;
    region.reserve(8);
    // Depth first, like a recursive fill: top, bottom, left, right.
    auto fill = [&](auto&& self, const Square* s) -> void {
        if (!joins(s)) return;
        region.push_back(s->item());
        self(self, s->GetNeighborTop());
        self(self, s->GetNeighborBottom());
        self(self, s->GetNeighborLeft());
        self(self, s->GetNeighborRight());
    };
    fill(fill, this);
    // The group is judged by size alone, not shape: three pieces in an L pass for matches = 3 just
    // like a straight row.
    if (static_cast<int>(region.size()) < matches) region.clear();
    return region;
}

// ---- borders, teleports, next cell ----

void Square::SetBorderDirection() {
    if (IsNone()) return;
    Square* right = GetNeighborRight();
    // Opposite directions add up to zero, as (0, -1) and (0, 1) do. Looking only right and down
    // meets each pair of neighbours once.
    if (right && !right->IsNone() && SameDir({right->direction.x + direction.x, right->direction.y + direction.y}, {0, 0}))
        SetBorderDirection(kRight);
    Square* bottom = GetNeighborBottom();
    if (bottom && !bottom->IsNone() &&
        SameDir({bottom->direction.x + direction.x, bottom->direction.y + direction.y}, {0, 0}))
        SetBorderDirection(kDown);
}

void Square::SetBorderDirection(FloatPair dir) {
    ++borderCount;
    SetSquareRestriction(dir);
}

void Square::SetSquareRestriction(FloatPair dir) {
    directionRestriction |= DirBit(dir);
    if (SameDir(dir, kRight)) {
        // The neighbour is fetched with restrictions ignored, because the bit set above would
        // already hide it. A border on the right thus sets bit 8 here and bit 4 in the cell to the
        // right, closing it from both sides.
        if (Square* r = GetNeighborRight(false)) r->directionRestriction |= DirBit(kLeft);
    } else if (SameDir(dir, kDown)) {
        if (Square* b = GetNeighborBottom(false)) b->directionRestriction |= DirBit(kUp);
    }
}

// Adds one for each side without a usable neighbour, so a corner cell gets 2. A restricted side
// also returns no neighbour and is counted.
void Square::SetOutline() {
    for (Square* s : {GetNeighborBottom(), GetNeighborTop(), GetNeighborLeft(), GetNeighborRight()})
        if (!s || s->IsNone()) ++borderCount;
}

void Square::SetTeleports() {
    // The coordinate (-1, -1) means the cell has no teleport.
    if (teleportDestinationCoord == IntPair{-1, -1} || !field) return;
    Square* dest = field->GetSquare(teleportDestinationCoord.x, teleportDestinationCoord.y);
    if (!dest) return;
    teleportDestination = dest;
    dest->teleportOrigin = this;
}

// Needs SetTeleports to have run on all cells, since the marker also depends on a link written by
// the cell at the other end. A restricted step leaves no next cell, which ends the fall there.
void Square::SetDirection() {
    if (teleportDestination)
        nextSquare = teleportDestination;
    else if (SameDir(direction, kDown))
        nextSquare = GetNeighborBottom();
    else if (SameDir(direction, kUp))
        nextSquare = GetNeighborTop();
    else if (SameDir(direction, kLeft))
        nextSquare = GetNeighborLeft();
    else if (SameDir(direction, kRight))
        nextSquare = GetNeighborRight();
    else
        nextSquare = nullptr;
    hasTeleportMarker = teleportDestination || teleportOrigin;
}

void Square::Recycle() {
    isEnterPoint = linkedEnterSquare = undestroyable = isSquareToClear = false;
    destroyIteration = 0;
    auto* pool = ObjectPooler::Instance();
    // The piece goes back before the pointer is dropped, as the cell is what leads to it here.
    if (item_ && pool) item_->ReturnToPool();
    item_ = nullptr;
    teleportDestination = teleportOrigin = nullptr;
    hasTeleportMarker = false;
    subSquares.clear();
    sequence = -1;
    sequenceBeforeThisSquare.clear();
    borderCount = 0;
    directionRestriction = 0;  // restrictions, border lines and grid neighbours belong to the board they were made for
    near_ = {};
    // Comes last: once handed over, the cell may be given out again and must hold nothing of this
    // board.
    if (pool) pool->Recycle(this, true);
}
