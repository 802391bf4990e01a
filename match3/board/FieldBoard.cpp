/*
 * Holds the cells of one match-3 board, builds them from the level data and moves the pieces on
 * them. CreateField links the cells into chains along which pieces fall, and updateOrder_ visits
 * each chain from its far end. Step advances the board by a time slice, while Settle runs the same
 * phases at once until nothing changes. Both finish destructions, move pieces, refill entry cells,
 * slide pieces sideways and run landing checks, which can start new destructions.
 */
#include "match3/board/FieldBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/match/CombineManager.h"
#include "match3/pieces/Item.h"
#include "match3/pool/ObjectPooler.h"

namespace {
// Can be null, so callers test the result before using it.
LevelManager* LM() { return LevelManager::Instance(); }
}  // namespace

// ---- building ----

Square* FieldBoard::CreateSquare(int col, int row) {
    auto* pool = ObjectPooler::Instance();
    auto* sq = pool ? pool->Get<Square>("Blocks", "Square") : nullptr;
    if (!sq) return nullptr;
    // Cells are stored row by row: with 9 columns, column 3 of row 2 is entry 21.
    const SquareBlocks& rec = fieldData->levelSquares[row * maxCols() + col];
    sq->field = this;
    sq->col = col;
    sq->row = row;
    sq->type = SSSquareTypes::EmptySquare;
    sq->direction = rec.direction;
    // A cell already fed by a teleport does not take the entry flag from the level.
    if (!sq->teleportOrigin) sq->isEnterPoint = rec.enterSquare;
    sq->teleportDestinationCoord = rec.teleportCoordinatesLinked;
    // A cell becomes a hole when its top layer is NONE although layers are listed, or when its
    // base block is NONE.
    if (rec.TopLayer() == SSSquareTypes::NONE && !rec.blocks.empty()) sq->type = SSSquareTypes::NONE;
    if (rec.block == SSSquareTypes::NONE) sq->type = SSSquareTypes::NONE;
    return sq;
}

// The order of the passes matters. All cells exist before neighbours are linked, layers are set
// before borders and outlines, and entry flags are final before entry cells and chains are worked
// out. Pieces come last because they need all of this.
void FieldBoard::CreateField() {
    int rows = maxRows(), cols = maxCols();
    squaresArray.assign(static_cast<size_t>(rows * cols), nullptr);
    // A level with too few records is padded with default ones, so each cell has a record at its
    // own index.
    if (static_cast<int>(fieldData->levelSquares.size()) < rows * cols)
        fieldData->levelSquares.resize(static_cast<size_t>(rows * cols));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) squaresArray[row * cols + col] = CreateSquare(col, row);
    LinkNeighbours();
    for (int i = 0; i < rows * cols; ++i) {
        Square* sq = squaresArray[i];
        const SquareBlocks& rec = fieldData->levelSquares[i];
        SSSquareTypes top = rec.TopLayer();
        // The comparison with EmptySquare relies on the enum order, in which NONE and EmptySquare
        // come before the real blocks.
        bool typed = (top != SSSquareTypes::EmptySquare && top != SSSquareTypes::NONE) ||
                     rec.block > SSSquareTypes::EmptySquare;
        if (sq && !sq->IsNone() && typed) sq->SetType(rec);
    }
    for (Square* sq : squaresArray) {
        if (!sq) continue;
        sq->SetBorderDirection();
        sq->SetTeleports();
        if (!sq->IsNone()) sq->SetOutline();
    }
    // A teleport exit receives its pieces from the origin cell, so it must not create new ones.
    // This has to wait until SetTeleports has run for all cells.
    for (Square* sq : squaresArray)
        if (sq && sq->teleportOrigin) sq->isEnterPoint = false;
    for (Square* sq : squaresArray)
        if (sq) sq->enterSquare = GetEnterPoint(sq);
    enterPoints = 0;
    for (Square* sq : squaresArray)
        if (sq && sq->isEnterPoint) ++enterPoints;
    for (Square* sq : squaresArray)
        if (sq) sq->SetDirection();
    BuildSequences();
    for (Square* sq : squaresArray) {
        if (!sq) continue;
        sq->sequenceBeforeThisSquare = sq->GetSeqBeforeFromThis();
        bool linked = false;
        // A cell is linked only if its chain holds an entry cell and no hole or undestroyable
        // block. One such block anywhere marks the whole chain as unlinked, including the cells
        // before it.
        if (sq->sequence >= 0) {
            const auto& seq = sequences_[sq->sequence];
            bool bad = std::any_of(seq.begin(), seq.end(), [](Square* s) { return s->IsNone() || s->IsUndestroyable(); });
            bool entry = std::any_of(seq.begin(), seq.end(), [](Square* s) { return s->isEnterPoint; });
            linked = !seq.empty() && !bad && entry;
        }
        sq->linkedEnterSquare = linked;
    }
    ComputeUpdateOrder();
    // The first fill does not fall: pieces appear directly in their cells.
    GenerateNewItems(false);
    auto* lm = LM();
    if (lm && lm->levelData && lm->levelData->enableMarmalade) CreateMarmalade();
}

