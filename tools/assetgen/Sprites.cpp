/*
 * Draws interface sprites such as coins, animals, products, buttons and panels, and gathers them
 * with the lists of other sprite modules into one catalogue. A table entry pairs a name and a size
 * with the function that paints it; the fifth value goes with that function's units, 1 for pixels
 * and the image width for 0..1 icon units. The painters take colours from the theme by name and
 * lay shapes from back to front, so the order of their calls matters. y grows downward in both
 * kinds of units.
 */
#include "tools/assetgen/Sprites.h"
#include "tools/assetgen/WheelSprites.h"
#include "tools/assetgen/MainIcons.h"

#include "tools/assetgen/ShopIcons.h"
#include "tools/assetgen/Match3Sprites.h"
#include "tools/assetgen/PopupSprites.h"
#include "tools/assetgen/TipSprites.h"
#include "tools/assetgen/FarmSprites.h"

#include <cmath>

namespace assetgen {

namespace {

// The sprites drawn in pixels can't use this; they pass their own widths of 1 to 4.
constexpr float kOutline = 0.028f;  // icon outline, in icon units

// Everything below the line y = at.
Shape Below(float at) {
    // Negative means inside, so this keeps the larger y values: with at = 0.55, a point at y = 0.6
    // gives -0.05.
    return [at](vec2 p) { return at - p.y; };
}

// y0 and y1 are in the caller's units and should lie near the top and bottom of the shape being
// filled, or only part of the gradient shows on it.
Paint Glossy(Rgba colour, float y0, float y1) {
    return VerticalGradient(colour.Shade(-0.25f), colour.Shade(0.08f), y0, y1);
}

// The highlight is cut to the shape passed as within, so it can't spill over the edge. Call it
// after the body is painted, since it is a half-transparent layer on top.
void Shine(Canvas& c, Theme& t, vec2 center, vec2 radii, const Shape& within) {
    c.Fill(Intersect(Ellipse(center, radii), within), t.Colour("white").WithAlpha(0.45f));
}

void Eye(Canvas& c, Theme& t, vec2 at, float r) {
    c.Fill(Circle(at, r), t.Colour("ink"));
    // The white glint moves up and left by 0.35 r on each axis, about 0.495 r in all. With its own
    // radius of 0.38 r it reaches 0.875 r, so it stays inside the ink disc at any size.
    c.Fill(Circle(at + vec2(-r * 0.35f, -r * 0.35f), r * 0.38f), t.Colour("white"));
}

// The layers go inward: the body out to 0.42, a dark ring from about 0.303 to 0.338, then a face
// of radius 0.29 that leaves a thin strip of the body visible inside the ring. TimeCoin() paints
// this whole coin as one of its layers, so a change here shows there too.
void Coin(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    Rgba gold = t.Colour("yellow"), dark = t.Colour("yellowDark");
    c.FillOutlined(Circle(m, 0.42f), VerticalGradient(gold.Shade(-0.25f), dark, 0.1f, 0.9f), t.Colour("brown"),
                   kOutline);
    c.Fill(Ring(Circle(m, 0.32f), 0.035f), dark);
    c.Fill(Circle(m, 0.29f), Glossy(gold, 0.2f, 0.8f));
    // The star sits 0.01 low because its top point reaches 0.17 up from its centre while the lower
    // points reach only about 0.14 down.
    c.Fill(Star(m + vec2(0, 0.01f), 0.17f, 0.075f), dark);
    Shine(c, t, {0.37f, 0.29f}, {0.14f, 0.07f}, Circle(m, 0.42f));
}

void Diamond(Canvas& c, Theme& t) {
    std::vector<vec2> gem{{0.3f, 0.22f}, {0.7f, 0.22f}, {0.88f, 0.42f}, {0.5f, 0.86f}, {0.12f, 0.42f}};
    // The whole gem is filled and outlined first; the facets after it have no outline and reuse
    // its corners and the line y = 0.42. Moving a corner of the gem means moving the same corner
    // in the facets. Gem() in ShopIcons.cpp uses the same five corners.
    c.FillOutlined(Polygon(gem), VerticalGradient(t.Colour("sky"), t.Colour("blue"), 0.2f, 0.86f), t.Colour("brown"),
                   kOutline);
    c.Fill(Polygon({{0.3f, 0.22f}, {0.7f, 0.22f}, {0.88f, 0.42f}, {0.12f, 0.42f}}), t.Colour("sky").Shade(-0.35f));
    c.Fill(Polygon({{0.32f, 0.42f}, {0.68f, 0.42f}, {0.5f, 0.86f}}), t.Colour("blue").Shade(-0.15f));
    c.Fill(Polygon({{0.36f, 0.22f}, {0.5f, 0.42f}, {0.64f, 0.22f}}), t.Colour("sky"));
    c.Fill(Polygon({{0.2f, 0.4f}, {0.3f, 0.28f}, {0.34f, 0.3f}, {0.26f, 0.4f}}), t.Colour("white").WithAlpha(0.7f));
}

void ResearchCoin(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    c.FillOutlined(Circle(m, 0.42f), VerticalGradient(t.Colour("teal").Shade(-0.2f), t.Colour("tealDark"), 0.1f, 0.9f),
                   t.Colour("brown"), kOutline);
    c.Fill(Ring(Circle(m, 0.32f), 0.03f), t.Colour("tealDark"));
    // Neck and cone overlap between y = 0.4 and 0.42, so they join without a seam. Growing the
    // union by 0.02 also rounds the sharp corners of the cone.
    Shape flask = Grow(Union(RoundRect({0.5f, 0.33f}, {0.05f, 0.09f}, 0.02f),
                             Polygon({{0.45f, 0.4f}, {0.55f, 0.4f}, {0.68f, 0.68f}, {0.32f, 0.68f}})),
                       0.02f);
    c.FillOutlined(flask, Solid(t.Colour("white")), t.Colour("tealDark"), 0.015f);
    // Shrinking by the same 0.02 gives back the outline from before the growth, which leaves a
    // white wall of that width around the liquid. Below() sets the liquid's surface at y = 0.55.
    c.Fill(Intersect(Grow(flask, -0.02f), Below(0.55f)), t.Colour("purple"));
    c.Fill(Circle({0.46f, 0.61f}, 0.025f), t.Colour("white").WithAlpha(0.8f));
    Shine(c, t, {0.37f, 0.27f}, {0.13f, 0.06f}, Circle(m, 0.42f));
}

// Used for several sprite names and by SeasonAnimal(), so an edit changes all of them. The comb is
// painted before the body, whose top at y = 0.22 hides the comb's lower half.
void Chicken(Canvas& c, Theme& t) {
    Rgba red = t.Colour("red"), brown = t.Colour("brown");
    Shape comb = Union(Union(Circle({0.4f, 0.22f}, 0.08f), Circle({0.5f, 0.17f}, 0.09f)), Circle({0.6f, 0.22f}, 0.08f));
    c.FillOutlined(comb, Glossy(red, 0.1f, 0.3f), brown, kOutline);
    Shape body = Circle({0.5f, 0.56f}, 0.34f);
    c.FillOutlined(body, VerticalGradient(t.Colour("white"), t.Colour("creamDark"), 0.3f, 0.9f), brown, kOutline);
    c.Fill(Circle({0.3f, 0.62f}, 0.06f), t.Colour("pink").WithAlpha(0.6f));
    c.Fill(Circle({0.7f, 0.62f}, 0.06f), t.Colour("pink").WithAlpha(0.6f));
    Eye(c, t, {0.4f, 0.5f}, 0.045f);
    Eye(c, t, {0.6f, 0.5f}, 0.045f);
    // The wattle starts at y = 0.68 and the grown beak ends at about 0.682, so the beak is painted
    // second to lie on top where they touch.
    c.FillOutlined(Ellipse({0.5f, 0.74f}, {0.04f, 0.06f}), Solid(red), brown, 0.015f);
    c.FillOutlined(Grow(Polygon({{0.44f, 0.58f}, {0.56f, 0.58f}, {0.5f, 0.67f}}), 0.012f), Solid(t.Colour("orange")),
                   brown, 0.015f);
}

void Cow(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown"), ink = t.Colour("ink");
    // Horns and ears come before the head because the head has to cover their inner ends. The
    // horns start at y = 0.24, below the head's top edge at 0.18.
    c.FillOutlined(Capsule({0.34f, 0.24f}, {0.27f, 0.1f}, 0.04f), Solid(t.Colour("cream")), brown, kOutline);
    c.FillOutlined(Capsule({0.66f, 0.24f}, {0.73f, 0.1f}, 0.04f), Solid(t.Colour("cream")), brown, kOutline);
    c.FillOutlined(Ellipse({0.18f, 0.38f}, {0.12f, 0.065f}), Solid(t.Colour("white")), brown, kOutline);
    c.FillOutlined(Ellipse({0.82f, 0.38f}, {0.12f, 0.065f}), Solid(t.Colour("white")), brown, kOutline);
    Shape head = RoundRect({0.5f, 0.5f}, {0.28f, 0.32f}, 0.2f);
    c.FillOutlined(head, VerticalGradient(t.Colour("white"), t.Colour("cream"), 0.2f, 0.8f), brown, kOutline);
    // The patches are cut to the head. The left one would otherwise reach x = 0.19, past the
    // head's side at 0.22, and the right one 0.84, past 0.78.
    c.Fill(Intersect(head, Circle({0.3f, 0.32f}, 0.11f)), ink);
    c.Fill(Intersect(head, Circle({0.75f, 0.58f}, 0.09f)), ink);
    Eye(c, t, {0.38f, 0.46f}, 0.045f);
    Eye(c, t, {0.62f, 0.46f}, 0.045f);
    // The muzzle is painted after the patches, so it covers the part of the right patch that runs
    // under it.
    c.FillOutlined(Ellipse({0.5f, 0.7f}, {0.25f, 0.14f}), Glossy(t.Colour("pink"), 0.56f, 0.84f), brown, kOutline);
    c.Fill(Ellipse({0.42f, 0.7f}, {0.035f, 0.045f}), t.Colour("pinkDark"));
    c.Fill(Ellipse({0.58f, 0.7f}, {0.035f, 0.045f}), t.Colour("pinkDark"));
}

void Sheep(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    Shape fleece = Circle({0.5f, 0.52f}, 0.3f);
    for (int i = 0; i < 9; ++i) {
        float a = static_cast<float>(i) / 9 * 6.2832f;
        // Nine tufts sit evenly on a circle of radius 0.29. Neighbours are about 0.2 apart and
        // 0.26 wide, so they overlap and leave no gaps. Each pass wraps the fleece so far in a new
        // union; filling the tufts one by one instead would draw outlines between them.
        fleece = Union(fleece, Circle(vec2(0.5f, 0.52f) + 0.29f * vec2(std::cos(a), std::sin(a)), 0.13f));
    }
    c.FillOutlined(fleece, VerticalGradient(t.Colour("white"), t.Colour("creamDark"), 0.1f, 0.95f), brown, kOutline);
    Rgba face = brown.Shade(0.35f);
    // The ears go under the face, and the fringe further down goes over it, hiding the top of the
    // face at y = 0.36.
    c.Fill(Ellipse({0.31f, 0.52f}, {0.09f, 0.045f}), face);
    c.Fill(Ellipse({0.69f, 0.52f}, {0.09f, 0.045f}), face);
    c.FillOutlined(Ellipse({0.5f, 0.57f}, {0.17f, 0.21f}), Solid(face), brown.Shade(0.5f), 0.012f);
    Shape fringe =
        Union(Union(Circle({0.42f, 0.37f}, 0.075f), Circle({0.5f, 0.34f}, 0.08f)), Circle({0.58f, 0.37f}, 0.075f));
    c.FillOutlined(fringe, Solid(t.Colour("white")), brown, 0.015f);
    // The eyes are white discs with ink pupils, the reverse of Eye(), which puts a white glint on
    // an ink disc. Both pupils are shifted by 0.005 right and down, so the eyes look the same way.
    c.Fill(Circle({0.44f, 0.56f}, 0.038f), t.Colour("white"));
    c.Fill(Circle({0.56f, 0.56f}, 0.038f), t.Colour("white"));
    c.Fill(Circle({0.445f, 0.565f}, 0.02f), t.Colour("ink"));
    c.Fill(Circle({0.565f, 0.565f}, 0.02f), t.Colour("ink"));
    c.Fill(Ellipse({0.5f, 0.69f}, {0.04f, 0.02f}), t.Colour("pinkDark"));
}

void Duck(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown"), yellow = t.Colour("yellow");
    // The tuft starts at y = 0.2, inside the head whose top is at 0.17, so the head painted next
    // hides its root.
    c.FillOutlined(Capsule({0.5f, 0.2f}, {0.58f, 0.1f}, 0.035f), Solid(yellow), brown, kOutline);
    Shape head = Circle({0.5f, 0.5f}, 0.33f);
    c.FillOutlined(head, Glossy(yellow, 0.17f, 0.83f), brown, kOutline);
    c.Fill(Circle({0.29f, 0.58f}, 0.055f), t.Colour("orange").WithAlpha(0.45f));
    c.Fill(Circle({0.71f, 0.58f}, 0.055f), t.Colour("orange").WithAlpha(0.45f));
    Eye(c, t, {0.38f, 0.45f}, 0.045f);
    Eye(c, t, {0.62f, 0.45f}, 0.045f);
    c.FillOutlined(Ellipse({0.5f, 0.66f}, {0.2f, 0.09f}), Glossy(t.Colour("orange"), 0.57f, 0.75f), brown, kOutline);
    c.Fill(Capsule({0.36f, 0.665f}, {0.64f, 0.665f}, 0.008f), t.Colour("orange").Shade(0.3f));
    Shine(c, t, {0.4f, 0.27f}, {0.12f, 0.05f}, head);
}

void Egg(Canvas& c, Theme& t) {
    // The circle forms the broad base and the tall ellipse the narrow top. The blend width of 0.1
    // smooths the places where their outlines cross, which a plain Union() would leave as creases.
    Shape egg = SmoothUnion(Circle({0.5f, 0.6f}, 0.27f), Ellipse({0.5f, 0.45f}, {0.21f, 0.33f}), 0.1f);
    c.FillOutlined(egg, VerticalGradient(t.Colour("cream"), t.Colour("creamDark"), 0.15f, 0.85f), t.Colour("brown"),
                   kOutline);
    Shine(c, t, {0.4f, 0.36f}, {0.06f, 0.11f}, egg);
}

void Milk(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown"), blue = t.Colour("blue");
    // The wide body and the narrow neck flow into each other over a width of 0.08, which makes the
    // bottle's shoulders.
    Shape body = SmoothUnion(RoundRect({0.5f, 0.62f}, {0.22f, 0.26f}, 0.08f),
                             RoundRect({0.5f, 0.3f}, {0.11f, 0.1f}, 0.04f), 0.08f);
    c.FillOutlined(body, VerticalGradient(t.Colour("white"), t.Colour("cream"), 0.2f, 0.9f), brown, kOutline);
    // The label is the part of the bottle between y = 0.55 and 0.76: Below() keeps what is under
    // the upper line, the lambda is negative above the lower one, and the body cuts off the sides.
    c.Fill(Intersect(body, Intersect(Below(0.55f), [](vec2 p) { return p.y - 0.76f; })), blue);
    c.Fill(
        SmoothUnion(Circle({0.5f, 0.68f}, 0.045f), Polygon({{0.5f, 0.58f}, {0.535f, 0.66f}, {0.465f, 0.66f}}), 0.01f),
        t.Colour("white"));
    // The cap spans y = 0.12 to 0.22 and the neck starts at 0.2, so the cap comes later to cover
    // the neck's top edge.
    c.FillOutlined(RoundRect({0.5f, 0.17f}, {0.13f, 0.05f}, 0.03f), Glossy(blue, 0.12f, 0.22f), brown, kOutline);
    c.Fill(Capsule({0.35f, 0.5f}, {0.35f, 0.78f}, 0.018f), t.Colour("white").WithAlpha(0.8f));
}

void Wool(Canvas& c, Theme& t) {
    Rgba pink = t.Colour("pink"), strand = t.Colour("pinkDark");
    // The loose end starts on the rim of the ball, so it is painted first and the ball covers the
    // inner part of its round end.
    c.Fill(Capsule({0.72f, 0.76f}, {0.9f, 0.9f}, 0.02f), strand);
    Shape ball = Circle({0.5f, 0.5f}, 0.34f);
    c.FillOutlined(ball, Glossy(pink, 0.16f, 0.84f), t.Colour("brown"), kOutline);
    // The centres lie outside the ball, so only a shallow arc of each large ring falls within it
    // and looks like a wound strand. Centres and radii are paired by index.
    const vec2 centers[] = {{0.1f, 0.2f}, {0.95f, 0.35f}, {0.3f, 1.0f}, {0.75f, 0.95f}};
    const float radii[] = {0.45f, 0.4f, 0.5f, 0.42f};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 2; ++k)
            c.Fill(Intersect(Ring(Circle(centers[i], radii[i] - k * 0.09f), 0.022f), ball), strand);
    }
    Shine(c, t, {0.4f, 0.3f}, {0.12f, 0.06f}, ball);
}

// Buttons are drawn in pixels: a darker base edge under a glossy face, nine-slice friendly.
void Button(Canvas& c, Theme& t, const std::string& style) {
    // The style name is put into the theme keys, so "green" reads buttons.green.fill and
    // buttons.green.edge. A new style needs both keys in the theme.
    Rgba fill = t.StyleColour("buttons." + style + ".fill"), edge = t.StyleColour("buttons." + style + ".edge");
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Shape base = RoundRect({w / 2, h / 2}, {w / 2 - 3, h / 2 - 3}, 24);
    c.FillOutlined(base, Solid(edge), t.StyleColour("buttons.outline"), 3);
    // The face is smaller than the base and 3 pixels higher. At a height of 72 the base spans y =
    // 3 to 69 and the face 5 to 61, so 8 pixels of the edge colour show at the bottom but only 2
    // at the top. Its corner radius of 21 needs a height of at least 58.
    Shape face = RoundRect({w / 2, h / 2 - 3}, {w / 2 - 5, h / 2 - 8}, 21);
    c.Fill(face, VerticalGradient(fill.Shade(-0.25f), fill, 5, h - 10));
    // The highlight keeps 22 pixels from either side and sits at a fixed distance from the top, so
    // it doesn't move when the height changes.
    c.Fill(RoundRect({w / 2, 17}, {w / 2 - 22, 6}, 6), t.Colour("white").WithAlpha(0.3f));
}

void CloseButton(Canvas& c, Theme& t) {
    // The numbers fit an 80 by 80 image. The edge disc reaches down to y = 77 and the face only to
    // 71, which leaves a crescent that reads as the button's thickness. The cross is centred on
    // the face at y = 38, not on the image.
    c.FillOutlined(Circle({40, 42}, 35), Solid(t.StyleColour("buttons.close.edge")), t.StyleColour("buttons.outline"),
                   3);
    c.Fill(Circle({40, 38}, 33), Glossy(t.StyleColour("buttons.close.fill"), 8, 70));
    Rgba icon = t.StyleColour("buttons.close.icon");
    c.Fill(Union(Capsule({28, 26}, {52, 50}, 6), Capsule({52, 26}, {28, 50}, 6)), icon);
}

void Panel(Canvas& c, Theme& t) {
    // Made for a 96 by 96 image: the rectangle spans 4 to 92, which leaves a margin as wide as the
    // outline. The sizes here don't follow the canvas, so they must change with the table entry.
    c.FillOutlined(RoundRect({48, 48}, {44, 44}, 22),
                   VerticalGradient(t.StyleColour("panel.fill"), t.StyleColour("panel.fill").Shade(0.04f), 0, 96),
                   t.StyleColour("panel.outline"), 4);
}

void PanelInner(Canvas& c, Theme& t) {
    c.FillOutlined(RoundRect({32, 32}, {30, 30}, 14), Solid(t.StyleColour("panel.innerFill")),
                   t.Colour("brownLight").WithAlpha(0.6f), 2);
}

void ProgressBackground(Canvas& c, Theme& t) {
    Rgba back = t.StyleColour("progressBar.backgroundColor");
    c.FillOutlined(RoundRect({32, 14}, {30, 12}, 12), Solid(back.Shade(-0.1f).WithAlpha(0.9f)), back.Shade(0.2f), 2);
}

void ProgressFill(Canvas& c, Theme& t) {
    Rgba fill = t.StyleColour("progressBar.fillColor");
    // The fill is one pixel smaller on each side than the background's rectangle, 3 to 61 against
    // 2 to 62 across, so the background's border stays visible around it. The corner radius equals
    // half the height, which makes the ends half circles.
    c.FillOutlined(RoundRect({32, 14}, {29, 11}, 11), VerticalGradient(fill.Shade(-0.3f), fill, 3, 25),
                   t.StyleColour("progressBar.fillEdge"), 1);
    c.Fill(RoundRect({32, 8}, {22, 2.5f}, 2.5f), t.Colour("white").WithAlpha(0.4f));
}

void AdBadge(Canvas& c, Theme& t) {
    c.FillOutlined(RoundRect({36, 28}, {32, 24}, 12),
                   VerticalGradient(t.StyleColour("badge.fill"), t.StyleColour("badge.edge"), 4, 52), t.Colour("white"),
                   3);
    // The triangle's three corners average x = 35.7, close to the badge's centre at 36, so it
    // looks centred although its sides are not equally far from the middle. Growing it by 2.5
    // rounds its points.
    c.Fill(Grow(Polygon({{30, 18}, {30, 38}, {47, 28}}), 2.5f), t.StyleColour("badge.icon"));
}

void Lock(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    // The inner rectangle leaves bars 10 pixels thick, and the lambda keeps only what is above y =
    // 54, which opens the loop at the bottom.
    Shape shackle = Intersect(Subtract(RoundRect({48, 38}, {22, 26}, 22), RoundRect({48, 38}, {12, 16}, 12)),
                              [](vec2 p) { return p.y - 54; });
    c.FillOutlined(shackle, VerticalGradient(t.Colour("gray").Shade(-0.3f), t.Colour("gray"), 12, 54), brown, 4);
    // The lock's body starts at y = 41 and is painted after the shackle, so it hides the cut ends
    // at 54.
    c.FillOutlined(RoundRect({48, 64}, {30, 23}, 9), Glossy(t.Colour("yellow"), 41, 87), brown, 4);
    c.Fill(Union(Circle({48, 60}, 6.5f), Polygon({{44, 62}, {52, 62}, {54, 76}, {42, 76}})), t.Colour("ink"));
}

// Turns a point about (48, 48), the middle of a 96 by 96 image. With y growing downward, (x, y) to
// (-y, x) is a clockwise quarter turn: the tip (80, 48) has offset (32, 0), which becomes (0, 32),
// so it lands on (48, 80) and points down. Swapping coordinates avoids the rounding of sine and
// cosine.
vec2 Rotated(vec2 p, int quarterTurns) {
    vec2 q = p - vec2(48);
    for (int i = 0; i < quarterTurns; ++i) q = vec2(-q.y, q.x);
    return q + vec2(48);
}

// Pointing right, turned a quarter at a time clockwise.
void Arrow(Canvas& c, Theme& t, int quarterTurns) {
    std::vector<vec2> points{{18, 39}, {50, 39}, {50, 20}, {80, 48}, {50, 76}, {50, 57}, {18, 57}};
    // The points are turned rather than the finished picture, so the gloss runs from top to bottom
    // in every direction. 0 points right, 1 down, 2 left and 3 up.
    for (auto& p : points) p = Rotated(p, quarterTurns);
    c.FillOutlined(Grow(Polygon(points), 3), Glossy(t.Colour("yellow"), 17, 79), t.Colour("brown"), 4);
}

void StarIcon(Canvas& c, Theme& t) {
    // The centre is at y = 51 because a five-pointed star reaches further up than down: its points
    // span about 13 to 82, which puts its middle close to 48.
    Shape star = Grow(Star({48, 51}, 38, 17), 3);
    c.FillOutlined(star, Glossy(t.Colour("yellow"), 10, 88), t.Colour("brown"), 4);
    c.Fill(Intersect(Ellipse({40, 36}, {10, 5}), star), t.Colour("white").WithAlpha(0.5f));
}

void Check(Canvas& c, Theme& t) {
    // Both strokes share the end point (40, 68), so their round ends form a smooth elbow, and the
    // union gives the tick a single outline.
    Shape tick = Union(Capsule({22, 50}, {40, 68}, 9), Capsule({40, 68}, {74, 28}, 9));
    c.FillOutlined(tick, Glossy(t.Colour("green"), 20, 77), t.Colour("greenDark"), 4);
}

// A missed target: a red cross.
void Uncheck(Canvas& c, Theme& t) {
    Shape cross = Union(Capsule({26, 26}, {70, 70}, 9), Capsule({70, 26}, {26, 70}, 9));
    c.FillOutlined(cross, Glossy(t.Colour("red"), 20, 76), t.Colour("redDark"), 4);
}


// The merge event's coin: pink with an egg.
void MergeCoin(Canvas& c, Theme& t) {
    // Same body, ring and highlight sizes as Coin(), so the coins look like one family; the egg
    // takes the place of the inner face and star.
    vec2 m(0.5f, 0.5f);
    Rgba pink = t.Colour("pink"), dark = t.Colour("pinkDark");
    c.FillOutlined(Circle(m, 0.42f), VerticalGradient(pink.Shade(-0.2f), dark, 0.1f, 0.9f), t.Colour("brown"),
                   kOutline);
    c.Fill(Ring(Circle(m, 0.32f), 0.035f), dark);
    c.FillOutlined(Ellipse(m + vec2(0, 0.02f), {0.15f, 0.19f}), Solid(t.Colour("white")), dark, 0.02f);
    Shine(c, t, {0.37f, 0.29f}, {0.14f, 0.07f}, Circle(m, 0.42f));
}

// The cowboy event's coin: orange with a lasso loop.
void LassoCoin(Canvas& c, Theme& t) {
    vec2 m(0.5f, 0.5f);
    Rgba orange = t.Colour("orange"), dark = t.Colour("yellowDark");
    c.FillOutlined(Circle(m, 0.42f), VerticalGradient(orange.Shade(-0.2f), dark, 0.1f, 0.9f), t.Colour("brown"),
                   kOutline);
    c.Fill(Ring(Circle(m + vec2(0, -0.03f), 0.16f), 0.045f), t.Colour("brownLight"));
    // The rope's tail begins at y = 0.54, inside the loop, and has the loop's colour, so the two
    // run together without a visible joint.
    c.Fill(RoundRect({0.56f, 0.66f}, {0.035f, 0.12f}, 0.02f), t.Colour("brownLight"));
    Shine(c, t, {0.37f, 0.29f}, {0.14f, 0.07f}, Circle(m, 0.42f));
}

// A cash coin with a small clock: seconds of income; the premium one stands on a second coin.
void TimeCoin(Canvas& c, Theme& t, bool stack) {
    if (stack) {
        // The second coin must be painted first. Its centre is about 0.144 away from the front
        // coin's, so only a crescent up to 0.34 + 0.144 - 0.42 = 0.064 wide shows at the upper
        // left.
        vec2 b(0.38f, 0.42f);
        Rgba gold = t.Colour("yellow"), dark = t.Colour("yellowDark");
        c.FillOutlined(Circle(b, 0.34f), VerticalGradient(gold.Shade(-0.25f), dark, 0.1f, 0.8f), t.Colour("brown"),
                       kOutline);
    }
    Coin(c, t);
    // The clock lies over the lower right of the front coin and reaches to 0.94, which leaves room
    // for its outline within the image.
    vec2 m(0.74f, 0.74f);
    c.FillOutlined(Circle(m, 0.2f), Solid(t.Colour("cream")), t.Colour("brown"), kOutline);
    c.Fill(Capsule(m, m + vec2(0, -0.12f), 0.025f), t.Colour("brown"));
    c.Fill(Capsule(m, m + vec2(0.09f, 0.03f), 0.025f), t.Colour("red"));
}

