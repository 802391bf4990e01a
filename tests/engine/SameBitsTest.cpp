#include "engine/core/SameBits.h"

#include <bit>
#include <cstring>
#include <limits>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"

namespace {

// Each float of an all-zero T in turn changed to each of the variants: the bits must tell every
// change, including a zero of the other sign and another NaN, whichever word it falls in.
template <typename T>
void TellsEveryWord() {
    static_assert(sizeof(T) % sizeof(float) == 0);
    const float quietNaN = std::numeric_limits<float>::quiet_NaN();
    const float otherNaN = std::bit_cast<float>(std::bit_cast<uint32_t>(quietNaN) | 1u);
    T value;
    std::memset(&value, 0, sizeof value);
    EXPECT_TRUE(eng::SameBits(value, value));
    for (size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        for (const auto& [from, to] : {std::pair{0.0f, -0.0f}, {0.0f, 1e-45f}, {quietNaN, otherNaN}}) {
            T a = value, b = value;
            reinterpret_cast<float*>(&a)[i] = from;
            reinterpret_cast<float*>(&b)[i] = to;
            EXPECT_FALSE(eng::SameBits(a, b)) << sizeof(T) << " bytes, word " << i;
            b = a;
            EXPECT_TRUE(eng::SameBits(a, b)) << sizeof(T) << " bytes, word " << i;
        }
    }
}

}  // namespace

// Sizes compared whole and sizes compared word by word answer alike.
TEST(SameBits, TellsEveryWordOfEverySize) {
    TellsEveryWord<glm::vec2>();
    TellsEveryWord<glm::vec3>();
    TellsEveryWord<glm::vec4>();
    TellsEveryWord<eng::Bounds>();
    TellsEveryWord<glm::mat2x4>();
    TellsEveryWord<glm::mat4>();
    TellsEveryWord<float>();
}