void FieldBoard::LinkNeighbours() {
    for (Square* sq : squaresArray)
        if (sq)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) sq->SetNear(dc, dr, GetSquare(sq->col + dc, sq->row + dr));
}

// Walks back against the direction of fall to the nearest entry cell that is not a hole. If there
// is none, it returns the first cell of the path, which is the given cell when nothing precedes
// it. The limit of 256 ends the walk when cells lead in a circle.
Square* FieldBoard::GetEnterPoint(Square* cell) const {
    Square* current = cell;
    for (int depth = 0; depth < 256; ++depth) {
        Square* prev = current->GetPreviousSquare(false);
        if (!prev) return current;
        if (prev->isEnterPoint) {
            if (!prev->IsNone()) return prev;
        }
        current = prev;  // the previous cell's own entry cell, or on past a hole entry
    }
    return current;
}

void FieldBoard::BuildSequences() {
    sequences_.clear();
    // Follows nextSquare from the head and then reverses the list. A path A, B, C is stored as C,
    // B, A, so orderInSequence 0 is the cell where pieces come to rest.
    auto chainFrom = [&](Square* head) {
        std::vector<Square*> chain{head};
        Square* s = head->nextSquare;
        // The chain ends at a hole, or at a cell it already contains, which stops a circular path.
        while (s && !s->IsNone() && std::find(chain.begin(), chain.end(), s) == chain.end()) {
            chain.push_back(s);
            s = s->nextSquare;
        }
        std::reverse(chain.begin(), chain.end());
        sequences_.push_back(std::move(chain));
    };
    for (Square* sq : squaresArray)
        if (sq && sq->isEnterPoint) chainFrom(sq);
    std::vector<Square*> inChains;
    for (auto& seq : sequences_) inChains.insert(inChains.end(), seq.begin(), seq.end());
    std::vector<Square*> tops;
    // Cells that no entry cell reaches still need a chain. Each one climbs to the first cell
    // before a hole or the border, and the chain starts there.
    for (Square* sq : squaresArray) {
        if (!sq || std::find(inChains.begin(), inChains.end(), sq) != inChains.end()) continue;
        Square* top = sq;
        for (int guard = 0; guard < 256; ++guard) {
            Square* prev = top->GetPreviousSquare(false);
            if (!prev || prev->IsNone()) break;
            top = prev;
        }
        tops.push_back(top);
    }
    for (Square* top : tops) chainFrom(top);
    // A cell that lies on several chains keeps the numbers of the last one.
    for (int i = 0; i < static_cast<int>(sequences_.size()); ++i)
        for (int k = 0; k < static_cast<int>(sequences_[i].size()); ++k) {
            sequences_[i][k]->sequence = i;
            sequences_[i][k]->orderInSequence = k;
        }
}

void FieldBoard::ComputeUpdateOrder() {
    updateOrder_.clear();
    for (Square* sq : squaresArray)
        if (sq && !sq->IsNone()) updateOrder_.push_back(sq);
    // Cells nearest the end of their chain come first, so the pieces ahead move before those
    // behind them. The stable sort keeps row order among equal places.
    std::stable_sort(updateOrder_.begin(), updateOrder_.end(),
                     [](Square* a, Square* b) { return a->orderInSequence < b->orderInSequence; });
}

