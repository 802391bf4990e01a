/*
 * Draws shop icons by laying filled shapes on a canvas from back to front, so the order of the
 * calls decides what covers what. Coordinates run from 0 to 1 with y growing downward, and colours
 * come from the theme by name. Larger parts get a brown outline and often a vertical gradient
 * roughly fitted to their height, while details on top are flat fills.
 */
#include "tools/assetgen/ShopIcons.h"

#include <cmath>

#include "tools/assetgen/Shapes.h"

namespace assetgen {

namespace {
constexpr float kLine = 0.028f;

Paint Gloss(Rgba colour, float y0, float y1) { return VerticalGradient(colour.Shade(-0.25f), colour.Shade(0.08f), y0, y1); }

void Gem(Canvas& c, Theme& t, vec2 at, float s) {
    // p scales a point of the 0..1 drawing about its middle and moves that middle to at. With at =
    // (0.5, 0.55) and s = 0.5 the corner (0.3, 0.22) lands on (0.4, 0.41).
    auto p = [&](float x, float y) { return vec2(at.x + (x - 0.5f) * s, at.y + (y - 0.5f) * s); };
    c.FillOutlined(Polygon({p(0.3f, 0.22f), p(0.7f, 0.22f), p(0.88f, 0.42f), p(0.5f, 0.86f), p(0.12f, 0.42f)}),
                   VerticalGradient(t.Colour("sky"), t.Colour("blue"), at.y - 0.3f * s, at.y + 0.36f * s),
                   t.Colour("brown"), kLine * s * 1.6f);
    c.Fill(Polygon({p(0.32f, 0.42f), p(0.68f, 0.42f), p(0.5f, 0.86f)}), t.Colour("blue").Shade(-0.15f));
    c.Fill(Polygon({p(0.36f, 0.22f), p(0.5f, 0.42f), p(0.64f, 0.22f)}), t.Colour("white").WithAlpha(0.6f));
}
}  // namespace

void ClockIcon(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.52f);
    c.FillOutlined(Circle(m, 0.4f), Gloss(t.Colour("orange"), 0.12f, 0.92f), t.Colour("brown"), kLine);
    c.Fill(Circle(m, 0.31f), t.Colour("cream"));
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 0.5236f;
        // Sine for x and minus cosine for y put mark 0 at the top and go clockwise. 0.5236 is a
        // twelfth of a turn in radians, so mark 3 points right.
        vec2 d(std::sin(a), -std::cos(a));
        c.Fill(Capsule(m + d * 0.25f, m + d * 0.28f, 0.012f), t.Colour("brown"));
    }
    c.Fill(Capsule(m, m + vec2(0, -0.2f), 0.025f), t.Colour("brown"));
    c.Fill(Capsule(m, m + vec2(0.14f, 0.06f), 0.025f), t.Colour("red"));
    c.Fill(Circle(m, 0.035f), t.Colour("brown"));
    c.FillOutlined(RoundRect({0.5f, 0.09f}, {0.08f, 0.04f}, 0.02f), Solid(t.Colour("orange")), t.Colour("brown"), 0.02f);
}

void EnergyIcon(Canvas& c, Theme& t) {
    std::vector<vec2> bolt{{0.58f, 0.08f}, {0.24f, 0.56f}, {0.47f, 0.56f}, {0.4f, 0.92f}, {0.78f, 0.4f}, {0.54f, 0.4f}};
    c.FillOutlined(Polygon(bolt), Gloss(t.Colour("yellow"), 0.1f, 0.9f), t.Colour("brown"), kLine * 1.2f);
    c.Fill(Polygon({{0.55f, 0.16f}, {0.33f, 0.5f}, {0.42f, 0.5f}}), t.Colour("white").WithAlpha(0.5f));
}

void NoAdsIcon(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    c.FillOutlined(RoundRect(m, {0.3f, 0.22f}, 0.07f), Gloss(t.Colour("blue"), 0.28f, 0.72f), t.Colour("brown"), kLine);
    c.Fill(Polygon({{0.43f, 0.38f}, {0.43f, 0.62f}, {0.62f, 0.5f}}), t.Colour("white"));
    c.Fill(Ring(Circle(m, 0.38f), 0.05f), t.Colour("red"));
    // The ends of the bar lie about 0.368 from the centre, inside the ring's band of 0.355 to
    // 0.405, so bar and ring join into one sign.
    c.Fill(Capsule({0.24f, 0.24f}, {0.76f, 0.76f}, 0.045f), t.Colour("red"));
}

void DiamondPile(Canvas& c, Theme& t, int gems) {
    static const vec2 spots[] = {{0.5f, 0.55f}, {0.3f, 0.62f}, {0.7f, 0.62f}, {0.4f, 0.38f}, {0.6f, 0.38f}, {0.5f, 0.22f}};
    // gems must not exceed 6, the number of spots. Going from the last spot down to 0 paints the
    // middle gem of the pile's front last, on top of its neighbours. A single gem has room to be
    // larger.
    for (int i = gems - 1; i >= 0; --i) Gem(c, t, spots[i], gems == 1 ? 0.9f : 0.5f);
}

