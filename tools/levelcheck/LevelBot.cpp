/*
 * Picks a move for a level by scoring swaps of neighbouring pieces. Choose copies the colours of
 * the board into a Grid once, tries each swap on that copy, and picks at random among the best
 * scores. A score adds up what the cleared cells are worth to the level and a bonus for the length
 * or shape of the match; matches that follow from falling pieces are not counted. When no swap
 * scores, Hint asks the level manager's own move finder.
 */
#include "tools/levelcheck/LevelBot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

namespace {

struct Grid {
    int cols = 0, rows = 0;
    std::vector<int> colour;  // -1: nothing that lines up by colour

    // Cells off the board read as -1, so Run can step past an edge without a bounds test of its
    // own.
    int At(int c, int r) const {
        return c < 0 || r < 0 || c >= cols || r >= rows ? -1 : colour[static_cast<size_t>(r * cols + c)];
    }
    int& Ref(int c, int r) { return colour[static_cast<size_t>(r * cols + c)]; }

    static Grid Read(const FieldBoard& board) {
        Grid g{board.maxCols(), board.maxRows(), {}};
        g.colour.assign(static_cast<size_t>(g.cols * g.rows), -1);
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.cols; ++c) {
                const Item* p = board.GetSquare(c, r) ? board.GetSquare(c, r)->item() : nullptr;
                if (p && p->Combinable && !p->destroying && p->currentType != SSItemsTypes::MULTICOLOR &&
                    p->currentType != SSItemsTypes::INGREDIENT)
                    g.Ref(c, r) = p->color();
            }
        return g;
    }

    // Length of the same-colour run through (c, r) along (dc, dr).
    int Run(int c, int r, int dc, int dr) const {
        int k = At(c, r);
        // Without this, neighbouring -1 cells would count as a run, and the loops below would not
        // stop at the edge, where At also gives -1.
        if (k < 0) return 0;
        int n = 1;
        for (int s = 1; At(c + dc * s, r + dr * s) == k; ++s) ++n;
        for (int s = 1; At(c - dc * s, r - dr * s) == k; ++s) ++n;
        return n;
    }
};

bool Counted(const LevelData& level, const std::string& sprite) {
    for (auto& counter : level.TargetCounters) {
        // Star targets and counters below 1 give a sprite no extra worth.
        if (counter->IsTargetStars() || counter->count < 1) continue;
        if (std::find(counter->extraObjects.begin(), counter->extraObjects.end(), sprite) != counter->extraObjects.end())
            return true;
    }
    return false;
}

// What clearing the piece on this cell does for the level.
float CellValue(const Square& sq, const LevelData& level) {
    float v = 1;
    if (const Item* p = sq.item()) {
        if (Counted(level, p->GetSprite())) v += 5;
        if (IsSpecialType(p->currentType)) v += 8;
        // The shorter the timer, the higher the worth: 3 left adds 10 and 1 left adds 18. The
        // lower limit of 1 avoids dividing by zero.
        if (p->currentType == SSItemsTypes::TimeBomb) v += 6 + 12.f / std::max(p->timer, 1);
    }
    if (!sq.subSquares.empty() && sq.type != SSSquareTypes::JellyBlock) v += 4;
    for (Square* n : {sq.GetNeighborBottom(), sq.GetNeighborTop(), sq.GetNeighborLeft(), sq.GetNeighborRight()}) {
        if (!n || n->IsNone()) continue;
        if (!n->CanGoInto() && !n->IsUndestroyable()) v += 3;
        if (n->item() && n->item()->currentType == SSItemsTypes::SPIRAL) v += 3;
    }
    // An ingredient above the cleared cell comes one cell nearer the bottom.
    for (Square* up = sq.GetNeighborTop(); up; up = up->GetNeighborTop())
        if (up->item() && up->item()->currentType == SSItemsTypes::INGREDIENT) {
            // Only the nearest ingredient above counts, so a stack of them adds 6 once.
            v += 6;
            break;
        }
    return v;
}

