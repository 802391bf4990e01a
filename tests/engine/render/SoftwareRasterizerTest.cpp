#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRasterizer.h"

namespace {

using eng::Color;
using eng::Vertex;

constexpr int kSize = 96;

uint32_t& Pixel(SDL_Surface* s, int x, int y) { return static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]; }

struct Surface {
    Surface() : s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888)) {}
    ~Surface() { SDL_FreeSurface(s); }
    uint32_t& At(int x, int y) const { return Pixel(s, x, y); }
    // A gradient, so blending shows what lies underneath.
    void Paint() const {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) At(x, y) = SDL_MapRGB(s->format, x * 255 / kSize, y * 255 / kSize, 90);
        }
    }
    SDL_Surface* s;
};

// The largest difference of one channel between two surfaces, and where the first one is.
struct Difference {
    int most = 0, x = -1, y = -1;
};

// Both in the same 32-bit format.
Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            for (int shift = 0; shift < 24; shift += 8) {
                int diff = std::abs(static_cast<int>(Pixel(a, x, y) >> shift & 0xFF) - static_cast<int>(Pixel(b, x, y) >> shift & 0xFF));
                if (diff > d.most) d = {diff, x, y};
            }
        }
    }
    return d;
}

Vertex V(float x, float y, Color c) { return {{x, y}, c, {0, 0}}; }

bool Opaque(const std::vector<Vertex>& vertices) {
    for (const Vertex& v : vertices) {
        if (v.color.A8() != 255) return false;
    }
    return true;
}

// SDL's software renderer drawing the triangles as SdlRenderer asks it to.
void DrawWithSdl(const Surface& target, const std::vector<Vertex>& vertices, const SDL_Rect* clip) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.s);
    ASSERT_NE(renderer, nullptr);
    std::vector<SDL_Vertex> sdl;
    for (const Vertex& v : vertices) {
        sdl.push_back({{v.pos.x, v.pos.y}, {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()}, {0, 0}});
    }
    SDL_SetRenderDrawBlendMode(renderer, Opaque(vertices) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, clip);
    SDL_RenderGeometry(renderer, nullptr, sdl.data(), static_cast<int>(sdl.size()), nullptr, 0);
    SDL_RenderFlush(renderer);
    SDL_DestroyRenderer(renderer);
}

void DrawHere(const Surface& target, const std::vector<Vertex>& vertices, const SDL_Rect* clip) {
    eng::SoftwareRasterizer raster(*target.s, clip ? *clip : SDL_Rect{0, 0, kSize, kSize});
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) raster.Fill(vertices[i], vertices[i + 1], vertices[i + 2], !Opaque(vertices));
}

std::vector<Vertex> RandomTriangles(bool translucent) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> at(-30.0f, kSize + 30.0f), channel(0.0f, 1.0f);
    std::vector<Vertex> out;
    for (int i = 0; i < 300; ++i) {
        Color c{channel(random), channel(random), channel(random), translucent ? channel(random) : 1.0f};
        if (i % 3 == 0) c = out.empty() ? c : out.back().color;  // some of one colour
        out.push_back(V(at(random), at(random), c));
    }
    return out;
}

// Overlapping triangles, each either opaque or translucent, some smooth, some of one colour.
std::vector<Vertex> MixedTriangles(int count, float lo, float hi) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> at(lo, hi), channel(0.0f, 1.0f);
    std::vector<Vertex> out;
    for (int i = 0; i < count; ++i) {
        const bool opaque = i % 3 != 1, smooth = i % 2 == 0;
        Color c{channel(random), channel(random), channel(random), opaque ? 1.0f : channel(random)};
        for (int k = 0; k < 3; ++k) {
            if (smooth) c = {channel(random), channel(random), channel(random), opaque ? 1.0f : channel(random)};
            out.push_back(V(at(random), at(random), c));
        }
    }
    return out;
}

// A fan of translucent triangles around one centre: each pixel is covered once or not at all.
std::vector<Vertex> Fan(int pieces, Color c) {
    std::vector<Vertex> out;
    for (int i = 0; i < pieces; ++i) {
        float a0 = 6.2831853f * i / pieces, a1 = 6.2831853f * (i + 1) / pieces;
        out.push_back(V(48.3f, 47.6f, c));
        out.push_back(V(48.3f + 40 * std::cos(a0), 47.6f + 40 * std::sin(a0), c));
        out.push_back(V(48.3f + 40 * std::cos(a1), 47.6f + 40 * std::sin(a1), c));
    }
    return out;
}

// Rows of every span length from one pixel to a dozen: narrow wedges, one a row apart,
// pointing up and down, both windings, flat sides on the top or the bottom.
std::vector<Vertex> Wedges(Color c) {
    std::vector<Vertex> out;
    for (int i = 0; i < 12; ++i) {
        const float x = 2.0f + 8.0f * i, w = 1.0f + i;
        out.push_back(V(x, 2, c));
        out.push_back(V(x + w, 2, c));
        out.push_back(V(x + 0.3f, 40.5f, c));
        out.push_back(V(x + 0.7f, 44, c));
        out.push_back(V(x + 0.2f, 90, c));
        out.push_back(V(x + w + 0.6f, 90, c));
    }
    return out;
}

