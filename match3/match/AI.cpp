/*
 * Searches the board for one swap to hint at and runs the timed routine that repeats the search.
 * FindMove sets up a Ctx, caches the colour each cell can match with, then goes colour by colour
 * over the target squares, trying lines, 2 x 2 blocks, crosses and bonus pairs in that order; the
 * first hit is returned, and multicolour pieces come last. The tests share Ctx::pre, which
 * CheckSquare appends to, so stale entries would end up in a move's pieces or upset BonusSwap.
 * CheckPossibleCombines waits, searches, then stores the move or, on a settled board, reports that
 * there is none.
 */
#include "match3/match/AI.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/runtime/Runtime.h"
#include "match3/board/FieldBoard.h"
#include "match3/board/Square.h"
#include "match3/flow/LevelManager.h"
#include "match3/level/LevelData.h"
#include "match3/pieces/Item.h"

namespace {
// Offsets of the 3 x 3 block around a target, read row by row, so index = (dr + 1) * 3 + (dc + 1):
// index 4 is the target, index 7 the cell one row further down.
constexpr int kDc[9] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
constexpr int kDr[9] = {-1, -1, -1, 0, 0, 0, 1, 1, 1};

// In a grid, 1 marks a piece that stays, 2 the piece that moves into the centre and 0 a cell that
// is not looked at; moving repeats the index of the 2.
struct SquarePattern {
    int grid[9];
    int moving;
};
// The centre is 0 in each entry because the target's present piece is swapped away. In the first
// entry the pieces up-left, above and left stay, and the one at index 7 comes up from below to
// close the 2 x 2 block.
constexpr SquarePattern kSquarePatterns[8] = {
    {{1, 1, 0, 1, 0, 0, 0, 2, 0}, 7}, {{1, 1, 0, 1, 0, 2, 0, 0, 0}, 5}, {{0, 1, 1, 0, 0, 1, 0, 2, 0}, 7},
    {{0, 1, 1, 2, 0, 1, 0, 0, 0}, 3}, {{0, 0, 0, 2, 0, 1, 0, 1, 1}, 3}, {{0, 2, 0, 0, 0, 1, 0, 1, 1}, 1},
    {{0, 2, 0, 1, 0, 0, 1, 1, 0}, 1}, {{0, 0, 0, 1, 0, 2, 1, 1, 0}, 5},
};
constexpr int kBlockPattern[9] = {1, 1, 0, 1, 1, 0, 0, 0, 0};

// Each square pattern's cells as bits of the 3 x 3 block (the moving cell included).
constexpr std::array<uint32_t, 8> kPatternCells = [] {
    std::array<uint32_t, 8> cells{};
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 9; ++i)
            if (kSquarePatterns[k].grid[i]) cells[k] |= 1u << i;
    return cells;
}();
static_assert([] {
    for (auto& p : kSquarePatterns)
        if (p.grid[p.moving] != 2 || p.moving % 2 != 1) return false;
    return true;
}(), "a square pattern's moving cell is its cell marked 2, at a side of the block");

// A line try: M at (mc, mr), X at (x1), (x2) relative to the target; the move's world direction.
struct LineTry {
    int mc, mr, x1c, x1r, x2c, x2r;
    float vx, vy;
};
// Rows grow downward while world y points up: in the first entry the mover sits one row below the
// target (mr 1) and its direction is (0, 1). The last four have the mover on the same line as the
// two waiting pieces, with the target as the gap between. A piece dropping in between two others
// is left to CrossTest.
constexpr LineTry kLines[12] = {
    {0, 1, -1, 0, -2, 0, 0, 1},  {0, -1, -1, 0, -2, 0, 0, -1}, {0, 1, 1, 0, 2, 0, 0, 1},   {0, -1, 1, 0, 2, 0, 0, -1},
    {1, 0, 0, -1, 0, -2, -1, 0}, {1, 0, 0, 1, 0, 2, -1, 0},   {-1, 0, 0, -1, 0, -2, 1, 0}, {-1, 0, 0, 1, 0, 2, 1, 0},
    {-1, 0, 1, 0, 2, 0, 1, 0},   {1, 0, -1, 0, -2, 0, -1, 0}, {0, -1, 0, 1, 0, 2, 0, -1}, {0, 1, 0, -1, 0, -2, 0, 1},
};
static_assert([] {
    for (auto& l : kLines)
        if ((l.mc < 0 ? -l.mc : l.mc) + (l.mr < 0 ? -l.mr : l.mr) != 1) return false;
    return true;
}(), "a line try moves a piece in from a side");

