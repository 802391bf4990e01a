/*
 * Decides which special piece a group of matched pieces earns. Shapes are read from JSON as 5 x 5
 * grids, and FillPatterns turns them into rotated, cropped bit masks ordered by priority, with the
 * counts needed to reject them quickly. GetBonusCombine packs the group into the same kind of
 * grid, skips patterns that are too big, and lets ComparePlaced lay the rest over it; the first
 * fit ends the search. The patterns must therefore be built, in priority order, before a group is
 * tested, and the constructor sees to that.
 */
#include "match3/match/BonusItemCombiner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "match3/board/Square.h"
#include "match3/level/LoadingManager.h"
#include "match3/match/Combine.h"
#include "match3/pieces/Item.h"

namespace {
constexpr float kEps = 1e-10f;

// Compares squared distance, so positions up to about 0.00001 apart count as the same cell.
bool SamePos(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y < kEps;
}

const ItemTemplate* FindAt(const std::vector<ItemTemplate>& cells, glm::vec2 pos) {
    for (auto& c : cells)
        if (SamePos(c.position, pos)) return &c;
    return nullptr;
}

// Longest unbroken run of a grid's cells along rows (horizontal) or columns; the first of equal ones.
std::vector<ItemTemplate> LongestRun(const CellGrid& g, bool horizontal) {
    // Lines in the order their first cell is met reading row by row.
    int lines[CellGrid::kSide], lineCount = 0;
    if (horizontal) {
        for (int r = 0; r < g.rows; ++r) lines[lineCount++] = r;
    } else {
        // One bit per column already listed. With cells at (1, 0) and (0, 1), column 1 is listed
        // before column 0, which decides between runs of equal length.
        uint32_t seen = 0;
        for (int r = 0; r < g.rows; ++r)
            for (int c = 0; c < g.cols; ++c)
                if (g.Has(c, r) && !(seen >> c & 1u)) seen |= 1u << c, lines[lineCount++] = c;
    }
    int along = horizontal ? g.cols : g.rows;
    int bestLine = -1, bestStart = 0, bestLength = 0;
    for (int i = 0; i < lineCount; ++i) {
        int line = lines[i];
        auto has = [&](int a) { return horizontal ? g.Has(a, line) : g.Has(line, a); };
        for (int a = 0; a < along;) {
            if (!has(a)) {
                ++a;
                continue;
            }
            int start = a;
            while (a < along && has(a)) ++a;
            // The strict comparison keeps the first of equal runs. On an empty grid bestLength
            // stays 0 and the run comes back empty.
            if (a - start > bestLength) bestLine = line, bestStart = start, bestLength = a - start;
        }
    }
    std::vector<ItemTemplate> run;
    run.reserve(bestLength);
    for (int a = bestStart; a < bestStart + bestLength; ++a)
        run.push_back(horizontal ? g.Cell(a, bestLine) : g.Cell(bestLine, a));
    return run;
}
}  // namespace

// A cell's bit is row * 5 + col, so col and row must be 0 to 4: column 5 of row 0 would land on
// the first cell of row 1. cols and rows are not updated here; whoever fills the grid sets them.
void CellGrid::Set(int col, int row, Item* ref) {
    mask |= 1u << Bit(col, row);
    refs[Bit(col, row)] = ref;
}

int CellGrid::Count() const { return std::popcount(mask); }

// Counts occupied cells, gaps included: a row with cells 0 and 2 set gives 2. That makes it an
// upper bound for a fit, not a run length.
int CellGrid::WidestRow() const {
    int most = 0;
    for (int r = 0; r < kSide; ++r) most = std::max(most, std::popcount(mask >> Bit(0, r) & 0x1Fu));
    return most;
}

int CellGrid::TallestColumn() const {
    // Bits 0, 5, 10, 15 and 20 are column 0; shifting by c selects column c.
    constexpr uint32_t kColumn = 1u | 1u << 5 | 1u << 10 | 1u << 15 | 1u << 20;
    int most = 0;
    for (int c = 0; c < kSide; ++c) most = std::max(most, std::popcount(mask & kColumn << c));
    return most;
}

ItemTemplate CellGrid::Cell(int col, int row) const {
    ItemTemplate t;
    t.position = {static_cast<float>(col), static_cast<float>(row)};
    t.item = Has(col, row);
    t.itemRef = refs[Bit(col, row)];
    return t;
}

