#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace eng {

// Whether two values hold the same bits: what a cache of float results keys on, where a zero
// of the other sign or a changed NaN must count as a change. Up to two vector registers' worth
// the compiler compares as a few wide loads; longer ones word by word with no early exit, which
// it turns into a few vector ops rather than a call.
template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (sizeof(T) <= 32) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else if constexpr (sizeof(T) % sizeof(uint32_t) == 0) {
        constexpr size_t words = sizeof(T) / sizeof(uint32_t);
        uint32_t wa[words], wb[words];
        std::memcpy(wa, &a, sizeof(T));
        std::memcpy(wb, &b, sizeof(T));
        uint32_t diff = 0;
        for (size_t i = 0; i < words; ++i) diff |= wa[i] ^ wb[i];
        return diff == 0;
    } else {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
}

}  // namespace eng
