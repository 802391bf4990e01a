#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/SdlRenderer.h"

namespace {

using eng::Color;

constexpr int kW = 37, kH = 23;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A screen over memory of our own whose rows run past its width, every byte set, as a screen
// left from an earlier frame would be.
struct PaddedScreen {
    static constexpr int kPitch = kW + 5;  // pixels a row
    PaddedScreen() : memory(kPitch * kH) {
        for (size_t i = 0; i < memory.size(); ++i) memory[i] = 0x9A000000u + static_cast<uint32_t>(i) * 0x010307u;
        s.reset(SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), kW, kH, 32, kPitch * 4, SDL_PIXELFORMAT_RGB888));
    }
    std::vector<uint32_t> memory;
    SurfacePtr s;
};

// Two frames, as SDL draws them: a translucent veil over a black clear, then a coloured clear
// under a small patch.
void DrawWithSdl(SDL_Renderer* r) {
    const SDL_Rect all{0, 0, kW, kH}, patch{5, 4, 9, 7};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 200, 40, 90, 128);
    SDL_RenderFillRect(r, &all);
    SDL_SetRenderDrawColor(r, 30, 170, 220, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, 250, 250, 10, 100);
    SDL_RenderFillRect(r, &patch);
    SDL_RenderFlush(r);
}

void DrawHere(eng::SdlRenderer& renderer) {
    renderer.BeginFrame(Color::Black());
    renderer.DrawTexture(nullptr, {}, {0, 0, kW, kH}, Color::Rgba8(200, 40, 90, 128));
    renderer.Present();
    renderer.BeginFrame(Color::Rgba8(30, 170, 220));
    renderer.DrawTexture(nullptr, {}, {5, 4, 9, 7}, Color::Rgba8(250, 250, 10, 100));
    renderer.Present();
}

// Pixels whose colour differs; the padding past each row is compared whole.
int Differing(const PaddedScreen& a, const PaddedScreen& b) {
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < PaddedScreen::kPitch; ++x) {
            const uint32_t mask = x < kW ? 0xFFFFFFu : 0xFFFFFFFFu;
            wrong += ((a.memory[y * PaddedScreen::kPitch + x] ^ b.memory[y * PaddedScreen::kPitch + x]) & mask) != 0;
        }
    }
    return wrong;
}

// The clear that the renderer fills itself sets what SDL's would, and nothing past the screen's rows.
TEST(SdlRendererTest, ADrawnFramesClearIsSdlsClear) {
    PaddedScreen sdl, here;
    SDL_Renderer* raw = SDL_CreateSoftwareRenderer(sdl.s.get());
    SDL_Renderer* native = SDL_CreateSoftwareRenderer(here.s.get());
    ASSERT_TRUE(raw && native);
    DrawWithSdl(raw);
    {
        eng::SdlRenderer renderer(native, true, here.s.get());
        DrawHere(renderer);
    }
    EXPECT_EQ(Differing(sdl, here), 0);
    SDL_DestroyRenderer(native);
    SDL_DestroyRenderer(raw);
}

}  // namespace