// itemRef is ignored, so cells holding different pieces can be equal.
bool ItemTemplate::Equals(const ItemTemplate& o) const { return item == o.item && SamePos(position, o.position); }

BonusItemCombiner::BonusItemCombiner() : BonusItemCombiner(LoadBehaviours()) {}

BonusItemCombiner::BonusItemCombiner(std::vector<ItemCombineBehaviour> behaviours) : behaviours_(std::move(behaviours)) {
    FillPatterns();
}

// Parsing is told not to throw, so broken text gives an empty list and an error line. An entry of
// unknown type is skipped and the others are still read.
std::vector<ItemCombineBehaviour> BonusItemCombiner::ParseBehaviours(const std::string& text) {
    std::vector<ItemCombineBehaviour> out;
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("behaviours") || !doc["behaviours"].is_array()) {
        eng::Log::Error("Items/ItemCombine: malformed pattern document");
        return out;
    }
    for (auto& b : doc["behaviours"]) {
        ItemCombineBehaviour beh;
        SSItemsTypes kind;
        if (!b.contains("itemType") || !ParseItemType(b["itemType"].get<std::string>(), kind)) {
            eng::Log::Error("Items/ItemCombine: unknown itemType");
            continue;
        }
        beh.itemType = kind;
        beh.priority = b.value("priority", 100);
        for (auto& grid : b.value("matrix", nlohmann::json::array())) {
            std::vector<ItemTemplate> cells;
            for (int i = 0; i < 25; ++i) {
                ItemTemplate t;
                // Grids are stored row by row: index 7 is column 2, row 1. A grid with fewer than
                // 25 numbers is filled up with empty cells.
                t.position = {static_cast<float>(i % 5), static_cast<float>(i / 5)};
                t.item = i < static_cast<int>(grid.size()) && grid[i].is_number() && grid[i].get<int>() != 0;
                cells.push_back(t);
            }
            beh.matrix.push_back(std::move(cells));
        }
        out.push_back(std::move(beh));
    }
    return out;
}

