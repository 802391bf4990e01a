/*
 * Builds the pop-up icons as sprite entries and can append them to an existing list. Unlike
 * drawings in a unit square, these use a scale of 1, so coordinates are pixels: x and y run from 0
 * to 96, or to 48 in height for the toggles, with y growing downwards. Each function paints back
 * to front on the canvas. Several take an extra argument such as a colour, stage or state, and
 * Make binds it in a lambda, so one drawing yields a family of sprites.
 */
#include "tools/assetgen/PopupSprites.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

constexpr float kLine = 4;  // outline in pixels of the 96-pixel icons

// Callers pass the top and bottom of the shape being filled, so the gradient spans exactly that
// shape: a circle at y 56 with radius 25 gets 31 and 81.
Paint Glossy(Rgba colour, float y0, float y1) { return VerticalGradient(colour.Shade(-0.3f), colour.Shade(0.08f), y0, y1); }

// Clipping to the shape keeps the highlight from crossing its edge. Call it after the shape is
// filled, or the fill hides it.
void Gloss(Canvas& c, Theme& t, vec2 at, vec2 radii, const Shape& within) {
    c.Fill(Intersect(Ellipse(at, radii), within), t.Colour("white").WithAlpha(0.45f));
}

void CoinStack(Canvas& c, Theme& t) {
    Rgba gold = t.Colour("yellow"), dark = t.Colour("yellowDark"), brown = t.Colour("brown");
    for (int i = 0; i < 3; ++i) {
        // Coins go from the bottom up, at y 74, 61 and 48. Each is 22 high but only 13 above the
        // last, so it has to be painted later to cover the one below.
        float y = 74 - i * 13.0f;
        c.FillOutlined(Ellipse({38, y}, {26, 11}), Solid(dark), brown, 3);
        // The bright face sits 3 pixels above the darker base, which leaves a visible rim at the
        // front like the coin's thickness.
        c.Fill(Ellipse({38, y - 3}, {22, 7}), gold);
    }
    // The large coin overlaps the stack's right side, so it comes after the loop.
    Shape front = Circle({62, 56}, 25);
    c.FillOutlined(front, Glossy(gold, 31, 81), brown, kLine);
    c.Fill(Ring(Circle({62, 56}, 18), 3), dark);
    c.Fill(Star({62, 57}, 11, 5), dark);
    Gloss(c, t, {54, 43}, {9, 4}, front);
}

// The points run around the outline in order; swapping two of them would make the edges cross.
Shape Bolt() { return Polygon({{54, 8}, {22, 54}, {44, 54}, {36, 88}, {74, 38}, {52, 38}, {62, 8}}); }

void Energy(Canvas& c, Theme& t) {
    Shape bolt = Grow(Bolt(), 2);
    c.FillOutlined(bolt, Glossy(t.Colour("yellow"), 8, 88), t.Colour("brown"), kLine);
    Gloss(c, t, {50, 24}, {6, 10}, bolt);
}

// A magnet pulling coins in: automatic collection.
void AutoCollect(Canvas& c, Theme& t) {
    // Two nested rounded boxes give a band 16 pixels wide at the sides: the outer spans x 12 to
    // 72, the inner 28 to 56.
    Shape outer = RoundRect({42, 44}, {30, 32}, 28), inner = RoundRect({42, 44}, {14, 18}, 14);
    // The lambda is negative above y 56, so only the bend of the band is kept and its closed lower
    // end is cut away.
    Shape magnet = Intersect(Subtract(outer, inner), [](vec2 p) { return p.y - 56; });
    // The arms continue the band: x 12 to 28 and 56 to 72 match its sides, and starting at y 52
    // they overlap the bend by 4 pixels, so the union leaves no seam.
    Shape arms = Union(RoundRect({20, 64}, {8, 12}, 2), RoundRect({64, 64}, {8, 12}, 2));
    Shape tips = Union(RoundRect({20, 72}, {8, 5}, 1), RoundRect({64, 72}, {8, 5}, 1));
    c.FillOutlined(Union(magnet, arms), Glossy(t.Colour("red"), 12, 76), t.Colour("brown"), kLine);
    c.Fill(tips, t.Colour("gray").Shade(-0.4f));
    Shape coin = Circle({78, 26}, 13);
    c.FillOutlined(coin, Glossy(t.Colour("yellow"), 13, 39), t.Colour("brown"), 3);
    c.Fill(Star({78, 27}, 6, 3), t.Colour("yellowDark"));
}

