#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "support/SaveFile.h"
#include "support/ScreenshotCheck.h"
#include "support/TempFolder.h"

namespace {

// The loading screen as drawn headless: sky, title panel, bar with its fill, text on the ground.
TEST(LoadingScreenshotTest, HeadlessRunDrawsTheLoadingScreen) {
    TempFolder dir;
    ASSERT_TRUE(WriteAgreedSave(dir.path()));
    auto shot = dir.path() / "shot.png";
    std::ofstream(dir.path() / "script.txt") << "at 2.5 screenshot " << shot.string() << "\n";
    std::string cmd = std::string(GAME_BINARY) + " --headless --seconds 2.6 --save-dir " + dir.path().string() +
                      " --script " + (dir.path() / "script.txt").string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Surface s = LoadRgba(shot.c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    ASSERT_EQ(s->w, 750);
    ASSERT_EQ(s->h, 1334);

    const SDL_Color sky{0x9A, 0xD8, 0xF5, 255}, cream{0xFF, 0xF4, 0xD6, 255}, green{0x6C, 0xC2, 0x4A, 255},
        brown{0x7A, 0x4A, 0x24, 255}, white{255, 255, 255, 255}, orange{0xE3, 0x94, 0x14, 255};
    EXPECT_GT(Share(s.get(), {0, 760, 750, 120}, sky), 0.9);           // open sky above the ground
    EXPECT_GT(Share(s.get(), {100, 150, 550, 150}, cream, 30), 0.5);   // the title panel
    EXPECT_GT(Share(s.get(), {150, 190, 450, 80}, orange, 60), 0.05);  // its title text
    EXPECT_GT(Share(s.get(), {0, 940, 750, 40}, green), 0.7);          // the ground
    EXPECT_GT(Share(s.get(), {560, 1064, 90, 40}, brown, 60), 0.4);    // the bar's empty track on the right
    EXPECT_GT(Share(s.get(), {100, 1070, 120, 24}, green, 90), 0.5);   // its fill on the left
    EXPECT_GT(Share(s.get(), {200, 1005, 350, 40}, white, 60), 0.03);  // "Loading..."
    EXPECT_GT(Share(s.get(), {100, 1165, 550, 40}, cream, 60), 0.03);  // the tip
}

}  // namespace