// Square::DirBit of a step: kRight, kLeft, kDown toward a higher row, else kUp.
uint8_t GridDirBit(int dc, int dr) {
    if (dc > 0) return 8;
    if (dc < 0) return 4;
    if (dr > 0) return 1;
    return 2;
}
}  // namespace

// State of one search. MayFit reads colours, so ReadColours has to run first; FindMove does that,
// while GetMarmaladeCombines leaves the cache empty and goes through CheckSquare alone.
struct AI::Ctx {
    FieldBoard* board;
    int maxRow, maxCol;
    bool tutorial;
    int color;
    std::vector<Item*> pre;
    // The colour each cell's piece can match with (row by row); -1 for none. Lets a try that
    // cannot fit be dropped before its cells are looked up.
    std::vector<int> colours;

    void ReadColours() {
        colours.assign(static_cast<size_t>(maxRow * maxCol), -1);
        for (int row = 0; row < maxRow; ++row)
            for (int col = 0; col < maxCol; ++col) {
                Square* sq = board->GetSquare(col, row);
                Item* p = sq ? sq->item() : nullptr;
                if (p && p->Combinable && (!tutorial || p->tutorialItem)) colours[row * maxCol + col] = p->color();
            }
    }
    // Whether the cell may hold a piece of the searched colour.
    bool MayFit(int col, int row) const {
        return col >= 0 && row >= 0 && col < maxCol && row < maxRow && colours[row * maxCol + col] == color;
    }
};

// Takes row before col, the reverse of GetSquare. With a `from`, only the last step is tested: for
// a cell two columns to the right, the square between them must not restrict its right side. The
// first step is covered when LineTries looks up the nearer cell as well.
Square* AI::LookUp(Ctx& c, int row, int col, Square* from) const {
    Square* sq = c.board->GetSquare(col, row);
    if (!sq || !from) return sq;
    int dc = col - from->col, dr = row - from->row;
    int sc = (dc > 0) - (dc < 0), sr = (dr > 0) - (dr < 0);
    // The step between the cell and its neighbour toward `from` must be open.
    Square* near = std::abs(dc) + std::abs(dr) <= 1 ? from : c.board->GetSquare(col - sc, row - sr);
    if (near && (near->directionRestriction & GridDirBit(sc, sr))) return nullptr;
    return sq;
}

// Repeats MayFit's conditions on the live piece and, for a mover, also asks that it can leave its
// square. Each success appends to pre, and a later failure does not take it back, so callers clear
// pre before a new try.
bool AI::CheckSquare(Ctx& c, Square* sq, bool moveThis) const {
    if (!sq || !sq->item()) return false;
    Item* p = sq->item();
    if (p->color() != c.color || !p->Combinable) return false;
    if (c.tutorial && !p->tutorialItem) return false;
    if (moveThis && !sq->CanGoOut()) return false;
    c.pre.push_back(p);
    return true;
}