// A season skin: the animal on a purple medal with a golden rim.
void SeasonAnimal(Canvas& c, Theme& t, void (*animal)(Canvas&, Theme&)) {
    // The medal, with a radius of 0.47, nearly fills the image, because the animal is painted over
    // it at its normal size. animal must not be null; the painters in the table with the same two
    // parameters fit here.
    vec2 m(0.5f, 0.5f);
    c.FillOutlined(Circle(m, 0.47f), VerticalGradient(t.Colour("purple").Shade(0.2f), t.Colour("purple"), 0.05f, 0.95f),
                   t.Colour("yellowDark"), 0.05f);
    c.Fill(Star({0.2f, 0.2f}, 0.09f, 0.04f), t.Colour("yellow"));
    animal(c, t);
}

}  // namespace

// Builds the catalogue on the first call and returns the same list afterwards, so the reference
// stays valid. Several names may share one painter: changing Egg() changes product_egg,
// farmProduct_01 and Upgrade_EggPiece together. The painters run later, when a canvas and a theme
// are passed to them.
const std::vector<SpriteDef>& Sprites() {
    static const std::vector<SpriteDef> sprites = WithPopupSprites(WithProgressSprites({
        {"UI", "coin_02", 128, 128, 128, Coin},
        {"UI", "coin_time1", 128, 128, 128, [](Canvas& c, Theme& t) { TimeCoin(c, t, false); }},
        {"UI", "coin_time2", 128, 128, 128, [](Canvas& c, Theme& t) { TimeCoin(c, t, true); }},
        {"UI", "seasonAnimal_01", 128, 128, 128, [](Canvas& c, Theme& t) { SeasonAnimal(c, t, Chicken); }},
        {"UI", "seasonAnimal_02", 128, 128, 128, [](Canvas& c, Theme& t) { SeasonAnimal(c, t, Cow); }},
        {"UI", "seasonAnimal_03", 128, 128, 128, [](Canvas& c, Theme& t) { SeasonAnimal(c, t, Sheep); }},
        {"UI", "diamond_11", 128, 128, 128, Diamond},
        {"UI", "research_coin", 128, 128, 128, ResearchCoin},
        {"UI", "animal_chicken", 128, 128, 128, Chicken},
        {"UI", "animal_cow", 128, 128, 128, Cow},
        {"UI", "animal_sheep", 128, 128, 128, Sheep},
        {"UI", "animal_duck", 128, 128, 128, Duck},
        // The collection book's tabs.
        {"UI", "iconChicken", 128, 128, 128, Chicken},
        {"UI", "iconCow", 128, 128, 128, Cow},
        {"UI", "iconSheep", 128, 128, 128, Sheep},
        {"UI", "product_egg", 128, 128, 128, Egg},
        {"UI", "product_milk", 128, 128, 128, Milk},
        {"UI", "product_wool", 128, 128, 128, Wool},
        {"UI", "btn_green", 160, 72, 1, [](Canvas& c, Theme& t) { Button(c, t, "green"); }},
        {"UI", "btn_blue", 160, 72, 1, [](Canvas& c, Theme& t) { Button(c, t, "blue"); }},
        {"UI", "btn_yellow", 160, 72, 1, [](Canvas& c, Theme& t) { Button(c, t, "yellow"); }},
        {"UI", "btn_red", 160, 72, 1, [](Canvas& c, Theme& t) { Button(c, t, "red"); }},
        {"UI", "btn_close", 80, 80, 1, CloseButton},
        {"UI", "panel", 96, 96, 1, Panel},
        {"UI", "panel_inner", 64, 64, 1, PanelInner},
        {"UI", "progress_bg", 64, 28, 1, ProgressBackground},
        {"UI", "progress_fill", 64, 28, 1, ProgressFill},
        {"UI", "white", 8, 8, 1, [](Canvas& c, Theme& t) { c.Fill([](vec2) { return -1.0f; }, t.Colour("white")); }},
        {"UI", "soft_circle", 64, 64, 64,
         [](Canvas& c, Theme& t) {
             // A radius of 0.5 about the middle just touches the four edges of the image.
             c.SoftDisc({0.5f, 0.5f}, 0.5f, t.Colour("white"));
         }},
        {"UI", "ad_badge", 72, 56, 1, AdBadge},
        {"UI", "lock", 96, 96, 1, Lock},
        {"UI", "arrow_right", 96, 96, 1, [](Canvas& c, Theme& t) { Arrow(c, t, 0); }},
        {"UI", "arrow_left", 96, 96, 1, [](Canvas& c, Theme& t) { Arrow(c, t, 2); }},
        {"UI", "arrow_up", 96, 96, 1, [](Canvas& c, Theme& t) { Arrow(c, t, 3); }},
        {"UI", "arrow_down", 96, 96, 1, [](Canvas& c, Theme& t) { Arrow(c, t, 1); }},
        {"UI", "star", 96, 96, 1, StarIcon},
        {"UI", "check", 96, 96, 1, Check},
        {"UI", "uncheck", 96, 96, 1, Uncheck},
        {"UI", "clock", 128, 128, 128, ClockIcon},
        {"UI", "energy", 128, 128, 128, EnergyIcon},
        {"UI", "ads06", 128, 128, 128, NoAdsIcon},
        {"UI", "coinResearch@2x", 128, 128, 128, ResearchCoin},
        {"UI", "coinResearchImg@2x", 128, 128, 128, ResearchCoin},
        {"UI", "coinRank", 128, 128, 128, RankIcon},
        {"UI", "spinIcon", 128, 128, 128, SpinIcon},
        {"UI", "charIconSpin", 128, 128, 128, ManagerIcon},
        {"UI", "ceoCard", 128, 128, 128, ManagerIcon},
        {"UI", "Bonus_5B", 128, 128, 128, MagnetIcon},
        {"UI", "chest_01", 128, 128, 128, [](Canvas& c, Theme& t) { ChestIcon(c, t, 1); }},
        {"UI", "chest_02", 128, 128, 128, [](Canvas& c, Theme& t) { ChestIcon(c, t, 2); }},
        {"UI", "chest_03", 128, 128, 128, [](Canvas& c, Theme& t) { ChestIcon(c, t, 3); }},
        {"UI", "diamond_13", 128, 128, 128, [](Canvas& c, Theme& t) { DiamondPile(c, t, 1); }},
        {"UI", "diamond_14", 128, 128, 128, [](Canvas& c, Theme& t) { DiamondPile(c, t, 2); }},
        {"UI", "diamond_15", 128, 128, 128, [](Canvas& c, Theme& t) { DiamondPile(c, t, 3); }},
        {"UI", "diamond_16", 128, 128, 128, [](Canvas& c, Theme& t) { DiamondPile(c, t, 4); }},
        {"UI", "diamond_17", 128, 128, 128, [](Canvas& c, Theme& t) { DiamondPile(c, t, 5); }},
        {"UI", "diamond_18", 128, 128, 128, [](Canvas& c, Theme& t) { DiamondPile(c, t, 6); }},

        {"UI", "coinMerge@2x", 128, 128, 128, MergeCoin},
        {"UI", "coinMerge_02", 128, 128, 128, MergeCoin},
        {"UI", "lassoCoin", 128, 128, 128, LassoCoin},
        {"UI", "farmAnimal_01", 128, 128, 128, Chicken},
        {"UI", "farmAnimal_02", 128, 128, 128, Cow},
        {"UI", "farmAnimal_03", 128, 128, 128, Sheep},
        {"UI", "farmProduct_01", 128, 128, 128, Egg},
        {"UI", "farmProduct_02", 128, 128, 128, Milk},
        {"UI", "farmProduct_03", 128, 128, 128, Wool},
        {"UI", "Upgrade_EggPiece", 128, 128, 128, Egg},
        {"UI", "Upgrade_MilkPiece", 128, 128, 128, Milk},
        {"UI", "Upgrade_WoolPiece", 128, 128, 128, Wool},
    }));
    // sprites is set up before this runs, and being static it needs no capture. The copy is
    // extended in a fixed order, with this table's entries first.
    static const std::vector<SpriteDef> all = [] {
        std::vector<SpriteDef> list = sprites;
        list.insert(list.end(), Match3Sprites().begin(), Match3Sprites().end());
        list.insert(list.end(), TipSprites().begin(), TipSprites().end());
        // Holding the list in a reference makes sure that begin and end come from the same
        // container, whether the call returns a reference or a new list.
        const auto& farm = FarmSprites();
        list.insert(list.end(), farm.begin(), farm.end());
        const auto& wheel = WheelSprites();
        list.insert(list.end(), wheel.begin(), wheel.end());
        list.insert(list.end(), MainIcons().begin(), MainIcons().end());
        return list;
    }();
    return all;
}

}  // namespace assetgen
