/*
 * Colour arithmetic and parsing for the drawing code, with Shade built on Mix.
 */
#include "tools/assetgen/Color.h"

#include <cctype>

namespace assetgen {

Rgba Rgba::Shade(float amount) const {
    // The target shares this colour's alpha, so shading leaves transparency alone. A channel of
    // 0.5 becomes 0.4 at amount 0.2 and 0.6 at -0.2.
    Rgba target = amount >= 0 ? Rgba{0, 0, 0, a} : Rgba{1, 1, 1, a};
    return Mix(*this, target, amount >= 0 ? amount : -amount);
}

Rgba Rgba::Mix(const Rgba& x, const Rgba& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

std::optional<Rgba> Rgba::Parse(std::string_view hex) {
    // Seven or nine characters mean whole digit pairs, so reading hex[i + 1] below stays in range.
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    // Alpha stays 1 for the six-digit form.
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < hex.size(); i += 2, ++c) {
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return std::nullopt;
        auto digit = [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::tolower(ch) - 'a' + 10;
        };
        channels[c] = static_cast<float>(digit(hex[i]) * 16 + digit(hex[i + 1])) / 255.0f;
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace assetgen