bool AI::LineTries(Ctx& c, Square* t, Move& out) const {
    int col = t->col, row = t->row, R = c.maxRow, C = c.maxCol;
    const bool bounds[12] = {col >= 2 && row < R - 1,     col >= 2 && row >= 1,     col < C - 2 && row < R - 1,
                             row >= 1 && col < C - 2,     row >= 2 && col < C - 1,  col < C - 1 && row < R - 2,
                             col >= 1 && row >= 2,        col >= 1 && row < R - 2,  col >= 1 && col < C - 2,
                             col >= 2 && col < C - 1,     row >= 1 && row < R - 2,  row >= 2 && row < R - 1};
    for (int i = 0; i < 12; ++i) {
        if (!bounds[i]) continue;
        const LineTry& l = kLines[i];
        if (!c.MayFit(col + l.mc, row + l.mr) || !c.MayFit(col + l.x1c, row + l.x1r) ||
            !c.MayFit(col + l.x2c, row + l.x2r))
            continue;
        c.pre.clear();
        if (CheckSquare(c, LookUp(c, row + l.mr, col + l.mc, t), true) &&
            CheckSquare(c, LookUp(c, row + l.x1r, col + l.x1c, t), false) &&
            CheckSquare(c, LookUp(c, row + l.x2r, col + l.x2c, t), false) && t->CanGoInto()) {
            // The mover was checked first, so it is at the front of pre.
            out.tipItem = c.pre.front();
            out.vDirection = {l.vx, l.vy};
            out.pieces = c.pre;
            out.source = 1;
            return true;
        }
    }
    return false;
}

bool AI::CheckMatrix(Ctx& c, Square* t, const int grid[9], int findIndex) const {
    if (!t) return false;
    int dc = kDc[findIndex], dr = kDr[findIndex];
    for (int i = 0; i < 9; ++i)
        if (grid[i] && !(grid[i] == 2 ? c.MayFit(t->col + dc, t->row + dr) : c.MayFit(t->col + kDc[i], t->row + kDr[i])))
            return false;
    for (int i = 0; i < 9; ++i) {
        if (!grid[i]) continue;
        int cc = t->col + kDc[i], rr = t->row + kDr[i];
        if ((cc < 0 && dc < 0) || (cc > c.maxCol - 1 && dc > 0) || (rr < 0 && dr < 0) || (rr > c.maxRow - 1 && dr > 0))
            return false;
    }
    Square* moving = c.board->GetSquare(t->col + dc, t->row + dr);
    int count = 0;
    for (int i = 0; i < 9; ++i) {
        if (!grid[i]) continue;
        // One cell that does not fit spoils the pattern.
        bool fits = grid[i] == 2 ? CheckSquare(c, moving, true)
                                 : CheckSquare(c, c.board->GetSquare(t->col + kDc[i], t->row + kDr[i]), false);
        if (!fits) return false;
        ++count;
    }
    // The mover's square must accept a piece too, since the swap sends the target's piece there.
    return count == 4 && moving && moving->CanGoInto();
}

bool AI::SquarePatterns(Ctx& c, Square* t, Move& out) const {
    // The block's cells that may hold the colour: a pattern needing any other cannot fit.
    uint32_t open = 0;
    for (int i = 0; i < 9; ++i)
        if (c.MayFit(t->col + kDc[i], t->row + kDr[i])) open |= 1u << i;
    for (int k = 0; k < 8; ++k) {
        // Bits needed but not open. The first pattern needs cells 0, 1, 3 and 7, which is 1 + 2 +
        // 8 + 128 = 139; if the cell above cannot match, bit 1 remains and the pattern is dropped.
        if (kPatternCells[k] & ~open) continue;
        const SquarePattern& p = kSquarePatterns[k];
        c.pre.clear();
        if (CheckMatrix(c, t, p.grid, p.moving)) {
            Square* moving = c.board->GetSquare(t->col + kDc[p.moving], t->row + kDr[p.moving]);
            out.tipItem = moving->item();
            out.vDirection = {static_cast<float>(-kDc[p.moving]), static_cast<float>(kDr[p.moving])};
            out.pieces = c.pre;
            out.source = 2;
            return true;
        }
    }
    return false;
}

