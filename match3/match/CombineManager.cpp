/*
 * Searches the board for runs of equal pieces and turns them into the groups to be cleared.
 * GetCombines scans rows, then columns, with CheckMatches extending the neighbour's group or
 * starting one from the pool. CheckCombines then joins a row run with a column run that shares a
 * piece, and asks bonusItemCombiner for the bonus kind. GetCombinedItems runs the whole search and
 * marks the piece that will become the bonus. The pool, the piece table and the lists are members
 * reused by the next search, so two searches on one manager must not overlap.
 */
#include "match3/match/CombineManager.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/pieces/Item.h"

namespace {
bool Has(const std::vector<CombinePtr>& list, const Combine* c) {
    return std::any_of(list.begin(), list.end(), [c](const CombinePtr& p) { return p.get() == c; });
}
}  // namespace

bool CombineManager::CheckColor(const Item* piece, const Item* n) {
    return n && piece->Combinable && n->Combinable && piece->color() == n->color() &&
           n->currentType != SSItemsTypes::INGREDIENT && n->currentType != SSItemsTypes::MULTICOLOR;
}

// Starts a new search without touching the slots: marks of an older generation simply count as
// free. New slots carry generation 0, which is why the counter skips 0 when it wraps. The size is
// a power of two and at least twice the piece count, e.g. 81 pieces need 162 slots and get 256.
void CombineManager::PieceGroups::Reset(size_t pieces) {
    if (++generation_ == 0) {  // the counter wrapped: forget every mark
        slots_.clear();
        generation_ = 1;
    }
    size_t size = 16;
    while (size < 2 * pieces) size *= 2;
    if (slots_.size() < size) slots_.assign(size, {});
}

// Returns the piece's own slot or the first free one on its probe path. The mask works only for a
// power-of-two size, and the loop ends only because the table is never full.
CombineManager::PieceGroups::Slot& CombineManager::PieceGroups::SlotOf(const Item* piece) {
    size_t mask = slots_.size() - 1;
    size_t i = (reinterpret_cast<uintptr_t>(piece) >> 4) & mask;
    while (slots_[i].generation == generation_ && slots_[i].piece != piece) i = (i + 1) & mask;
    return slots_[i];
}

const size_t* CombineManager::PieceGroups::Find(const Item* piece) {
    Slot& s = SlotOf(piece);
    return s.generation == generation_ ? &s.group : nullptr;
}

void CombineManager::PieceGroups::Set(const Item* piece, size_t group) {
    Slot& s = SlotOf(piece);
    s = {piece, generation_, group};
}

// Joins the group of the left or top neighbour, depending on the pass. A neighbour that was
// skipped as falling or destroying has no group in the table, so the piece starts a new one. The
// group is listed as a run once, when its third piece arrives; later pieces reach the list through
// the shared pointer.
void CombineManager::CheckMatches(Item* piece) {
    if (piece->destroying || piece->falling) return;
    const size_t* found = nullptr;
    Item* n = vChecking_ ? piece->GetTopItem() : piece->GetLeftItem();
    if (n && CheckColor(piece, n)) found = groups_.Find(n);
    size_t index = found ? *found : FreshCombine();
    const CombinePtr& combine = pool_[index];
    combine->AddingItem(piece);
    groups_.Set(piece, index);
    if (combine->IsMatch()) {
        combine->color = piece->color();
        if (!Has(match3Combines_, combine.get())) match3Combines_.push_back(combine);
    }
}

size_t CombineManager::FreshCombine() {
    while (nextSpare_ < pool_.size()) {
        CombinePtr& c = pool_[nextSpare_++];
        // A count above 1 means that a caller still holds this group from an earlier search, so it
        // must not be wiped. GetCombines clears its own lists first, or their references would
        // block the reuse too.
        if (c.use_count() > 1) continue;
        c->Reset();
        return nextSpare_ - 1;
    }
    pool_.push_back(std::make_shared<Combine>());
    nextSpare_ = pool_.size();
    return pool_.size() - 1;
}

std::vector<CombinePtr> CombineManager::GetCombines(FieldBoard& field, std::vector<CombinePtr>* allFound,
                                                    SSItemsTypes prioritise) {
    prioritiseItem = prioritise;
    int rows = field.maxRows(), cols = field.maxCols();
    match3Combines_.clear();
    dic_.clear();
    nextSpare_ = 0;
    groups_.Reset(static_cast<size_t>(std::max(0, rows * cols)));
    vChecking_ = false;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (Square* sq = field.GetSquare(col, row); sq && sq->item()) CheckMatches(sq->item());
    // This pass overwrites each piece's table entry with its column group. Row runs survive in
    // match3Combines_, so a crossing piece is listed in its row run while the table leads to its
    // column run; that is how the merge finds the pair.
    vChecking_ = true;
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row)
            if (Square* sq = field.GetSquare(col, row); sq && sq->item()) {
                Item* p = sq->item();
                if (p->falling || p->destroying) continue;
                CheckMatches(p);
            }
    // The merge looks up only the pieces of runs, and skips any whose own group is no run.
    for (const CombinePtr& c : match3Combines_)
        for (Item* p : c->items)
            if (const CombinePtr& own = pool_[*groups_.Find(p)]; own->IsMatch()) dic_[p] = own;
    auto result = CheckCombines(dic_, match3Combines_);
    // Shares the groups instead of copying them, so the caller sees the piece lists as
    // CheckCombines has cut them.
    if (allFound) *allFound = match3Combines_;
    return result;
}

