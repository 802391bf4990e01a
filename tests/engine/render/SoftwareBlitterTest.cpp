/*
 * Compares SoftwareBlitter with SDL's own software renderer, pixel by pixel. Cases lists sequences
 * of copies; for each one the test makes a picture and two equal screens, then sends the same
 * copies through CopyWithSdl and CopyHere. Both run the list twice over the same screen, so the
 * second pass blends over the first and differences add up instead of being wiped. The pictures
 * come from fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/SoftwareBlitter.h"

namespace {

constexpr int kSize = 96;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The pitch is in bytes and may exceed the width, so rows are stepped by pitch / 4 pixels.
uint32_t* Row(SDL_Surface* s, int y) { return static_cast<uint32_t*>(s->pixels) + y * (s->pitch / 4); }

// A screen with a gradient under everything, so blending shows.
Surface Screen() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < kSize; ++y) {
        // Red grows to the right and green downwards: at x = 48 red is 48 * 255 / 96 = 127.
        // Misplaced blending therefore changes the colour.
        for (int x = 0; x < kSize; ++x) Row(s.get(), y)[x] = SDL_MapRGB(s->format, x * 255 / kSize, y * 255 / kSize, 90);
    }
    return s;
}

// An image with opaque, clear and translucent pixels in every channel.
Surface Picture(uint32_t format, int w, int h, unsigned seed) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A quarter of the pixels are clear and a quarter opaque on average; the rest take a
            // random alpha, which may itself be 0 or 255.
            int kind = static_cast<int>(random() % 4);
            uint8_t a = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(random() % 256);
            Row(s.get(), y)[x] = SDL_MapRGBA(s->format, random() % 256, random() % 256, random() % 256, a);
        }
    }
    return s;
}

// One draw call in terms both sides can take: a source in texels, a destination that may be
// fractional, and a colour and alpha multiplier. Without a clip the whole screen is open.
struct Copy {
    SDL_Rect src;
    SDL_FRect dst;
    SDL_Color mod{255, 255, 255, 255};
    bool blend = true;
    std::optional<SDL_Rect> clip = std::nullopt;
};

// An image drawn as sprites and glyphs are: runs of clear, opaque and translucent pixels, of
// a random kind and length each.
Surface Runs(uint32_t format, int w, int h, unsigned seed) {
    // Picture supplies the colours; the loops below replace its alpha.
    Surface s = Picture(format, w, h, seed);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y) {
        // The inner loop moves x on. A length of at least 1 guarantees progress, and min cuts the
        // last run at the row's end.
        for (int x = 0; x < w;) {
            const int kind = static_cast<int>(random() % 3), length = 1 + static_cast<int>(random() % 14);
            for (int end = std::min(w, x + length); x < end; ++x) {
                uint32_t& p = Row(s.get(), y)[x];
                // 1 + random() % 254 stays within 1 to 254, so a translucent run never holds a
                // clear or opaque pixel.
                const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : 1 + random() % 254;
                // Both formats used here keep alpha in the top byte, so one mask serves either.
                p = (p & 0xFFFFFF) | a << 24;
            }
        }
    }
    return s;
}

struct Case {
    std::string name;
    uint32_t format;
    std::vector<Copy> copies;  // of one texture, in order
    bool runs = false;         // of a picture in runs
};

std::vector<Case> Cases() {
    const SDL_Color tint{200, 120, 40, 255}, faded{255, 255, 255, 140}, both{90, 250, 180, 70};
    const SDL_Rect whole{0, 0, 24, 16};
    std::vector<Case> cases;
    // The two formats differ in which end red and blue sit, so every case runs once for each
    // order.
    for (uint32_t format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        std::vector<Case> of = {
            {"unscaled, blended, tinted, faded", format,
             {{whole, {5, 7, 24, 16}}, {whole, {30, 7, 24, 16}, tint}, {whole, {5, 30, 24, 16}, faded},
              {whole, {30, 30, 24, 16}, both}, {{3, 2, 10, 9}, {60, 60.7f, 10.9f, 9.99f}}}},
            {"unscaled and opaque, plain and tinted", format,
             {{whole, {5, 7, 24, 16}, {255, 255, 255, 255}, false}, {whole, {40, 7, 24, 16}, tint, false}}},
            {"scaled up and down, then unscaled", format,
             {{whole, {2.5f, 3.2f, 61.7f, 37}}, {{4, 3, 17, 11}, {10, 50, 7, 40.5f}, tint},
              {whole, {40, 40, 13, 9}, both}, {whole, {60, 10, 30, 50}, {255, 255, 255, 255}, false},
              {whole, {50, 70, 24, 16}}}},
            {"clipped, unscaled and scaled", format,
             {{whole, {0, 0, 24, 16}, faded, true, SDL_Rect{7, 5, 10, 6}},
              {whole, {20, 20, 70, 70}, tint, true, SDL_Rect{33, 41, 29, 17}},
              {whole, {20, 20, 70, 70}, {255, 255, 255, 255}, false, SDL_Rect{60, 15, 40, 37}}}},
            {"scaled across the screen's edges", format,
             {{whole, {-13, 40, 50, 21}, tint}, {whole, {70, -9.5f, 40, 40}}, {whole, {60, 80, 48, 32}, both},
              {whole, {-20, -20, 140, 140}, {255, 255, 255, 255}, false, SDL_Rect{0, 0, 30, 96}}}},
            {"a source rectangle past the texture's edge", format, {{{-5, 10, 40, 20}, {10, 10, 40, 20}}}},
            {"wholly off the screen or clipped away", format,
             {{whole, {-40, 10, 30, 30}}, {whole, {10, 10, 30, 30}, tint, true, SDL_Rect{0, 0, 5, 5}}, {whole, {50, 50, 24, 16}}}},
            {"runs: part of the texture, then all of it, unscaled and clipped", format,
             {{{9, 3, 11, 8}, {4, 6, 11, 8}}, {whole, {30, 10, 24, 16}}, {whole, {-7, 40, 24, 16}},
              {whole, {50, 50, 24, 16}, {255, 255, 255, 255}, true, SDL_Rect{55, 52, 13, 9}}},
             true},
            {"runs: tinted and scaled", format,
             {{whole, {5, 7, 24, 16}, tint}, {{2, 1, 19, 13}, {30, 30, 41, 33}, both}, {whole, {10, 60, 60, 20}}},
             true},
        };
        cases.insert(cases.end(), of.begin(), of.end());
    }
    return cases;
}

// Copies through SDL's software renderer, as SdlRenderer asked it before it blitted them; twice.
void CopyWithSdl(SDL_Surface* screen, SDL_Surface* picture, const std::vector<Copy>& copies) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    // An ASSERT leaves just this helper, not the calling test, which goes on to compare the
    // screens.
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    ASSERT_NE(texture, nullptr);
    for (int frame = 0; frame < 2; ++frame) {
        for (const Copy& c : copies) {
            SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
            SDL_SetTextureAlphaMod(texture, c.mod.a);
            SDL_SetTextureBlendMode(texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // Null lifts the clip, which would otherwise stay in force from the copy before.
            SDL_RenderSetClipRect(renderer, c.clip ? &*c.clip : nullptr);
            SDL_RenderCopyF(renderer, texture, &c.src, &c.dst);
        }
    }
    // SDL may queue its copies; the flush puts them into the screen's memory before it is
    // compared.
    SDL_RenderFlush(renderer);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

// Two frames, the second from what the first prepared.
void CopyHere(SDL_Surface* screen, SDL_Surface* picture, const std::vector<Copy>& copies) {
    eng::SoftwareBlitter blitter;
    // The source points into the picture's own pixels, so the picture has to outlive the copies.
    // Its row step is given in pixels, not bytes.
    eng::SoftwareBlitter::Source source{static_cast<const uint32_t*>(picture->pixels), picture->pitch / 4, picture->w,
                                        picture->h, picture->format->format == SDL_PIXELFORMAT_ABGR8888, 1};
    for (int frame = 0; frame < 2; ++frame) {
        for (const Copy& c : copies) {
            eng::SoftwareBlitter::Request request{c.src, c.dst, c.mod.r, c.mod.g, c.mod.b, c.mod.a, c.blend};
            // This call takes a definite clip, so a copy without one gets the whole screen.
            blitter.Copy(*screen, c.clip.value_or(SDL_Rect{0, 0, kSize, kSize}), source, request);
        }
        blitter.EndFrame();
    }
}

// Copies blitted here look as SDL's software renderer copies them, colour for colour.
TEST(SoftwareBlitterTest, CopiesTexturesAsSdlsSoftwareRendererDoes) {
    // Checked first, because the comparison means little on a screen format the blitter does not
    // accept.
    ASSERT_TRUE(eng::SoftwareBlitter::Supports(*Screen()));
    unsigned seed = 1;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name + (c.format == SDL_PIXELFORMAT_ABGR8888 ? " (ABGR)" : " (ARGB)"));
        // The size matches the "whole" rectangle of the cases, and the growing seed gives each
        // case a different picture.
        Surface picture = c.runs ? Runs(c.format, 24, 16, seed++) : Picture(c.format, 24, 16, seed++);
        Surface sdl = Screen(), here = Screen();
        CopyWithSdl(sdl.get(), picture.get(), c.copies);
        CopyHere(here.get(), picture.get(), c.copies);
        int wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // The top byte of RGB888 holds no colour, so it is masked out and the two sides
                // may differ there.
                if (((Row(sdl.get(), y)[x] ^ Row(here.get(), y)[x]) & 0xFFFFFF) == 0) continue;
                // Just the first mismatch is located, while the count runs on to show how
                // widespread the difference is.
                if (wrong++ == 0) firstX = x, firstY = y;
            }
        }
        // Without a mismatch firstX and firstY are still -1, so the message must not index the
        // rows with them.
        EXPECT_EQ(wrong, 0) << "first at " << firstX << "," << firstY << ": SDL " << std::hex
                            << (wrong ? Row(sdl.get(), firstY)[firstX] : 0) << ", here "
                            << (wrong ? Row(here.get(), firstY)[firstX] : 0);
    }
}

}  // namespace