std::vector<ItemCombineBehaviour> BonusItemCombiner::LoadBehaviours() {
    std::ifstream in(LoadingManager::DataPath("Items/ItemCombine.json"));
    if (!in) {
        eng::Log::Error("Items/ItemCombine: pattern data missing");
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseBehaviours(ss.str());
}

// Because v points from the cell to the centre, 0 degrees already gives a half turn: (0, 0)
// becomes (4, 4), and 180 degrees gives the grid as written. The angle lists in FillPatterns hold
// each angle together with its opposite, so the set of shapes comes out the same; a list with 0
// alone would yield just the half-turned shape.
std::vector<ItemTemplate> BonusItemCombiner::RotateMatrix(const std::vector<ItemTemplate>& cells, float degrees) {
    const glm::vec2 centre{2, 2};
    float r = degrees * 3.14159265f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    std::vector<ItemTemplate> out;
    for (auto c : cells) {
        glm::vec2 v = centre - c.position;
        glm::vec2 turned{v.x * cs - v.y * sn, v.x * sn + v.y * cs};
        c.position = centre + turned;
        c.position = {std::round(c.position.x), std::round(c.position.y)};
        out.push_back(c);
    }
    return out;
}

// Crops to the smallest box around the set cells and moves it to (0, 0). Cells at (2, 1), (2, 2)
// and (2, 3) become one column with rows 0 to 2. Unset cells inside the box are kept; without any
// set cell the result is empty.
std::vector<ItemTemplate> BonusItemCombiner::SimplifyArray(const std::vector<ItemTemplate>& cells) {
    int minC = 1 << 20, minR = 1 << 20, maxC = -(1 << 20), maxR = -(1 << 20);
    for (auto& c : cells) {
        if (!c.item) continue;
        int col = static_cast<int>(std::nearbyint(c.position.x)), row = static_cast<int>(std::nearbyint(c.position.y));
        minC = std::min(minC, col), maxC = std::max(maxC, col);
        minR = std::min(minR, row), maxR = std::max(maxR, row);
    }
    std::vector<ItemTemplate> out;
    if (maxC < minC) return out;
    for (int r = minR; r <= maxR; ++r)
        for (int c = minC; c <= maxC; ++c) {
            ItemTemplate t;
            if (const ItemTemplate* found = FindAt(cells, {static_cast<float>(c), static_cast<float>(r)})) t = *found;
            t.position = {static_cast<float>(c - minC), static_cast<float>(r - minR)};
            out.push_back(t);
        }
    return out;
}

// Finds the cell where the longest lines cross, used to line up a pattern with a group. Each
// unbroken row and column adds its length to its cells. For an L with a column (0, 0) to (0, 2)
// and a row (0, 2) to (2, 2), the corner (0, 2) scores 3 + 3 = 6 and the two ends 4 each. Ties go
// to the cell scored first, rows before columns; an empty grid gives (0, 0).
glm::ivec2 BonusItemCombiner::BaseNode(const CellGrid& g) {
    int score[CellGrid::kSide * CellGrid::kSide] = {};
    int order[CellGrid::kSide * CellGrid::kSide];  // cells in the order first scored
    int scored = 0;
    for (bool rows : {true, false}) {
        int lines = rows ? g.rows : g.cols, along = rows ? g.cols : g.rows;
        auto bit = [rows](int line, int a) { return rows ? CellGrid::Bit(a, line) : CellGrid::Bit(line, a); };
        for (int line = 0; line < lines; ++line) {
            int lo = -1, hi = -1, occupied = 0;
            for (int a = 0; a < along; ++a)
                if (g.mask >> bit(line, a) & 1u) {
                    if (lo < 0) lo = a;
                    hi = a;
                    ++occupied;
                }
            if (occupied == 0 || occupied != hi - lo + 1) continue;  // empty, or broken by a gap
            for (int a = lo; a <= hi; ++a) {
                int b = bit(line, a);
                if (score[b] == 0) order[scored++] = b;
                score[b] += occupied;
            }
        }
    }
    int best = 0, bestScore = -1;
    for (int i = 0; i < scored; ++i)
        if (score[order[i]] > bestScore) best = order[i], bestScore = score[order[i]];
    return bestScore < 0 ? glm::ivec2{0, 0} : glm::ivec2{best % CellGrid::kSide, best / CellGrid::kSide};
}

// Expects cells already cropped by SimplifyArray, because unset cells also widen cols and rows.
CellGrid BonusItemCombiner::PatternGrid(const std::vector<ItemTemplate>& cells) {
    CellGrid g;
    for (auto& c : cells) {
        int col = static_cast<int>(std::lround(c.position.x)), row = static_cast<int>(std::lround(c.position.y));
        g.cols = std::max(g.cols, col + 1);
        g.rows = std::max(g.rows, row + 1);
        if (c.item) g.Set(col, row, nullptr);
    }
    return g;
}

void BonusItemCombiner::FillPatterns() {
    bonusCombinesPatterns_.clear();
    priorities_.clear();
    std::vector<const ItemCombineBehaviour*> kept;
    for (auto& b : behaviours_) {
        // One matrix without a set cell drops the whole behaviour. An empty pattern would need no
        // pieces and could fit anything.
        bool ok = !b.matrix.empty() && std::all_of(b.matrix.begin(), b.matrix.end(), [](auto& m) {
            return std::any_of(m.begin(), m.end(), [](auto& c) { return c.item; });
        });
        if (ok) kept.push_back(&b);
    }
    // Lower numbers come first and equal ones keep their loaded order, which settles which shape
    // wins when several fit. kept points into behaviours_, so that list must not change during the
    // loop.
    std::stable_sort(kept.begin(), kept.end(), [](auto* a, auto* b) { return a->priority < b->priority; });
    std::vector<std::pair<int, SSItemsTypes>> seen;
    for (auto* b : kept) {
        auto key = std::make_pair(b->priority, b->itemType);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        priorities_.emplace_back(b->itemType, b->priority);
        bool striped = b->itemType == SSItemsTypes::VERTICAL_STRIPED || b->itemType == SSItemsTypes::HORIZONTAL_STRIPED;
        // A quarter turn swaps rows and columns, which would make a shape meant for one striped
        // type match the other direction as well.
        std::vector<float> angles = striped ? std::vector<float>{0, 180} : std::vector<float>{0, 90, 180, 270};
        for (auto& pattern : b->matrix) {
            TypeMatrix tm;
            tm.itemType = b->itemType;
            for (float a : angles) {
                PatternMatrix pm;
                pm.grid = PatternGrid(SimplifyArray(RotateMatrix(pattern, a)));
                pm.nodeItem = BaseNode(pm.grid);
                pm.required = pm.grid.Count();
                pm.widestRow = pm.grid.WidestRow();
                pm.tallestColumn = pm.grid.TallestColumn();
                pm.twoDimensional = pm.grid.cols > 1 && pm.grid.rows > 1;
                // oneInEachCol survives if no column holds two cells, as in a horizontal line;
                // oneInEachRow is the same for rows, as in a vertical line. ComparePlaced picks
                // the direction of the run from them.
                pm.oneInEachCol = pm.oneInEachRow = true;
                for (int c = 0; c < pm.grid.cols; ++c)
                    for (int r = 0; r < pm.grid.rows; ++r)
                        for (int k = 0; k < r; ++k)
                            if (pm.grid.Has(c, r) && pm.grid.Has(c, k)) pm.oneInEachCol = false;
                for (int r = 0; r < pm.grid.rows; ++r)
                    for (int c = 0; c < pm.grid.cols; ++c)
                        for (int k = 0; k < c; ++k)
                            if (pm.grid.Has(c, r) && pm.grid.Has(k, r)) pm.oneInEachRow = false;
                tm.matrices.push_back(std::move(pm));
            }
            bonusCombinesPatterns_.push_back(std::move(tm));
        }
    }
    bonusCombineListCount_ = bonusCombinesPatterns_.size();
    // With no patterns this large value stays, and GetBonusCombine turns away any group of
    // ordinary size.
    fewestRequired_ = 1 << 20;
    for (auto& tm : bonusCombinesPatterns_)
        for (auto& pm : tm.matrices) fewestRequired_ = std::min(fewestRequired_, pm.required);
}

// A type listed under two priorities gives the lower number, since the list is in sorted order. An
// unlisted type gets 100, the same default ParseBehaviours uses.
int BonusItemCombiner::PriorityOf(SSItemsTypes kind) const {
    for (auto& [k, p] : priorities_)
        if (k == kind) return p;
    return 100;
}

// Places the pieces in a window that starts at the group's smallest column and row; those beyond
// maxCols or maxRows are left out, as are pieces without a square.
CellGrid BonusItemCombiner::GroupGrid(const Combine& combine) {
    int minC = 1 << 20, minR = 1 << 20;
    for (Item* p : combine.items)
        if (p->square) minC = std::min(minC, p->square->col), minR = std::min(minR, p->square->row);
    CellGrid window;
    for (Item* p : combine.items) {
        if (!p->square) continue;
        int c = p->square->col - minC, r = p->square->row - minR;
        if (c < maxCols && r < maxRows && !window.Has(c, r)) window.Set(c, r, p);  // the first piece of a cell
    }
    CellGrid g;
    if (window.mask == 0) return g;
    // A second crop is needed because a piece left out for its row may be the one that set minC,
    // leaving empty columns at the start of the window.
    int loC = maxCols, loR = maxRows, hiC = -1, hiR = -1;
    for (int r = 0; r < maxRows; ++r)
        for (int c = 0; c < maxCols; ++c)
            if (window.Has(c, r)) loC = std::min(loC, c), hiC = std::max(hiC, c), loR = std::min(loR, r), hiR = r;
    g.cols = hiC - loC + 1;
    g.rows = hiR - loR + 1;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.cols; ++c)
            if (window.Has(c + loC, r + loR)) g.Set(c, r, window.refs[CellGrid::Bit(c + loC, r + loR)]);
    return g;
}

