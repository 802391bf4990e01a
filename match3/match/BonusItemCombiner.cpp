#include "match3/match/BonusItemCombiner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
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

bool SamePos(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y < kEps;
}

const ItemTemplate* FindAt(const std::vector<ItemTemplate>& cells, glm::vec2 pos) {
    for (auto& c : cells)
        if (SamePos(c.position, pos)) return &c;
    return nullptr;
}

bool IsTwoDimensional(const std::vector<ItemTemplate>& cells) {
    return std::any_of(cells.begin(), cells.end(), [](auto& c) { return c.position.x > 0.5f && c.position.y > 0.5f; });
}

struct Run {
    std::vector<ItemTemplate> cells;
};

// Longest run of occupied cells along rows (horizontal) or columns.
std::vector<ItemTemplate> LongestRun(const std::vector<ItemTemplate>& cells, bool horizontal) {
    std::map<int, std::vector<ItemTemplate>> lines;
    std::vector<int> order;
    for (auto& c : cells) {
        if (!c.item) continue;
        int key = static_cast<int>(std::lround(horizontal ? c.position.y : c.position.x));
        if (!lines.count(key)) order.push_back(key);
        lines[key].push_back(c);
    }
    std::vector<ItemTemplate> best;
    for (int key : order) {
        auto& line = lines[key];
        std::sort(line.begin(), line.end(), [horizontal](auto& a, auto& b) {
            return horizontal ? a.position.x < b.position.x : a.position.y < b.position.y;
        });
        std::vector<ItemTemplate> run;
        for (auto& c : line) {
            float along = horizontal ? c.position.x : c.position.y;
            float prev = run.empty() ? 0 : (horizontal ? run.back().position.x : run.back().position.y);
            if (!run.empty() && along - prev > 1.f + 1e-4f) {
                if (run.size() > best.size()) best = run;
                run.clear();
            }
            run.push_back(c);
        }
        if (run.size() > best.size()) best = run;
    }
    return best;
}
}  // namespace

bool ItemTemplate::Equals(const ItemTemplate& o) const { return item == o.item && SamePos(position, o.position); }

BonusItemCombiner::BonusItemCombiner() : BonusItemCombiner(LoadBehaviours()) {}

BonusItemCombiner::BonusItemCombiner(std::vector<ItemCombineBehaviour> behaviours) : behaviours_(std::move(behaviours)) {
    FillPatterns();
}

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

glm::vec2 BonusItemCombiner::GetBaseNode(const std::vector<ItemTemplate>& cells) {
    std::vector<std::pair<glm::vec2, int>> scores;  // in the order first scored
    auto add = [&](glm::vec2 pos, int len) {
        for (auto& s : scores)
            if (SamePos(s.first, pos)) {
                s.second += len;
                return;
            }
        scores.emplace_back(pos, len);
    };
    for (bool rows : {true, false}) {
        std::vector<float> keys;
        for (auto& c : cells) {
            float k = rows ? c.position.y : c.position.x;
            if (std::none_of(keys.begin(), keys.end(), [k](float v) { return std::fabs(v - k) < 1e-4f; }))
                keys.push_back(k);
        }
        for (float k : keys) {
            std::vector<const ItemTemplate*> line;
            for (auto& c : cells)
                if (std::fabs((rows ? c.position.y : c.position.x) - k) < 1e-4f) line.push_back(&c);
            float lo = 1e9f, hi = -1e9f;
            int occupied = 0;
            for (auto* c : line)
                if (c->item) {
                    float a = rows ? c->position.x : c->position.y;
                    lo = std::min(lo, a), hi = std::max(hi, a), ++occupied;
                }
            if (occupied == 0) continue;
            bool gap = std::any_of(line.begin(), line.end(), [&](const ItemTemplate* c) {
                float a = rows ? c->position.x : c->position.y;
                return !c->item && a > lo && a < hi;
            });
            if (gap) continue;
            for (auto* c : line)
                if (c->item) add(c->position, occupied);
        }
    }
    glm::vec2 best{0, 0};
    int bestScore = -1;
    for (auto& [pos, score] : scores)
        if (score > bestScore) best = pos, bestScore = score;
    return best;
}