// Value of the match a piece of colour k makes when it lands on (c, r) of the swapped grid.
float MatchValue(const Grid& g, const FieldBoard& board, const LevelData& level, int c, int r) {
    int h = g.Run(c, r, 1, 0), v = g.Run(c, r, 0, 1);
    if (h < 3 && v < 3) return 0;
    float value = 0;
    auto addLine = [&](int dc, int dr) {
        int k = g.At(c, r);
        for (int s = -4; s <= 4; ++s) {
            bool same = true;
            // A cell counts only if every cell from the landing cell to it has the same colour, so
            // an equal piece beyond a gap adds nothing.
            for (int t = std::min(s, 0); t <= std::max(s, 0) && same; ++t) same = g.At(c + dc * t, r + dr * t) == k;
            if (same)
                if (const Square* sq = board.GetSquare(c + dc * s, r + dr * s)) value += CellValue(*sq, level);
        }
    };
    if (h >= 3) addLine(1, 0);
    if (v >= 3) addLine(0, 1);
    if (h >= 5 || v >= 5)
        value += 40;
    else if (h >= 3 && v >= 3)
        value += 20;
    else if (h == 4 || v == 4)
        value += 14;
    // Higher row numbers win between otherwise equal matches. Three plain cells worth 1 each,
    // matched on row 5, give 3 + 1 = 4.
    return value + 0.2f * static_cast<float>(r);
}

bool Movable(const Square* sq) {
    return sq && !sq->IsNone() && sq->CanGoOut() && sq->item() && !sq->item()->destroying && !sq->item()->falling;
}

// Both squares must hold an item, which Movable has checked. Swaps with a MULTICOLOR piece or of
// two combinable specials get fixed values, as they need no line of three.
float SwapValue(const FieldBoard& board, const LevelData& level, Grid& g, Square& a, Square& b) {
    Item* p = a.item();
    Item* q = b.item();
    bool pSpecial = IsSpecialType(p->currentType), qSpecial = IsSpecialType(q->currentType);
    if (p->currentType == SSItemsTypes::MULTICOLOR || q->currentType == SSItemsTypes::MULTICOLOR) {
        if (p->currentType == SSItemsTypes::INGREDIENT || q->currentType == SSItemsTypes::INGREDIENT ||
            p->currentType == SSItemsTypes::SPIRAL || q->currentType == SSItemsTypes::SPIRAL)
            return 0;
        return pSpecial && qSpecial ? 90.f : 45.f;
    }
    if (pSpecial && qSpecial && p->CombinableWithBonus && q->CombinableWithBonus) return 60.f;
    std::swap(g.Ref(a.col, a.row), g.Ref(b.col, b.row));
    float v = MatchValue(g, board, level, a.col, a.row) + MatchValue(g, board, level, b.col, b.row);
    // The grid is shared by all the swaps Choose tries, so it must be put back before returning.
    std::swap(g.Ref(a.col, a.row), g.Ref(b.col, b.row));
    return v;
}

}  // namespace

LevelBot::Move LevelBot::Choose(FieldBoard& board, const LevelData& level, eng::Random& random) {
    Grid g = Grid::Read(board);
    std::vector<Move> best;
    float top = 0;
    for (int r = 0; r < board.maxRows(); ++r)
        for (int c = 0; c < board.maxCols(); ++c) {
            Square* a = board.GetSquare(c, r);
            if (!Movable(a)) continue;
            // Looking only right and down visits each pair of neighbours once.
            for (Square* b : {a->GetNeighborRight(), a->GetNeighborBottom()}) {
                if (!Movable(b) || !a->CanGoInto() || !b->CanGoInto()) continue;
                float v = SwapValue(board, level, g, *a, *b);
                if (v <= 0 || v < top - 0.01f) continue;
                Move m{a->item(), {static_cast<float>(b->col - a->col), static_cast<float>(a->row - b->row)}, v};
                // Scores within 0.01 count as ties. Scores of 4, 4 and 18 leave the list with one
                // move, then two, then only the last.
                if (v > top + 0.01f) best.clear(), top = v;
                best.push_back(m);
            }
        }
    if (best.empty()) return Hint(board, level);
    return best[static_cast<size_t>(random.Range(0, static_cast<int>(best.size())))];
}

// Gives an empty Move when there is no level manager or no move is found; a found hint carries the
// value 0, as it was not scored here.
LevelBot::Move LevelBot::Hint(FieldBoard& board, const LevelData& level) {
    auto* lm = LevelManager::Instance();
    if (!lm) return {};
    AI::Move hint = lm->ai.FindMove(board, level.colorLimit, false);
    return hint.found() ? Move{hint.tipItem, hint.vDirection, 0} : Move{};
}