void SpinIcon(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    const char* colours[] = {"red", "yellow", "green", "blue", "orange", "purple"};
    c.Fill(Circle(m, 0.42f), t.Colour("brown"));
    for (int i = 0; i < 6; ++i) {
        float a0 = static_cast<float>(i) * 1.0472f, a1 = a0 + 1.0472f;
        // The extra point halfway along the arc keeps the rim round. Without it the edge would
        // come as close as 0.37 * cos(30 degrees) = 0.32 to the centre; with it the edge stays
        // beyond 0.357.
        c.Fill(Polygon({m, m + 0.37f * vec2(std::cos(a0), std::sin(a0)), m + 0.37f * vec2(std::cos((a0 + a1) / 2), std::sin((a0 + a1) / 2)),
                        m + 0.37f * vec2(std::cos(a1), std::sin(a1))}),
               t.Colour(colours[i]));
    }
    c.FillOutlined(Circle(m, 0.08f), Solid(t.Colour("yellow")), t.Colour("brown"), 0.02f);
    c.FillOutlined(Polygon({{0.44f, 0.02f}, {0.56f, 0.02f}, {0.5f, 0.16f}}), Solid(t.Colour("red")), t.Colour("brown"), 0.02f);
}

void ChestIcon(Canvas& c, Theme& t, int level) {
    const char* wood[] = {"brownLight", "blue", "purple"};
    // level counts from 1 and the colours repeat after three, so 4 looks like 1. A level of 0
    // would give index -1.
    Rgba body = t.Colour(wood[(level - 1) % 3]);
    c.FillOutlined(RoundRect({0.5f, 0.62f}, {0.36f, 0.2f}, 0.04f), Gloss(body, 0.42f, 0.82f), t.Colour("brown"), kLine);
    // Box and dome are joined before filling, so the lid gets one outline and no line where they
    // meet.
    c.FillOutlined(Union(RoundRect({0.5f, 0.4f}, {0.36f, 0.1f}, 0.04f), Ellipse({0.5f, 0.33f}, {0.36f, 0.12f})),
                   Gloss(body.Shade(0.1f), 0.2f, 0.5f), t.Colour("brown"), kLine);
    c.Fill(RoundRect({0.5f, 0.55f}, {0.37f, 0.03f}, 0.01f), t.Colour("yellowDark"));
    c.FillOutlined(RoundRect({0.5f, 0.55f}, {0.07f, 0.08f}, 0.02f), Solid(t.Colour("yellow")), t.Colour("brown"), 0.02f);
}

void RankIcon(Canvas& c, Theme& t) {
    c.Fill(Polygon({{0.3f, 0.08f}, {0.45f, 0.08f}, {0.55f, 0.45f}, {0.4f, 0.45f}}), t.Colour("red"));
    c.Fill(Polygon({{0.55f, 0.08f}, {0.7f, 0.08f}, {0.6f, 0.45f}, {0.45f, 0.45f}}), t.Colour("blue"));
    // The medal's top edge is at y = 0.34, so it hides the lower ends of the ribbons, which stop
    // at 0.45.
    c.FillOutlined(Circle({0.5f, 0.62f}, 0.28f), Gloss(t.Colour("yellow"), 0.34f, 0.9f), t.Colour("brown"), kLine);
    c.Fill(Star({0.5f, 0.63f}, 0.17f, 0.075f), t.Colour("yellowDark"));
}

void ManagerIcon(Canvas& c, Theme& t) {
    c.FillOutlined(Ellipse({0.5f, 0.82f}, {0.32f, 0.2f}), Gloss(t.Colour("blue"), 0.62f, 1.0f), t.Colour("brown"), kLine);
    c.FillOutlined(Circle({0.5f, 0.42f}, 0.22f), Solid(t.Colour("cream")), t.Colour("brown"), kLine);
    c.Fill(Polygon({{0.46f, 0.66f}, {0.54f, 0.66f}, {0.56f, 0.86f}, {0.5f, 0.92f}, {0.44f, 0.86f}}), t.Colour("red"));
    c.Fill(Circle({0.5f, 0.42f}, 0.1f), t.Colour("gray").WithAlpha(0.6f));
    c.Fill(Circle({0.5f, 0.42f}, 0.045f), t.Colour("white"));
}

void MagnetIcon(Canvas& c, Theme& t) {
    // Takes the hole and everything above y = 0.5 away from the disc, which leaves the lower half
    // of a ring. The arms reach down to 0.51, just past that cut, so the union has no gap.
    Shape u = Subtract(Circle({0.5f, 0.5f}, 0.36f), Union(Circle({0.5f, 0.5f}, 0.17f), RoundRect({0.5f, 0.2f}, {0.4f, 0.3f}, 0)));
    Shape arms = Union(RoundRect({0.24f, 0.34f}, {0.1f, 0.17f}, 0), RoundRect({0.76f, 0.34f}, {0.1f, 0.17f}, 0));
    c.FillOutlined(Union(u, arms), Gloss(t.Colour("red"), 0.2f, 0.86f), t.Colour("brown"), kLine);
    c.Fill(RoundRect({0.24f, 0.22f}, {0.1f, 0.06f}, 0), t.Colour("white"));
    c.Fill(RoundRect({0.76f, 0.22f}, {0.1f, 0.06f}, 0), t.Colour("white"));
}

}  // namespace assetgen