CombinePtr CombineManager::MergeCombines(const Combine& a, const Combine& b) {
    auto m = std::make_shared<Combine>();
    // The shared cell is counted in both runs, hence the - 1: a row of 4 (4 by 1) and a column of
    // 3 (1 by 3) give hCount 4 and vCount 3. The crossing piece stands twice in items.
    m->vCount = a.vCount + b.vCount - 1;
    m->hCount = a.hCount + b.hCount - 1;
    m->items = a.items;
    m->items.insert(m->items.end(), b.items.begin(), b.items.end());
    std::vector<ItemTemplate> found;
    m->nextType = SetNextItemType(*m, found);
    if (!found.empty()) return m;
    return std::make_shared<Combine>();
}

SSItemsTypes CombineManager::SetNextItemType(Combine& combine, std::vector<ItemTemplate>& found) {
    return bonusItemCombiner.GetBonusCombine(combine, found, prioritiseItem);
}

// Keeps one straight line of the group: a row if it is at least as wide as tall, else a column.
// Pieces without a square drop out.
void CombineManager::TrimToFullestLine(Combine& c) {
    bool byRow = c.hCount >= c.vCount;
    std::vector<Line>& lines = lines_;
    lines.clear();
    for (size_t i = 0; i < c.items.size(); ++i) {
        const Square* sq = c.items[i]->square;
        if (!sq) continue;
        int key = byRow ? sq->row : sq->col;
        auto it = std::find_if(lines.begin(), lines.end(), [key](const Line& l) { return l.key == key; });
        if (it == lines.end())
            lines.push_back({key, 1, i});
        else
            ++it->count;
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.key < b.key; });
    int best = -1, bestCount = -1;
    size_t bestFirst = 0;
    // With rows of 3 and 4 pieces the row of 4 wins; on a tie, the line whose first piece comes
    // earlier in the group.
    for (const Line& l : lines)
        if (l.count > bestCount || (l.count == bestCount && l.first < bestFirst)) {
            best = l.key;
            bestCount = l.count;
            bestFirst = l.first;
        }
    // The best line's pieces, each once, in their order.
    size_t kept = 0;
    for (Item* p : c.items)
        if (p->square && (byRow ? p->square->row : p->square->col) == best &&
            std::find(c.items.begin(), c.items.begin() + kept, p) == c.items.begin() + kept)
            c.items[kept++] = p;
    c.items.resize(kept);
}

std::vector<CombinePtr> CombineManager::CheckCombines(Map& d, const std::vector<CombinePtr>& foundCombines) {
    prioritiseItem = SSItemsTypes::NONE;
    std::vector<CombinePtr> result;
    std::vector<const Combine*> mergedAway;
    auto isMergedAway = [&](const Combine* c) {
        return std::find(mergedAway.begin(), mergedAway.end(), c) != mergedAway.end();
    };
    if (foundCombines.size() >= 2) {
        for (const CombinePtr& c : foundCombines) {
            // Each combine takes part in at most one merge.
            if (isMergedAway(c.get())) continue;
            for (Item* piece : std::vector<Item*>(c->items)) {
                auto it = d.find(piece);
                CombinePtr dd = it == d.end() ? std::make_shared<Combine>() : it->second;
                if (dd == c || isMergedAway(dd.get()) || isMergedAway(c.get()) || !dd->IsMatch()) continue;
                if (Has(result, dd.get())) continue;  // a group made by an earlier merge
                mergedAway.push_back(dd.get());
                mergedAway.push_back(c.get());
                CombinePtr m = MergeCombines(*c, *dd);
                result.push_back(m);
                // Pointing both runs' pieces at the merged group lets a third run that crosses
                // them see it in result and stay separate.
                for (Item* p : c->items) d[p] = m;
                for (Item* p : dd->items) d[p] = m;
                break;
            }
        }
    }
    for (const CombinePtr& c : foundCombines) {
        if (Has(result, c.get()) || isMergedAway(c.get()) || c->items.empty()) continue;
        std::vector<ItemTemplate> found;
        c->nextType = SetNextItemType(*c, found);
        // A bonus group shrinks to the pieces that the pattern covered. Without a bonus, a run is
        // cut to its fullest line and kept only if 3 or more pieces remain.
        if (c->nextType != SSItemsTypes::NONE) {
            std::vector<Item*> pieces;
            for (auto& cell : found)
                if (cell.itemRef) pieces.push_back(cell.itemRef);
            c->items = pieces;
            result.push_back(c);
        } else if (c->IsMatch()) {
            TrimToFullestLine(*c);
            if (c->items.size() > 2) result.push_back(c);
        }
    }
    return result;
}

std::vector<std::vector<Item*>> CombineManager::GetCombinedItems(FieldBoard& field, bool setNextItemType) {
    std::vector<std::vector<Item*>> out;
    auto combines = GetCombines(field, nullptr);
    auto* lm = LevelManager::Instance();
    for (auto& c : combines) {
        if (c->items.empty()) continue;
        if (c->nextType != SSItemsTypes::NONE) {
            auto& random = eng::Runtime::Current().random();
            // The random pick stands when there was no drag. Otherwise the dragged piece, or the
            // switched one if the dragged piece's colour differs, takes the bonus, provided that
            // it belongs to this group.
            Item* receiver = c->items[random.Range(0, static_cast<int>(c->items.size()))];
            if (lm && lm->lastDraggedItem) {
                Item* candidate =
                    lm->lastDraggedItem->color() == receiver->color() ? lm->lastDraggedItem : lm->lastSwitchedItem;
                if (candidate && c->Contains(candidate)) receiver = candidate;
            }
            if (setNextItemType) receiver->nextType = c->nextType;
        }
        out.push_back(c->items);
    }
    return out;
}