void FieldBoard::Recycle() {
    for (Square* sq : squaresArray)
        if (sq) sq->Recycle();
    // The cells now belong to the pool, so no list may keep pointers to them.
    squaresArray.clear();
    sequences_.clear();
    updateOrder_.clear();
    if (auto* pool = ObjectPooler::Instance()) pool->Recycle(this, true);
}

// ---- cells ----

Square* FieldBoard::GetSquare(glm::vec2 v) const {
    // nearbyint rounds to the nearest cell; in the default rounding mode a half goes to the even
    // number, so 2.5 gives 2 and 3.5 gives 4.
    return GetSquare(static_cast<int>(std::nearbyint(v.x)), static_cast<int>(std::nearbyint(v.y)), false);
}

// Lists the empty cells that a new piece can reach: nothing solid above them, a linked chain and a
// valid entry cell.
std::vector<Square*> FieldBoard::GetEmptySquares() const {
    std::vector<Square*> out;
    for (Square* sq : squaresArray)
        if (sq && sq->IsFree() && !sq->item() && !sq->IsHaveSolidAbove() && sq->linkedEnterSquare && sq->enterSquare &&
            sq->enterSquare->isEnterPoint)
            out.push_back(sq);
    return out;
}

std::vector<Square*> FieldBoard::GetBottomRow() const {
    std::vector<Square*> out;
    // The front of a sequence is the last cell of its path, which need not lie in the lowest row
    // of the board.
    for (auto& seq : sequences_)
        if (!seq.empty() && !seq.front()->IsNone()) out.push_back(seq.front());
    return out;
}

// Counts layers and not cells, so a cell with two layers of the type adds 2.
int FieldBoard::CountSquaresByType(SSSquareTypes type) const {
    int n = 0;
    for (Square* sq : squaresArray)
        if (sq)
            for (auto& l : sq->subSquares)
                if (l.type == type) ++n;
    return n;
}

// ---- pieces ----

std::vector<Item*> FieldBoard::GetItems(bool onlySimple, const std::vector<Item*>* except, bool nonDestroying) const {
    std::vector<Item*> out;
    out.reserve(squaresArray.size());
    for (Square* sq : squaresArray) {
        Item* p = sq ? sq->item() : nullptr;
        if (!p) continue;
        if (except && std::find(except->begin(), except->end(), p) != except->end()) continue;
        // A piece about to turn into a special one already has nextType set and no longer counts
        // as simple.
        if (onlySimple && (p->currentType != SSItemsTypes::NONE || p->nextType != SSItemsTypes::NONE)) continue;
        if (nonDestroying && p->destroying) continue;
        out.push_back(p);
    }
    return out;
}

std::vector<Item*> FieldBoard::GetRandomItems(int count) const {
    auto pool = GetItems(true, nullptr, true);
    // The goal can't exceed the pool: a count of 5 with 3 candidates becomes 3, and a negative
    // count becomes 0. Pieces drawn twice are drawn again, so a larger goal would never be
    // reached.
    int goal = std::clamp(count, 0, static_cast<int>(pool.size()));
    std::vector<Item*> chosen;
    auto& random = eng::Runtime::Current().random();
    while (static_cast<int>(chosen.size()) < goal) {
        Item* p = pool[random.Range(0, static_cast<int>(pool.size()))];
        if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) chosen.push_back(p);
    }
    return chosen;
}

std::vector<Item*> FieldBoard::GetItemsByColor(int color) const {
    std::vector<Item*> out;
    for (Item* p : GetItems(false, nullptr, true))
        if (p->color() == color) out.push_back(p);
    return out;
}

std::vector<Item*> FieldBoard::GetAllExtaItems() const {
    std::vector<Item*> out;
    for (Item* p : GetItems())
        if (p->currentType != SSItemsTypes::NONE && p->Combinable) out.push_back(p);
    return out;
}