// Finds a piece that moves in between two others. On failure pre keeps the neighbours that
// matched, and BonusSwap, which runs next, reads their number.
bool AI::CrossTest(Ctx& c, Square* t, Move& out) const {
    c.pre.clear();
    int col = t->col, row = t->row;
    // Fewer than three sides that may hold the colour: no move, and fewer than three pieces kept.
    if (c.MayFit(col, row + 1) + c.MayFit(col, row - 1) + c.MayFit(col - 1, row) + c.MayFit(col + 1, row) < 3)
        return false;
    struct Side {
        int dc, dr;
        bool inBounds;
    };
    const Side sides[4] = {{0, 1, row < c.maxRow - 1}, {0, -1, row > 0}, {-1, 0, col > 0}, {1, 0, col < c.maxCol - 1}};
    Item* firstH = nullptr;
    Item* firstV = nullptr;
    int h = 0, v = 0;
    for (auto& s : sides) {
        if (!s.inBounds) continue;
        if (!CheckSquare(c, LookUp(c, row + s.dr, col + s.dc, t), false)) continue;
        if (s.dc != 0) {
            ++h;
            if (!firstH) firstH = c.pre.back();
        } else {
            ++v;
            if (!firstV) firstV = c.pre.back();
        }
    }
    // Three or more equal neighbours: a move exists, also when all four match.
    if (h + v < 3 || !t->CanGoInto() || !t->CanGoOut()) return false;
    // The pair facing each other stays and the odd piece moves: left, right and below give h = 2,
    // v = 1, so the one below moves up. With all four, h equals v and the left piece moves,
    // completing the column.
    Item* mover = h <= v ? firstH : firstV;
    if (!mover || !mover->square || !mover->square->CanGoOut()) return false;
    out.tipItem = mover;
    out.vDirection = {static_cast<float>(col - mover->square->col), static_cast<float>(mover->square->row - row)};
    out.pieces = c.pre;
    out.source = 3;
    return true;
}

// Looks for two adjacent special pieces, whatever their colours. It gives up when pre holds more
// than two pieces, which happens when the cross test found three matching sides but could not make
// the move.
bool AI::BonusSwap(Ctx& c, Square* t, Move& out) const {
    Item* p = t->item();
    if (!p || p->currentType == SSItemsTypes::NONE || p->currentType == SSItemsTypes::TimeBomb || !p->Combinable ||
        !p->CombinableWithBonus || !t->CanGoInto() || !t->CanGoOut() || c.pre.size() > 2)
        return false;
    Square* n[4];
    int count = t->GetAllNeghborsCross(n);
    for (int i = 0; i < count; ++i) {
        Item* o = n[i]->item();
        if (!o || o->currentType == SSItemsTypes::NONE || !o->CombinableWithBonus) continue;
        if (!o->Combinable || !n[i]->CanGoOut()) return false;
        out.tipItem = p;
        out.vDirection = {static_cast<float>(n[i]->col - t->col), static_cast<float>(t->row - n[i]->row)};
        out.pieces = {p, o};
        out.source = 4;
        return true;
    }
    return false;
}

