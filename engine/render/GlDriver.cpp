/*
 * Tells whether OpenGL would draw on a graphics device or on the CPU, from the device nodes
 * present and from the renderer name the driver reports. Probe makes a context current, has
 * CurrentRenderer read the name through it and takes the context down again; RasterisesOnCpu can
 * then judge that name.
 */
#include "engine/render/GlDriver.h"

#include <filesystem>
#include <system_error>

#include "engine/core/SdlLibrary.h"

namespace eng {

bool GlDriver::GpuPresent(const std::string& dev) {
#ifdef __linux__
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(fs::path(dev) / "nvidiactl", ec)) return true;
    // Errors land in ec instead of being thrown, so a missing dri folder ends the loop at once and
    // the answer is false.
    for (fs::directory_iterator it(fs::path(dev) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
#else
    (void)dev;
    return true;
#endif
}

bool GlDriver::RasterisesOnCpu(std::string_view renderer) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
        if (renderer.find(cpu) != std::string_view::npos) return true;
    }
    return false;
}

std::string GlDriver::CurrentRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    if (!Sdl().GL_GetCurrentContext()) return {};
    auto getString = reinterpret_cast<GetString>(Sdl().GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string GlDriver::Probe(SDL_Window* window) {
    SDL_GLContext context = Sdl().GL_CreateContext(window);
    if (!context) return {};
    // Copied into a string while the context lives, since the characters glGetString returns
    // belong to the driver.
    std::string name = CurrentRenderer();
    Sdl().GL_MakeCurrent(window, nullptr);
    Sdl().GL_DeleteContext(context);
    return name;
}

}  // namespace eng
