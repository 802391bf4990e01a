/*
 * Sorts the keys and derives their slopes once, in Smooth, so that Evaluate only has to find the
 * segment around a time and blend its two ends.
 */
#include "match3/core/KeyedCurve.h"

#include <algorithm>

KeyedCurve KeyedCurve::Smooth(std::vector<Key> keys) {
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    for (size_t i = 0; i < keys.size(); ++i) {
        bool inner = i > 0 && i + 1 < keys.size();
        float span = inner ? keys[i + 1].time - keys[i - 1].time : 0.f;
        // Neighbours (0, 0) and (0.5, 1) give slope 2; neighbours at equal times give 0 instead of
        // a division by zero.
        keys[i].tangent = inner && span > 0 ? (keys[i + 1].value - keys[i - 1].value) / span : 0.f;
    }
    KeyedCurve c;
    c.keys_ = std::move(keys);
    return c;
}

float KeyedCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the end keys the scan stops at the last key at the latest, and
    // dt is positive.
    size_t i = 1;
    while (keys_[i].time < time) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    float dt = b.time - a.time;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * dt * a.tangent + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * dt * b.tangent;
}
