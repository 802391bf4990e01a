#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/GlDriver.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/SdlPlatform.h"
#include "engine/render/SdlRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#define LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test is nested because a compiler without __has_feature could not parse the call,
// even behind a defined() on the same line.
#define LEAK_CHECKED 1
#endif
#endif
#ifdef LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kGpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";

TEST(RendererChoiceTest, CpuGlGivesWayToSoftwareUnlessARendererIsNamed) {
    struct Case {
        const char* named;
        bool gpu;
        // Empty both where no probe is expected and where a probe found no context.
        const char* glRenderer;
        bool probes, software, glShaders;
    };
    const Case cases[] = {
        // SDL's own choice: no GPU decides without loading GL; a probe decides otherwise.
        {nullptr, false, "", false, true, true},
        {nullptr, true, kLlvmpipe, true, true, true},
        {nullptr, true, kGpu, true, false, true},
        {nullptr, true, "", true, false, true},  // no GL context: SDL tries its renderers
        // Named: kept; OpenGL on the CPU draws without SDL's GLSL programs.
        {"opengl", false, kLlvmpipe, true, false, false},
        {"OpenGL", true, kGpu, true, false, true},
        {"software", true, "", false, false, true},
        {"opengles2", true, "", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.named ? c.named : "(none)") + " gpu=" + std::to_string(c.gpu) + " " + c.glRenderer);
        // "opengl" and "OpenGL" both expect a probe, so the name is matched without regard to
        // case.
        EXPECT_EQ(eng::RendererChoice::ProbesGl(c.named, c.gpu), c.probes);
        eng::RendererChoice choice = eng::RendererChoice::Make(c.named, c.gpu, c.glRenderer);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_EQ(choice.glShaders, c.glShaders);
    }
    EXPECT_TRUE(eng::GlDriver::RasterisesOnCpu("softpipe"));
    EXPECT_FALSE(eng::GlDriver::RasterisesOnCpu(""));
}

#ifdef __linux__
TEST(GlDriverTest, AGpuShowsAsADrmNodeOrAnNvidiaControlDevice) {
    // The process id keeps parallel runs apart; the removal clears what an earlier run with the
    // same id may have left.
    fs::path dev = fs::temp_directory_path() / ("gldriver_test_" + std::to_string(::getpid()));
    fs::remove_all(dev);
    fs::create_directories(dev);
    auto touch = [&](const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file).put('\n');
    };
    EXPECT_FALSE(eng::GlDriver::GpuPresent(dev.string()));
    // A subdirectory and a file with an unrelated name do not count as a GPU, so a dri directory
    // that merely exists is not enough.
    fs::create_directories(dev / "dri" / "by-path");
    touch(dev / "dri" / "not-a-node");
    EXPECT_FALSE(eng::GlDriver::GpuPresent(dev.string()));
    touch(dev / "dri" / "renderD128");
    EXPECT_TRUE(eng::GlDriver::GpuPresent(dev.string()));
    fs::remove(dev / "dri" / "renderD128");
    touch(dev / "dri" / "card0");
    EXPECT_TRUE(eng::GlDriver::GpuPresent(dev.string()));
    // With the whole dri directory gone, nvidiactl has to be enough by itself.
    fs::remove_all(dev / "dri");
    touch(dev / "nvidiactl");
    EXPECT_TRUE(eng::GlDriver::GpuPresent(dev.string()));
    fs::remove_all(dev);
}
#endif

// A window on OpenGL named outright, where the driver rasterises on the CPU (SDL's offscreen
// video driver over Mesa): the frame reaches the driver in batches, and shows every draw.
TEST(CpuGlRendererTest, AFrameOfManyBatchesShowsEveryDraw) {
#ifdef LEAK_CHECKED
    // The GL driver keeps allocations past its unloading at exit, which are not the game's leaks.
    __lsan::ScopedDisabler driverAllocations;
#endif
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    auto platform = eng::SdlPlatform::Create(false);
    // The hint is global to SDL, so it is cleared once the platform exists and later tests choose
    // their renderer unaffected.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    if (!platform) GTEST_SKIP() << "no SDL window here";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(platform->renderer()->sdl(), &info);
    // The hint may still end in another renderer, and OpenGL may run on a GPU; either way the path
    // under test is not reached, so the test skips rather than fails.
    if (std::string(info.name) != "opengl" || !eng::GlDriver::RasterisesOnCpu(eng::GlDriver::CurrentRenderer())) {
        GTEST_SKIP() << "no OpenGL on the CPU here";
    }
    // Ten opaque texels, each copied to ten squares.
    std::vector<uint32_t> strip;
    // Red sits in the lowest byte: i = 3 gives red 75, green 180, blue 39, or 0xFF27B44B. At i = 9
    // the largest red is 225, so no channel spills into the next.
    for (uint32_t i = 0; i < 10; ++i) strip.push_back(0xFF000000u | (i * 25) | (255 - i * 25) << 8 | (i * 13) << 16);
    eng::SdlRenderer& renderer = *platform->renderer();
    auto texture = renderer.CreateTexture(10, 1, strip);
    ASSERT_TRUE(texture);
    fs::path shot = fs::temp_directory_path() / ("cpugl_test_" + std::to_string(::getpid()) + ".png");
    renderer.BeginFrame(eng::Color::Black());
    constexpr int kSquare = 20;
    for (int i = 0; i < 100; ++i) {
        eng::PixelRect src{static_cast<float>(i % 10), 0, 1, 1};
        // Ten squares a row: i = 37 takes texel 7 and lands at (140, 60).
        eng::PixelRect dst{static_cast<float>(i % 10 * kSquare), static_cast<float>(i / 10 * kSquare), kSquare, kSquare};
        renderer.DrawTexture(texture.get(), src, dst, eng::Color::White());
    }
    // The picture is taken before Present, since SDL does not promise the back buffer's contents
    // afterwards.
    ASSERT_TRUE(renderer.Screenshot(shot.string()));
    renderer.Present();
    SDL_Surface* raw = IMG_Load(shot.string().c_str());
    ASSERT_NE(raw, nullptr);
    // Converted to the byte order of strip, so pixels compare as whole numbers whatever layout the
    // PNG loaded in.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    fs::remove(shot);
    ASSERT_NE(pixels, nullptr);
    for (int i = 0; i < 100; ++i) {
        // Sampling the centre keeps clear of the edges: square 37 is read at (150, 70).
        int x = i % 10 * kSquare + kSquare / 2, y = i / 10 * kSquare + kSquare / 2;
        uint32_t seen = static_cast<const uint32_t*>(pixels->pixels)[y * (pixels->pitch / 4) + x] | 0xFF000000u;
        EXPECT_EQ(seen, strip[i % 10]) << "square " << i;
    }
    SDL_FreeSurface(pixels);
}

}  // namespace
