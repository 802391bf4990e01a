/*
 * Builds the list of board sprites for the egg match, each entry pairing a name and a pixel size
 * with a callback that paints it. The drawings work in a unit square with y growing downwards, and
 * Build gives each entry a scale equal to its size, so the same numbers suit 64 and 96 pixel
 * images. A Shape is a function from a point to a signed value, negative inside; drawings combine
 * shapes and paint in order, later fills covering earlier ones. Building the list paints nothing:
 * colours are looked up by name in the Theme handed to the callback.
 */
#include "tools/assetgen/Match3Sprites.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// Outline width as a fraction of the sprite: 0.03 is 2.88 pixels at size 96 and 1.92 at size 64.
constexpr float kLine = 0.03f;
// The order matters twice: the index is the number in the item_N names and the band position in
// Multicolour. Both loops run to 6, so the length must change together with them.
const char* kEggColours[6] = {"red", "yellow", "green", "blue", "purple", "orange"};

// Declared ahead because Marmalade uses it before its definition.
void Eye(Canvas& c, Theme& t, vec2 at);

// The shared silhouette, reaching from about y 0.12 to 0.88. Stripes, Package and Multicolour clip
// to it, so a change here moves their edges along with the plain egg's.
Shape EggShape() {
    // Narrower at the top: two ellipses blended.
    return SmoothUnion(Ellipse({0.5f, 0.58f}, {0.33f, 0.3f}), Ellipse({0.5f, 0.42f}, {0.26f, 0.3f}), 0.08f);
}

void Egg(Canvas& c, Theme& t, Rgba colour) {
    Shape egg = EggShape();
    // The gradient's range of 0.12 to 0.9 follows the egg's own height, so nearly the whole colour
    // change falls inside it.
    c.FillOutlined(egg, VerticalGradient(colour.Shade(-0.35f), colour.Shade(0.2f), 0.12f, 0.9f), t.Colour("ink"), kLine);
    // Intersecting with the egg keeps this tint, and the highlight after it, from spilling over
    // the edge.
    c.Fill(Intersect(Ellipse({0.5f, 0.74f}, {0.26f, 0.1f}), egg), colour.Shade(0.28f).WithAlpha(0.5f));
    c.Fill(Intersect(Ellipse({0.4f, 0.3f}, {0.09f, 0.13f}), egg), t.Colour("white").WithAlpha(0.7f));
    c.Fill(Circle({0.6f, 0.24f}, 0.03f), t.Colour("white").WithAlpha(0.6f));
}

// Paints only the bands; the egg serves as a clip and is not filled here.
void Stripes(Canvas& c, Theme& t, bool horizontal) {
    // Shrunk by 0.02 so that the bands end just short of the egg's edge.
    Shape egg = Grow(EggShape(), -0.02f);
    for (int i = -1; i <= 1; ++i) {
        // Band centres fall at 0.33, 0.5 and 0.67. Each band is 0.9 long, more than the egg
        // measures either way, so the clip and not the rectangle decides where it ends.
        float o = 0.5f + i * 0.17f;
        Shape band = horizontal ? RoundRect({0.5f, o}, {0.45f, 0.035f}, 0.03f) : RoundRect({o, 0.5f}, {0.035f, 0.45f}, 0.03f);
        c.Fill(Intersect(band, egg), t.Colour("white").WithAlpha(0.85f));
    }
}

void Package(Canvas& c, Theme& t) {
    Shape egg = Grow(EggShape(), -0.01f);
    Rgba ribbon = t.Colour("white");
    // The two ribbon strips are joined before filling. Filled one by one at alpha 0.9, they would
    // show a denser square where they cross.
    c.Fill(Intersect(Union(RoundRect({0.5f, 0.55f}, {0.06f, 0.45f}, 0.02f), RoundRect({0.5f, 0.55f}, {0.45f, 0.06f}, 0.02f)), egg),
           ribbon.WithAlpha(0.9f));
    // The bow is not clipped to the egg: its loops reach x 0.28 and 0.72, past the egg's sides at
    // that height. They meet at x 0.5, and the knot painted next covers that joint.
    c.FillOutlined(Union(Ellipse({0.39f, 0.2f}, {0.11f, 0.07f}), Ellipse({0.61f, 0.2f}, {0.11f, 0.07f})), Solid(ribbon),
                   t.Colour("ink"), 0.02f);
    c.Fill(Circle({0.5f, 0.22f}, 0.05f), t.Colour("pink"));
}

