#include "tools/assetgen/WheelSprites.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
const char* const kSliceColours[] = {"#FFE38A", "#FF8E6B", "#9FE07A", "#7FC8FF"};

// A pie slice about the centre between two angles (radians, 0 = up, clockwise).
Shape Wedge(vec2 centre, float radius, float a0, float a1) {
    std::vector<vec2> points{centre};
    for (int k = 0; k <= 16; ++k) {
        float a = a0 + (a1 - a0) * static_cast<float>(k) / 16.0f;
        points.push_back(centre + radius * vec2(std::sin(a), -std::cos(a)));
    }
    return Polygon(points);
}

// A wheel of n slices in alternating colours; slice 0 is centred straight up, the rest follow
// anticlockwise as the wheel's slice views do. Gold rim with bulbs, hub in the middle.
void Wheel(Canvas& c, Theme& t, int n) {
    vec2 m(0.5f, 0.5f);
    const char* const* colours = kSliceColours;
    Rgba brown = t.Colour("brown");
    c.FillOutlined(Circle(m, 0.485f), VerticalGradient(t.Colour("yellow"), t.Colour("yellowDark"), 0.0f, 1.0f), brown,
                   0.012f);
    float step = 2 * kPi / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        float mid = -step * static_cast<float>(i);
        // Eight slices alternate two colours (coins, diamonds); six run through three.
        const char* colour = n == 8 ? colours[i % 2 == 0 ? 0 : 3] : colours[i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 3];
        c.Fill(Wedge(m, 0.415f, mid - step / 2, mid + step / 2), t.Colour(colour));
        c.Fill(Capsule(m, m + 0.415f * vec2(std::sin(mid - step / 2), -std::cos(mid - step / 2)), 0.006f),
               t.Colour("white").WithAlpha(0.9f));
    }
    c.Fill(Ring(Circle(m, 0.42f), 0.012f), brown.WithAlpha(0.6f));
    for (int k = 0; k < 2 * n; ++k) {
        float a = step / 2 * static_cast<float>(k);
        vec2 at = m + 0.452f * vec2(std::sin(a), -std::cos(a));
        c.SoftDisc(at, 0.03f, t.Colour("white").WithAlpha(0.7f));
        c.Fill(Circle(at, 0.014f), k % 2 == 0 ? t.Colour("white") : t.Colour("#FFF3B0"));
    }
    c.FillOutlined(Circle(m, 0.075f), VerticalGradient(t.Colour("#FFF3B0"), t.Colour("yellowDark"), 0.43f, 0.57f),
                   brown, 0.01f);
    c.Fill(Star(m, 0.045f, 0.02f), t.Colour("red"));
}

// The pointer over the wheel's top: a red drop pointing down, with a gold cap.
void Pointer(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    Shape drop = Union(Circle({48, 38}, 30), Polygon({{22, 52}, {74, 52}, {48, 118}}));
    c.FillOutlined(drop, VerticalGradient(t.Colour("red"), t.Colour("redDark"), 8, 118), brown, 4);
    c.FillOutlined(Circle({48, 38}, 14), VerticalGradient(t.Colour("#FFF3B0"), t.Colour("yellowDark"), 24, 52), brown, 3);
    c.Fill(Intersect(Ellipse({38, 24}, {10, 5}), drop), t.Colour("white").WithAlpha(0.45f));
}

// The wheel as a button icon: six slices on a wooden stand, a red pointer on top, drawn with
// outlines thick enough for its small size.
void WheelIcon(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.46f);
    Rgba brown = t.Colour("brown");
    c.FillOutlined(Polygon({{0.42f, 0.6f}, {0.58f, 0.6f}, {0.7f, 0.9f}, {0.3f, 0.9f}}),
                   VerticalGradient(t.Colour("brownLight").Shade(-0.2f), t.Colour("brownLight"), 0.6f, 0.9f), brown, 0.028f);
    c.FillOutlined(Circle(m, 0.4f), VerticalGradient(t.Colour("yellow"), t.Colour("yellowDark"), 0.06f, 0.86f), brown, 0.028f);
    float step = 2 * kPi / 6;
    for (int i = 0; i < 6; ++i) {
        float mid = step * static_cast<float>(i);
        c.Fill(Wedge(m, 0.32f, mid - step / 2, mid + step / 2), t.Colour(kSliceColours[i % 3 == 0 ? 0 : i % 3 == 1 ? 1 : 3]));
        c.Fill(Capsule(m, m + 0.32f * vec2(std::sin(mid - step / 2), -std::cos(mid - step / 2)), 0.012f),
               t.Colour("white").WithAlpha(0.9f));
    }
    c.Fill(Ring(Circle(m, 0.325f), 0.02f), brown.WithAlpha(0.6f));
    for (int k = 0; k < 6; ++k) {
        float a = step * (static_cast<float>(k) + 0.5f);
        c.Fill(Circle(m + 0.362f * vec2(std::sin(a), -std::cos(a)), 0.022f), t.Colour("white"));
    }
    c.FillOutlined(Circle(m, 0.075f), VerticalGradient(t.Colour("#FFF3B0"), t.Colour("yellowDark"), 0.39f, 0.53f), brown,
                   0.02f);
    Shape drop = Union(Circle({0.5f, 0.1f}, 0.075f), Polygon({{0.435f, 0.135f}, {0.565f, 0.135f}, {0.5f, 0.25f}}));
    c.FillOutlined(drop, VerticalGradient(t.Colour("red"), t.Colour("redDark"), 0.03f, 0.25f), brown, 0.022f);
    c.Fill(Intersect(Ellipse({0.47f, 0.07f}, {0.03f, 0.015f}), drop), t.Colour("white").WithAlpha(0.5f));
}