// The first and last cells are opposite corners, so their midpoint is the centre. Without them the
// board's own position is used.
glm::vec2 FieldBoard::BoardCentre() const {
    if (squaresArray.empty() || !squaresArray.front() || !squaresArray.back()) return position;
    glm::vec2 a = squaresArray.front()->WorldPosition(), b = squaresArray.back()->WorldPosition();
    return (a + b) * 0.5f;
}

// Collects the pieces that have no neighbour in the four directions or can't leave their cell.
std::vector<Item*> FieldBoard::GetLonelyItemsOrCage() const {
    std::vector<Item*> out;
    for (Square* sq : squaresArray) {
        Item* p = sq ? sq->item() : nullptr;
        if (!p) continue;
        Square* n[4];
        if (sq->GetAllNeghborsCross(n) == 0 || !sq->CanGoOut()) out.push_back(p);
    }
    return out;
}

void FieldBoard::DestroyItemsAround(Square& square, Item* item1) {
    auto* lm = LM();
    if (!lm) return;
    // The cells are collected once, before anything is destroyed. Pieces go first and item1 is
    // spared, then each of the cells takes a hit on its block.
    auto around = lm->GetSquaresAroundSquare(square);
    for (Square* s : around)
        if (Item* p = s->item(); p && p != item1 && (p->Combinable || p->Explodable()))
            p->DestroyItem(true, true, item1, false);
    for (Square* s : around) s->DestroyBlock(false);
}

// Tests against the position of the piece and not its cell, so a falling piece is found where it
// is at the moment. The reach is half a cell width.
Item* FieldBoard::ItemAt(glm::vec2 worldPos) const {
    float r = squareWidth * 0.5f;
    for (Square* sq : squaresArray) {
        Item* p = sq ? sq->item() : nullptr;
        if (!p) continue;
        glm::vec2 d = p->position - worldPos;
        if (d.x * d.x + d.y * d.y <= r * r) return p;
    }
    return nullptr;
}

void FieldBoard::GenerateNewItems(bool falling) {
    IngredientsByEditor = std::any_of(fieldData->levelSquares.begin(), fieldData->levelSquares.end(),
                                      [](const SquareBlocks& b) { return b.item.ItemType == SSItemsTypes::INGREDIENT; });
    // squaresArray and levelSquares share the same index, so entry i describes cell i.
    for (size_t i = 0; i < squaresArray.size(); ++i) {
        Square* sq = squaresArray[i];
        if (!sq || sq->IsNone() || !sq->CanGoInto() || (falling && sq->IsHaveSolidAbove())) continue;
        if (!sq->item() && !falling) {
            const ItemForEditor& rec = fieldData->levelSquares[i].item;
            if (rec.placesPiece()) {
                Item* p = sq->GenItem(false, rec.ItemType, rec.Color, &rec);
                if (p) {
                    // This mark protects the piece: the recolouring methods and CreateMarmalade
                    // leave it alone.
                    p->tutorialItem = true;
                    p->hasEditorItem = true;
                    p->itemForEditor = rec;
                }
            }
        }
        // Also covers a level piece that could not be created.
        if (!sq->item()) GenSimpleItem(falling, sq);
    }
}

Item* FieldBoard::GenSimpleItem(bool falling, Square* square) {
    return square->GenItem(falling, SSItemsTypes::NONE, -1, nullptr);
}

void FieldBoard::RegenItems(bool) {
    for (Square* sq : squaresArray) {
        if (!sq || sq->IsNone() || !sq->CanGoInto() || sq->IsHaveSolidAbove()) continue;
        Item* p = sq->item();
        // Pieces placed by the level file keep their colour.
        if (p && p->currentType == SSItemsTypes::NONE && !p->tutorialItem) p->GenColor();
    }
}

// A piece may appear in several lists and then gets a new colour more than once, which does no
// harm.
void FieldBoard::ChangeFoundCombines(const std::vector<std::vector<Item*>>& lists) {
    for (auto& list : lists)
        for (Item* p : list)
            if (!p->tutorialItem) p->GenColor();
}