// The longest rows and columns of a group, found once per search.
struct BonusItemCombiner::Runs {
    // Filled on first use and then returned whatever group is passed, so one Runs must serve a
    // single group.
    std::optional<std::vector<ItemTemplate>> horizontal, vertical;
    const std::vector<ItemTemplate>& Of(const CellGrid& group, bool rows) {
        auto& run = rows ? horizontal : vertical;
        if (!run) run = LongestRun(group, rows);
        return *run;
    }
};

// Whether the pattern, moved by `placed`, fits the group; `found` gets the group's cells it covers.
bool BonusItemCombiner::ComparePlaced(const CellGrid& group, const PatternMatrix& pattern, glm::ivec2 placed,
                                      Runs& runs, std::vector<ItemTemplate>& found) {
    found.clear();
    const CellGrid& p = pattern.grid;
    // A line pattern comes with placed (0, 0) and has one row or one column, so one of the sums is
    // 0 and it goes on to the run test below. A 3 x 3 pattern placed at (0, 0) gives 2 and 2 and
    // is laid on the group as a shape.
    if (p.cols - 1 + placed.x > 0 && p.rows - 1 + placed.y > 0) {
        // Laid on the group at `placed`, else at the first cell where every one of its cells has a piece.
        auto fits = [&](glm::ivec2 at) {
            // Must come before the shift: a negative offset cannot be shifted by, and a pattern
            // sticking out on the right would wrap into the next row.
            if (at.x < 0 || at.y < 0 || at.x + p.cols > group.cols || at.y + p.rows > group.rows) return false;
            return (p.mask << CellGrid::Bit(at.x, at.y) & ~group.mask) == 0;
        };
        auto record = [&](glm::ivec2 at) {
            uint32_t covered = p.mask << CellGrid::Bit(at.x, at.y);
            for (int r = 0; r < group.rows; ++r)
                for (int c = 0; c < group.cols; ++c)
                    if (covered >> CellGrid::Bit(c, r) & 1u) found.push_back(group.Cell(c, r));
            return true;
        };
        if (fits(placed)) return record(placed);
        for (int r = 0; r < group.rows; ++r)
            for (int c = 0; c < group.cols; ++c)
                if (fits({c, r})) return record({c, r});
        return false;
    }
    // A line: the group's longest run along it, when long enough.
    if (pattern.oneInEachCol && pattern.required <= static_cast<int>(runs.Of(group, true).size())) {
        found = runs.Of(group, true);
        return true;
    }
    if (pattern.oneInEachRow && pattern.required <= static_cast<int>(runs.Of(group, false).size())) {
        found = runs.Of(group, false);
        return true;
    }
    return false;
}

