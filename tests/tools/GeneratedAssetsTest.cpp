/*
 * Checks the asset files under GAME_DATA_DIR themselves, not the code that draws them. Sprites are
 * judged by their raw PNG header bytes, one icon by a handful of decoded pixels, and sounds by
 * loading them and working out their length. The tests share only the data path, so each can run
 * alone.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/NullAudio.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = GAME_DATA_DIR;

// PNG stores its numbers high byte first: the bytes 0, 0, 0, 160 give 160.
uint32_t BigEndian(const unsigned char* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

TEST(GeneratedAssets, EverySpriteIsAnRgbaPngOfItsSize) {
    struct Sprite {
        const char* name;
        uint32_t w, h;
    };
    const Sprite sprites[] = {
        {"coin_02", 128, 128},
        {"diamond_11", 128, 128},
        {"research_coin", 128, 128},
        {"animal_chicken", 128, 128},
        {"animal_cow", 128, 128},
        {"animal_sheep", 128, 128},
        {"animal_duck", 128, 128},
        {"product_egg", 128, 128},
        {"product_milk", 128, 128},
        {"product_wool", 128, 128},
        {"btn_green", 160, 72},
        {"btn_blue", 160, 72},
        {"btn_yellow", 160, 72},
        {"btn_red", 160, 72},
        {"btn_close", 80, 80},
        {"panel", 96, 96},
        {"panel_inner", 64, 64},
        {"progress_bg", 64, 28},
        {"progress_fill", 64, 28},
        {"white", 8, 8},
        {"soft_circle", 64, 64},
        {"ad_badge", 72, 56},
        {"lock", 96, 96},
        {"arrow_left", 96, 96},
        {"arrow_right", 96, 96},
        {"arrow_up", 96, 96},
        {"star", 96, 96},
        {"check", 96, 96},
        {"icon_runner", 128, 128},
    };
    for (const auto& s : sprites) {
        std::ifstream in(kData / "Atlas" / "UI" / (std::string(s.name) + ".png"), std::ios::binary);
        ASSERT_TRUE(in) << s.name;
        // 26 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, 4 of
        // width, 4 of height, then bit depth at 24 and colour type at 25. The zero fill makes a
        // truncated file fail the comparisons below.
        std::array<unsigned char, 26> head{};
        in.read(reinterpret_cast<char*>(head.data()), head.size());
        // Skips the first signature byte, which is not a letter.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head.data()) + 1, 3), "PNG") << s.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(head.data()) + 12, 4), "IHDR") << s.name;
        EXPECT_EQ(BigEndian(&head[16]), s.w) << s.name;
        EXPECT_EQ(BigEndian(&head[20]), s.h) << s.name;
        EXPECT_EQ(head[25], 6) << s.name;  // RGBA
    }
}

// The extra-moves booster's "+5" reads as a five: its bowl is open on the left below the stem
// (closed all round it reads as a six).
TEST(GeneratedAssets, TheExtraMovesFiveHasItsBowlOpenOnTheLeft) {
    SDL_Surface* raw = IMG_Load((kData / "Atlas" / "Match3" / "boost_moves.png").string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // Fixes the layout at four bytes a pixel whatever the file holds, which the Uint32 access
    // below depends on. The result is a separate surface, so raw can be freed at once.
    SDL_Surface* icon = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // The sampling below scales by 96, so the points only land where intended at this width.
    ASSERT_EQ(icon->w, 96);
    auto white = [icon](float x, float y) {
        // The pitch is in bytes, so a quarter of it is the row length in pixels. The point (0.34,
        // 0.5) reads column 32 of row 48.
        Uint32 p = static_cast<Uint32*>(icon->pixels)[static_cast<int>(y * 96) * (icon->pitch / 4) + static_cast<int>(x * 96)];
        Uint8 r, g, b, a;
        SDL_GetRGBA(p, icon->format, &r, &g, &b, &a);
        return r > 230 && g > 230 && b > 230;
    };
    EXPECT_TRUE(white(0.34f, 0.5f));   // the plus
    EXPECT_TRUE(white(0.64f, 0.3f));   // the five's bar
    EXPECT_TRUE(white(0.56f, 0.4f));   // its stem
    EXPECT_TRUE(white(0.74f, 0.61f));  // its bowl, right
    EXPECT_TRUE(white(0.63f, 0.71f));  // and bottom
    EXPECT_FALSE(white(0.54f, 0.61f));  // open on the left
    SDL_FreeSurface(icon);
}

TEST(GeneratedAssets, EverySoundLoadsAsWaveAndTheMusicLasts) {
    // Created before the audio so that it covers every load; a sound that loads but logs an error
    // still fails at the end.
    eng::LogCapture log;
    eng::NullAudio audio(kData.string());
    for (const char* name : {"bgm", "click", "cost", "up", "coinGet"}) {
        std::string path = std::string("Sound/") + name;
        // Load takes the name without an extension, while SDL below needs the full file name.
        EXPECT_NE(audio.Load(path), nullptr) << name;
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        ASSERT_NE(SDL_LoadWAV((kData / (path + ".wav")).c_str(), &spec, &buffer, &bytes), nullptr) << SDL_GetError();
        // Bytes divided by bytes per second. For 16-bit mono at 22050 Hz that is 44100 a second,
        // so 88200 bytes last 2 seconds.
        double seconds =
            static_cast<double>(bytes) / (spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8));
        SDL_FreeWAV(buffer);
        bool music = std::string(name) == "bgm";
        // Music must last from 4 to under 30 seconds, an effect from 0.03 to under 1.
        EXPECT_GE(seconds, music ? 4.0 : 0.03) << name;
        EXPECT_LT(seconds, music ? 30.0 : 1.0) << name;
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