// Recolours the pieces of every match found and searches again, since a new colour can complete
// another match. It stops after a round whose second search finds nothing, or after 1000 rounds.
void FieldBoard::DeleteMatches() {
    auto* lm = LM();
    if (!lm) return;
    constexpr int kRounds = 1000;
    bool cleared = false;
    for (int round = 0; round < kRounds && !cleared; ++round) {
        std::vector<CombinePtr> found;
        auto combines = lm->combineManager().GetCombines(*this, &found);
        std::vector<std::vector<Item*>> lists;
        for (auto& c : combines) lists.push_back(c->items);
        for (auto& c : found) lists.push_back(c->items);
        ChangeFoundCombines(lists);
        std::vector<CombinePtr> again;
        auto last = lm->combineManager().GetCombines(*this, &again);
        auto block = lm->ai.GetMarmaladeCombines(*this);
        // These pieces change after the second search, so the round does not count as cleared and
        // the next one checks the new colours.
        if (!block.empty()) ChangeFoundCombines({block});
        bool anyFound = std::any_of(again.begin(), again.end(), [](auto& c) { return !c->items.empty(); });
        cleared = last.empty() && !anyFound && block.empty();
    }
    // Pieces placed by the level keep their colour, so a match made only of them can't be removed
    // this way and ends here.
    if (!cleared) {
        eng::Log::Error("FieldBoard: matches still on the first fill after " + std::to_string(kRounds) +
                        " recolourings");
    }
    // Pieces are revealed only now, after the recolouring has ended.
    for (Item* p : GetItems(false, nullptr, true)) p->hidden = false;
}

void FieldBoard::CreateMarmalade() {
    // Converts up to two pieces. The candidates are collected anew for the second one, so the
    // piece already converted is not picked again.
    for (int k = 0; k < 2; ++k) {
        std::vector<Item*> pool;
        for (Item* p : GetItems(true, nullptr, true))
            if (!p->tutorialItem && p->currentType != SSItemsTypes::MARMALADE) pool.push_back(p);
        if (pool.empty()) return;
        Item* p = pool[eng::Runtime::Current().random().Range(0, static_cast<int>(pool.size()))];
        p->SetType(SSItemsTypes::MARMALADE, true);
    }
}

// ---- motion ----

bool FieldBoard::AnyFalling() const {
    for (Square* sq : squaresArray)
        if (sq && sq->item() && (sq->item()->falling || sq->item()->needFall)) return true;
    return false;
}

bool FieldBoard::AnyDestroying() const {
    for (Square* sq : squaresArray)
        if (sq && sq->item() && sq->item()->destroying) return true;
    return false;
}

// Ignores pieces whose destroy routine has started, because FinishDestroys skips them too and
// Settle would wait for them in vain.
bool FieldBoard::AnyPendingDestroy() const {
    for (Square* sq : squaresArray)
        if (sq && sq->item() && sq->item()->destroying && !sq->item()->destroyRoutineStarted) return true;
    return false;
}

bool FieldBoard::MovePieces(bool instant) {
    auto* lm = LM();
    if (lm && lm->StopFall()) return false;
    bool moved = false;
    for (Square* sq : updateOrder_) {
        // A piece only falls into a free next cell.
        if (!sq->nextSquare || sq->nextSquare->item()) continue;
        Item* p = sq->item();
        // A piece that names another cell as its own is already on its way out and must not be
        // moved from here.
        if (!p || p->destroying || p->falling || p->square != sq) continue;
        if (!sq->CanGoOut()) continue;
        Square* target = sq;
        auto near = [&] {
            // 0.09 is 0.3 squared: without instant, a piece has to be within 0.3 units of its cell
            // before it may go on.
            glm::vec2 d = p->position - sq->WorldPosition();
            return d.x * d.x + d.y * d.y <= 0.09f;
        };
        // If the piece is still too far away, target stays the current cell and the next test
        // rejects the move.
        if (instant || near()) target = sq->GetNextSquareRecursively(sq);
        if (target && target != sq && target->CanGoInto() && !target->item()) {
            p->ReplaceCurrentSquareToFalling(target);
            moved = true;
        }
    }
    return moved;
}