void Clock(Canvas& c, Theme& t) {
    Shape face = Circle({48, 52}, 34);
    // The button goes first so that the face covers its lower end; it reaches y 20 while the face
    // starts at 18. The face is centred at y 52 and not 48 to make room for it.
    c.FillOutlined(RoundRect({48, 14}, {9, 6}, 3), Solid(t.Colour("red")), t.Colour("brown"), 3);
    c.FillOutlined(face, Solid(t.Colour("white")), t.Colour("brown"), kLine + 2);
    c.Fill(Ring(Circle({48, 52}, 27), 3), t.Colour("blue"));
    c.Fill(Union(Capsule({48, 52}, {48, 32}, 3.5f), Capsule({48, 52}, {62, 60}, 3.5f)), t.Colour("ink"));
    // The hub is last, covering the place where the two hands join.
    c.Fill(Circle({48, 52}, 5), t.Colour("red"));
}

// The gold machine: an arch over a belt turning an egg into a coin.
void GoldMachine(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    // The inner box ends at y 82, below the outer one at 80, so the cut goes right through the
    // bottom and leaves two legs. A shorter inner box would close the arch.
    Shape arch = Subtract(RoundRect({48, 46}, {38, 34}, 16), RoundRect({48, 56}, {24, 26}, 10));
    c.FillOutlined(RoundRect({48, 82}, {44, 7}, 6), Solid(t.Colour("gray").Shade(0.2f)), brown, 3);
    c.FillOutlined(arch, Glossy(t.Colour("yellow"), 12, 80), brown, kLine);
    // The coin spans x 33 to 63, clear of the opening's sides at 24 and 72.
    Shape coin = Circle({48, 58}, 15);
    c.FillOutlined(coin, Glossy(t.Colour("yellow"), 43, 73), brown, 3);
    c.Fill(Star({48, 59}, 8, 3.5f), t.Colour("yellowDark"));
    c.Fill(Star({20, 20}, 8, 3), t.Colour("white"));
}

// A belt of rollers in a skin's colour; skin 0 is the plain grey belt.
void Conveyor(Canvas& c, Theme& t, const char* colour) {
    // The colour may be a theme name or a hex string such as those in the belts table; World
    // receives both kinds too.
    Rgba belt = t.Colour(colour), brown = t.Colour("brown");
    Shape body = RoundRect({48, 52}, {42, 18}, 18);
    c.FillOutlined(body, Glossy(belt, 34, 70), brown, kLine);
    for (int i = 0; i < 4; ++i) {
        // Rollers stand at x 21, 39, 57 and 75, evenly placed about the middle at 48.
        vec2 at(21 + i * 18.0f, 52);
        c.FillOutlined(Circle(at, 7), Solid(belt.Shade(0.35f)), brown, 2);
        c.Fill(Circle(at, 2.5f), brown);
    }
    c.Fill(RoundRect({48, 37}, {30, 3}, 3), t.Colour("white").WithAlpha(0.5f));
    c.FillOutlined(RoundRect({22, 80}, {5, 9}, 2), Solid(t.Colour("gray").Shade(0.3f)), brown, 2);
    c.FillOutlined(RoundRect({74, 80}, {5, 9}, 2), Solid(t.Colour("gray").Shade(0.3f)), brown, 2);
}

// A shield of the prestige stage: its colour climbs with the stage, stars count within a tier.
void Ranking(Canvas& c, Theme& t, int stage) {
    static const char* tiers[] = {"brownLight", "gray", "yellow", "teal", "purple"};
    // Three stages share a tier: stage 5 gives tier 1 and 2 stars, stage 10 gives tier 3 and 1
    // star. Stages count from 1. The limit of 4 keeps the index inside the table for high stages,
    // where the colour then stays the same while the stars go on cycling.
    int tier = std::min(4, (stage - 1) / 3);
    int stars = (stage - 1) % 3 + 1;
    Rgba colour = t.Colour(tiers[tier]);
    Shape shield = Polygon({{14, 14}, {82, 14}, {82, 46}, {48, 88}, {14, 46}});
    // Growing by 3 moves the top from y 14 to 11 and the tip to about 91, the range given to the
    // gradient below.
    shield = Grow(shield, 3);
    c.FillOutlined(shield, Glossy(colour, 11, 91), t.Colour("brown"), kLine);
    c.Fill(Ring(Grow(Polygon({{22, 22}, {74, 22}, {74, 44}, {48, 76}, {22, 44}}), 1), 2.5f), colour.Shade(0.3f));
    for (int i = 0; i < stars; ++i) {
        // Centres the row on x 48 for any number of stars: one at 48, two at 39 and 57, three at
        // 30, 48 and 66.
        float x = 48 + (i - (stars - 1) / 2.0f) * 18;
        c.FillOutlined(Star({x, 44}, 9, 4), Solid(t.Colour("white")), t.Colour("brown"), 2);
    }
}

