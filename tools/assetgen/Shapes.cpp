/*
 * Builds shapes as functions that map a point to its signed distance, from simple outlines up to
 * combinations of other shapes. The builders capture their arguments by value, so a returned Shape
 * holds its own copies of the shapes inside it. Distances are computed only when the Shape is
 * called with a point.
 */
#include "tools/assetgen/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

Shape Circle(vec2 center, float radius) {
    return [=](vec2 p) { return glm::length(p - center) - radius; };
}

Shape Ellipse(vec2 center, vec2 radii) {
    return [=](vec2 p) {
        vec2 q = p - center;
        float k0 = glm::length(q / radii);
        float k1 = glm::length(q / (radii * radii));
        // Exact for a circle, an approximation for other ellipses. At the centre k1 is 0, so the
        // smaller radius is used instead of dividing.
        return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
    };
}

Shape RoundRect(vec2 center, vec2 halfSize, float radius) {
    return [=](vec2 p) {
        vec2 q = glm::abs(p - center) - halfSize + radius;
        return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape Capsule(vec2 a, vec2 b, float radius) {
    return [=](vec2 p) {
        vec2 pa = p - a, ba = b - a;
        float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - radius;
    };
}

Shape Polygon(std::vector<vec2> v) {
    return [v = std::move(v)](vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            vec2 e = v[j] - v[i], w = p - v[i];
            vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            // An edge crossed on the way out from p flips the sign, so an odd count means inside,
            // for either winding and for concave outlines.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}

Shape Star(vec2 center, float outer, float inner) {
    std::vector<vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = -std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? outer : inner;
        points.push_back(center + r * vec2(std::cos(angle), std::sin(angle)));
    }
    return Polygon(std::move(points));
}

Shape Union(Shape a, Shape b) {
    return [=](vec2 p) { return std::min(a(p), b(p)); };
}

Shape SmoothUnion(Shape a, Shape b, float k) {
    return [=](vec2 p) {
        float da = a(p), db = b(p);
        // h is 1 where a is nearer by k or more and 0 where b is; k must be above 0. With da = db
        // = 0.05 and k = 0.1 the result is 0.05 - 0.025 = 0.025.
        float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
        return db + (da - db) * h - k * h * (1 - h);
    };
}

Shape Intersect(Shape a, Shape b) {
    return [=](vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
    return [=](vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Grow(Shape a, float width) {
    return [=](vec2 p) { return a(p) - width; };
}

Shape Ring(Shape a, float width) {
    return [=](vec2 p) { return std::abs(a(p)) - width / 2; };
}

}  // namespace assetgen
