/*
 * Measures how wide and how tall a group of pieces is, in two ways. AddingItem keeps a running
 * count by comparing each piece with the one added before it, so there the order of calls matters.
 * ConvertToCombine takes a list whose order does not matter for the counts: it adds the pieces,
 * then CorrectCombine replaces the running counts with ones read from the squares' columns and
 * rows.
 */
#include "match3/match/Combine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>

#include "match3/board/Square.h"
#include "match3/pieces/Item.h"

// The first piece makes the group 1 by 1. After that a change of x raises hCount and a change of y
// alone raises vCount, so at whole-number positions three pieces down one column end at hCount 1,
// vCount 3.
void Combine::AddingItem(Item* piece) {
    addingItem = piece;
    color = piece->color();
    glm::vec2 pos = piece->square ? piece->square->GetPosition() : glm::vec2(0, 0);
    const Item* last = items.empty() ? nullptr : items.back();
    glm::vec2 lastPos = last && last->square ? last->square->GetPosition() : glm::vec2(-1, -1);
    if (items.empty() || lastPos.x != pos.x) {
        if (latestItemPositionH.y > -1 && std::trunc(latestItemPositionH.y) != pos.y)
            hCount = 1;
        else
            hCount += 1;
        latestItemPositionH = pos;
    } else if (lastPos.y != pos.y) {
        if (latestItemPositionV.x > -1 && std::trunc(latestItemPositionV.x) != pos.x)
            vCount = 1;
        else
            vCount += 1;
        latestItemPositionV = pos;
    }
    if (hCount >= 1 && vCount == 0) vCount = 1;
    items.push_back(piece);
}

Combine& Combine::ConvertToCombine(const std::vector<Item*>& list) {
    items.reserve(items.size() + list.size());
    for (Item* p : list) AddingItem(p);
    CorrectCombine();
    return *this;
}

namespace {

// The distinct values among a group's columns or rows, lowest first.
struct Lines {
    uint64_t small = 0;        // values 0..63
    std::vector<int> large;    // the rest, sorted and unique
    void Add(int v) {
        if (v >= 0 && v < 64)
            small |= uint64_t{1} << v;
        else if (std::find(large.begin(), large.end(), v) == large.end())
            large.insert(std::upper_bound(large.begin(), large.end(), v), v);
    }
    int Count() const { return std::popcount(small) + static_cast<int>(large.size()); }
    template <class F>
    void ForEach(F&& f) const {
        for (int v : large)
            if (v < 0) f(v);
        // Clearing the lowest set bit each round yields the values in ascending order, between the
        // negative ones and those from 64 up.
        for (uint64_t m = small; m; m &= m - 1) f(std::countr_zero(m));
        for (int v : large)
            if (v >= 64) f(v);
    }
};

}  // namespace

void Combine::CorrectCombine() {
    Lines cols, rows;
    for (Item* p : items)
        if (p->square) {
            cols.Add(p->square->col);
            rows.Add(p->square->row);
        }
    hCount = cols.Count();
    vCount = rows.Count();
    // Equal counts can come from scattered pieces: three on a diagonal fill 3 columns and 3 rows.
    // The fullest row and column then give 1 and 1, so IsMatch is false, while an L of 3 + 3 keeps
    // 3 and 3.
    if (hCount == vCount && hCount >= 1) {
        int bestRow = 0, bestCol = 0;
        rows.ForEach([&](int r) {
            bestRow = std::max(bestRow, static_cast<int>(std::count_if(items.begin(), items.end(), [r](Item* p) {
                                   return p->square && p->square->row == r;
                               })));
        });
        cols.ForEach([&](int c) {
            bestCol = std::max(bestCol, static_cast<int>(std::count_if(items.begin(), items.end(), [c](Item* p) {
                                   return p->square && p->square->col == c;
                               })));
        });
        hCount = bestRow;
        vCount = bestCol;
    }
}

bool Combine::Contains(const Item* piece) const {
    return std::find(items.begin(), items.end(), piece) != items.end();
}
