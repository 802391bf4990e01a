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

    // The axis-aligned bounds of this rectangle carried through a transform.
    Rect Transformed(const glm::mat4& m) const {
        glm::vec2 lo(1e30f), hi(-1e30f);
        for (glm::vec2 c : {min(), max(), glm::vec2(x, y + h), glm::vec2(x + w, y)}) {
            glm::vec2 p(m * glm::vec4(c, 0.0f, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace eng
