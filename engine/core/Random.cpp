#include "engine/core/Random.h"

#include <cmath>

namespace eng {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return static_cast<float>(min + (max - min) * Unit());
}

// The draw of std::uniform_real_distribution<double>(0, 1) on a 64-bit engine, which takes one
// word and scales it by 2^-64, without the library's logarithm on every call.
double Random::Unit() {
    static_assert(std::mt19937_64::min() == 0 && std::mt19937_64::max() == UINT64_MAX);
    double v = static_cast<double>(engine_()) * 0x1p-64;
    return v < 1.0 ? v : std::nextafter(1.0, 0.0);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace eng
