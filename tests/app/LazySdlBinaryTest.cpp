#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameBinary.h"
#include "support/TempFolder.h"

namespace {

// A headless run that draws nothing never loads SDL, nor the display, sound and input libraries
// under it; its first drawing (here the screenshot's frame) loads it, and the picture is made.
TEST(LazySdlBinaryTest, SdlLoadsAtTheFirstDrawing) {
    struct Case {
        const char* name;
        bool shot;
    };
    for (const Case& c : {Case{"drawing nothing", false}, Case{"with a screenshot", true}}) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::filesystem::path shot = dir.path() / "shot.png";
        std::string args = "--headless --seconds 4 --seed 1 --save-dir " + dir.path().string();
        if (c.shot) args += " --screenshot " + shot.string();
        int code = -1;
        const std::string out = RunBinary(args, code, "env LD_DEBUG=files ");
        EXPECT_EQ(code, 0) << out.substr(0, 2000);
        EXPECT_EQ(out.find("file=libSDL2-2.0.so.0") != std::string::npos, c.shot);
        EXPECT_EQ(std::filesystem::exists(shot), c.shot);
        if (c.shot) EXPECT_GT(std::filesystem::file_size(shot), 10'000u);
    }
}

}  // namespace
