/*
 * Narrows an overlap query to a slice of boxes sorted along one axis. Build picks the axis, sets
 * unusually long boxes aside and sorts the rest by their lower end; Query searches that order,
 * then tests the boxes set aside. Build keeps a pointer to the caller's vector, not a copy, so the
 * vector must outlive the queries and keep its boxes as they were.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace eng {

void BroadPhase::Build(const std::vector<Bounds>& bounds) {
    bounds_ = &bounds;
    sorted_.clear();
    wide_.clear();
    longest_ = 0;
    if (bounds.empty()) return;
    // Sweep along the axis where the boxes' centres spread the most.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (const Bounds& b : bounds) {
        glm::vec3 c = (b.min + b.max) * 0.5f;
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    glm::vec3 spread = hi - lo;
    axis_ = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    std::vector<float>& lengths = lengths_;
    lengths.clear();
    for (const Bounds& b : bounds) lengths.push_back(b.max[axis_] - b.min[axis_]);
    std::vector<float>& order = order_;
    order = lengths;
    std::nth_element(order.begin(), order.begin() + static_cast<long>(order.size() / 2), order.end());
    // The median, so a few huge boxes do not raise the limit: lengths 1, 1, 2, 2, 10 give 2, hence
    // a limit of 8, and the 10 goes aside. Left among the sorted, it would widen the window of
    // each query through longest_.
    const float wide = 4.0f * order[order.size() / 2];
    for (size_t i = 0; i < bounds.size(); ++i) {
        int index = static_cast<int>(i);
        // Lengths that are not numbers stay aside too, so the sort sees only ordered keys.
        if (!(lengths[i] <= wide)) {
            wide_.push_back(index);
            continue;
        }
        sorted_.push_back({bounds[i].min[axis_], bounds[i].max[axis_], index});
        longest_ = std::max(longest_, lengths[i]);
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) { return a.min < b.min; });
}

void BroadPhase::Query(const Bounds& box, std::vector<int>& out, int after) const {
    out.clear();
    if (!bounds_) return;
    // A little slack, so rounding in the stored lengths never drops a candidate.
    const float from = box.min[axis_] - (longest_ * 1.001f + 1e-5f), to = box.max[axis_];
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), from,
                               [](const Entry& e, float v) { return e.min < v; });
    for (; it != sorted_.end() && it->min <= to; ++it) {
        if (it->index > after && it->max >= box.min[axis_] && (*bounds_)[static_cast<size_t>(it->index)].Overlaps(box))
            out.push_back(it->index);
    }
    for (int index : wide_) {
        if (index > after && (*bounds_)[static_cast<size_t>(index)].Overlaps(box)) out.push_back(index);
    }
    // Matches were gathered by lower end, with the wide ones last; this restores index order.
    std::sort(out.begin(), out.end());
}

}  // namespace eng