void BonusItemCombiner::FillPatterns() {
    bonusCombinesPatterns_.clear();
    priorities_.clear();
    std::vector<const ItemCombineBehaviour*> kept;
    for (auto& b : behaviours_) {
        bool ok = !b.matrix.empty() && std::all_of(b.matrix.begin(), b.matrix.end(), [](auto& m) {
            return std::any_of(m.begin(), m.end(), [](auto& c) { return c.item; });
        });
        if (ok) kept.push_back(&b);
    }
    std::stable_sort(kept.begin(), kept.end(), [](auto* a, auto* b) { return a->priority < b->priority; });
    std::vector<std::pair<int, SSItemsTypes>> seen;
    for (auto* b : kept) {
        auto key = std::make_pair(b->priority, b->itemType);
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(key);
        priorities_.emplace_back(b->itemType, b->priority);
        bool striped = b->itemType == SSItemsTypes::VERTICAL_STRIPED || b->itemType == SSItemsTypes::HORIZONTAL_STRIPED;
        std::vector<float> angles = striped ? std::vector<float>{0, 180} : std::vector<float>{0, 90, 180, 270};
        for (auto& pattern : b->matrix) {
            TypeMatrix tm;
            tm.itemType = b->itemType;
            for (float a : angles) {
                PatternMatrix pm;
                pm.matrix = SimplifyArray(RotateMatrix(pattern, a));
                pm.nodeItem = GetBaseNode(pm.matrix);
                pm.required = static_cast<int>(
                    std::count_if(pm.matrix.begin(), pm.matrix.end(), [](auto& c) { return c.item; }));
                tm.matrices.push_back(std::move(pm));
            }
            bonusCombinesPatterns_.push_back(std::move(tm));
        }
    }
    bonusCombineListCount_ = bonusCombinesPatterns_.size();
    fewestRequired_ = 1 << 20;
    for (auto& tm : bonusCombinesPatterns_)
        for (auto& pm : tm.matrices) fewestRequired_ = std::min(fewestRequired_, pm.required);
}

int BonusItemCombiner::PriorityOf(SSItemsTypes kind) const {
    for (auto& [k, p] : priorities_)
        if (k == kind) return p;
    return 100;
}

std::vector<ItemTemplate> BonusItemCombiner::ConvertCombine(const Combine& combine) {
    int minC = 1 << 20, minR = 1 << 20;
    for (Item* p : combine.items)
        if (p->square) minC = std::min(minC, p->square->col), minR = std::min(minR, p->square->row);
    std::vector<ItemTemplate> grid;
    for (int r = 0; r < maxRows; ++r)
        for (int c = 0; c < maxCols; ++c) {
            ItemTemplate t;
            t.position = {static_cast<float>(c), static_cast<float>(r)};
            for (Item* p : combine.items)
                if (p->square && p->square->col == minC + c && p->square->row == minR + r) {
                    t.item = true;
                    t.itemRef = p;
                    break;
                }
            grid.push_back(t);
        }
    return SimplifyArray(grid);
}

// The longest rows and columns of a group, found once per search.
struct BonusItemCombiner::Runs {
    std::optional<std::vector<ItemTemplate>> horizontal, vertical;
    const std::vector<ItemTemplate>& Of(const std::vector<ItemTemplate>& compare, bool rows) {
        auto& run = rows ? horizontal : vertical;
        if (!run) run = LongestRun(compare, rows);
        return *run;
    }
};

bool BonusItemCombiner::CompareMatrix(const std::vector<ItemTemplate>& compare, const std::vector<ItemTemplate>& pattern,
                                      std::vector<ItemTemplate>& found) {
    Runs runs;
    return ComparePlaced(compare, pattern, {0, 0}, runs, found);
}

