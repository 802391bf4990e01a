#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace eng {

// Whether two values hold the same bits: what a cache of float results keys on, where a zero
// of the other sign or a changed NaN must count as a change. One or two vector registers' worth
// (a vec4, a quaternion) the compiler compares as whole loads. Any other size made of floats it
// reads word by word with no early exit, turned into a few vector ops rather than a call: a
// value just stored a float at a time (a vec3 built lane by lane) is read back the way it was
// written, where one wide read across several narrow stores would wait for them to reach the
// cache.
template <typename T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (sizeof(T) == 16 || sizeof(T) == 32 || sizeof(T) % sizeof(uint32_t) != 0) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else {
        constexpr size_t words = sizeof(T) / sizeof(uint32_t);
        uint32_t wa[words], wb[words];
        std::memcpy(wa, &a, sizeof(T));
        std::memcpy(wb, &b, sizeof(T));
        uint32_t diff = 0;
        for (size_t i = 0; i < words; ++i) diff |= wa[i] ^ wb[i];
        return diff == 0;
    }
}

}  // namespace eng
