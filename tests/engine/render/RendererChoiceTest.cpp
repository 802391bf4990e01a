#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/GlDriver.h"
#include "engine/render/RendererChoice.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kGpu = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";

TEST(RendererChoiceTest, CpuGlGivesWayToSoftwareUnlessARendererIsNamed) {
    struct Case {
        const char* named;
        bool gpu;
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
    fs::path dev = fs::temp_directory_path() / ("gldriver_test_" + std::to_string(::getpid()));
    fs::remove_all(dev);
    fs::create_directories(dev);
    auto touch = [&](const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file).put('\n');
    };
    EXPECT_FALSE(eng::GlDriver::GpuPresent(dev.string()));
    fs::create_directories(dev / "dri" / "by-path");
    touch(dev / "dri" / "not-a-node");
    EXPECT_FALSE(eng::GlDriver::GpuPresent(dev.string()));
    touch(dev / "dri" / "renderD128");
    EXPECT_TRUE(eng::GlDriver::GpuPresent(dev.string()));
    fs::remove(dev / "dri" / "renderD128");
    touch(dev / "dri" / "card0");
    EXPECT_TRUE(eng::GlDriver::GpuPresent(dev.string()));
    fs::remove_all(dev / "dri");
    touch(dev / "nvidiactl");
    EXPECT_TRUE(eng::GlDriver::GpuPresent(dev.string()));
    fs::remove_all(dev);
}
#endif

}  // namespace
