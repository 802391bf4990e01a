#include "engine/core/Random.h"

namespace eng {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    double v = dist(engine_);
    return static_cast<float>(min + (max - min) * v);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng
