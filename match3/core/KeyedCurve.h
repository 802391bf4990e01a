#pragma once
#include <vector>

// A curve through keys (time, value) with cubic Hermite segments; held flat before the first key
// and after the last.
class KeyedCurve {
public:
    struct Key {
        float time, value, tangent;
    };
    // End keys flat, inner keys smoothed: the slope between their neighbours.
    static KeyedCurve Smooth(std::vector<Key> keys);

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    std::vector<Key> keys_;
};