bool FieldBoard::Refill() {
    auto* lm = LM();
    if (!refillEnabled || (lm && (lm->gameStatus == SSGameState::WaitStart || lm->gameStatus == SSGameState::RegenLevel)))
        return false;
    bool made = false;
    // Each entry cell gets at most one piece per call, so filling a column of empty cells takes
    // several passes.
    for (Square* sq : squaresArray) {
        if (!sq || !sq->isEnterPoint || sq->item() || sq->IsNone()) continue;
        if (!sq->CanGoInto() || sq->IsHaveSolidAbove() || sq->IsHaveItemsAbove()) continue;
        if (GenSimpleItem(true, sq)) made = true;
    }
    return made;
}

bool FieldBoard::Slides() {
    auto* lm = LM();
    if (lm && lm->StopFall()) return false;
    bool moved = false;
    for (Square* sq : updateOrder_) {
        Item* p = sq->item();
        // Only a piece resting in its own cell may slide.
        if (!p || p->square != sq || p->destroying || p->falling || p->needFall) continue;
        if (p->CheckNearEmptySquares()) moved = true;
    }
    return moved;
}

bool FieldBoard::AdvanceMotion(float dt, bool instant) {
    auto* lm = LM();
    float wait = lm ? lm->waitAfterFall : 0.02f;
    float scale = lm ? lm->AnimScale() : 1.f;
    // A cell height of 1.2 and a fall time of 0.1 per cell give 12 units per second. The test
    // avoids a division by zero.
    float speed = fallTimePerCell > 0 ? squareHeight / fallTimePerCell : 0;
    bool fellOn = false;
    for (Square* sq : updateOrder_) {
        Item* p = sq->item();
        if (!p || !p->falling || p->square != sq) continue;
        glm::vec2 dest = sq->WorldPosition();
        glm::vec2 d = dest - p->position;
        float dist = std::sqrt(d.x * d.x + d.y * d.y);
        if (!instant && sq->teleportOrigin && dist > 2.f) {
            // Through a teleport: appear one cell before the exit and fall in.
            FloatPair rev = sq->GetReverseDirection();
            p->position = dest + glm::vec2(rev.x, rev.y) * squareHeight;
            p->justCreatedItem = true;
            continue;
        }
        float step = speed * dt;
        // A piece already at its place has a distance of 0 and lands here, so the division in the
        // other branch does not meet a zero distance.
        if (instant || step >= dist) {
            p->position = dest;
            // A piece that reaches its cell looks at once for a further free one and falls on
            // without a landing in between.
            Square* next = sq->GetNextSquareRecursively(sq);
            if (next != sq && !(lm && lm->StopFall())) {
                p->ReplaceCurrentSquareToFalling(next);
                fellOn = true;
                continue;
            }
            p->falling = false;
            p->needFall = false;
            p->justCreatedItem = false;
            // The former cell is cleared only if it still holds this piece, since another may have
            // taken its place.
            if (p->previousSquare && p->previousSquare->item() == p) p->previousSquare->SetItem(nullptr);
            // At scale 1 with the default wait of 0.02 the landing check is due after 0.22
            // seconds.
            p->landTimer = (wait + 0.2f) * scale;
            p->landed = true;
        } else {
            p->position += d / dist * step;
        }
    }
    // True when at least one piece was sent past its cell, which tells Settle that another advance
    // is needed.
    return fellOn;
}

bool FieldBoard::FinishDestroys(float dt, bool instant) {
    // Pieces are collected first and finished afterwards, because finishing one can change the
    // cells being walked. The second test skips a piece that an earlier one in the list has
    // already dealt with.
    std::vector<Item*> done;
    for (Square* sq : squaresArray) {
        Item* p = sq ? sq->item() : nullptr;
        if (!p) continue;
        if (p->dontDestroyForThisCombine) {
            // With instant the timer loses its own value and becomes 0, so the protection ends in
            // this call.
            p->protectTimer -= instant ? p->protectTimer : dt;
            if (p->protectTimer <= 0) p->dontDestroyForThisCombine = false;
        }
        if (!p->destroying || p->destroyRoutineStarted) continue;
        p->destroyTimer -= instant ? p->destroyTimer : dt;
        if (p->destroyTimer <= 0) done.push_back(p);
    }
    for (Item* p : done)
        if (p->active() && p->destroying) p->FinishDestroy();
    return !done.empty();
}