struct Case {
    std::string name;
    std::vector<Vertex> vertices;
    std::optional<SDL_Rect> clip = std::nullopt;
};

std::vector<Case> Cases() {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, half{0.2f, 0.9f, 0.4f, 0.5f};
    return {
        {"a square split on its diagonal, both windings",
         {V(10.7f, 10.2f, red), V(80.1f, 10.2f, red), V(80.1f, 70.9f, red), V(10.7f, 10.2f, blue), V(10.7f, 70.9f, blue),
          V(80.1f, 70.9f, blue)}},
        {"a smooth triangle", {V(5, 3, red), V(90.5f, 20.25f, green), V(30.8f, 93.1f, blue)}},
        {"a smooth translucent triangle",
         {V(5, 3, red.WithAlpha(0.9f)), V(90.5f, 20.25f, green.WithAlpha(0.1f)), V(30.8f, 93.1f, blue.WithAlpha(0.6f))}},
        {"a one-colour translucent fan", Fan(7, half)},
        {"opaque and translucent triangles in one call",
         {V(2, 4, red), V(90, 12, red), V(20, 88, red), V(10, 10, half), V(85, 30, half), V(40, 70, half), V(60, 5, red),
          V(93, 80, green), V(30, 60, blue)}},
        {"slivers and flat-topped triangles",
         {V(0, 0, red), V(95, 1, green), V(95, 2, blue), V(20, 30, half), V(60, 30, half), V(40, 60, half),
          V(20, 90, green), V(60, 90, green), V(40, 60, green), V(3, 40, blue), V(3.9f, 95, red), V(4.2f, 40, green)}},
        {"corners off the surface",
         {V(-50, -20, red), V(150, 30, green), V(20, 160, blue), V(-900, 50, half), V(1000, 52, half), V(48, 2000, half)}},
        {"spans of every short length, flat tops and bottoms", Wedges(green)},
        {"smooth spans of every short length", [&] {
             std::vector<Vertex> out = Wedges(green);
             for (size_t i = 0; i < out.size(); i += 3) out[i + 1].color = red, out[i + 2].color = blue;
             return out;
         }()},
        {"a clip rectangle", {V(-10, -10, red), V(110, 5, green), V(40, 120, blue)}, SDL_Rect{20, 15, 41, 33}},
        {"random opaque triangles", RandomTriangles(false)},
        {"random translucent triangles", RandomTriangles(true), SDL_Rect{8, 8, 70, 80}},
        {"many overlapping opaque and translucent triangles", MixedTriangles(200, -10.0f, kSize + 10.0f)},
        {"many small overlapping triangles, clipped", MixedTriangles(600, 20.0f, 70.0f), SDL_Rect{25, 13, 70, 40}},
    };
}

// Triangles filled here look as SDL's software renderer fills them.
TEST(SoftwareRasterizerTest, FillsTrianglesAsSdlsSoftwareRendererDoes) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Surface sdl, here;
        sdl.Paint();
        here.Paint();
        const SDL_Rect* clip = c.clip ? &*c.clip : nullptr;
        DrawWithSdl(sdl, c.vertices, clip);
        DrawHere(here, c.vertices, clip);
        Difference d = Compare(sdl.s, here.s);
        EXPECT_EQ(d.most, 0) << "at " << d.x << "," << d.y;
    }
}

// A fan of translucent triangles covers its inside without a gap, and no pixel twice.
TEST(SoftwareRasterizerTest, TrianglesSharingEdgesCoverEachPixelOnce) {
    const Color half{1, 1, 1, 0.5f};
    Surface mask, fan, once, under;
    SDL_FillRect(mask.s, nullptr, 0);
    DrawHere(mask, Fan(64, Color::White()), nullptr);
    fan.Paint();
    DrawHere(fan, Fan(64, half), nullptr);
    once.Paint();
    DrawHere(once, {V(-200, -200, half), V(400, -200, half), V(-200, 400, half)}, nullptr);
    under.Paint();
    int gaps = 0, wrong = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            bool covered = mask.At(x, y) != 0;
            float dx = x + 0.5f - 48.3f, dy = y + 0.5f - 47.6f;
            gaps += !covered && dx * dx + dy * dy < 37 * 37;
            wrong += fan.At(x, y) != (covered ? once : under).At(x, y);
        }
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(wrong, 0);
}

// One frame through SdlRenderer and the same drawing straight through SDL: a fill over the
// clear, triangles, a fill over them, clipped translucent triangles; then a frame whose first
// drawing, a fill of the whole screen, hides its clear.
void RawFill(SDL_Renderer* r, SDL_Rect rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
}