// A prioritised type is returned if it is in the list, otherwise NONE. Without one, the type with
// the highest enum value wins.
SSItemsTypes BonusItemCombiner::GetCombineType(SSItemsTypes prioritiseItem, const std::vector<SSItemsTypes>& types) {
    if (types.empty()) return SSItemsTypes::NONE;
    if (prioritiseItem != SSItemsTypes::NONE)
        return std::find(types.begin(), types.end(), prioritiseItem) != types.end() ? prioritiseItem : SSItemsTypes::NONE;
    return *std::max_element(types.begin(), types.end());
}

SSItemsTypes BonusItemCombiner::GetBonusCombine(const Combine& combine, std::vector<ItemTemplate>& foundItems,
                                                SSItemsTypes prioritiseItem) {
    // Rebuilds the patterns if the list has become shorter than it was when last filled.
    if (bonusCombinesPatterns_.size() < bonusCombineListCount_) FillPatterns();
    foundItems.clear();
    // A group smaller than every pattern fits none (a plain match of three).
    if (static_cast<int>(combine.items.size()) < fewestRequired_) return SSItemsTypes::NONE;
    CellGrid group = GroupGrid(combine);
    int occupied = group.Count(), widest = group.WidestRow(), tallest = group.TallestColumn();
    std::optional<glm::ivec2> baseNode;
    Runs runs;
    for (auto& tm : bonusCombinesPatterns_) {
        for (auto& pm : tm.matrices) {
            // Every fit lays the pattern's rows on the group's rows and its columns on its columns.
            if (pm.required > occupied || pm.widestRow > widest || pm.tallestColumn > tallest) continue;
            if (pm.twoDimensional && !baseNode) baseNode = BaseNode(group);
            // Shifts the pattern so that its base node falls on the group's: group node (2, 1) and
            // pattern node (1, 0) give placed (1, 1). The group's node is worked out once, when
            // the first two-dimensional pattern needs it.
            glm::ivec2 placed = pm.twoDimensional ? *baseNode - pm.nodeItem : glm::ivec2{0, 0};
            if (ComparePlaced(group, pm, placed, runs, foundItems))
                return GetCombineType(prioritiseItem, {tm.itemType});
        }
    }
    foundItems.clear();
    return SSItemsTypes::NONE;
}