bool FieldBoard::RunLandings() {
    bool any = false;
    for (Square* sq : updateOrder_) {
        Item* p = sq->item();
        // A negative landTimer means that no landing is pending, 0 that the check is due, and a
        // positive value that it still waits.
        if (!p || p->landTimer < 0 || p->falling) continue;
        if (p->landTimer > 0) continue;
        // Reset before the check, so that a timer set during LandingCheck is not overwritten.
        p->landTimer = -1;
        p->landed = false;
        p->LandingCheck();
        any = true;
    }
    return any;
}

bool FieldBoard::Step(float dt) {
    FinishDestroys(dt, false);
    // The timer stops at exactly 0, which RunLandings takes as due. A value below 0 would read as
    // no landing and the check would be lost.
    for (Square* sq : updateOrder_)
        if (Item* p = sq->item(); p && p->landTimer > 0) p->landTimer = std::max(0.f, p->landTimer - dt);
    RunLandings();
    bool moved = MovePieces(false);
    moved |= Refill();
    AdvanceMotion(dt, false);
    // Slides wait until no piece falls or has just been sent off, so straight falls take
    // precedence.
    if (!moved && !AnyFalling()) Slides();
    return AnyFalling() || AnyDestroying();
}

bool FieldBoard::HasOpenSquare() const {
    for (Square* sq : squaresArray)
        if (sq && !sq->item() && !sq->IsNone() && sq->CanGoInto()) return true;
    return false;
}

// An empty cell that could take a piece counts as unrest, even if nothing can reach it. Settle
// then does its work and ends when a round changes nothing.
bool FieldBoard::AtRest() const {
    for (Square* sq : squaresArray) {
        if (!sq) continue;
        const Item* p = sq->item();
        if (!p) {
            if (!sq->IsNone() && sq->CanGoInto()) return false;
            continue;
        }
        if (p->falling || p->landTimer >= 0 || p->dontDestroyForThisCombine) return false;
        if (p->destroying && !p->destroyRoutineStarted) return false;
    }
    return true;
}

void FieldBoard::Settle() {
    if (AtRest()) return;
    constexpr int kRounds = 10000;
    bool rested = false;
    for (int round = 0; round < kRounds && !rested; ++round) {
        // The time slice is 0 because instant uses up the timers by itself.
        bool changed = FinishDestroys(0, true);
        // Repeats falls, refills and slides until none of them moves a piece; only then are the
        // landings checked.
        for (int inner = 0; inner < 10000; ++inner) {
            // Falls, refills and slides all need a free cell to go to.
            bool moved = false;
            if (HasOpenSquare()) {
                moved = MovePieces(true);
                moved |= Refill();
            }
            bool fellOn = AdvanceMotion(0, true);
            bool slid = !moved && HasOpenSquare() && Slides();
            // Every fall ended where it was sent unless a piece slid or went on past its cell.
            if (slid || fellOn) AdvanceMotion(0, true);
            moved |= slid;
            if (!moved) break;
            changed = true;
        }
        // Skips the waiting time, so that RunLandings handles all pending landings in this round.
        for (Square* sq : updateOrder_)
            if (Item* p = sq->item(); p && p->landTimer > 0) p->landTimer = 0;
        changed |= RunLandings();
        // A landing can start destructions that open new cells, so the board rests only after a
        // round with no change and no pending destruction.
        rested = !changed && !AnyPendingDestroy();
    }
    // The flag keeps a board that never comes to rest from logging the same error at each call.
    if (!rested && !settleGaveUp_) {
        eng::Log::Error("FieldBoard: the board is still moving after " + std::to_string(kRounds) + " settling rounds");
        settleGaveUp_ = true;
    }
}