// Soft rays from the centre, for prizes and reveals.
void Shine(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    for (int i = 0; i < 12; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / 12.0f;
        c.Fill(Wedge(m, 0.5f, a - 0.09f, a + 0.09f), t.Colour("white").WithAlpha(0.35f));
    }
    c.SoftDisc(m, 0.32f, t.Colour("white").WithAlpha(0.8f));
}

// A large egg ringed with the colours of the rainbow.
void RainbowEgg(Canvas& c, Theme& t) {
    Shape egg = SmoothUnion(Ellipse({0.5f, 0.6f}, {0.34f, 0.32f}), Ellipse({0.5f, 0.42f}, {0.27f, 0.36f}), 0.1f);
    Rgba brown = t.Colour("brown");
    c.FillOutlined(egg, Solid(t.Colour("#FFF6FB")), brown, 0.018f);
    const char* bands[] = {"#FF5A5A", "#FFA53A", "#FFE14A", "#5FD36A", "#4AA8FF", "#B56BFF"};
    for (int k = 0; k < 6; ++k) {
        float y = 0.2f + 0.112f * static_cast<float>(k);
        Shape band = Intersect(egg, Grow(Polygon({{0.0f, y - 0.035f}, {1.0f, y - 0.06f}, {1.0f, y + 0.0f}, {0.0f, y + 0.03f}}), 0));
        c.Fill(band, t.Colour(bands[k]));
    }
    c.Fill(Intersect(Ellipse({0.38f, 0.3f}, {0.07f, 0.12f}), egg), t.Colour("white").WithAlpha(0.55f));
    c.Fill(Ring(egg, 0.018f), brown);
}

// A rarity badge: a shield in the rarity's colour with one to three stars.
void Grade(Canvas& c, Theme& t, const char* colour, int stars) {
    Rgba brown = t.Colour("brown");
    Shape shield = Union(RoundRect({48, 36}, {34, 26}, 10), Polygon({{14, 50}, {82, 50}, {48, 90}}));
    c.FillOutlined(shield, VerticalGradient(t.Colour(colour).Shade(0.15f), t.Colour(colour).Shade(-0.25f), 8, 90),
                   brown, 4);
    c.Fill(Ring(Grow(shield, -7), 2.5f), t.Colour("white").WithAlpha(0.7f));
    for (int s = 0; s < stars; ++s) {
        float x = 48 + (static_cast<float>(s) - (static_cast<float>(stars) - 1) / 2) * 20;
        float y = stars == 3 && s == 1 ? 38 : 44;
        c.FillOutlined(Star({x, y}, 11, 5), Solid(t.Colour("#FFF3B0")), brown, 2);
    }
}

}  // namespace

const std::vector<SpriteDef>& WheelSprites() {
    static const std::vector<SpriteDef> sprites = {
        {"UI", "spin_wheel_8", 512, 512, 512, [](Canvas& c, Theme& t) { Wheel(c, t, 8); }},
        {"UI", "spin_wheel_6", 512, 512, 512, [](Canvas& c, Theme& t) { Wheel(c, t, 6); }},
        {"UI", "spin_pointer", 96, 128, 1, Pointer},
        {"UI", "icon_spin", 128, 128, 128, WheelIcon},
        {"UI", "spin_shine", 256, 256, 256, Shine},
        {"UI", "rainbowEgg", 256, 256, 256, RainbowEgg},
        {"UI", "Grade_01@2x", 96, 96, 1, [](Canvas& c, Theme& t) { Grade(c, t, "orange", 3); }},
        {"UI", "Grade_02@2x", 96, 96, 1, [](Canvas& c, Theme& t) { Grade(c, t, "purple", 2); }},
        {"UI", "Grade_03@2x", 96, 96, 1, [](Canvas& c, Theme& t) { Grade(c, t, "blue", 1); }},
    };
    return sprites;
}

}  // namespace assetgen
