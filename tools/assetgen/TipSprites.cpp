/*
 * Builds the list of 96 by 96 icons for the "UI" atlas, each paired with a function that paints
 * it. Nothing is painted while the list is made; the caller runs each draw function with a canvas
 * and a theme. The unit is 1, so coordinates are pixels, with y growing downwards. Later fills
 * cover earlier ones, so the order of calls inside a drawing is its layering. Colours are asked
 * for by palette name, and the theme notes the names it lacks.
 */
#include "tools/assetgen/TipSprites.h"

#include <functional>

namespace assetgen {

namespace {

constexpr float kLine = 4;  // outline in pixels of the 96-pixel icons

// The gradient runs between rows y0 and y1, so a caller passes the extent of its shape: the box in
// GiftBox is centred at 62 with half-height 24, giving 38 and 86.
Paint Glossy(Rgba colour, float y0, float y1) { return VerticalGradient(colour.Shade(-0.3f), colour.Shade(0.08f), y0, y1); }

// The highlight is clipped to the given shape, so an ellipse near the edge cannot spill over the
// outline onto the background.
void Gloss(Canvas& c, Theme& t, vec2 at, vec2 radii, const Shape& within) {
    c.Fill(Intersect(Ellipse(at, radii), within), t.Colour("white").WithAlpha(0.5f));
}

void Sparkle(Canvas& c, Theme& t, vec2 at, float size) {
    // The inner radius is 0.3 of the outer one, which makes thin points: size 10 gives radii 10
    // and 3.
    c.Fill(Star(at, size, size * 0.3f), t.Colour("white"));
}

// A light bulb: the hint mark of guide bubbles.
void Bulb(Canvas& c, Theme& t) {
    Shape glass = Union(Circle({48, 38}, 26), Polygon({{32, 52}, {64, 52}, {58, 68}, {38, 68}}));
    c.FillOutlined(glass, Glossy(t.Colour("yellow"), 12, 68), t.Colour("brown"), kLine);
    // The parts stack without gaps: the glass ends at y = 68, this socket covers 68 to 84, and the
    // foot below it covers 84 to 90.
    c.FillOutlined(RoundRect({48, 76}, {12, 8}, 3), Solid(t.Colour("gray")), t.Colour("brown"), 3);
    c.Fill(RoundRect({48, 87}, {7, 3}, 2), t.Colour("brown"));
    c.Fill(Union(Capsule({42, 52}, {42, 40}, 2.5f), Capsule({54, 52}, {54, 40}, 2.5f)), t.Colour("orange"));
    Gloss(c, t, {38, 28}, {8, 6}, glass);
}

// A red price tag with a percent sign.
void SaleTag(Canvas& c, Theme& t) {
    Shape tag = Polygon({{18, 30}, {40, 10}, {84, 10}, {84, 86}, {40, 86}, {18, 66}});
    Shape hole = Circle({34, 48}, 6);
    // The hole is cut from the shape before filling, not painted on top, so whatever lies behind
    // the icon shows through it and the outline follows its edge too.
    c.FillOutlined(Subtract(tag, hole), Glossy(t.Colour("red"), 10, 86), t.Colour("brown"), kLine);
    Rgba white = t.Colour("white");
    c.Fill(Ring(Circle({52, 32}, 7), 3.5f), white);
    c.Fill(Ring(Circle({70, 64}, 7), 3.5f), white);
    c.Fill(Capsule({72, 26}, {50, 70}, 3.5f), white);
    // Clipping to the uncut tag is enough here: the highlight starts at x = 44, while the hole
    // ends at x = 40.
    Gloss(c, t, {60, 18}, {16, 4}, tag);
}

// A folded newspaper with a headline, a picture and columns.
void Newspaper(Canvas& c, Theme& t) {
    Shape back = RoundRect({54, 50}, {30, 34}, 4);
    c.FillOutlined(back, Solid(t.Colour("creamDark")), t.Colour("brown"), kLine);
    Shape page = RoundRect({44, 48}, {30, 34}, 4);
    // Painted after the back sheet and 10 pixels to its left, so only a strip of that sheet stays
    // visible on the right.
    c.FillOutlined(page, Solid(t.Colour("white")), t.Colour("brown"), kLine);
    Rgba ink = t.Colour("ink"), grey = t.Colour("gray");
    c.Fill(RoundRect({44, 24}, {22, 4}, 2), ink);
    c.FillOutlined(RoundRect({32, 46}, {10, 10}, 2), Solid(t.Colour("sky")), grey, 2);
    // Three short lines at y = 38, 46 and 54 sit beside the picture; the next loop puts two wide
    // ones at 66 and 74, beneath it.
    for (int i = 0; i < 3; ++i) c.Fill(RoundRect({58, 38.0f + i * 8}, {8, 2}, 1), grey);
    for (int i = 0; i < 2; ++i) c.Fill(RoundRect({44, 66.0f + i * 8}, {22, 2}, 1), grey);
}

// A gift box tied with a ribbon.
void GiftBox(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown"), ribbon = t.Colour("yellow");
    Shape bow = Union(Ellipse({38, 24}, {12, 8}), Ellipse({58, 24}, {12, 8}));
    // The bow goes first because its loops reach y = 32 and the lid starts at 30, so the lid hides
    // their lower edge.
    c.FillOutlined(bow, Glossy(ribbon, 16, 32), brown, 3);
    Shape box = RoundRect({48, 62}, {30, 24}, 4);
    c.FillOutlined(box, Glossy(t.Colour("red"), 38, 86), brown, kLine);
    Shape lid = RoundRect({48, 38}, {34, 8}, 3);
    c.FillOutlined(lid, Glossy(t.Colour("red").Shade(0.1f), 30, 46), brown, kLine);
    // The band spans y = 32 to 88 before clipping. Intersecting it with box and lid together cuts
    // it at the bottom of the box, 86, and lets it cross the seam between the two unbroken.
    c.Fill(Intersect(RoundRect({48, 60}, {7, 28}, 1), Union(box, lid)), ribbon);
    c.Fill(Circle({48, 28}, 6), ribbon.Shade(-0.2f));
    Gloss(c, t, {34, 52}, {8, 5}, box);
}

// The three golden products take their main colour from here, so changing this name recolours them
// together.
Rgba Gold(Theme& t) { return t.Colour("yellow"); }

// Used twice in Make: as an upgrade icon of its own and as the symbol on the tipGoldItem badge, so
// a change here shows in both.
void GoldEgg(Canvas& c, Theme& t) {
    Shape egg = Ellipse({48, 52}, {26, 34});
    c.FillOutlined(egg, Glossy(Gold(t), 18, 86), t.Colour("brown"), kLine);
    c.Fill(Ring(Ellipse({48, 54}, {18, 26}), 2), t.Colour("yellowDark"));
    Gloss(c, t, {38, 36}, {7, 11}, egg);
    Sparkle(c, t, {72, 22}, 10);
    Sparkle(c, t, {24, 74}, 7);
}

void GoldMilk(Canvas& c, Theme& t) {
    // The polygon forms the sloping shoulders: it widens from the neck, x = 38 to 58, to the body,
    // x = 26 to 70. The union is filled once, so no outline appears where the parts meet.
    Shape bottle = Union(RoundRect({48, 60}, {22, 26}, 8), Union(RoundRect({48, 26}, {10, 10}, 2),
                                                                   Polygon({{38, 32}, {58, 32}, {70, 40}, {26, 40}})));
    c.FillOutlined(bottle, Glossy(Gold(t), 16, 86), t.Colour("brown"), kLine);
    c.FillOutlined(RoundRect({48, 16}, {12, 5}, 2), Solid(t.Colour("yellowDark")), t.Colour("brown"), 3);
    c.Fill(RoundRect({48, 62}, {14, 10}, 3), t.Colour("white").WithAlpha(0.8f));
    Gloss(c, t, {36, 52}, {5, 14}, bottle);
    Sparkle(c, t, {76, 24}, 10);
}

void GoldWool(Canvas& c, Theme& t) {
    Shape ball = Circle({48, 52}, 30);
    c.FillOutlined(ball, Glossy(Gold(t), 22, 82), t.Colour("brown"), kLine);
    Rgba line = t.Colour("yellowDark");
    // Each strand is an arc of a larger ring whose centre lies off the middle of the ball;
    // clipping to the ball removes the rest of the ring.
    c.Fill(Intersect(Ring(Circle({30, 40}, 30), 2.5f), ball), line);
    c.Fill(Intersect(Ring(Circle({68, 70}, 26), 2.5f), ball), line);
    c.Fill(Intersect(Ring(Circle({48, 96}, 40), 2.5f), ball), line);
    // The loose end is not clipped: it starts just inside the edge of the ball and runs out to
    // (86, 86).
    c.Fill(Capsule({70, 72}, {86, 86}, 3), line);
    Sparkle(c, t, {76, 22}, 10);
}

// The round picture of a guide pop-up: a coloured badge with the feature's symbol.
void GuideBadge(Canvas& c, Theme& t, const char* colour, const std::function<void(Canvas&, Theme&)>& symbol) {
    Shape badge = Circle({48, 48}, 42);
    c.FillOutlined(badge, VerticalGradient(t.Colour(colour).Shade(0.15f), t.Colour(colour).Shade(-0.2f), 6, 90),
                   t.Colour("brown"), kLine);
    c.Fill(Ring(Circle({48, 48}, 35), 2), t.Colour("white").WithAlpha(0.5f));
    symbol(c, t);
    Gloss(c, t, {36, 22}, {16, 6}, badge);
}

void UpArrow(Canvas& c, Theme& t) {
    Shape arrow = Polygon({{48, 16}, {74, 46}, {58, 46}, {58, 76}, {38, 76}, {38, 46}, {22, 46}});
    c.FillOutlined(arrow, Glossy(t.Colour("yellow"), 16, 76), t.Colour("brown"), 3);
}

void Flask(Canvas& c, Theme& t) {
    Shape flask = Union(RoundRect({48, 28}, {7, 12}, 2), Polygon({{41, 36}, {55, 36}, {72, 74}, {24, 74}}));
    c.FillOutlined(flask, Solid(t.Colour("white")), t.Colour("brown"), 3);
    // A shape is negative inside, so 56 - y keeps what lies below y = 56: at y = 70 it gives -14
    // and is filled, at y = 40 it gives 16 and is cut. Shrinking the flask by 3 leaves a white rim
    // of glass around the liquid.
    c.Fill(Intersect(Grow(flask, -3), [](vec2 p) { return 56 - p.y; }), t.Colour("purple"));
    c.Fill(Circle({42, 64}, 3), t.Colour("white").WithAlpha(0.8f));
}

void Trophy(Canvas& c, Theme& t) {
    // Only the part of the circle below y = 30 is kept as the bowl; the rounded bar, y = 22 to 34,
    // overlaps the cut and forms the rim.
    Shape cup = Union(Intersect(Circle({48, 34}, 22), [](vec2 p) { return 30 - p.y; }),
                      RoundRect({48, 28}, {22, 6}, 2));
    Shape handles = Union(Ring(Circle({26, 38}, 8), 3), Ring(Circle({70, 38}, 8), 3));
    Shape stand = Union(RoundRect({48, 62}, {5, 8}, 1), RoundRect({48, 74}, {16, 5}, 2));
    c.FillOutlined(Union(Union(cup, handles), stand), Glossy(t.Colour("yellow"), 12, 80), t.Colour("brown"), 3);
    c.Fill(Star({48, 38}, 8, 3.5f), t.Colour("yellowDark"));
}

void Clipboard(Canvas& c, Theme& t) {
    c.FillOutlined(RoundRect({48, 52}, {22, 28}, 4), Solid(t.Colour("creamDark")), t.Colour("brown"), 3);
    c.Fill(RoundRect({48, 54}, {16, 22}, 2), t.Colour("white"));
    c.FillOutlined(RoundRect({48, 24}, {10, 5}, 2), Solid(t.Colour("gray")), t.Colour("brown"), 2);
    for (int i = 0; i < 3; ++i) {
        // The rows fall at y = 42, 54 and 66, inside the paper, which spans 32 to 76. Each tick
        // goes down 3 pixels and then up 6.
        float y = 42.0f + i * 12;
        c.Fill(Union(Capsule({36, y}, {39, y + 3}, 1.8f), Capsule({39, y + 3}, {44, y - 3}, 1.8f)), t.Colour("green"));
        c.Fill(RoundRect({56, y}, {8, 2}, 1), t.Colour("gray"));
    }
}

void Barn(Canvas& c, Theme& t) {
    Shape barn = Union(RoundRect({48, 58}, {24, 18}, 2), Polygon({{20, 44}, {48, 20}, {76, 44}}));
    c.FillOutlined(barn, Glossy(t.Colour("red"), 20, 76), t.Colour("brown"), 3);
    c.FillOutlined(RoundRect({48, 64}, {9, 12}, 1), Solid(t.Colour("white")), t.Colour("brown"), 2);
    c.Fill(Union(Capsule({40, 54}, {56, 74}, 1.5f), Capsule({56, 54}, {40, 74}, 1.5f)), t.Colour("brown"));
    c.Fill(Circle({48, 38}, 5), t.Colour("white"));
}

void ShopBag(Canvas& c, Theme& t) {
    // The handle reaches down to y = 48 and the bag starts at 38, so painting the bag afterwards
    // hides the lower part of the loop.
    c.Fill(Ring(Ellipse({48, 34}, {12, 14}), 3), t.Colour("brown"));
    Shape bag = Polygon({{26, 38}, {70, 38}, {76, 78}, {20, 78}});
    c.FillOutlined(bag, Glossy(t.Colour("orange"), 38, 78), t.Colour("brown"), 3);
    c.Fill(Star({48, 58}, 10, 4.5f), t.Colour("white"));
}

void Wheel(Canvas& c, Theme& t) {
    Shape rim = Circle({48, 48}, 28);
    c.FillOutlined(rim, Solid(t.Colour("white")), t.Colour("brown"), 3);
    const char* slices[] = {"red", "yellow", "green", "blue"};
    for (int i = 0; i < 4; ++i) {
        float s = i % 2 == 0 ? 1.f : -1.f;
        // Each quarter is a mask of 1 outside and -1 inside, not a distance. Slices 0 and 1 take
        // the upper half and 2 and 3 the lower; even ones lie right of x = 48 and odd ones left.
        // So red is upper right, yellow upper left, green lower right and blue lower left.
        Shape quarter = i < 2 ? Shape([s](vec2 p) { return s * (48 - p.x) > 0 || p.y > 48 ? 1.f : -1.f; })
                              : Shape([s](vec2 p) { return s * (48 - p.x) > 0 || p.y < 48 ? 1.f : -1.f; });
        c.Fill(Intersect(Grow(rim, -4), quarter), t.Colour(slices[i]));
    }
    c.Fill(Circle({48, 48}, 6), t.Colour("brown"));
    c.FillOutlined(Polygon({{42, 12}, {54, 12}, {48, 24}}), Solid(t.Colour("red")), t.Colour("brown"), 2);
}

// The card portrait of a manager without a card: a head and shoulders in a suit.
void Manager(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    c.FillOutlined(Intersect(Ellipse({48, 92}, {34, 30}), [](vec2 p) { return 88 - p.y; }),
                   Solid(t.Colour("blue")), brown, kLine);
    c.Fill(Polygon({{42, 62}, {54, 62}, {48, 84}}), t.Colour("white"));
    c.Fill(Polygon({{46, 64}, {50, 64}, {52, 80}, {48, 84}, {44, 80}}), t.Colour("red"));
    c.FillOutlined(Circle({48, 38}, 20), Solid(t.Colour("cream")), brown, kLine);
    // Here y - 30 keeps the part above y = 30, so the hair ends well clear of the eyes at y = 40.
    c.Fill(Intersect(Circle({48, 34}, 21), [](vec2 p) { return p.y - 30; }), brown);
    c.Fill(Circle({41, 40}, 2.5f), t.Colour("ink"));
    c.Fill(Circle({55, 40}, 2.5f), t.Colour("ink"));
}

std::vector<SpriteDef> Make() {
    // The returned drawing keeps the name of the colour as a pointer, so callers must pass text
    // that outlives the list, as the string literals below do.
    auto guide = [](const char* name, const char* colour, void (*symbol)(Canvas&, Theme&)) {
        return SpriteDef{"UI", name, 96, 96, 1,
                         [colour, symbol](Canvas& c, Theme& t) { GuideBadge(c, t, colour, symbol); }};
    };
    return {
        {"UI", "tip!03", 96, 96, 1, Bulb},
        {"UI", "sale", 96, 96, 1, SaleTag},
        {"UI", "iconNews", 96, 96, 1, Newspaper},
        {"UI", "chest_16", 96, 96, 1, GiftBox},
        {"UI", "Upgrade_GoldEgg", 96, 96, 1, GoldEgg},
        {"UI", "Upgrade_MilkGold", 96, 96, 1, GoldMilk},
        {"UI", "Upgrade_WoolGold", 96, 96, 1, GoldWool},
        {"UI", "ceo_01", 96, 96, 1, Manager},
        guide("tipUpgrade", "green", UpArrow),
        guide("tipResearch", "teal", Flask),
        guide("tipAchievement", "purple", Trophy),
        guide("tipMission", "sky", Clipboard),
        guide("tipFarm", "green", Barn),
        guide("tipShop", "pink", ShopBag),
        guide("tipGoldItem", "orange", GoldEgg),
        guide("tipSpin", "blue", Wheel),
    };
}

}  // namespace

// The list is built on the first call and kept until the program ends, so references to it stay
// valid.
const std::vector<SpriteDef>& TipSprites() {
    static const std::vector<SpriteDef> sprites = Make();
    return sprites;
}

}  // namespace assetgen