void Multicolour(Canvas& c, Theme& t) {
    Shape egg = EggShape();
    // An ink egg goes down first; the bands are clipped to a copy shrunk by 0.03, which leaves the
    // ink showing as a rim.
    c.FillOutlined(egg, Solid(t.Colour("ink")), t.Colour("ink"), kLine);
    for (int i = 0; i < 6; ++i) {
        // Bands are 0.13 high and 0.13 apart, so they touch without gaps: the first covers 0.085
        // to 0.215 and the second starts at 0.215. The last ends at 0.865, near the bottom of the
        // shrunk egg.
        float y = 0.15f + i * 0.13f;
        // The lambda is a Shape in itself: a horizontal strip, negative within 0.065 of y.
        c.Fill(Intersect(Grow(egg, -0.03f), [y](vec2 p) { return std::fabs(p.y - y) - 0.065f; }), t.Colour(kEggColours[i]));
    }
    for (vec2 s : {vec2{0.36f, 0.4f}, vec2{0.62f, 0.55f}, vec2{0.45f, 0.7f}, vec2{0.6f, 0.3f}})
        c.Fill(Star(s, 0.06f, 0.025f), t.Colour("white"));
}

void Marmalade(Canvas& c, Theme& t) {
    // A ladybird-like bug: red shell, black head and spots.
    c.FillOutlined(Circle({0.5f, 0.58f}, 0.34f), VerticalGradient(t.Colour("red").Shade(0.1f), t.Colour("redDark"), 0.25f, 0.9f),
                   t.Colour("ink"), kLine);
    // The head overlaps the top of the shell, so it has to come after it; the eyes follow last or
    // the head would hide them.
    c.Fill(Circle({0.5f, 0.27f}, 0.15f), t.Colour("ink"));
    c.Fill(RoundRect({0.5f, 0.6f}, {0.012f, 0.32f}, 0.01f), t.Colour("ink"));
    for (vec2 s : {vec2{0.36f, 0.5f}, vec2{0.64f, 0.5f}, vec2{0.38f, 0.72f}, vec2{0.62f, 0.72f}})
        c.Fill(Circle(s, 0.06f), t.Colour("ink"));
    Eye(c, t, {0.44f, 0.24f});
    Eye(c, t, {0.56f, 0.24f});
}

void Fly(Canvas& c, Theme& t) {
    // Both wings come before the body, which covers their inner ends: they meet at x 0.5, while
    // the body spans 0.34 to 0.66.
    c.Fill(Ellipse({0.3f, 0.4f}, {0.2f, 0.14f}), t.Colour("sky").WithAlpha(0.7f));
    c.Fill(Ellipse({0.7f, 0.4f}, {0.2f, 0.14f}), t.Colour("sky").WithAlpha(0.7f));
    c.FillOutlined(Ellipse({0.5f, 0.58f}, {0.16f, 0.24f}), Solid(t.Colour("red")), t.Colour("ink"), kLine);
}

void Eye(Canvas& c, Theme& t, vec2 at) {
    c.Fill(Circle(at, 0.035f), t.Colour("white"));
    // The pupil sits slightly low. Its offset of 0.008 plus its radius of 0.015 stays well inside
    // the white's 0.035.
    c.Fill(Circle(at + vec2(0, 0.008f), 0.015f), t.Colour("ink"));
}

void Ingredient(Canvas& c, Theme& t) {
    // Reuses the plain egg, so changes to Egg show up here as well; the star is what sets it apart
    // from item_1.
    Egg(c, t, t.Colour("yellow").Shade(0.1f));
    c.Fill(Star({0.5f, 0.56f}, 0.15f, 0.065f), t.Colour("yellowDark"));
}

void Spiral(Canvas& c, Theme& t) {
    c.FillOutlined(Circle({0.5f, 0.5f}, 0.4f), Solid(t.Colour("pink")), t.Colour("ink"), kLine);
    // Separate rings stand in for a spiral. Centres move right while radii shrink (0.5 and 0.32,
    // 0.52 and 0.22, 0.54 and 0.12), so the gaps are 0.12 on the left but only 0.08 on the right.
    for (int i = 0; i < 3; ++i) c.Fill(Ring(Circle({0.5f + i * 0.02f, 0.5f}, 0.32f - i * 0.1f), 0.03f), t.Colour("pinkDark"));
}