// The result depends on scan order: lower colours first, then columns from the left, then rows
// from the top. The board must not change meanwhile, since colours is read once.
AI::Move AI::FindMove(FieldBoard& board, int colors, bool tutorial, bool skipColours) {
    Ctx c{&board, board.maxRows(), board.maxCols(), tutorial, 0, {}, {}};
    c.pre.reserve(8);
    c.ReadColours();
    Move out;
    auto& random = eng::Runtime::Current().random();
    for (int color = 0; color < colors; ++color) {
        if (skipColours && random.Range(0, 2) == 0) continue;
        c.color = color;
        for (int col = 0; col < c.maxCol; ++col)
            for (int row = 0; row < c.maxRow; ++row) {
                Square* t = board.GetSquare(col, row);
                if (!t || !t->item() || !t->CanGoOut()) continue;
                // Lines, square patterns and crosses all move a piece of the colour in from a side.
                bool mover = c.MayFit(col, row + 1) || c.MayFit(col, row - 1) || c.MayFit(col - 1, row) ||
                             c.MayFit(col + 1, row);
                if (mover && (LineTries(c, t, out) || SquarePatterns(c, t, out) || CrossTest(c, t, out))) return out;
                // Otherwise three pieces left over from an earlier target would make BonusSwap
                // refuse this one.
                if (!mover) c.pre.clear();  // as the cross test leaves it
                if (BonusSwap(c, t, out)) return out;
            }
    }
    // A movable multicolour piece always has a move.
    for (Item* p : board.GetItems()) {
        if (p->currentType != SSItemsTypes::MULTICOLOR || !p->square || !p->square->CanGoOut()) continue;
        Square* n[4];
        int count = p->square->GetAllNeghborsCross(n);
        for (int i = 0; i < count; ++i)
            if (n[i]->item()) {
                if (!n[i]->CanGoOut()) break;
                out.tipItem = n[i]->item();
                // The neighbour moves toward the multicolour piece: from column 3 to column 4
                // gives x = 1, and from the row below gives y = 1.
                out.vDirection = {static_cast<float>(p->square->col - n[i]->col),
                                  static_cast<float>(n[i]->row - p->square->row)};
                out.pieces = {n[i]->item(), p};
                out.source = 5;
                return out;
            }
        break;
    }
    return Move{};
}

// Treats each square as the lower right cell of a block, so every 2 x 2 block is met once per
// colour. No piece has to be movable here. Returns an empty list when there is no block.
std::vector<Item*> AI::GetMarmaladeCombines(FieldBoard& board) {
    Ctx c{&board, board.maxRows(), board.maxCols(), false, 0, {}, {}};
    for (int color = 0; color < 6; ++color) {
        c.color = color;
        for (int col = 0; col < c.maxCol; ++col)
            for (int row = 0; row < c.maxRow; ++row) {
                c.pre.clear();
                Square* t = board.GetSquare(col, row);
                if (!t) continue;
                // Existing block: the target and its up-left neighbours, moving index 0.
                int count = 0;
                for (int i = 0; i < 9; ++i) {
                    if (!kBlockPattern[i]) continue;
                    Square* s = board.GetSquare(col + kDc[i], row + kDr[i]);
                    if (i == 4) s = t;
                    if (CheckSquare(c, s, false)) ++count;
                }
                if (count == 4) return c.pre;
            }
    }
    return {};
}

// lm is used again after each wait, so it must outlive the routine. The early exits do not restart
// the search; something else has to do so before hints resume.
eng::Routine AI::CheckPossibleCombines(LevelManager* lm) {
    co_await eng::WaitSeconds{1.f};
    allowShowTip = true;
    gotTip = false;
    auto playing = [lm] {
        return lm->gameStatus == SSGameState::Playing || lm->gameStatus == SSGameState::Tutorial;
    };
    if (!playing()) co_await eng::WaitUntil{playing};
    if (lm->DragBlocked()) co_return;
    FieldBoard* board = lm->field();
    if (!board || !lm->levelData) co_return;
    Move move = FindMove(*board, lm->levelData->colorLimit, lm->gameStatus == SSGameState::Tutorial, changeTipAI);
    // The random colour skipping applies to a single search.
    changeTipAI = false;
    if (move.found()) {
        gotTip = true;
        // lastMove holds plain Item pointers and does not own the pieces.
        lastMove = move;
        tipID = lm->moveID;
        co_await eng::WaitSeconds{1.f};  // the hint plays, then the search runs again
        lm->RestartHintSearch();
        co_return;
    }
    // Pieces still falling or being destroyed may yet create a move, so the lack of one is
    // reported only when the board is at rest.
    if (!lm->DragBlocked() && !board->AnyFalling() && !board->AnyDestroying() && !gotTip && !autoPlay) lm->NoMatches();
    co_await eng::NextFrame{};
    if (lm->DragBlocked()) co_await eng::WaitSeconds{2.f};
    lm->RestartHintSearch();
}
