#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

// A sorted sweep over world boxes: built from a list of bounds, it answers which of them
// overlap a query box (touching counts), as indices into that list in ascending order.
// Boxes much longer than the rest along the sweep axis are kept aside and always tested.
class BroadPhase {
public:
    void Build(const std::vector<Bounds>& bounds);
    // Indices of overlapping boxes greater than `after`, ascending, into out (cleared first).
    void Query(const Bounds& box, std::vector<int>& out, int after = -1) const;

private:
    struct Entry {
        float min, max;
        int index;
    };
    const std::vector<Bounds>* bounds_ = nullptr;
    int axis_ = 0;
    float longest_ = 0;  // the longest extent of a sorted box along the axis
    std::vector<Entry> sorted_;
    std::vector<int> wide_;
    std::vector<float> lengths_, order_;  // scratch of Build
};

}  // namespace eng
