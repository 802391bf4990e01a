#pragma once
#include <glm/glm.hpp>

namespace eng {

// An axis-aligned rectangle in interface units, y up: (x, y) is the bottom-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + w, y + h}; }
    glm::vec2 size() const { return {w, h}; }
    glm::vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool operator==(const Rect&) const = default;
};

}  // namespace eng
