/*
 * Draws the main interface icons and lists them as sprite definitions. Every figure is laid out in
 * units where the icon spans 0 to 1 with y downwards, and is painted back to front: hidden parts
 * first, details next, and the highlight near the end. Parts that should read as one piece are
 * joined before they are outlined, since outlining them one by one would leave brown lines between
 * them.
 */
#include "tools/assetgen/MainIcons.h"

#include <cmath>

namespace assetgen {

namespace {

constexpr float kLine = 0.028f;  // outline, in icon units
constexpr float kPi = 3.14159265f;

// Lighter at y0 and slightly darker at y1, as a negative shade goes towards white.
Paint Gloss(Rgba colour, float y0, float y1) { return VerticalGradient(colour.Shade(-0.25f), colour.Shade(0.08f), y0, y1); }

// Everything above (or below) the line y = at.
Shape Above(float at) {
    // Distances are negative inside, so this keeps points with a smaller y: at 0.43, a point at y
    // = 0.3 gives -0.13.
    return [at](vec2 p) { return p.y - at; };
}
Shape Below(float at) {
    return [at](vec2 p) { return at - p.y; };
}

void Highlight(Canvas& c, Theme& t, vec2 centre, vec2 radii, const Shape& within) {
    // Cutting the ellipse by the figure's own shape keeps the shine from spilling over its edge.
    c.Fill(Intersect(Ellipse(centre, radii), within), t.Colour("white").WithAlpha(0.45f));
}

// A red shopping bag with a rope handle and a gold coin on its front.
void ShopBag(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    // Only the upper half of the ring is kept. Its ends stop at y = 0.43, below the bag's top edge
    // at 0.33, so the bag drawn next hides them.
    Shape handle = Intersect(Ring(Ellipse({0.5f, 0.43f}, {0.14f, 0.28f}), 0.05f), Above(0.43f));
    c.FillOutlined(handle, Solid(t.Colour("yellowDark")), brown, 0.02f);
    Shape bag = Grow(Polygon({{0.22f, 0.36f}, {0.78f, 0.36f}, {0.84f, 0.86f}, {0.16f, 0.86f}}), 0.03f);
    c.FillOutlined(bag, Gloss(t.Colour("red"), 0.33f, 0.89f), brown, kLine);
    // A band from y = 0.385 to 0.475, trimmed to the bag's sides.
    c.Fill(Intersect(bag, [](vec2 p) { return std::abs(p.y - 0.43f) - 0.045f; }), t.Colour("redDark"));
    // The eyelets sit where the handle ends: 0.5 less and plus its radius of 0.14.
    for (float x : {0.36f, 0.64f}) c.FillOutlined(Circle({x, 0.43f}, 0.03f), Solid(t.Colour("cream")), brown, 0.015f);
    vec2 coin(0.5f, 0.66f);
    c.FillOutlined(Circle(coin, 0.14f), Gloss(t.Colour("yellow"), 0.52f, 0.8f), brown, 0.02f);
    c.Fill(Star(coin + vec2(0, 0.005f), 0.085f, 0.038f), t.Colour("yellowDark"));
    Highlight(c, t, {0.3f, 0.52f}, {0.04f, 0.12f}, bag);
}

// A gold cup with handles on a wooden plinth, a star on its bowl.
void Trophy(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown"), dark = t.Colour("yellowDark");
    // Full rings, drawn first; the cup painted later covers their inner parts and leaves the
    // handles showing.
    Shape ears = Union(Ring(Circle({0.24f, 0.34f}, 0.1f), 0.035f), Ring(Circle({0.76f, 0.34f}, 0.1f), 0.035f));
    c.FillOutlined(ears, Solid(dark), brown, 0.02f);
    c.FillOutlined(RoundRect({0.5f, 0.86f}, {0.24f, 0.07f}, 0.03f), Gloss(t.Colour("brownLight"), 0.79f, 0.93f), brown,
                   kLine);
    c.FillOutlined(Union(RoundRect({0.5f, 0.66f}, {0.06f, 0.12f}, 0.02f), RoundRect({0.5f, 0.76f}, {0.15f, 0.04f}, 0.02f)),
                   Gloss(dark, 0.54f, 0.8f), brown, kLine);
    // The rim joined to the lower half of an ellipse. The bowl ends at 0.18 + 0.38 = 0.56, which
    // is also where its gradient stops.
    Shape cup = Union(RoundRect({0.5f, 0.16f}, {0.28f, 0.05f}, 0.03f),
                      Intersect(Ellipse({0.5f, 0.18f}, {0.26f, 0.38f}), Below(0.18f)));
    c.FillOutlined(cup, Gloss(t.Colour("yellow"), 0.11f, 0.56f), brown, kLine);
    c.Fill(Star({0.5f, 0.34f}, 0.12f, 0.055f), dark);
    Highlight(c, t, {0.34f, 0.3f}, {0.045f, 0.12f}, cup);
}

// A season pass badge: a purple shield with a gold rim and crown, ribbon tails below.
void SeasonBadge(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown"), purple = t.Colour("purple");
    // The sign mirrors the tail about x = 0.5, so both come from one set of offsets.
    for (float side : {-1.0f, 1.0f}) {
        vec2 top(0.5f + side * 0.12f, 0.62f);
        // The fourth point is the notch, higher than the two tips beside it. On the right the tips
        // are at (0.84, 0.94) and (0.68, 0.94), with the notch at (0.76, 0.88).
        Shape tail = Polygon({top + vec2(-0.1f, 0), top + vec2(0.1f, 0), top + vec2(side * 0.14f + 0.08f, 0.32f),
                              top + vec2(side * 0.14f, 0.26f), top + vec2(side * 0.14f - 0.08f, 0.32f)});
        c.FillOutlined(tail, Solid(t.Colour("red")), brown, 0.02f);
    }
    Shape shield = Union(RoundRect({0.5f, 0.36f}, {0.34f, 0.26f}, 0.1f), Polygon({{0.16f, 0.5f}, {0.84f, 0.5f}, {0.5f, 0.88f}}));
    c.FillOutlined(shield, VerticalGradient(t.Colour("yellow"), t.Colour("yellowDark"), 0.1f, 0.88f), brown, kLine);
    // A negative growth shrinks the shield by 0.06, leaving that much of the gold showing as a
    // rim.
    Shape inner = Grow(shield, -0.06f);
    c.Fill(inner, VerticalGradient(purple.Shade(-0.2f), purple.Shade(0.15f), 0.16f, 0.82f));
    Shape crown = Grow(Polygon({{0.31f, 0.58f}, {0.29f, 0.33f}, {0.4f, 0.45f}, {0.5f, 0.27f}, {0.6f, 0.45f}, {0.71f, 0.33f},
                                {0.69f, 0.58f}}),
                       0.015f);
    c.FillOutlined(crown, Gloss(t.Colour("yellow"), 0.26f, 0.6f), brown, 0.02f);
    for (vec2 p : {vec2(0.29f, 0.32f), vec2(0.5f, 0.26f), vec2(0.71f, 0.32f)}) c.Fill(Circle(p, 0.035f), t.Colour("white"));
    c.Fill(Circle({0.5f, 0.5f}, 0.035f), t.Colour("red"));
    Highlight(c, t, {0.32f, 0.24f}, {0.1f, 0.05f}, inner);
}

// A silver-white gear with eight teeth and a hub hole.
void Gear(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    Shape gear = Circle(m, 0.3f);
    for (int i = 0; i < 8; ++i) {
        float a = kPi / 4 * static_cast<float>(i);
        // d points outwards along the tooth and n across it. For i = 0, d is (0, -1), straight up,
        // and each step turns 45 degrees clockwise.
        vec2 d(std::sin(a), -std::cos(a)), n(d.y, -d.x);
        // A tooth starts at 0.26, inside the disc's radius of 0.3, so no gap opens at its root. It
        // narrows from a half-width of 0.09 to 0.06 at the tip.
        gear = Union(gear, Polygon({m + d * 0.26f + n * 0.09f, m + d * 0.42f + n * 0.06f, m + d * 0.42f - n * 0.06f,
                                    m + d * 0.26f - n * 0.09f}));
    }
    // The hole is cut after growing, so growth does not narrow it. The outline, drawn from the
    // finished shape, runs round the inside of the hole as well.
    gear = Subtract(Grow(gear, 0.015f), Circle(m, 0.12f));
    c.FillOutlined(gear, VerticalGradient(t.Colour("white"), t.Colour("gray").Shade(-0.3f), 0.08f, 0.92f), t.Colour("brown"),
                   kLine);
    c.Fill(Ring(Circle(m, 0.2f), 0.02f), t.Colour("gray").WithAlpha(0.6f));
    Highlight(c, t, {0.36f, 0.3f}, {0.1f, 0.05f}, gear);
}

// A runner in mid-stride: orange shirt, blue legs, speed lines trailing behind.
void Runner(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    // The lines share a left end and shorten downwards: their right ends are at about 0.28, 0.24
    // and 0.20.
    for (float y : {0.36f, 0.5f, 0.64f}) c.Fill(Capsule({0.08f, y}, {0.24f - (y - 0.5f) * 0.3f, y}, 0.022f), t.Colour("white"));
    // Each leg is two capsules that meet at the knee. Both legs start at the hip (0.5, 0.6), which
    // the body drawn later covers.
    Shape legs = Union(Union(Capsule({0.5f, 0.6f}, {0.66f, 0.72f}, 0.05f), Capsule({0.66f, 0.72f}, {0.6f, 0.9f}, 0.045f)),
                       Union(Capsule({0.5f, 0.6f}, {0.4f, 0.76f}, 0.05f), Capsule({0.4f, 0.76f}, {0.25f, 0.8f}, 0.045f)));
    c.FillOutlined(legs, Gloss(t.Colour("blue"), 0.55f, 0.92f), brown, 0.02f);
    // Built like the legs, with both arms starting at the shoulder (0.55, 0.34) under the shirt.
    Shape arms = Union(Union(Capsule({0.55f, 0.34f}, {0.72f, 0.42f}, 0.04f), Capsule({0.72f, 0.42f}, {0.8f, 0.3f}, 0.035f)),
                       Union(Capsule({0.55f, 0.34f}, {0.4f, 0.44f}, 0.04f), Capsule({0.4f, 0.44f}, {0.3f, 0.38f}, 0.035f)));
    c.FillOutlined(arms, Solid(t.Colour("cream")), brown, 0.02f);
    Shape body = Capsule({0.56f, 0.33f}, {0.5f, 0.58f}, 0.09f);
    c.FillOutlined(body, Gloss(t.Colour("orange"), 0.24f, 0.66f), brown, kLine);
    Shape head = Circle({0.62f, 0.17f}, 0.1f);
    c.FillOutlined(head, Solid(t.Colour("cream")), brown, kLine);
    Highlight(c, t, {0.59f, 0.13f}, {0.04f, 0.025f}, head);
}

}  // namespace

const std::vector<SpriteDef>& MainIcons() {
    // Built once, on the first call. The drawing functions need no captured values, so they are
    // listed directly.
    static const std::vector<SpriteDef> sprites = {
        {"UI", "icon_shop", 128, 128, 128, ShopBag},
        {"UI", "icon_trophy", 128, 128, 128, Trophy},
        {"UI", "icon_season", 128, 128, 128, SeasonBadge},
        {"UI", "icon_setting", 128, 128, 128, Gear},
        {"UI", "icon_runner", 128, 128, 128, Runner},
    };
    return sprites;
}

}  // namespace assetgen
