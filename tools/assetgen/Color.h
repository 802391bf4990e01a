#pragma once
#include <optional>
#include <string_view>

namespace assetgen {

// Straight (not premultiplied) colour, each channel 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;

    Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards black (amount > 0) or white (amount < 0).
    Rgba Shade(float amount) const;
    static Rgba Mix(const Rgba& x, const Rgba& y, float t);
    // "#RRGGBB" or "#RRGGBBAA"; nothing when malformed.
    static std::optional<Rgba> Parse(std::string_view hex);
};

}  // namespace assetgen
