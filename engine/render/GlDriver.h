#pragma once
#include <string>
#include <string_view>

#include <SDL.h>

namespace eng {

// What OpenGL draws with here, asked before a renderer is chosen.
class GlDriver {
public:
    // Whether the machine shows a graphics device to draw with: on Linux a DRM node under
    // dev/dri or an NVIDIA control device; elsewhere assumed. Without one, OpenGL can only
    // rasterise on the CPU.
    static bool GpuPresent(const std::string& dev = "/dev");
    // Whether a GL_RENDERER string names a driver that rasterises on the CPU (Mesa's llvmpipe
    // or softpipe, as under Xvfb or without a GPU).
    static bool RasterisesOnCpu(std::string_view renderer);
    // The GL_RENDERER string of the current context; empty without one.
    static std::string CurrentRenderer();
    // The GL_RENDERER string of a short-lived context on an OpenGL window; empty when none can
    // be made. Leaves no context current.
    static std::string Probe(SDL_Window* window);
};

}  // namespace eng