void TimeBomb(Canvas& c, Theme& t) {
    c.FillOutlined(Circle({0.5f, 0.58f}, 0.34f), VerticalGradient(t.Colour("gray").Shade(-0.1f), t.Colour("ink"), 0.2f, 0.9f),
                   t.Colour("ink"), kLine);
    c.FillOutlined(RoundRect({0.5f, 0.22f}, {0.1f, 0.06f}, 0.02f), Solid(t.Colour("gray")), t.Colour("ink"), 0.02f);
    c.Fill(Capsule({0.55f, 0.16f}, {0.68f, 0.06f}, 0.02f), t.Colour("brown"));
    // The spark is centred just past the end of the fuse and covers its tip. Its points reach y 0,
    // so it cannot move up without being cut off.
    c.Fill(Star({0.7f, 0.06f}, 0.06f, 0.025f), t.Colour("orange"));
    c.Fill(Circle({0.5f, 0.6f}, 0.2f), t.Colour("cream"));
}

// The shade is the only difference between cell_a and cell_b. The half size of 0.48 leaves a
// margin of 0.02 on each side, so neighbouring cells show a thin gap.
void Cell(Canvas& c, Theme& t, float shade) {
    c.Fill(RoundRect({0.5f, 0.5f}, {0.48f, 0.48f}, 0.12f), t.Colour("cream").Shade(shade).WithAlpha(0.92f));
}

void Jelly(Canvas& c, Theme& t) {
    // The fill is see-through at alpha 0.55, so whatever lies under the sprite stays visible.
    c.FillOutlined(RoundRect({0.5f, 0.5f}, {0.46f, 0.46f}, 0.14f), Solid(t.Colour("pink").WithAlpha(0.55f)),
                   t.Colour("pinkDark").WithAlpha(0.8f), 0.03f);
    c.Fill(Ellipse({0.3f, 0.22f}, {0.12f, 0.05f}), t.Colour("white").WithAlpha(0.5f));
}

void Sugar(Canvas& c, Theme& t) {
    c.FillOutlined(RoundRect({0.5f, 0.5f}, {0.47f, 0.47f}, 0.1f), Solid(t.Colour("white").WithAlpha(0.85f)),
                   t.Colour("sky"), 0.03f);
    for (vec2 s : {vec2{0.25f, 0.3f}, vec2{0.7f, 0.25f}, vec2{0.4f, 0.7f}, vec2{0.75f, 0.72f}})
        c.Fill(RoundRect(s, {0.05f, 0.05f}, 0.01f), t.Colour("sky").WithAlpha(0.7f));
}

void Wire(Canvas& c, Theme& t) {
    for (int i = 0; i < 4; ++i) {
        // Wires run at 0.14, 0.38, 0.62 and 0.86, an even mesh with equal margins. With the
        // rounded ends they reach 0.015 and 0.985, just inside the sprite.
        float o = 0.14f + i * 0.24f;
        c.Fill(Capsule({o, 0.04f}, {o, 0.96f}, 0.025f), t.Colour("gray").Shade(-0.3f));
        c.Fill(Capsule({0.04f, o}, {0.96f, o}, 0.025f), t.Colour("gray").Shade(-0.3f));
    }
}

void Crate(Canvas& c, Theme& t, const char* colour) {
    Rgba wood = t.Colour(colour);
    c.FillOutlined(RoundRect({0.5f, 0.5f}, {0.46f, 0.46f}, 0.06f), VerticalGradient(wood.Shade(-0.15f), wood, 0.05f, 0.95f),
                   t.Colour("ink"), kLine);
    // The brace and the inner frame use the same shade, so they merge where they meet at the
    // corners.
    c.Fill(Capsule({0.12f, 0.12f}, {0.88f, 0.88f}, 0.05f), wood.Shade(0.2f));
    c.Fill(Ring(RoundRect({0.5f, 0.5f}, {0.36f, 0.36f}, 0.04f), 0.03f), wood.Shade(0.2f));
}

void Moss(Canvas& c, Theme& t) {
    // The blend of 0.1 rounds the creases between the three circles, giving one lump with a single
    // outline.
    Shape blob = SmoothUnion(SmoothUnion(Circle({0.3f, 0.6f}, 0.28f), Circle({0.68f, 0.58f}, 0.3f), 0.1f),
                             Circle({0.5f, 0.32f}, 0.28f), 0.1f);
    c.FillOutlined(blob, VerticalGradient(t.Colour("green"), t.Colour("greenDark"), 0.1f, 0.9f), t.Colour("ink"), kLine);
    for (vec2 s : {vec2{0.35f, 0.4f}, vec2{0.62f, 0.5f}, vec2{0.45f, 0.7f}}) c.Fill(Circle(s, 0.05f), t.Colour("greenDark"));
}

void Stone(Canvas& c, Theme& t) {
    c.FillOutlined(RoundRect({0.5f, 0.5f}, {0.46f, 0.46f}, 0.16f), VerticalGradient(t.Colour("gray"), t.Colour("gray").Shade(-0.35f), 0.05f, 0.95f),
                   t.Colour("ink"), kLine);
    c.Fill(Capsule({0.3f, 0.35f}, {0.55f, 0.5f}, 0.02f), t.Colour("ink").WithAlpha(0.4f));
}

