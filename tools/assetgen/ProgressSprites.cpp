/*
 * Appends the progress sprites to a list: research badges, manager portraits and their frames,
 * chests and cards. Drawings use pixel coordinates at a scale of 1, with y growing downwards, on
 * canvases of 96, 128 or 160 by 220. The small functions returning a Shape supply the symbols that
 * Badge paints, while the others paint a whole sprite themselves. WithProgressSprites ties each
 * drawing to its arguments by value, since the callbacks run after it has returned.
 */
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/assetgen/Sprites.h"

namespace assetgen {

namespace {

// A half plane for clipping, inside where y is greater than the given value: Below(50) yields -10
// at y 60, which is inside, and 10 at y 40, which is outside.
Shape Below(float at) {
    return [at](vec2 p) { return at - p.y; };
}

// A round research badge in the colour of its kind, with a white symbol.
void Badge(Canvas& c, Theme& t, const std::string& colour, const Shape& symbol) {
    Rgba fill = t.Colour(colour);
    c.FillOutlined(Circle({48, 48}, 42), VerticalGradient(fill.Shade(-0.2f), fill.Shade(0.15f), 6, 90),
                   t.Colour("brown"), 4);
    c.Fill(Ring(Circle({48, 48}, 34), 3), t.Colour("white").WithAlpha(0.35f));
    // The symbol is expected in the same 96 pixel space and centred on 48, 48; nothing here moves
    // or scales it.
    c.FillOutlined(symbol, Solid(t.Colour("white")), fill.Shade(0.35f), 2);
    // The gloss comes last, so it also tints the top of a tall symbol such as the arrow, whose tip
    // is at y 24. It is clipped to the same disc as the background.
    c.Fill(Intersect(Ellipse({38, 26}, {18, 7}), Circle({48, 48}, 42)), t.Colour("white").WithAlpha(0.35f));
}

// The symbols from here to Bill keep within about 28 pixels of the centre, so they stay inside the
// badge's inner ring of radius 34.
Shape Plus() { return Union(Capsule({48, 32}, {48, 64}, 6), Capsule({32, 48}, {64, 48}, 6)); }
Shape Minus() { return Capsule({32, 48}, {64, 48}, 6); }
Shape UpArrow() { return Polygon({{48, 24}, {70, 50}, {57, 50}, {57, 72}, {39, 72}, {39, 50}, {26, 50}}); }
// The second chevron is the first moved 20 pixels to the right.
Shape Chevrons() {
    return Union(Polygon({{26, 30}, {38, 30}, {56, 48}, {38, 66}, {26, 66}, {44, 48}}),
                 Polygon({{46, 30}, {58, 30}, {76, 48}, {58, 66}, {46, 66}, {64, 48}}));
}
// The inner disc is taken out of the outer one except where the hands are, which leaves a 6 pixel
// rim and the two hands as one shape.
Shape Clock() {
    return Subtract(Circle({48, 48}, 24), Subtract(Circle({48, 48}, 18), Union(Capsule({48, 48}, {48, 34}, 3),
                                                                               Capsule({48, 48}, {58, 52}, 3))));
}
// Being in an unnamed namespace, this and Clock do not clash with functions of the same names in
// other source files.
Shape Bolt() { return Polygon({{52, 22}, {32, 52}, {46, 52}, {40, 74}, {64, 42}, {50, 42}}); }
Shape Gear() {
    Shape teeth = Circle({48, 48}, 18);
    for (int i = 0; i < 8; ++i) {
        // One eighth of a full turn in radians, so eight teeth go evenly round. Each is a circle
        // of radius 6 placed 20 from the centre, reaching 26.
        float a = static_cast<float>(i) * 0.785398f;
        teeth = Union(teeth, Circle({48 + 20 * std::cos(a), 48 + 20 * std::sin(a)}, 6));
    }
    // The hub hole is cut after the loop, once all the teeth have been joined.
    return Subtract(teeth, Circle({48, 48}, 8));
}
Shape Bill() { return Subtract(RoundRect({48, 48}, {24, 15}, 4), Circle({48, 48}, 7)); }

// A portrait: a round face under hair or a hat, on a soft background.
void Portrait(Canvas& c, Theme& t, int n) {
    const char* skins[] = {"#F7D2B2", "#E8B48A", "#C98E62", "#9C6A45"};
    const char* hairs[] = {"brown", "ink", "yellowDark", "redDark", "gray", "orange"};
    const char* shirts[] = {"blue", "green", "red", "purple", "teal", "orange", "pinkDark"};
    // The look follows from n alone, so a number gives the same portrait each time. Each modulus
    // must equal its table's length. The factors 5 and 3 share no divisor with 6 and 7, so
    // successive numbers still go through every entry: n = 1 takes skin 1, hair 5 and shirt 3.
    Rgba skin = t.Colour(skins[n % 4]);
    Rgba hair = t.Colour(hairs[(n * 5) % 6]);
    Rgba shirt = t.Colour(shirts[(n * 3) % 7]);
    Rgba ink = t.Colour("ink");
    c.Fill(RoundRect({64, 64}, {60, 60}, 18), VerticalGradient(t.Colour("sky").Shade(0.3f), t.Colour("sky"), 0, 128));
    c.FillOutlined(Intersect(Ellipse({64, 128}, {46, 34}), Below(126)), Solid(shirt), ink, 3);
    c.FillOutlined(RoundRect({64, 60}, {30, 34}, 26), Solid(skin), ink, 3);
    // Every third portrait gets a hat, a crown joined to a wider brim, in the colour picked for
    // the hair.
    if (n % 3 == 0) {
        c.FillOutlined(Union(RoundRect({64, 30}, {24, 14}, 6), RoundRect({64, 42}, {38, 5}, 4)), Solid(hair), ink, 3);
    } else {
        c.FillOutlined(Intersect(RoundRect({64, 44}, {33, 22}, 18), Below(50)), Solid(hair), ink, 3);
    }
    c.Fill(Circle({53, 62}, 4), ink);
    c.Fill(Circle({75, 62}, 4), ink);
    // Keeps only the part of the ring below y 76, a short arc that curves up at its ends as a
    // smile.
    c.Fill(Intersect(Ring(Circle({64, 70}, 11), 2.5f), [](vec2 p) { return 76 - p.y; }), ink);
    // Glasses share the eyes' centres. The test uses the same n % 4 as the skin, so the wearers
    // all have skin 1: n = 1, 5, 9 and so on.
    if (n % 4 == 1) c.Fill(Union(Ring(Circle({53, 62}, 8), 2), Ring(Circle({75, 62}, 8), 2)), ink);
}

// A rarity frame: a coloured border around a clear centre.
void Frame(Canvas& c, Theme& t, const std::string& colour) {
    Rgba fill = t.Colour(colour);
    // Only the band along the edge is painted, so the middle stays empty for a picture to show
    // through.
    c.FillOutlined(Ring(RoundRect({64, 64}, {58, 58}, 18), 8), VerticalGradient(fill.Shade(0.2f), fill.Shade(-0.2f), 0, 128),
                   t.Colour("brown"), 3);
}

void Chest(Canvas& c, Theme& t, bool open, const std::string& colour) {
    Rgba wood = t.Colour(colour), band = t.Colour("yellow"), ink = t.Colour("brown");
    // The box spans y 60 to 116 in both states; only the lid, the glow and the lock's height
    // change.
    c.FillOutlined(RoundRect({64, 88}, {50, 28}, 8), VerticalGradient(wood.Shade(0.1f), wood.Shade(-0.2f), 60, 116), ink, 4);
    if (open) {
        // The glow is painted between box and lid: it shines over the box's top edge, and the
        // raised lid, ending at y 44, covers its upper part.
        c.SoftDisc({64, 58}, 50, t.Colour("yellow").WithAlpha(0.9f));
        c.FillOutlined(RoundRect({64, 30}, {50, 14}, 8), Solid(wood.Shade(0.15f)), ink, 4);
    } else {
        // The closed lid reaches y 72, 12 pixels over the box, so no gap shows between them.
        c.FillOutlined(RoundRect({64, 52}, {50, 20}, 14), VerticalGradient(wood.Shade(0.2f), wood, 32, 72), ink, 4);
    }
    c.Fill(Union(RoundRect({30, 88}, {6, 28}, 2), RoundRect({98, 88}, {6, 28}, 2)), band);
    // When closed, the lock spans y 54 to 78 and so bridges the lid's lower edge at 72; when open,
    // it sits 6 pixels lower on the box.
    c.FillOutlined(RoundRect({64, open ? 72.0f : 66.0f}, {10, 12}, 3), Solid(band), ink, 3);
}

// An unknown manager: a grey silhouette with a question mark.
void Unknown(Canvas& c, Theme& t) {
    Rgba shade = t.Colour("gray").Shade(0.35f), ink = t.Colour("ink");
    c.Fill(RoundRect({64, 64}, {60, 60}, 18), VerticalGradient(t.Colour("gray").Shade(-0.2f), t.Colour("gray"), 0, 128));
    c.FillOutlined(Intersect(Ellipse({64, 128}, {46, 34}), Below(126)), Solid(shade), ink, 3);
    // The same head box as in Portrait, so known and unknown managers line up; change both
    // together.
    c.FillOutlined(RoundRect({64, 60}, {30, 34}, 26), Solid(shade), ink, 3);
    Shape mark = Union(Intersect(Ring(Circle({64, 52}, 12), 5), [](vec2 p) { return std::max(p.y - 56, -(p.x - 52) * 0 - 1); }),
                       Union(Capsule({70, 60}, {64, 68}, 3), Circle({64, 78}, 3.5f)));
    c.Fill(mark, t.Colour("white"));
}

void CardBack(Canvas& c, Theme& t) {
    // The card leaves a margin of 6 pixels on each side of the 160 by 220 canvas, and the gradient
    // runs over its height from 6 to 214.
    c.FillOutlined(RoundRect({80, 110}, {74, 104}, 16), VerticalGradient(t.Colour("purple").Shade(0.1f), t.Colour("purple").Shade(-0.25f), 6, 214),
                   t.Colour("brown"), 4);
    c.Fill(Ring(RoundRect({80, 110}, {60, 90}, 10), 3), t.Colour("white").WithAlpha(0.4f));
    c.FillOutlined(Grow(Star({80, 112}, 34, 15), 2), Solid(t.Colour("yellow")), t.Colour("brown"), 3);
}

void CardFace(Canvas& c, Theme& t) {
    // Uses the same rectangle, corner radius and outline as CardBack, so exchanging the two
    // sprites does not shift the card's edge.
    c.FillOutlined(RoundRect({80, 110}, {74, 104}, 16), VerticalGradient(t.Colour("cream"), t.Colour("creamDark"), 6, 214),
                   t.Colour("brown"), 4);
}

}  // namespace

std::vector<SpriteDef> WithProgressSprites(std::vector<SpriteDef> sprites) {
    // The symbol is a plain function pointer, called only when the badge is drawn. The same symbol
    // can serve several badges, as UpArrow and Minus do, with the colour telling them apart.
    auto badge = [](std::string name, std::string colour, Shape (*symbol)()) {
        return SpriteDef{"UI", std::move(name), 96, 96, 1,
                         [colour, symbol](Canvas& c, Theme& t) { Badge(c, t, colour, symbol()); }};
    };
    sprites.push_back(badge("researchPrice", "yellowDark", UpArrow));
    sprites.push_back(badge("researchConveyor", "blue", Chevrons));
    sprites.push_back(badge("researchRevenue", "green", Plus));
    sprites.push_back(badge("researchUpgradeCost", "red", Minus));
    sprites.push_back(badge("researchEfficiency", "teal", Gear));
    sprites.push_back(badge("researchGold", "orange", UpArrow));
    sprites.push_back(badge("researchCash", "greenDark", Bill));
    sprites.push_back(badge("researchAutoCollect", "purple", Clock));
    sprites.push_back(badge("researchBoost", "pinkDark", Bolt));
    sprites.push_back(badge("researchDiscount", "tealDark", Minus));
    for (int n = 1; n <= 20; ++n) {
        char name[16];
        // The number is padded to two digits, from manager_01 to manager_20; with its end mark the
        // name takes 11 of the 16 bytes.
        std::snprintf(name, sizeof name, "manager_%02d", n);
        sprites.push_back({"UI", name, 128, 128, 1, [n](Canvas& c, Theme& t) { Portrait(c, t, n); }});
        // The same portrait where reward icons name a card: "charIcon/<IconStr>".
        sprites.push_back({"UI", std::string("charIcon/") + name, 128, 128, 1, [n](Canvas& c, Theme& t) { Portrait(c, t, n); }});
    }
    const char* frames[] = {"gray", "blue", "purple", "yellowDark"};
    for (int r = 0; r < 4; ++r) {
        std::string colour = frames[r];
        // The index counts from 0 but the names from 1, charIconBg01 to charIconBg04. The zero is
        // fixed text, so the padding holds only up to 9.
        sprites.push_back({"UI", "charIconBg0" + std::to_string(r + 1), 128, 128, 1,
                           [colour](Canvas& c, Theme& t) { Frame(c, t, colour); }});
    }
    sprites.push_back({"UI", "charUnknown", 128, 128, 1, Unknown});
    const char* woods[] = {"brownLight", "blue", "purple"};
    // Each level adds a closed and an open sprite of the same wood, such as chest_02 and
    // chest_02Open.
    for (int lv = 1; lv <= 3; ++lv) {
        std::string colour = woods[lv - 1], name = "chest_0" + std::to_string(lv);
        sprites.push_back({"UI", name, 128, 128, 1, [colour](Canvas& c, Theme& t) { Chest(c, t, false, colour); }});
        sprites.push_back({"UI", name + "Open", 128, 128, 1, [colour](Canvas& c, Theme& t) { Chest(c, t, true, colour); }});
    }
    sprites.push_back({"UI", "card_back", 160, 220, 1, CardBack});
    sprites.push_back({"UI", "card_face", 160, 220, 1, CardFace});
    return sprites;
}

}  // namespace assetgen