void RawTriangles(SDL_Renderer* r, const std::vector<Vertex>& vertices) {
    std::vector<SDL_Vertex> sdl;
    for (const Vertex& v : vertices) sdl.push_back({{v.pos.x, v.pos.y}, {v.color.R8(), v.color.G8(), v.color.B8(), v.color.A8()}, {0, 0}});
    SDL_SetRenderDrawBlendMode(r, Opaque(vertices) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, nullptr, sdl.data(), static_cast<int>(sdl.size()), nullptr, 0);
}

// Two frames through the renderer, and the same drawing straight through SDL.
void ExpectSdlsPicture(eng::SdlRenderer& renderer, SDL_Surface* screen) {
    const Color sky = Color::Rgba8(150, 200, 235), veil = Color::Rgba8(20, 40, 200, 128);
    const std::vector<Vertex> solid = RandomTriangles(false), glass = Fan(9, Color::Rgba8(240, 30, 30, 100));
    const SDL_Rect clip{10, 20, 50, 40}, patch{30, 30, 20, 20};
    Surface sdl;
    SDL_Renderer* raw = SDL_CreateSoftwareRenderer(sdl.s);
    ASSERT_NE(raw, nullptr);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        SDL_SetRenderDrawColor(raw, 0, 0, 0, 255);
        SDL_RenderClear(raw);
        renderer.BeginFrame(Color::Black());
        RawFill(raw, {0, 0, kSize, kSize}, frame == 0 ? SDL_Color{20, 40, 200, 128} : SDL_Color{150, 200, 235, 255});
        renderer.DrawTexture(nullptr, {}, {0, 0, kSize, kSize}, frame == 0 ? veil : sky);
        RawTriangles(raw, solid);
        renderer.DrawGeometry(nullptr, solid, {});
        RawFill(raw, patch, {255, 255, 255, 255});
        renderer.DrawTexture(nullptr, {}, {30, 30, 20, 20}, Color::White());
        SDL_RenderSetClipRect(raw, &clip);
        RawTriangles(raw, glass);
        SDL_RenderSetClipRect(raw, nullptr);
        renderer.SetClip(eng::PixelRect{10, 20, 50, 40});
        renderer.DrawGeometry(nullptr, glass, {});
        renderer.SetClip(std::nullopt);
        SDL_RenderFlush(raw);
        renderer.Present();
        Difference d = Compare(sdl.s, screen);
        EXPECT_EQ(d.most, 0) << "at " << d.x << "," << d.y;
    }
    SDL_DestroyRenderer(raw);
}

// Fills over the clear, triangles, a fill over them, clipped translucent triangles; then a
// frame whose first drawing, an opaque fill of the whole screen, hides its clear. Offscreen,
// and in a window, where SDL queues its drawing.
TEST(SdlRendererSoftwareTest, TrianglesKeepTheirPlaceAmongSdlsDrawing) {
    {
        Surface screen;
        SDL_Renderer* native = SDL_CreateSoftwareRenderer(screen.s);
        ASSERT_NE(native, nullptr);
        {
            eng::SdlRenderer renderer(native, true, screen.s);
            ExpectSdlsPicture(renderer, screen.s);
        }
        SDL_DestroyRenderer(native);
    }
    // A window surface of SDL's own memory: no GL renderer behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver here";
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, kSize, kSize, SDL_WINDOW_HIDDEN);
    SDL_Renderer* native = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
    if (native && screen && screen->format->format == SDL_PIXELFORMAT_RGB888) {
        eng::SdlRenderer renderer(native, false);
        ExpectSdlsPicture(renderer, screen);
    } else {
        ADD_FAILURE() << "no software window: " << SDL_GetError();
    }
    if (native) SDL_DestroyRenderer(native);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

// A call SDL refuses is reported once, with SDL's reason, however often it comes.
TEST(SdlRendererSoftwareTest, RefusedGeometryIsLoggedOnceWithSdlsError) {
    Surface screen;
    SDL_Renderer* native = SDL_CreateSoftwareRenderer(screen.s);
    ASSERT_NE(native, nullptr);
    {
        eng::SdlRenderer renderer(native, true, screen.s);
        eng::LogCapture log;
        const Color red{1, 0, 0, 1};
        const std::vector<Vertex> triangle{V(10, 10, red), V(80, 10, red), V(40, 70, red)};
        const std::vector<int> beyond{0, 1, 7};
        renderer.BeginFrame(Color::Black());
        renderer.DrawGeometry(nullptr, triangle, beyond);
        renderer.DrawGeometry(nullptr, triangle, beyond);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("DrawGeometry")) << log.Lines().size();
        EXPECT_TRUE(log.Contains("out of bounds"));
        renderer.DrawGeometry(nullptr, triangle, {});  // a good call says nothing
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    SDL_DestroyRenderer(native);
}

}  // namespace
