/*
 * Holds a colour as four floats, opaque white by default, with conversions to and from bytes.
 * Multiplying works channel by channel, so white leaves the other colour unchanged. Channels are
 * clamped only on the way to bytes.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace eng {

// A colour with float channels in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a few colour names ("red", "white", ...).
    static bool FromHtml(std::string_view text, Color& out);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    uint8_t R8() const { return ToByte(r); }
    uint8_t G8() const { return ToByte(g); }
    uint8_t B8() const { return ToByte(b); }
    uint8_t A8() const { return ToByte(a); }
    // Clamping comes first because a float that does not fit the byte has no defined conversion.
    // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    static uint8_t ToByte(float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f); }
};

}  // namespace eng
