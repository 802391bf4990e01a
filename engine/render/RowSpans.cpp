/*
 * Appends pixel runs to the row being built, merging touching ones, and finds a row's first span
 * by binary search.
 */
#include "engine/render/RowSpans.h"

#include <algorithm>

namespace eng {

void RowSpans::Add(int x0, int x1, Kind kind) {
    if (kind == Kind::Hidden || x0 >= x1) return;
    const bool solid = kind == Kind::Solid;
    // rows_.back() is where this row's spans start, so a run never joins a span of the row above.
    const bool inRow = spans_.size() > rows_.back();
    if (inRow && spans_.back().x1 == x0) {
        Span& last = spans_.back();
        const bool lastShort = last.solid && last.x1 - last.x0 < kShortSolid;
        const bool thisShort = solid && x1 - x0 < kShortSolid;
        // Solid 0 to 5 followed by mixed 5 to 20 becomes one mixed span, 0 to 20, since 5 is under
        // kShortSolid.
        if (last.solid == solid || (!solid && lastShort) || (!last.solid && thisShort)) {
            last.x1 = x1;
            last.solid = last.solid && solid;
            return;
        }
    }
    spans_.push_back({x0, x1, solid});
}

const RowSpans::Span* RowSpans::First(int y, int x) const {
    const Span* begin = spans_.data() + rows_[static_cast<size_t>(y)];
    const Span* end = spans_.data() + rows_[static_cast<size_t>(y) + 1];
    return std::partition_point(begin, end, [x](const Span& s) { return s.x1 <= x; });
}

}  // namespace eng
