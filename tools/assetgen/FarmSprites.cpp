/*
 * Draws the farm's icons from simple shapes and lists them as sprite definitions. Each drawing
 * function works in units where the icon spans 0 to 1 and y grows downwards, and paints from back
 * to front, so moving a call changes what hides what. FarmSprites pairs these functions with names
 * and colours; nothing is drawn until a definition's function is called with a canvas and theme.
 */
#include "tools/assetgen/FarmSprites.h"

#include <string>

namespace assetgen {

namespace {

// Outline width in the same units, about 3.6 pixels on a 128-pixel icon.
constexpr float kLine = 0.028f;

// The head covers the top of the body, and the hat comes last to cover the top of the head. Only
// the shirt colour varies between farmers.
void Farmer(Canvas& c, Theme& t, const char* shirt) {
    Rgba brown = t.Colour("brown");
    // The gradient runs over the height of the body: 0.82 less and plus 0.16 gives 0.66 and 0.98.
    c.FillOutlined(RoundRect({0.5f, 0.82f}, {0.27f, 0.16f}, 0.12f), VerticalGradient(t.Colour(shirt).Shade(-0.1f),
                   t.Colour(shirt).Shade(0.2f), 0.66f, 0.98f), brown, kLine);
    c.FillOutlined(Circle({0.5f, 0.5f}, 0.22f), VerticalGradient(t.Colour("#F7D7B5"), t.Colour("#E8B88F"), 0.3f, 0.72f),
                   brown, kLine);
    c.Fill(Circle({0.42f, 0.52f}, 0.03f), t.Colour("ink"));
    c.Fill(Circle({0.58f, 0.52f}, 0.03f), t.Colour("ink"));
    // The mouth is a thin ring cut by a half-plane. 0.6 - p.y is negative only below y = 0.6, so
    // just the bottom arc remains as a smile.
    c.Fill(Intersect(Ring(Circle({0.5f, 0.56f}, 0.09f), 0.018f), [](vec2 p) { return 0.6f - p.y; }), brown);
    Rgba straw = t.Colour("yellow");
    c.FillOutlined(Ellipse({0.5f, 0.34f}, {0.36f, 0.07f}), Solid(straw), brown, kLine);
    c.FillOutlined(RoundRect({0.5f, 0.25f}, {0.17f, 0.1f}, 0.06f), VerticalGradient(straw.Shade(-0.1f), straw.Shade(0.15f),
                   0.15f, 0.35f), brown, kLine);
    c.Fill(RoundRect({0.5f, 0.31f}, {0.17f, 0.025f}, 0.01f), t.Colour("red"));
}

void Hammer(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    // The handle goes first so that the head hides its upper end.
    c.FillOutlined(Capsule({0.3f, 0.78f}, {0.62f, 0.4f}, 0.06f), Solid(t.Colour("brownLight")), brown, kLine);
    Shape head = Polygon({{0.46f, 0.2f}, {0.86f, 0.52f}, {0.74f, 0.66f}, {0.34f, 0.34f}});
    c.FillOutlined(Grow(head, 0.03f), VerticalGradient(t.Colour("gray").Shade(-0.2f), t.Colour("gray").Shade(0.25f), 0.2f,
                   0.66f), brown, kLine);
}

void TaskBoard(Canvas& c, Theme& t) {
    Rgba brown = t.Colour("brown");
    c.FillOutlined(RoundRect({0.5f, 0.56f}, {0.3f, 0.36f}, 0.05f), Solid(t.Colour("brownLight")), brown, kLine);
    c.Fill(RoundRect({0.5f, 0.59f}, {0.23f, 0.28f}, 0.02f), t.Colour("cream"));
    for (int i = 0; i < 3; ++i) {
        // The three rows sit at 0.46, 0.58 and 0.70.
        float y = 0.46f + 0.12f * static_cast<float>(i);
        c.Fill(Circle({0.35f, y}, 0.03f), t.Colour("green"));
        c.Fill(RoundRect({0.56f, y}, {0.13f, 0.018f}, 0.01f), t.Colour("gray"));
    }
    c.FillOutlined(RoundRect({0.5f, 0.22f}, {0.12f, 0.06f}, 0.03f), Solid(t.Colour("gray")), brown, kLine);
}

void Building(Canvas& c, Theme& t, const char* wall, const char* roof) {
    Rgba brown = t.Colour("brown");
    c.FillOutlined(RoundRect({0.5f, 0.66f}, {0.3f, 0.22f}, 0.03f),
                   VerticalGradient(t.Colour(wall).Shade(-0.1f), t.Colour(wall).Shade(0.15f), 0.44f, 0.88f), brown, kLine);
    // Drawn after the wall so that the eaves cover its top edge.
    c.FillOutlined(Grow(Polygon({{0.12f, 0.47f}, {0.5f, 0.16f}, {0.88f, 0.47f}}), 0.02f),
                   VerticalGradient(t.Colour(roof).Shade(-0.15f), t.Colour(roof).Shade(0.2f), 0.16f, 0.47f), brown, kLine);
    c.FillOutlined(RoundRect({0.5f, 0.76f}, {0.08f, 0.12f}, 0.02f), Solid(t.Colour("brownLight")), brown, kLine * 0.7f);
    c.Fill(RoundRect({0.3f, 0.62f}, {0.06f, 0.05f}, 0.01f), t.Colour("sky"));
    c.Fill(RoundRect({0.7f, 0.62f}, {0.06f, 0.05f}, 0.01f), t.Colour("sky"));
}

SpriteDef Icon(const std::string& name, std::function<void(Canvas&, Theme&)> draw) {
    return {"UI", name, 128, 128, 128, std::move(draw)};
}

}  // namespace

const std::vector<SpriteDef>& FarmSprites() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<SpriteDef> sprites = [] {
        std::vector<SpriteDef> list;
        const char* shirts[] = {"red", "blue", "green"};
        for (int i = 0; i < 3; ++i) {
            const char* shirt = shirts[i];
            // The pointer is captured by value: the shirts array is gone once the list is built,
            // but the string literal it points to is not.
            list.push_back(Icon("farmer_0" + std::to_string(i + 1), [shirt](Canvas& c, Theme& t) { Farmer(c, t, shirt); }));
        }
        // Wall colour first, then roof. The first pair makes iconBuiliding01, with red walls and a
        // cream roof.
        const std::pair<const char*, const char*> looks[] = {
            {"red", "cream"}, {"cream", "blue"}, {"gray", "green"}, {"cream", "purple"}, {"yellow", "red"}, {"pink", "teal"}};
        for (int i = 0; i < 6; ++i) {
            const char* wall = looks[i].first;
            const char* roof = looks[i].second;
            list.push_back(Icon("iconBuiliding0" + std::to_string(i + 1),
                                [wall, roof](Canvas& c, Theme& t) { Building(c, t, wall, roof); }));
        }
        list.push_back(Icon("icon_hammer", Hammer));
        list.push_back(Icon("icon_task", TaskBoard));
        return list;
    }();
    return sprites;
}

}  // namespace assetgen