void Note(Canvas& c, Theme& t) {
    Rgba ink = t.Colour("white");
    // Heads, stems and beam are one union so that a single outline runs round the whole note. The
    // beam's ends at x 37 and 81 line up with the outer sides of the stems.
    Shape note = Union(Union(Ellipse({30, 70}, {12, 9}), Ellipse({68, 62}, {12, 9})),
                       Union(Union(RoundRect({40, 44}, {3, 26}, 2), RoundRect({78, 36}, {3, 26}, 2)),
                             Polygon({{37, 18}, {81, 8}, {81, 22}, {37, 32}})));
    c.FillOutlined(note, Solid(ink), t.Colour("brown"), 3);
}

void Speaker(Canvas& c, Theme& t) {
    Shape body = Union(RoundRect({26, 48}, {10, 12}, 2), Polygon({{30, 38}, {52, 18}, {52, 78}, {30, 58}}));
    c.FillOutlined(body, Solid(t.Colour("white")), t.Colour("brown"), 3);
    for (int i = 0; i < 2; ++i) {
        float r = 16.0f + i * 12;
        // Keeps the part of each ring right of x 56, so the waves leave the cone and do not circle
        // behind it. The radii are 16 and 28.
        Shape wave = Intersect(Ring(Circle({52, 48}, r), 3.5f), [](vec2 p) { return 56 - p.x; });
        c.Fill(wave, t.Colour("white"));
    }
}

void Vibrate(Canvas& c, Theme& t) {
    Shape phone = RoundRect({48, 48}, {17, 30}, 6);
    c.FillOutlined(phone, Solid(t.Colour("white")), t.Colour("brown"), 3);
    c.Fill(RoundRect({48, 46}, {11, 20}, 2), t.Colour("sky"));
    // The side's sign mirrors the marks about x 48. Each stroke starts where the last one ended,
    // so the three join into a zigzag.
    for (float side : {-1.0f, 1.0f}) {
        c.Fill(Capsule({48 + side * 25, 34}, {48 + side * 29, 42}, 2.5f), t.Colour("white"));
        c.Fill(Capsule({48 + side * 29, 42}, {48 + side * 25, 50}, 2.5f), t.Colour("white"));
        c.Fill(Capsule({48 + side * 25, 50}, {48 + side * 29, 58}, 2.5f), t.Colour("white"));
    }
}

void Globe(Canvas& c, Theme& t) {
    Shape globe = Circle({48, 48}, 32);
    c.FillOutlined(globe, Solid(t.Colour("blue")), t.Colour("white"), 4);
    Rgba line = t.Colour("white");
    c.Fill(Intersect(Ring(Ellipse({48, 48}, {14, 32}), 2.5f), globe), line);
    c.Fill(Intersect(RoundRect({48, 48}, {32, 1.5f}, 1), globe), line);
    // At 16 pixels from the centre the globe is about 27.7 wide to each side, so a half length of
    // 28 just reaches the edge and the clip trims the rest.
    c.Fill(Intersect(RoundRect({48, 32}, {28, 1.5f}, 1), globe), line);
    c.Fill(Intersect(RoundRect({48, 64}, {28, 1.5f}, 1), globe), line);
}

// A round toggle knob track; on: green, off: grey.
void Toggle(Canvas& c, Theme& t, bool on) {
    Rgba track = on ? t.Colour("green") : t.Colour("gray");
    c.FillOutlined(RoundRect({48, 24}, {44, 20}, 20), Glossy(track, 4, 44), t.Colour("brown"), 3);
    // The knob moves 24 pixels to either side of the middle: x 72 when on, 24 when off.
    vec2 knob(on ? 72.0f : 24.0f, 24);
    c.FillOutlined(Circle(knob, 15), Solid(t.Colour("white")), t.Colour("brown"), 3);
}

// No network: a cloud with a red slash.
void Offline(Canvas& c, Theme& t) {
    Shape cloud = Union(Union(Circle({36, 54}, 16), Circle({56, 44}, 20)), RoundRect({48, 62}, {30, 10}, 10));
    c.FillOutlined(cloud, Glossy(t.Colour("sky"), 24, 72), t.Colour("brown"), kLine);
    // Painted over the cloud, with a white edge that separates the slash from it.
    c.FillOutlined(Capsule({22, 80}, {76, 18}, 5), Solid(t.Colour("red")), t.Colour("white"), 2);
}

