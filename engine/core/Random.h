#pragma once
#include <cstdint>
#include <random>

namespace eng {

// Seedable uniform random source.
class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();

    std::mt19937_64& engine() { return engine_; }

private:
    // Double in [0, 1).
    double Unit();

    std::mt19937_64 engine_;
};

}  // namespace eng