// CompareMatrix of the pattern moved by `placed`, without copying it.
bool BonusItemCombiner::ComparePlaced(const std::vector<ItemTemplate>& compare, const std::vector<ItemTemplate>& pattern,
                                      glm::vec2 placed, Runs& runs, std::vector<ItemTemplate>& found) {
    found.clear();
    bool twoDimensional = std::any_of(pattern.begin(), pattern.end(), [placed](auto& c) {
        return c.position.x + placed.x > 0.5f && c.position.y + placed.y > 0.5f;
    });
    if (twoDimensional) {
        auto record = [&](glm::vec2 shift) {
            for (auto& c : compare) {
                if (!c.item) continue;
                for (auto& p : pattern)
                    if (p.item && SamePos(p.position + placed + shift, c.position)) {
                        found.push_back(c);
                        break;
                    }
            }
            return true;
        };
        auto fits = [&](glm::vec2 shift) {
            for (auto& p : pattern) {
                if (!p.item) continue;
                const ItemTemplate* c = FindAt(compare, p.position + placed + shift);
                if (!c || !c->item) return false;
            }
            return true;
        };
        if (fits({0, 0})) return record({0, 0});
        if (pattern.empty()) return false;
        glm::vec2 front = pattern.front().position + placed;
        for (auto& c : compare) {
            glm::vec2 shift = c.position - front;
            if (fits(shift)) return record(shift);
        }
        return false;
    }
    int required = 0;
    int cols[maxCols * maxRows], rows[maxCols * maxRows];
    for (auto& p : pattern)
        if (p.item && required < maxCols * maxRows) {
            cols[required] = static_cast<int>(std::lround(p.position.x + placed.x));
            rows[required] = static_cast<int>(std::lround(p.position.y + placed.y));
            ++required;
        }
    auto distinct = [required](int* v) {
        std::sort(v, v + required);
        return std::adjacent_find(v, v + required) == v + required;
    };
    if (distinct(cols) && required <= static_cast<int>(runs.Of(compare, true).size())) {
        found = runs.Of(compare, true);
        return true;
    }
    if (distinct(rows) && required <= static_cast<int>(runs.Of(compare, false).size())) {
        found = runs.Of(compare, false);
        return true;
    }
    return false;
}

SSItemsTypes BonusItemCombiner::GetCombineType(SSItemsTypes prioritiseItem, const std::vector<SSItemsTypes>& types) {
    if (types.empty()) return SSItemsTypes::NONE;
    if (prioritiseItem != SSItemsTypes::NONE)
        return std::find(types.begin(), types.end(), prioritiseItem) != types.end() ? prioritiseItem : SSItemsTypes::NONE;
    return *std::max_element(types.begin(), types.end());
}

SSItemsTypes BonusItemCombiner::GetBonusCombine(const Combine& combine, std::vector<ItemTemplate>& foundItems,
                                                SSItemsTypes prioritiseItem) {
    if (bonusCombinesPatterns_.size() < bonusCombineListCount_) FillPatterns();
    foundItems.clear();
    // A group smaller than every pattern fits none (a plain match of three).
    if (static_cast<int>(combine.items.size()) < fewestRequired_) return SSItemsTypes::NONE;
    auto compare = ConvertCombine(combine);
    int occupied = static_cast<int>(std::count_if(compare.begin(), compare.end(), [](auto& c) { return c.item; }));
    glm::vec2 baseNode = GetBaseNode(compare);
    Runs runs;
    for (auto& tm : bonusCombinesPatterns_) {
        for (auto& pm : tm.matrices) {
            if (pm.required > occupied) continue;
            glm::vec2 placed = IsTwoDimensional(pm.matrix) ? baseNode - pm.nodeItem : glm::vec2{0, 0};
            if (ComparePlaced(compare, pm.matrix, placed, runs, foundItems))
                return GetCombineType(prioritiseItem, {tm.itemType});
        }
    }
    foundItems.clear();
    return SSItemsTypes::NONE;
}