// A world's badge: a barn on its hill under the sky, in the world's colours.
void World(Canvas& c, Theme& t, const char* sky, const char* hill) {
    Shape badge = Circle({48, 48}, 42);
    c.FillOutlined(badge, VerticalGradient(t.Colour(sky).Shade(-0.2f), t.Colour(sky), 6, 60), t.Colour("brown"), kLine);
    // A big circle centred below the badge: its top lies at y 52, and the clip leaves only a
    // gentle curve of it as the hill.
    c.Fill(Intersect(Circle({48, 104}, 52), badge), Glossy(t.Colour(hill), 52, 90));
    c.Fill(Circle({70, 26}, 9), t.Colour("yellow"));
    // The roof reaches y 48 and the walls start at 46, so they overlap and share one outline.
    Shape barn = Union(RoundRect({48, 58}, {16, 12}, 1), Polygon({{30, 48}, {48, 32}, {66, 48}}));
    c.FillOutlined(barn, Solid(t.Colour("red")), t.Colour("brown"), 3);
    c.Fill(RoundRect({48, 63}, {6, 7}, 1), t.Colour("white"));
}

std::vector<SpriteDef> Make() {
    std::vector<SpriteDef> out = {
        {"UI", "coin_34", 96, 96, 1, CoinStack},
        {"UI", "energy", 96, 96, 1, Energy},
        {"UI", "Bonus_5B", 96, 96, 1, AutoCollect},
        {"UI", "clock", 96, 96, 1, Clock},
        {"UI", "gold_machine", 96, 96, 1, GoldMachine},
        {"UI", "icon_music", 96, 96, 1, Note},
        {"UI", "icon_sound", 96, 96, 1, Speaker},
        {"UI", "icon_vibrate", 96, 96, 1, Vibrate},
        {"UI", "icon_language", 96, 96, 1, Globe},
        {"UI", "toggle_on", 96, 48, 1, [](Canvas& c, Theme& t) { Toggle(c, t, true); }},
        {"UI", "toggle_off", 96, 48, 1, [](Canvas& c, Theme& t) { Toggle(c, t, false); }},
        {"UI", "no_network", 96, 96, 1, Offline},
        {"UI", "world_100", 96, 96, 1, [](Canvas& c, Theme& t) { World(c, t, "sky", "green"); }},
        {"UI", "world_101", 96, 96, 1, [](Canvas& c, Theme& t) { World(c, t, "#FFD9A8", "orange"); }},
    };
    // The plain belt and the six skins, in the belts' own colours.
    static const char* belts[] = {"#A8A29A", "#7FB3FF", "#FF9A9A", "#9BE27A", "#FFD54A", "#C59BFF", "#6FE0D8"};
    // The limit must match the length of the belts table. Index 0 is the plain belt, so the names
    // run from conveyor_00 to conveyor_06.
    for (int i = 0; i < 7; ++i) {
        const char* colour = belts[i];
        char name[16];
        std::snprintf(name, sizeof name, "conveyor_%02d", i);
        out.push_back({"UI", name, 96, 96, 1, [colour](Canvas& c, Theme& t) { Conveyor(c, t, colour); }});
    }
    // These numbers start at 1 and have no leading zero, from ranking1 to ranking11, unlike the
    // conveyor names. The stage is captured by value since the drawing happens later.
    for (int stage = 1; stage <= 11; ++stage) {
        out.push_back({"UI", "ranking" + std::to_string(stage), 96, 96, 1,
                       [stage](Canvas& c, Theme& t) { Ranking(c, t, stage); }});
    }
    return out;
}

}  // namespace

const std::vector<SpriteDef>& PopupSprites() {
    // Made once on first use; the reference stays valid for the rest of the program.
    static const std::vector<SpriteDef> sprites = Make();
    return sprites;
}

// Takes the list by value, so a caller can move its own in or keep it unchanged. Names are not
// compared, so an entry already in the list is not replaced by a pop-up icon of the same name.
std::vector<SpriteDef> WithPopupSprites(std::vector<SpriteDef> sprites) {
    const auto& extra = PopupSprites();
    // Copies the entries, because the shared list is const and has to stay whole for later calls.
    sprites.insert(sprites.end(), extra.begin(), extra.end());
    return sprites;
}

}  // namespace assetgen