void Teleport(Canvas& c, Theme& t) {
    c.Fill(Ring(Ellipse({0.5f, 0.5f}, {0.44f, 0.16f}), 0.05f), t.Colour("purple"));
    c.Fill(Ellipse({0.5f, 0.5f}, {0.36f, 0.1f}), t.Colour("purple").WithAlpha(0.35f));
}

void Beam(Canvas& c, Theme& t) {
    // A strip whose half height shrinks away from the middle: 0.5 at x 0.5, and 0.5 * (1 - 0.8) =
    // 0.1 at the left and right edges. The brighter core below follows the same rule, from 0.18
    // down to 0.036.
    c.Fill([](vec2 p) { return std::fabs(p.y - 0.5f) - 0.5f * (1.0f - std::fabs(p.x - 0.5f) * 1.6f); }, t.Colour("white").WithAlpha(0.4f));
    c.Fill([](vec2 p) { return std::fabs(p.y - 0.5f) - 0.18f * (1.0f - std::fabs(p.x - 0.5f) * 1.6f); }, t.Colour("white"));
}

void Ring2(Canvas& c, Theme& t) { c.Fill(Ring(Circle({0.5f, 0.5f}, 0.44f), 0.05f), t.Colour("white")); }

void Finger(Canvas& c, Theme& t) {
    // The pointing finger and the fist are one union, so no outline runs between them. The
    // fingertip is near x 0.42, y 0.06, not on the sprite's centre line.
    Shape hand = Union(RoundRect({0.42f, 0.32f}, {0.08f, 0.26f}, 0.08f), RoundRect({0.55f, 0.7f}, {0.25f, 0.22f}, 0.12f));
    c.FillOutlined(hand, VerticalGradient(t.Colour("white"), t.Colour("creamDark"), 0.05f, 0.95f), t.Colour("ink"), kLine);
    c.Fill(Capsule({0.52f, 0.55f}, {0.52f, 0.66f}, 0.015f), t.Colour("ink").WithAlpha(0.6f));
    c.Fill(Capsule({0.64f, 0.56f}, {0.64f, 0.66f}, 0.015f), t.Colour("ink").WithAlpha(0.6f));
}

void BoostMoves(Canvas& c, Theme& t) {
    c.FillOutlined(Circle({0.5f, 0.5f}, 0.42f), VerticalGradient(t.Colour("green"), t.Colour("greenDark"), 0.1f, 0.9f),
                   t.Colour("ink"), kLine);
    Shape plus = Union(RoundRect({0.34f, 0.5f}, {0.14f, 0.045f}, 0.02f), RoundRect({0.34f, 0.5f}, {0.045f, 0.14f}, 0.02f));
    // The five's bowl stays open on its left, below the stem, or it reads as a six.
    vec2 bowl(0.63f, 0.61f);
    // The cut covers x 0.46 to 0.6 and y 0.57 to 0.67, which opens the ring's left side only.
    // Moving the bowl moves the cut too, as it is placed relative to it.
    Shape gap = RoundRect(bowl + vec2(-0.1f, 0.01f), {0.07f, 0.05f}, 0.0f);
    Shape five = Union(Union(RoundRect({0.64f, 0.3f}, {0.1f, 0.04f}, 0.02f), RoundRect({0.56f, 0.4f}, {0.035f, 0.12f}, 0.02f)),
                       Subtract(Ring(Circle(bowl, 0.1f), 0.04f), gap));
    c.Fill(Union(plus, five), t.Colour("white"));
}

void BoostTime(Canvas& c, Theme& t) {
    c.FillOutlined(Circle({0.5f, 0.52f}, 0.4f), Solid(t.Colour("white")), t.Colour("ink"), kLine);
    c.Fill(Ring(Circle({0.5f, 0.52f}, 0.34f), 0.04f), t.Colour("blue"));
    c.Fill(Capsule({0.5f, 0.52f}, {0.5f, 0.3f}, 0.03f), t.Colour("ink"));
    c.Fill(Capsule({0.5f, 0.52f}, {0.66f, 0.6f}, 0.03f), t.Colour("red"));
}

