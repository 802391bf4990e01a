#pragma once
#include <array>
#include <cstdint>
#include <random>

// Draws exactly what std::mt19937 seeded with one number draws, for users that take only a few:
// the first block of 624 words is seeded and twisted only as far as the draws so far reach,
// where std::mt19937 seeds and twists the whole block before its first draw.
class LazyMt19937 {
public:
    using result_type = std::mt19937::result_type;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    explicit LazyMt19937(result_type seed) { words_[0] = static_cast<uint32_t>(seed); }

    result_type operator()() {
        if (next_ == kN) {
            TwistAll();
            next_ = 0;
        } else if (firstBlock_) {
            TwistFirst(next_);
        }
        return Temper(words_[next_++]);
    }

private:
    static constexpr int kN = 624, kM = 397;
    static constexpr uint32_t kUpper = 0x80000000u, kLower = 0x7FFFFFFFu, kMatrix = 0x9908B0DFu;

    static uint32_t Temper(uint32_t y) {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return y ^ (y >> 18);
    }
    static uint32_t Mix(uint32_t high, uint32_t low, uint32_t far) {
        uint32_t y = (high & kUpper) | (low & kLower);
        return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    }
    // Seeds the words up to index i.
    void SeedTo(int i) {
        for (; seeded_ <= i; ++seeded_) {
            uint32_t prev = words_[seeded_ - 1];
            words_[seeded_] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<uint32_t>(seeded_);
        }
    }
    // Word k of the first block's twist, in std::mt19937's order: words past k are still seeded
    // ones, words before k already twisted.
    void TwistFirst(int k) {
        SeedTo(k + kM < kN ? k + kM : kN - 1);
        words_[k] = Mix(words_[k], words_[(k + 1) % kN], words_[(k + kM) % kN]);
        if (k == kN - 1) firstBlock_ = false;
    }
    void TwistAll() {
        for (int k = 0; k < kN; ++k) words_[k] = Mix(words_[k], words_[(k + 1) % kN], words_[(k + kM) % kN]);
    }

    std::array<uint32_t, kN> words_{};
    int seeded_ = 1;  // words 0 .. seeded_ - 1 hold their seeded values (or twisted ones)
    int next_ = 0;    // the next word drawn
    bool firstBlock_ = true;
};
