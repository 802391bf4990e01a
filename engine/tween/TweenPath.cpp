/*
 * Samples the path into a table of running lengths, which At searches to turn a fraction of the
 * distance into a segment and a position on it. Equal fractions thus cover roughly equal
 * distances, however unevenly the points are spaced.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace eng {

TweenPath::TweenPath(std::vector<glm::vec3> points, PathType type, int resolution)
    : points_(std::move(points)), type_(type) {
    // A straight segment needs a single sample.
    resolution_ = type_ == PathType::Linear ? 1 : std::max(resolution, 1);
    int segments = static_cast<int>(points_.size()) - 1;
    // With fewer than two points the table stays empty, which At checks before using it.
    if (segments < 1) return;
    lengths_.push_back(0);
    glm::vec3 previous = points_.front();
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            glm::vec3 p = SegmentPoint(s, static_cast<float>(i) / resolution_);
            lengths_.push_back(lengths_.back() + glm::distance(previous, p));
            previous = p;
        }
    }
}

glm::vec3 TweenPath::Control(int index) const {
    int last = static_cast<int>(points_.size()) - 1;
    if (index < 0) return points_[0] * 2.0f - points_[1];  // mirrored ends keep the end tangents
    if (index > last) return points_[last] * 2.0f - points_[last - 1];
    return points_[index];
}

// Curves are uniform Catmull-Rom: u = 0 gives p1 and u = 1 gives p2, so the path passes through
// its points.
glm::vec3 TweenPath::SegmentPoint(int s, float u) const {
    if (type_ == PathType::Linear) return glm::mix(points_[s], points_[s + 1], u);
    glm::vec3 p0 = Control(s - 1), p1 = Control(s), p2 = Control(s + 1), p3 = Control(s + 2);
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec3 TweenPath::At(float fraction) const {
    if (points_.empty()) return glm::vec3(0);
    if (lengths_.empty() || length() <= 0) return fraction <= 0 ? points_.front() : points_.back();
    // Overshoot from back and elastic easing is cut off at the path's ends.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    float distance = fraction * length();
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // At full distance the search runs past the table, so the index is pulled back to the last
    // sample. For lengths 0, 1, 4 and fraction 0.5, distance 2 gives sample 2, a third of the way
    // from 1 to 4.
    int sample = std::clamp(static_cast<int>(it - lengths_.begin()), 1, static_cast<int>(lengths_.size()) - 1);
    float from = lengths_[sample - 1], to = lengths_[sample];
    // Repeated points at the end give a sample of zero length, which must not be divided by.
    float within = to > from ? (distance - from) / (to - from) : 1.0f;
    // At resolution 10, sample 13 lies in segment 1 with u from 0.2 to 0.3.
    float u = (static_cast<float>((sample - 1) % resolution_) + within) / resolution_;
    return SegmentPoint((sample - 1) / resolution_, u);
}

}  // namespace eng
