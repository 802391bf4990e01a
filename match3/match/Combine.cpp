#include "match3/match/Combine.h"

#include <algorithm>
#include <cmath>

#include "match3/board/Square.h"
#include "match3/pieces/Item.h"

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
    for (Item* p : list) AddingItem(p);
    CorrectCombine();
    return *this;
}

void Combine::CorrectCombine() {
    std::vector<int> cols, rows;
    cols.reserve(items.size());
    rows.reserve(items.size());
    for (Item* p : items)
        if (p->square) {
            cols.push_back(p->square->col);
            rows.push_back(p->square->row);
        }
    auto distinct = [](std::vector<int>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    distinct(cols);
    distinct(rows);
    hCount = static_cast<int>(cols.size());
    vCount = static_cast<int>(rows.size());
    if (hCount == vCount && hCount >= 1) {
        int bestRow = 0, bestCol = 0;
        for (int r : rows)
            bestRow = std::max(bestRow, static_cast<int>(std::count_if(items.begin(), items.end(), [r](Item* p) {
                                   return p->square && p->square->row == r;
                               })));
        for (int c : cols)
            bestCol = std::max(bestCol, static_cast<int>(std::count_if(items.begin(), items.end(), [c](Item* p) {
                                   return p->square && p->square->col == c;
                               })));
        hCount = bestRow;
        vCount = bestCol;
    }
}

bool Combine::Contains(const Item* piece) const {
    return std::find(items.begin(), items.end(), piece) != items.end();
}