void BoostBomb(Canvas& c, Theme& t) {
    // The body sits left of and below the centre to leave room for the fuse and spark. The fuse
    // starts about 0.305 from the body's centre, inside its radius of 0.32, so no gap shows.
    c.FillOutlined(Circle({0.46f, 0.58f}, 0.32f), VerticalGradient(t.Colour("blue"), t.Colour("ink"), 0.25f, 0.9f),
                   t.Colour("ink"), kLine);
    c.Fill(Ellipse({0.36f, 0.46f}, {0.08f, 0.05f}), t.Colour("white").WithAlpha(0.6f));
    c.Fill(Capsule({0.62f, 0.32f}, {0.76f, 0.16f}, 0.03f), t.Colour("brown"));
    c.Fill(Star({0.78f, 0.14f}, 0.1f, 0.04f), t.Colour("orange"));
}

void BoostArea(Canvas& c, Theme& t) {
    c.Fill(Star({0.5f, 0.5f}, 0.46f, 0.24f), t.Colour("orange"));
    c.FillOutlined(Star({0.5f, 0.5f}, 0.3f, 0.16f), Solid(t.Colour("yellow")), t.Colour("redDark"), 0.02f);
}

void BoostFree(Canvas& c, Theme& t) {
    c.FillOutlined(Circle({0.5f, 0.5f}, 0.42f), VerticalGradient(t.Colour("purple"), t.Colour("purple").Shade(-0.3f), 0.1f, 0.9f),
                   t.Colour("ink"), kLine);
    // The upper arrow points right and the lower one left; their tips at 0.76 and 0.24 mirror each
    // other about the middle.
    c.Fill(Union(Capsule({0.3f, 0.4f}, {0.7f, 0.4f}, 0.04f), Polygon({{0.62f, 0.3f}, {0.76f, 0.4f}, {0.62f, 0.5f}})), t.Colour("white"));
    c.Fill(Union(Capsule({0.3f, 0.62f}, {0.7f, 0.62f}, 0.04f), Polygon({{0.38f, 0.52f}, {0.24f, 0.62f}, {0.38f, 0.72f}})), t.Colour("white"));
}

std::vector<SpriteDef> Build() {
    std::vector<SpriteDef> out;
    // Passing the size as the scale too is what lets the drawings use 0 to 1: at size 64, x 0.5
    // lands on pixel 32.
    auto add = [&](const char* name, int size, std::function<void(Canvas&, Theme&)> draw) {
        out.push_back({"Match3", name, size, size, static_cast<float>(size), std::move(draw)});
    };
    for (int i = 0; i < 6; ++i) {
        std::string colour = kEggColours[i];
        // The temporary name lives only until this statement ends. The colour is captured by value
        // because the callback runs after the loop has finished.
        add(("item_" + std::to_string(i)).c_str(), 96, [colour](Canvas& c, Theme& t) { Egg(c, t, t.Colour(colour)); });
    }
    add("stripe_h", 96, [](Canvas& c, Theme& t) { Stripes(c, t, true); });
    add("stripe_v", 96, [](Canvas& c, Theme& t) { Stripes(c, t, false); });
    add("package", 96, Package);
    add("multicolor", 96, Multicolour);
    add("marmalade", 96, Marmalade);
    add("fly", 64, Fly);
    add("ingredient", 96, Ingredient);
    add("spiral", 96, Spiral);
    add("timebomb", 96, TimeBomb);
    add("cell_a", 64, [](Canvas& c, Theme& t) { Cell(c, t, 0.0f); });
    add("cell_b", 64, [](Canvas& c, Theme& t) { Cell(c, t, -0.06f); });
    add("jelly", 64, Jelly);
    add("sugar", 64, Sugar);
    add("wire", 96, Wire);
    add("solid", 96, [](Canvas& c, Theme& t) { Crate(c, t, "brownLight"); });
    add("moss", 96, Moss);
    add("stone", 96, Stone);
    add("teleport", 64, Teleport);
    add("beam", 64, Beam);
    add("ring", 96, Ring2);
    add("finger", 128, Finger);
    add("boost_moves", 96, BoostMoves);
    add("boost_time", 96, BoostTime);
    add("boost_bomb", 96, BoostBomb);
    add("boost_area", 96, BoostArea);
    add("boost_free", 96, BoostFree);
    add("dot", 64, [](Canvas& c, Theme& t) {
        c.FillOutlined(Circle({0.5f, 0.5f}, 0.44f), Solid(t.Colour("white")), t.Colour("white").Shade(-0.45f), 0.05f);
    });
    // A shape that is negative everywhere has no edge, so the whole image is plain white right up
    // to its borders.
    add("pixel", 8, [](Canvas& c, Theme& t) { c.Fill([](vec2) { return -1.0f; }, t.Colour("white")); });
    return out;
}

}  // namespace

const std::vector<SpriteDef>& Match3Sprites() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<SpriteDef> sprites = Build();
    return sprites;
}

}  // namespace assetgen
